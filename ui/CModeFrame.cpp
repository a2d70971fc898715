#include "CModeFrame.h"

CModeFrame::CModeFrame() = default;

CModeFrame::~CModeFrame() = default;
