#include "CGameFire.h"

CGameFire::~CGameFire() = default;
