#include "CAIFrame.h"

CAIFrame::CAIFrame() = default;

CAIFrame::~CAIFrame() = default;
