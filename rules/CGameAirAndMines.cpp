#include "CGameAirAndMines.h"

CGameAirAndMines::~CGameAirAndMines() = default;
