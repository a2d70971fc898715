#include "CInfoFrame.h"

CInfoFrame::CInfoFrame() = default;

CInfoFrame::~CInfoFrame() = default;
