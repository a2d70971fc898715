#pragma once

#include <QPainter>
#include <QRectF>

// Map markers: fortifications, mines, supply, trails, targets and the rest.
namespace markers {

// What a marker shows; the 2D and 3D sheets place them in their own cells.
enum class Kind {
    UNITS_HERE, MINES_1, MINES_2, MINES_3, UNIDENTIFIED_0, UNIDENTIFIED_1, UNIDENTIFIED, BUNKER, IMPROVED,
    SUPPLY_0, SUPPLY_1, OBSTACLES, PILLBOX, TRENCH, DAMAGED_HEXSIDE, TARGET, TRAVEL, TRAIL, DISRUPTED, BROKEN,
    SPOTTED, COMPASS, LOCAL, LOCAL_WARNING, REMOTE, REMOTE_WARNING, BLOCKED_SIGHT, UNIT_BRIDGE, VACATED,
    AIR_DEFENCE_0, AIR_DEFENCE_1, CHEMICALS, DECEPTION_0, DECEPTION_1, BASE, HIGHLIGHT,
};

// Draws the marker centred in `cell`; `direction` is the direction index of
// a trail or unit-bridge mark. `flat` draws the 3D form (lying on the ground).
void Draw(QPainter& p, const QRectF& cell, Kind kind, int direction = 0, bool flat = false);

} // namespace markers
