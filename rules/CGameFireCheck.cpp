#include "CGameFireCheck.h"

CGameFireCheck::~CGameFireCheck() = default;
