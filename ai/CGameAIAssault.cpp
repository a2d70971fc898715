#include "CGameAIAssault.h"

CGameAIAssault::~CGameAIAssault() = default;
