#include "CCommandFrame.h"

CCommandFrame::CCommandFrame() = default;

CCommandFrame::~CCommandFrame() = default;
