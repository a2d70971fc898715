/*
 * Defines the layer's destructor out of line, with default behaviour.
 */
#include "CGameEmptyLayer.h"

CGameEmptyLayer::~CGameEmptyLayer() = default;
