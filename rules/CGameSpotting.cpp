#include "CGameSpotting.h"

CGameSpotting::~CGameSpotting() = default;
