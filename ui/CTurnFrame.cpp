#include "CTurnFrame.h"

CTurnFrame::CTurnFrame() = default;

CTurnFrame::~CTurnFrame() = default;
