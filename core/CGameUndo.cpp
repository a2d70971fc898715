#include "CGameUndo.h"

CGameUndo::~CGameUndo() = default;
