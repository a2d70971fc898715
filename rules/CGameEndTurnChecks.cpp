#include "CGameEndTurnChecks.h"

CGameEndTurnChecks::~CGameEndTurnChecks() = default;
