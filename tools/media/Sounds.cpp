/*
 * Synthesises the battle effects: a firing and an impact sound for each weapon class and variant,
 * then the named effects such as mines, aircraft and landings. Weapon classes are mapped to a
 * smaller set of families, and a family with a variant number decides how a track is built from
 * shots, booms, whooshes and engines. MediaOutput::Sound brings each track to the same peak, so
 * gains here only balance the parts within one track. Randomness comes from generators with fixed
 * seeds, and the order of draws from them shapes the result.
 */
#include "Sounds.h"

#include "MediaLayout.h"
#include "MediaOutput.h"
#include "Synth.h"


using synth::Placement;
using synth::Rng;
using synth::Track;

namespace {

// How a weapon class sounds; the classes are the unit types 0..23.
enum class Family { RIFLE, SUBMACHINE_GUN, MACHINE_GUN, CANNON, ANTI_TANK, ARTILLERY, HEAVY_ARTILLERY, ROCKET,
                    // The position of a family feeds the seeds below, so inserting one in the
                    // middle changes the sounds of those after it.
                    MISSILE, MORTAR, LIGHT_FLAK, HEAVY_FLAK, AIR_CANNON, BOMBER, HEAVY_BOMBER, RECON_PLANE, NAVAL,
                    HEAVY_NAVAL };

// Indexed by weapon class, so the order must follow the unit types. A missing entry at the end
// would silently become RIFLE, the zero value.
constexpr Family kFamilies[media::WEAPON_CLASS_COUNT] = {
    Family::RIFLE,          // HQ
    Family::RIFLE,          // infantry
    Family::CANNON,         // armour
    Family::ARTILLERY,      // artillery
    Family::HEAVY_ARTILLERY,
    Family::ROCKET,
    Family::ANTI_TANK,
    Family::RIFLE,          // engineers
    Family::CANNON,         // recon
    Family::LIGHT_FLAK,
    Family::HEAVY_FLAK,
    Family::MACHINE_GUN,    // heavy weapons
    Family::MORTAR,
    Family::MACHINE_GUN,
    Family::RIFLE,          // paratroops
    Family::SUBMACHINE_GUN, // commandos
    Family::AIR_CANNON,     // fighters
    Family::BOMBER,
    Family::HEAVY_BOMBER,
    Family::RECON_PLANE,
    Family::NAVAL,          // destroyer
    Family::HEAVY_NAVAL,    // battleship
    Family::RIFLE,          // supply
    Family::MISSILE,        // guided missile
};

// A burst of shots, each a little off the last in time, pitch and place.
void Burst(Track& t, Rng& rng, double from, int shots, double interval, double brightness, double length,
           double thumpHz, double gain)
{
    // The delay is at most a fifth of the interval, so shots keep their order and the delays do
    // not add up over the burst.
    for (int i = 0; i < shots; ++i)
        t.Shot(from + i * interval + rng.Between(0, interval * 0.2), brightness, length,
               thumpHz * rng.Between(0.9, 1.1), {rng.Between(-0.3, 0.3), gain * rng.Between(0.8, 1)}, rng);
}

// Builds the firing sound. Variants count from 0 and mostly change the number of shots, their
// spacing or their pitch; lengths and counts are matched to small variant numbers.
Track WeaponSound(Family family, int variant)
{
    // The seed depends on family and variant, not on the weapon class: classes sharing a family,
    // such as HQ and infantry, get the same sounds under different names.
    Rng rng(static_cast<std::uint32_t>(family) * 31 + variant * 7 + 1);
    const double v = variant * 0.1;
    switch (family) {
    case Family::RIFLE: {
        Track t(1.1);
        // Variant 0 fires three shots 0.22 s apart, variant 2 five shots 0.12 s apart. The spacing
        // shrinks by 0.05 s a variant and would turn negative from variant 5 on.
        Burst(t, rng, 0.02, 3 + variant, 0.22 - v * 0.5, 0.9, 0.05, 160, 1);
        return t;
    }
    case Family::SUBMACHINE_GUN: {
        Track t(1.0);
        Burst(t, rng, 0.02, 9 + variant * 2, 0.075, 0.75, 0.04, 180, 0.8);
        return t;
    }
    case Family::MACHINE_GUN: {
        Track t(1.4);
        // More shots are packed closer to stay inside the track: variant 2 has 20 shots 0.065 s
        // apart, the last starting at about 1.26 of 1.4 s.
        Burst(t, rng, 0.02, 12 + variant * 4, 0.085 - v * 0.1, 0.85, 0.05, 140, 0.8);
        return t;
    }
    case Family::CANNON:
    case Family::ANTI_TANK: {
        Track t(1.4);
        const double sharp = family == Family::ANTI_TANK ? 1.0 : 0.7;
        t.Shot(0.02, sharp, 0.18 + v, 70 - variant * 8, {0, 1}, rng);
        t.Shot(0.05, sharp, 0.35, 45, {0.2, 0.4}, rng); // the echo off the ground
        return t;
    }
    case Family::ARTILLERY:
    case Family::HEAVY_ARTILLERY:
    case Family::NAVAL:
    case Family::HEAVY_NAVAL: {
        const bool heavy = family == Family::HEAVY_ARTILLERY || family == Family::HEAVY_NAVAL;
        // Ships always fire three guns, so their variants differ only by the random draws, while
        // land batteries gain a gun with each variant.
        const int guns = family == Family::NAVAL || family == Family::HEAVY_NAVAL ? 3 : 2 + variant;
        Track t(heavy ? 2.0 : 1.6);
        // The spacing is drawn anew for each gun and multiplied by its index: the second fires
        // 0.12 to 0.3 s after the first, the third 0.24 to 0.6 s, so the salvo is ragged and these
        // two may even swap.
        for (int i = 0; i < guns; ++i)
            t.Shot(0.02 + i * rng.Between(0.12, 0.3), 0.5, heavy ? 0.45 : 0.3, heavy ? 38 : 55,
                   {rng.Between(-0.5, 0.5), 1 - i * 0.15}, rng);
        return t;
    }
    case Family::ROCKET: {
        Track t(2.0);
        // Variant 2 launches seven rockets; the last starts at 1.1 s and its 0.9 s end exactly
        // with the track.
        for (int i = 0; i < 5 + variant; ++i)
            t.Whoosh(0.02 + i * 0.18, 0.9, 500, 2200, {rng.Between(-0.6, 0.6), 0.8}, rng);
        return t;
    }
    case Family::MISSILE: {
        Track t(1.8);
        t.Shot(0.02, 0.4, 0.12, 60, {0, 0.7}, rng);
        t.Whoosh(0.05, 1.6, 300 + variant * 100, 3000, {0, 1}, rng);
        return t;
    }
    case Family::MORTAR: {
        Track t(1.0);
        // The bound is inclusive so that variant 0 still fires one round; variant 2 fires three,
        // the last at 0.72 s.
        for (int i = 0; i <= variant; ++i)
            t.Shot(0.02 + i * 0.35, 0.25, 0.09, 120, {rng.Between(-0.3, 0.3), 1}, rng);
        return t;
    }
    case Family::LIGHT_FLAK: {
        Track t(1.3);
        Burst(t, rng, 0.02, 6 + variant * 2, 0.14, 0.6, 0.08, 90, 0.9);
        return t;
    }
    case Family::HEAVY_FLAK: {
        Track t(1.5);
        Burst(t, rng, 0.02, 3, 0.4 - v, 0.55, 0.22, 60, 1);
        return t;
    }
    case Family::AIR_CANNON: {
        Track t(1.8);
        t.Engine(0, 1.8, 95, 75, 0, 0.3, {-0.6, 0.5}, rng);
        Burst(t, rng, 0.5, 10 + variant * 3, 0.06, 0.7, 0.05, 110, 0.9);
        return t;
    }
    case Family::BOMBER:
    case Family::HEAVY_BOMBER: {
        const bool heavy = family == Family::HEAVY_BOMBER;
        Track t(2.0);
        t.Engine(0, 2.0, heavy ? 55 : 70, heavy ? 48 : 60, heavy ? 9 : 12, 0.4, {0, 0.8}, rng);
        for (int i = 0; i < (heavy ? 4 : 2) + variant; ++i)
            t.Whoosh(0.3 + i * 0.25, 0.8, 2400, 700, {rng.Between(-0.4, 0.4), 0.5}, rng); // falling bombs
        return t;
    }
    case Family::RECON_PLANE: {
        Track t(2.0);
        t.Engine(0, 2.0, 110 + variant * 15, 90, 16, 0.25, {-0.4, 1}, rng);
        return t;
    }
    }
    // Every family returns from its own case, so this silent half second serves only a value
    // outside the enumeration. Without a default case, compilers can warn when a new family is not
    // handled.
    return Track(0.5);
}

// Builds the sound at the target, grouping families by the kind of hit rather than by the weapon,
// so flak shells and mortar bombs can share a case with artillery.
Track ExplosionSound(Family family, int variant)
{
    // The offset keeps these seeds clear of those in WeaponSound, which for small variants stay
    // well below 1000.
    Rng rng(static_cast<std::uint32_t>(family) * 53 + variant * 11 + 1000);
    switch (family) {
    case Family::RIFLE:
    case Family::SUBMACHINE_GUN:
    case Family::MACHINE_GUN: {
        // Bullets striking: thin snaps and a grenade.
        Track t(1.2);
        Burst(t, rng, 0.02, 5 + variant * 2, 0.1, 1.0, 0.015, 400, 0.5);
        t.Boom(0.3 + variant * 0.2, 0.3, {rng.Between(-0.4, 0.4), 0.8}, rng);
        return t;
    }
    case Family::CANNON:
    case Family::ANTI_TANK:
    case Family::AIR_CANNON:
    case Family::LIGHT_FLAK: {
        Track t(1.5);
        t.Shot(0.02, 1.0, 0.03, 900 + variant * 200, {0, 0.5}, rng); // the strike on armour
        t.Boom(0.03, 0.6 + variant * 0.2, {0, 1}, rng);
        return t;
    }
    case Family::ARTILLERY:
    case Family::MORTAR:
    case Family::HEAVY_FLAK:
    case Family::NAVAL: {
        Track t(2.0);
        // Each further boom is a fifth of full level weaker: variant 2 has four, at 1, 0.8, 0.6
        // and 0.4.
        for (int i = 0; i < 2 + variant; ++i)
            t.Boom(0.02 + i * rng.Between(0.2, 0.45), 0.8, {rng.Between(-0.6, 0.6), 1 - 0.2 * i}, rng);
        return t;
    }
    case Family::HEAVY_ARTILLERY:
    case Family::HEAVY_NAVAL:
    case Family::BOMBER:
    case Family::HEAVY_BOMBER: {
        Track t(2.0);
        t.Boom(0.02, 1.5 + variant * 0.3, {0, 1}, rng);
        t.Boom(0.4, 0.9, {rng.Between(-0.6, 0.6), 0.6}, rng);
        return t;
    }
    case Family::ROCKET:
    case Family::MISSILE: {
        Track t(2.0);
        for (int i = 0; i < 4 + variant; ++i)
            t.Boom(0.02 + i * rng.Between(0.1, 0.25), 0.6, {rng.Between(-0.8, 0.8), 0.8}, rng);
        return t;
    }
    case Family::RECON_PLANE: {
        // A photographing pass leaves only a faint distant crump.
        Track t(1.2);
        t.Boom(0.05, 0.4, {0.5, 0.5}, rng);
        return t;
    }
    }
    return Track(0.5);
}

void WriteWeaponSounds(MediaOutput& out)
{
    // The class and variant numbers in the file name pair a shot with its impact. Each track has
    // its own generator, so changing one family leaves the others as they are.
    for (int k = 0; k < media::WEAPON_CLASS_COUNT; ++k) {
        for (int n = 0; n < media::WEAPON_SOUNDS_PER_CLASS; ++n) {
            Track weapon = WeaponSound(kFamilies[k], n);
            out.Sound(QString::fromStdString(media::NumberedName(media::WEAPON_SOUND, k, n)), weapon);
            Track impact = ExplosionSound(kFamilies[k], n);
            out.Sound(QString::fromStdString(media::NumberedName(media::EXPLOSION_SOUND, k, n)), impact);
        }
    }
}

Track AssaultSound(int variant)
{
    Rng rng(500 + variant);
    Track t(2.0);
    // Four bursts start at random within the first 1.2 s and overlap, like several squads firing
    // at once.
    for (int i = 0; i < 4; ++i)
        Burst(t, rng, rng.Between(0, 1.2), 4 + variant, 0.09, 0.8, 0.04, 160, rng.Between(0.5, 0.9));
    t.Boom(0.5 + variant * 0.4, 0.35, {rng.Between(-0.5, 0.5), 0.9}, rng);
    t.Boom(1.2, 0.3, {rng.Between(-0.5, 0.5), 0.7}, rng);
    return t;
}

Track MineSound(int variant)
{
    Rng rng(600 + variant);
    Track t(1.6);
    // Higher variants explode longer, by 0.3 s each.
    t.Boom(0.02, 0.9 + 0.3 * variant, {0, 1}, rng);
    Burst(t, rng, 0.2, 6, 0.07, 1.0, 0.01, 500, 0.25); // falling debris
    return t;
}

void WriteNamedEffects(MediaOutput& out)
{
    using namespace media;
    for (int n = 0; n < ASSAULT_SOUNDS; ++n) {
        Track assault = AssaultSound(n);
        out.Sound(QString::fromStdString(NumberedName(ASSAULT_SOUND, n)), assault);
    }
    for (int n = 0; n < MINE_SOUNDS; ++n) {
        Track mine = MineSound(n);
        out.Sound(QString::fromStdString(NumberedName(MINE_SOUND, n)), mine);
    }
    // The fallback is the sound of variant 2, stored under a name of its own.
    Track mine = MineSound(2);
    out.Sound(MINE_FALLBACK_SOUND, mine);

    // One generator runs through all the effects from here on, so adding, removing or reordering a
    // random draw changes the sounds that follow.
    Rng rng(700);
    Track bomb(2.0);
    bomb.Whoosh(0.0, 0.7, 2600, 600, {0, 0.4}, rng);
    // The explosion starts at 0.7 s, just as the fall of the bomb ends.
    bomb.Boom(0.7, 2.0, {0, 1}, rng);
    out.Sound(BOMB_SOUND, bomb);

    Track carpet(2.0);
    carpet.Engine(0, 2.0, 50, 46, 8, 0.3, {0, 0.5}, rng);
    // The explosions walk across the stereo field in even steps, from -0.8 to 0.74, while the last
    // falls at 1.49 s.
    for (int i = 0; i < 8; ++i)
        carpet.Boom(0.3 + i * 0.17, 1.2, {-0.8 + i * 0.22, 1}, rng);
    out.Sound(CARPET_BOMB_SOUND, carpet);

    Track sam(2.0);
    sam.Shot(0.02, 0.4, 0.1, 60, {-0.3, 0.6}, rng);
    sam.Whoosh(0.05, 1.3, 400, 3500, {0.2, 1}, rng);
    sam.Boom(1.4, 0.7, {0.6, 0.7}, rng);
    out.Sound(SAM_SOUND, sam);

    Track interception(2.0);
    interception.Jet(0, 2.0, 900, {-0.3, 0.8}, rng);
    Burst(interception, rng, 0.6, 8, 0.06, 0.7, 0.05, 110, 0.8);
    Burst(interception, rng, 1.2, 6, 0.06, 0.7, 0.05, 110, 0.6);
    out.Sound(INTERCEPTION_SOUND, interception);

    struct Plane {
        const char* file;
        bool jet;
        double hz;
        double blades;
    };
    // For jets the blade value is not used and is left at 0. Propeller planes drop from 10% above
    // their pitch to 10% below it, as in a fly-past: the fighter goes from 110 to 90 Hz.
    for (const Plane& plane : {Plane{FIGHTER_SOUND, false, 100, 14}, Plane{BOMBER_SOUND, false, 60, 10},
                               Plane{AIR_RECON_SOUND, false, 120, 17}, Plane{JET_FIGHTER_SOUND, true, 1100, 0},
                               Plane{JET_BOMBER_SOUND, true, 600, 0}, Plane{JET_AIR_RECON_SOUND, true, 1400, 0}}) {
        Track t(2.0);
        if (plane.jet)
            t.Jet(0, 2.0, plane.hz, {0, 1}, rng);
        else
            t.Engine(0, 2.0, plane.hz * 1.1, plane.hz * 0.9, plane.blades, 0.3, {-0.5, 1}, rng);
        out.Sound(plane.file, t);
    }

    Track airborne(2.0);
    airborne.Engine(0, 2.0, 65, 58, 10, 0.4, {0, 0.8}, rng);
    airborne.Whoosh(0.2, 1.6, 300, 500, {0.3, 0.5}, rng); // the wind through the open door
    out.Sound(AIRBORNE_SOUND, airborne);

    Track glider(2.0);
    glider.Whoosh(0, 2.0, 250, 700, {-0.5, 1}, rng);
    glider.Whoosh(0.3, 1.5, 500, 300, {0.5, 0.6}, rng);
    out.Sound(GLIDER_SOUND, glider);

    Track amphibious(2.0);
    // The pitch rises from 45 to 50 Hz, unlike the falling engines of the passing planes.
    amphibious.Engine(0, 2.0, 45, 50, 0, 0.5, {0, 0.8}, rng);
    for (int i = 0; i < 5; ++i)
        amphibious.Whoosh(0.2 + i * 0.33, 0.35, 900, 250, {rng.Between(-0.6, 0.6), 0.5}, rng); // waves
    out.Sound(AMPHIBIOUS_SOUND, amphibious);

    Track helicopter(2.0);
    helicopter.Engine(0, 2.0, 420, 400, 0, 0.05, {0, 0.3}, rng); // the turbine
    // A steady 40 Hz under a slow, deep beat carries the sound; the turbine above is kept faint
    // beside it.
    helicopter.Engine(0, 2.0, 40, 40, 5.5, 1.2, {0, 1}, rng);    // the rotor's beat
    out.Sound(HELICOPTER_SOUND, helicopter);
}

} // namespace

void WriteEffectSounds(MediaOutput& out)
{
    // The two groups share no generator, so neither depends on the other having run first.
    WriteWeaponSounds(out);
    WriteNamedEffects(out);
}
