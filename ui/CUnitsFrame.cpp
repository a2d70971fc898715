#include "CUnitsFrame.h"

CUnitsFrame::CUnitsFrame() = default;

CUnitsFrame::~CUnitsFrame() = default;
