#include "CGameReactionFire.h"

CGameReactionFire::~CGameReactionFire() = default;
