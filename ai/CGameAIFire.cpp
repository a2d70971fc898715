#include "CGameAIFire.h"

CGameAIFire::~CGameAIFire() = default;
