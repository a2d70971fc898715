#include "CViewFrame.h"

CViewFrame::CViewFrame() = default;

CViewFrame::~CViewFrame() = default;
