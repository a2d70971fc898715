/*
 * Works out which art cell shows a placed unit as a map symbol, an icon or a 3D figure. The three
 * public functions choose a base by sheet size or side, then a picture or row by unit type and
 * movement class, and add the two. The class tables are read through CRowLookup. Travel mode
 * changes icons and figures but not symbols, while rail mode overrides the type for symbols and
 * icons and is not looked at for figures.
 */
#include "UnitSymbols.h"

#include "ArtLayout.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CPlacedUnit.h"
#include "GameFlags.h"

#include <initializer_list>

namespace {
// Movement classes by their tokens.
constexpr EMovementClass SKI = MOVEMENT_SKI;
constexpr EMovementClass BI = MOVEMENT_BICYCLE;
constexpr EMovementClass MNT = MOVEMENT_HORSE;
constexpr EMovementClass MC = MOVEMENT_MOTORCYCLE;
constexpr EMovementClass MOT = MOVEMENT_MOTORIZED;
constexpr EMovementClass AC = MOVEMENT_SOFT_HALFTRACK;
constexpr EMovementClass PM = MOVEMENT_ARMORED_CAR;
constexpr EMovementClass HT = MOVEMENT_HARD_HALFTRACK;
constexpr EMovementClass TRK = MOVEMENT_TRACKED;
constexpr EMovementClass HEL = MOVEMENT_HELICOPTER;

struct CClassValue {
    EMovementClass movementClass;
    int value;
};
using CClassValues = std::initializer_list<CClassValue>;

// A row's entry for the unit's class: in travel mode the travel entries
// first, then the entries that always apply, else the row's default.
struct CRowLookup {
    int movementClass;
    bool travel;

    // The first match wins, so a travel entry hides one for the same class that always applies. In
    // FigureRow an INF unit of class HEL gets 32 in travel mode and 14 otherwise. A class listed
    // nowhere gets the fallback.
    int operator()(int fallback, CClassValues always = {}, CClassValues inTravel = {}) const
    {
        if (travel)
            for (const CClassValue& entry : inTravel)
                if (entry.movementClass == movementClass)
                    return entry.value;
        for (const CClassValue& entry : always)
            if (entry.movementClass == movementClass)
                return entry.value;
        return fallback;
    }
};

// Pictures of a headquarters by its parent's echelon, in echelon order
// (AG A K D G R B C P KG CC TF); no parent counts as a task force.
constexpr int kHQPictures[ECHELON_COUNT] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10};
// Must equal the entry for R in the table above, as GetUnitSymbolIndex recognises that
// headquarters by this number.
constexpr int kRegimentHQPicture = 5;
constexpr int kRailPicture = 57;
constexpr int kRailIcon = 41;
constexpr int kDefaultPicture = 11; // infantry

int HQPicture(const CObUnit& unit)
{
    const CObOrganization* parent = unit.m_parent;
    // The echelon is checked before it is used as an index; one out of range is treated like a
    // missing parent and gives picture 10.
    if (!parent || parent->m_echelon < 0 || parent->m_echelon >= ECHELON_COUNT)
        return kHQPictures[ECHELON_TASK_FORCE];
    return kHQPictures[parent->m_echelon];
}

// Returns the picture without the sheet's base. The lookup is made with travel off, so a symbol
// stays the same when its unit goes into travel mode.
int SymbolPicture(const CObUnit& unit, bool small)
{
    const CRowLookup pick{unit.m_movementClass, false};
    // Helicopter, SUP and GM pictures lie 96 further on in the large numbering, for example 65
    // against 161. The other types use one number for both sizes.
    const int heliMen = small ? 65 : 161;
    const int heliGuns = small ? 66 : 162;
    switch (unit.m_type) {
    case HQ: return HQPicture(unit);
    case INF: return pick(11, {{SKI, 12}, {BI, 13}, {MNT, 14}, {MC, 15}, {MOT, 16}, {AC, 17}, {PM, 17}, {HT, 17},
                               {TRK, 17}, {HEL, heliMen}});
    case ARM: return 18;
    case ART:
        // Without indirect fire the movement class does not matter: even a tracked or helicopter
        // unit gets 58.
        if (!unit.HasAbility(ABILITY_INDIRECT_FIRE))
            return 58;
        return pick(19, {{MOT, 20}, {AC, 20}, {PM, 21}, {HT, 21}, {TRK, 22}, {HEL, heliGuns}});
    case HART: return pick(53, {{MOT, 54}, {AC, 54}, {PM, 55}, {HT, 55}, {TRK, 56}, {HEL, heliGuns}});
    // ROC and AT put PM with MOT, while ART and HART put it with HT, so these rows cannot share
    // one table.
    case ROC: return pick(23, {{MOT, 24}, {PM, 24}, {AC, 25}, {HT, 25}, {TRK, 25}, {HEL, heliGuns}});
    case AT: return pick(26, {{MOT, 27}, {PM, 27}, {AC, 28}, {HT, 28}, {TRK, 29}, {HEL, heliGuns}});
    case ENG: return pick(30, {{TRK, 31}, {HEL, heliGuns}});
    case REC: return pick(32, {{MOT, 33}, {PM, 34}, {AC, 35}, {HT, 35}, {TRK, 36}, {HEL, heliMen}});
    case AA: return pick(37, {{MOT, 38}, {PM, 39}, {AC, 40}, {HT, 40}, {TRK, 41}, {HEL, heliGuns}});
    case HAA: return pick(48, {{MOT, 49}, {PM, 50}, {AC, 51}, {HT, 51}, {TRK, 52}, {HEL, heliGuns}});
    case HVY:
    case MG: return 42;
    case MOR: return pick(43, {{MOT, 20}, {AC, 44}, {HT, 44}, {PM, 45}, {TRK, 45}, {HEL, heliGuns}});
    case PAR: return 46;
    case COM: return pick(47, {{HEL, heliMen}});
    case FI:
    case BO:
    case HBO: return 103;
    case RA: return 104;
    case DES:
    case BAT: return 59;
    case SUP: return small ? 67 : 163;
    case GM:
        return small ? pick(60, {{MOT, 61}, {PM, 62}, {AC, 63}, {HT, 63}, {TRK, 64}, {HEL, 66}})
                     : pick(156, {{MOT, 157}, {PM, 158}, {AC, 159}, {HT, 159}, {TRK, 160}, {HEL, 162}});
    default: return kDefaultPicture;
    }
}

// Icon rows shared by several types.
const CClassValues kGunIcons = {{PM, 18}, {HEL, 45}};
// An initializer_list only refers to its entries. The array behind a named list lives as long as
// the list itself, here until the program ends, so these can be passed to the lookup at any time.
const CClassValues kGunTravelIcons = {{SKI, 12}, {BI, 13}, {MNT, 35}, {MC, 15}, {MOT, 16}, {AC, 17}, {HT, 19}};
const CClassValues kInfantryTravelIcons = {{SKI, 12}, {BI, 13}, {MNT, 14}, {MC, 15}, {MOT, 16},
                                           {AC, 17},  {HT, 19}, {TRK, 20}, {HEL, 45}};
const CClassValues kHeavyWeaponTravelIcons = {{SKI, 12}, {BI, 13}, {MNT, 35}, {MC, 15},
                                              {MOT, 16}, {AC, 17}, {HT, 19},  {TRK, 20}};

// Returns the icon without the side's base. An ART unit of class MOT shows 22 and in travel mode
// 16; one of class TRK shows 23 in both, because kGunTravelIcons has no TRK entry and the lookup
// goes on to the entries that always apply.
int IconPicture(const CObUnit& unit, bool travel)
{
    const CRowLookup pick{unit.m_movementClass, travel};
    switch (unit.m_type) {
    case HQ: return HQPicture(unit);
    case INF: return pick(11, {{PM, 18}}, kInfantryTravelIcons);
    case ARM: return 21;
    case ART: return pick(22, {{PM, 18}, {TRK, 23}, {HEL, 45}}, kGunTravelIcons);
    case HART: return pick(40, {{PM, 18}, {TRK, 23}, {HEL, 45}}, kGunTravelIcons);
    case ROC:
    case GM: return pick(24, {{PM, 18}, {TRK, 26}, {HEL, 45}}, kGunTravelIcons);
    case AT: return pick(27, {{PM, 18}, {TRK, 28}, {HEL, 45}}, kGunTravelIcons);
    case ENG: return pick(29, {{PM, 18}}, kInfantryTravelIcons);
    case REC:
        // SKI is left out of the travel entries, so such a unit keeps 11 in travel mode; the
        // shared infantry table would give it 12.
        return pick(11, kGunIcons, {{BI, 13}, {MNT, 14}, {MC, 15}, {MOT, 16}, {AC, 17}, {HT, 19}, {TRK, 20}});
    case AA:
        // The vehicle classes stand among the entries that always apply, so an AA unit on them
        // keeps its own picture in travel mode. Only SKI, BI, MNT and MC change.
        return pick(30, {{MOT, 31}, {AC, 17}, {PM, 18}, {HT, 32}, {TRK, 33}, {HEL, 45}},
                    {{SKI, 12}, {BI, 13}, {MNT, 35}, {MC, 15}});
    case HAA:
        return pick(39, {{PM, 18}, {HT, 19}, {TRK, 20}, {HEL, 45}},
                    {{SKI, 12}, {BI, 13}, {MNT, 35}, {MC, 15}, {MOT, 16}, {AC, 17}});
    case HVY:
    case MG: return pick(34, kGunIcons, kHeavyWeaponTravelIcons);
    case MOR: return pick(36, kGunIcons, kHeavyWeaponTravelIcons);
    case PAR: return pick(37, {{PM, 18}, {HEL, 27}}, kInfantryTravelIcons);
    case COM: return pick(38, {{PM, 18}}, kInfantryTravelIcons);
    case FI:
    case BO:
    case HBO: return 43;
    case RA: return 44;
    case DES:
    case BAT: return 42;
    case SUP: return 46;
    default: return kDefaultPicture;
    }
}

// Figure rows shared by several types.
const CClassValues kSoldierTravelRows = {{BI, 30}, {MNT, 29}, {MC, 27}, {MOT, 12},
                                         {AC, 19}, {HT, 2},   {TRK, 28}, {HEL, 32}};
// PM, TRK and HEL are left out on purpose of the lookup: for them the row's permanent entries hold
// in travel mode too, as with ART on TRK, which stays at 6.
const CClassValues kGunTravelRows = {{BI, 30}, {MNT, 15}, {MC, 27}, {MOT, 13}, {AC, 19}, {HT, 2}};

// Returns a row of the figure art, not a cell; the caller multiplies it by the column count. HQ is
// drawn like INF here, whatever its parent's echelon, and types without a case, such as FI or RA,
// take row 0.
int FigureRow(const CObUnit& unit, bool travel)
{
    const CRowLookup pick{unit.m_movementClass, travel};
    switch (unit.m_type) {
    case HQ:
    case INF: return pick(0, {{SKI, 14}, {PM, 8}, {HEL, 14}}, kSoldierTravelRows);
    case ARM: return pick(5, {{PM, 8}, {HEL, 32}});
    case ART: return pick(3, {{PM, 8}, {TRK, 6}, {HEL, 32}}, kGunTravelRows);
    case HART: return pick(11, {{PM, 8}, {TRK, 6}, {HEL, 32}}, kGunTravelRows);
    case ROC:
    case GM:
        return pick(18, {{PM, 8}, {TRK, 24}, {HEL, 32}},
                    {{BI, 30}, {MNT, 15}, {MC, 27}, {MOT, 7}, {AC, 19}, {HT, 20}});
    case AT:
        return pick(17, {{PM, 8}, {TRK, 4}, {HEL, 32}},
                    {{BI, 30}, {MNT, 15}, {MC, 27}, {MOT, 13}, {AC, 19}, {HT, 20}});
    case ENG: return pick(16, {{PM, 8}}, kSoldierTravelRows);
    case REC:
        return pick(0, {{PM, 8}, {TRK, 28}},
                    {{BI, 30}, {MNT, 29}, {MC, 27}, {MOT, 12}, {AC, 19}, {HT, 2}, {HEL, 32}});
    case AA:
        return pick(25, {{MOT, 22}, {AC, 9}, {HT, 9}, {PM, 8}, {TRK, 26}, {HEL, 32}},
                    {{BI, 30}, {MNT, 15}, {MC, 27}});
    case HAA:
        return pick(10, {{PM, 8}, {TRK, 6}, {HEL, 32}},
                    {{BI, 30}, {MNT, 15}, {MC, 27}, {MOT, 13}, {AC, 20}, {HT, 20}});
    case HVY:
        return pick(1, {{PM, 8}, {HT, 2}, {TRK, 28}, {HEL, 32}},
                    {{BI, 30}, {MNT, 15}, {MC, 27}, {MOT, 12}, {AC, 19}});
    case MOR:
        return pick(23, {{PM, 8}, {HEL, 32}},
                    {{SKI, 14}, {BI, 30}, {MNT, 15}, {MC, 27}, {MOT, 12}, {AC, 19}, {HT, 2}, {TRK, 28}});
    // Kept apart from HVY because HT and TRK count here only in travel mode: a TRK unit shows row
    // 1 until it travels and then 28, while HVY shows 28 in both.
    case MG:
        return pick(1, {{PM, 8}, {HEL, 32}},
                    {{BI, 30}, {MNT, 15}, {MC, 27}, {MOT, 12}, {AC, 19}, {HT, 2}, {TRK, 28}});
    case PAR:
    case COM: return pick(0, {{PM, 8}}, kSoldierTravelRows);
    case DES:
    case BAT: return 31;
    case SUP: return 33;
    default: return 0;
    }
}

// The side whose icons and figures a unit takes: its nationality's, side 0
// for a unit without one.
bool IsSideOne(const CPlacedUnit& unit)
{
    return GetNationalitySide(unit.GetNationality()) == 1;
}
}

int GetUnitSymbolIndex(const CPlacedUnit& unit, bool small)
{
    const int base = small ? art::SYMBOL_BASE_SMALL : art::SYMBOL_BASE_LARGE;
    // Rail mode is tested before m_unit is looked at, so a placed unit without unit data still
    // gets the rail symbol.
    if (unit.HasStatus(RAIL_MODE))
        return kRailPicture + base;
    if (!unit.m_unit)
        return kDefaultPicture + base;
    // Kept without the base because the test below compares it with the bare headquarters number.
    // The cell returned there is already a whole index and gets no base.
    const int picture = SymbolPicture(*unit.m_unit, small);
    // The small sheet's cell of a regiment's headquarters is the blocked
    // line-of-sight mark.
    if (small && unit.m_unit->m_type == HQ && picture == kRegimentHQPicture)
        return art::SMALL_REGIMENT_HQ_CELL;
    return picture + base;
}

int GetUnitIconIndex(const CPlacedUnit& unit)
{
    const int base = IsSideOne(unit) ? art::ICON_BASE_SIDE_1 : art::ICON_BASE_SIDE_0;
    if (unit.HasStatus(RAIL_MODE))
        return kRailIcon + base;
    if (!unit.m_unit)
        return kDefaultPicture + base;
    return IconPicture(*unit.m_unit, unit.HasStatus(TRAVEL_MODE)) + base;
}

int GetUnit3DFigureIndex(const CPlacedUnit& unit)
{
    const int base = IsSideOne(unit) ? art::FIGURE_BASE_SIDE_1 : art::FIGURE_BASE_SIDE_0;
    // Without unit data the figure is row 0, the same row that INF falls back to.
    const int row = unit.m_unit ? FigureRow(*unit.m_unit, unit.HasStatus(TRAVEL_MODE)) : 0;
    // Turns the row into the number of its first cell: row 6 starts 6 * SYMBOL_COLUMNS cells after
    // the side's base.
    return row * art::SYMBOL_COLUMNS + base;
}
