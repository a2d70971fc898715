#include "CGameSupplyTrace.h"

CGameSupplyTrace::~CGameSupplyTrace() = default;
