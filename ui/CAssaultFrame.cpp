#include "CAssaultFrame.h"

CAssaultFrame::CAssaultFrame() = default;

CAssaultFrame::~CAssaultFrame() = default;

void CAssaultFrame::SelectAssaultHex(int, int) {}

void CAssaultFrame::AssaultHex(int, int) {}
