#pragma once

#include <QPainter>
#include <QRectF>

// Unit symbols in the NATO style: a framed box with the branch inside, the
// mobility under it and, for headquarters, the staff and the echelon above.
namespace symbols {

enum class Branch {
    HQ, INFANTRY, MECH_INFANTRY, ARMOUR, ARTILLERY, DIRECT_GUN, HEAVY_ARTILLERY, ROCKET, ANTI_TANK, ENGINEER,
    ARMOURED_ENGINEER, RECON, AIR_DEFENCE, HEAVY_AIR_DEFENCE, MACHINE_GUN, MORTAR, PARACHUTE, COMMANDO, RAIL, SHIP,
    AIRCRAFT, AIR_RECON, MISSILE, HELI_INFANTRY, HELI_GUNS, SUPPLY,
};
enum class Mobility { NONE, WHEELS, WHEELED_ARMOUR, HALFTRACK, TRACKS, SKI, BICYCLE, MOUNTAIN, MOTORCYCLE };

struct Design {
    Branch branch;
    Mobility mobility = Mobility::NONE;
    int echelonMarks = -1; // headquarters: the picture 0..10
};

// The design of a symbol picture (0..59, 60..67 on the small sheet, 103, 104,
// 156..163); false for a picture that does not exist.
bool DesignForPicture(int picture, bool small, Design& design);

// Draws the symbol centred in the square `cell` (32 px for the large sheets,
// where a small symbol uses half of it).
void Draw(QPainter& p, const QRectF& cell, const Design& design, bool small);

} // namespace symbols
