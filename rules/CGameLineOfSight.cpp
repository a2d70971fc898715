#include "CGameLineOfSight.h"

CGameLineOfSight::~CGameLineOfSight() = default;
