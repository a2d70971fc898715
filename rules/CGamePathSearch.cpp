#include "CGamePathSearch.h"

CGamePathSearch::~CGamePathSearch() = default;
