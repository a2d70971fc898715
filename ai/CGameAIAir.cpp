#include "CGameAIAir.h"

CGameAIAir::~CGameAIAir() = default;
