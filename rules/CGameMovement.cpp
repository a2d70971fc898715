/*
 * Defines the defaulted destructor, which has no release steps of its own.
 */
#include "CGameMovement.h"

CGameMovement::~CGameMovement() = default;
