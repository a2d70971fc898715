#include "CAssaultFrame.h"

CAssaultFrame::CAssaultFrame() = default;

CAssaultFrame::~CAssaultFrame() = default;
