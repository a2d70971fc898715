/*
 * Defines the destructor out of line; members and base release themselves.
 */
#include "CGameHexListLayer.h"

CGameHexListLayer::~CGameHexListLayer() = default;
