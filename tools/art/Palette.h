#pragma once

#include <QColor>

// The muted colours of the map.
namespace palette {

// Ground conditions drawn: 0 Normal, 1 Soft, 2 Mud, 3 Snow.
constexpr int GROUND_SETS = 4;
extern const char* const GROUND_SET_NAMES[GROUND_SETS];

// Open ground of a set at an elevation index 0..13: one even shade step per index.
QColor Ground(int set, int elevation);
QColor Sand(int set);
QColor Marsh(int set);
QColor RoughGround(int set);

inline const QColor WATER(92, 138, 168);
inline const QColor WATER_LIGHT(132, 172, 196);
inline const QColor WATER_DARK(64, 104, 134);
inline const QColor STREAM(82, 136, 186);
inline const QColor ROAD_CASING(92, 74, 58);
inline const QColor TRAIL(140, 108, 70);
inline const QColor SECONDARY(222, 204, 160);
inline const QColor PRIMARY(236, 226, 200);
inline const QColor RAIL(58, 58, 62);
inline const QColor DAMAGE(200, 40, 30);
inline const QColor FOLIAGE(70, 104, 58);
inline const QColor FOLIAGE_DARK(46, 74, 40);
inline const QColor FOLIAGE_LIGHT(104, 138, 76);
inline const QColor TRUNK(92, 70, 48);
inline const QColor WALL(196, 180, 156);
inline const QColor ROOF(164, 88, 70);
inline const QColor ROOF_GREY(118, 118, 124);
inline const QColor CONCRETE(150, 150, 146);
inline const QColor ROCK(122, 112, 100);
inline const QColor SNOW(240, 242, 246);

// The two sides: NATO blue and Warsaw Pact red, muted.
QColor Side(int side);
QColor SideDark(int side);
QColor SideLight(int side);

} // namespace palette
