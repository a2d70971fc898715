#include "CGameAssault.h"

CGameAssault::~CGameAssault() = default;
