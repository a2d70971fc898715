/*
 * Checks the functions that turn a placed unit into a cell index on the symbol, icon and 3D figure
 * sheets. Four tables pair a unit's type, movement class, status, abilities and parent echelon
 * with the index expected; a test loops over one table, builds a short-lived CTestUnit from each
 * row, passes its placed unit to the function under test and names the row in a failure. Two more
 * tests do without a table: one looks at a side-1 unit, the other sweeps combinations of the
 * inputs for bounds rather than exact cells, then checks a placed unit without a record.
 */
#include "ArtLayout.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CPlacedUnit.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "UnitSymbols.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// The sweep in the last test starts its echelon loop at this value and counts up by one, so it has
// to stay directly below the first real echelon.
constexpr int kNoEchelon = -1; // the unit has no parent organisation

// The tables fill this in by position, so adding a field or changing the order of the fields means
// going through the rows of all four tables.
struct CUnitCase {
    EUnitType type;
    EMovementClass movementClass;
    unsigned status;    // RAIL_MODE, TRAVEL_MODE
    unsigned abilities; // ABILITY_INDIRECT_FIRE
    // In the tables only headquarters rows name an echelon, but CTestUnit builds a parent for
    // whatever type carries one; the sweep uses this to give parents to the other types too.
    int parentEchelon;  // for headquarters; kNoEchelon for none
    // The sheet it refers to depends on the table: infantry on foot is 47 among the large symbols,
    // 35 among the small ones and 42 among the figures. CTestUnit does not read it, so cases built
    // outside the tables put 0 here.
    int expected;
};

// A unit of a side-0 (American) or side-1 (Russian) nationality under an
// organisation of the given echelon.
class CTestUnit {
public:
    // Builds from the top down, parent, record, placed unit, because each holds a plain pointer to
    // the one before. Parent and record get the same nationality.
    CTestUnit(const CUnitCase& c, ENationality nationality = NATIONALITY_AMERICAN)
    {
        InitialiseGameSettings();
        // Without an echelon m_parent stays empty and the record below receives a null parent,
        // which is how the "no parent" rows come about.
        if (c.parentEchelon != kNoEchelon)
            m_parent = std::make_unique<CObOrganization>(nationality, static_cast<EEchelon>(c.parentEchelon), nullptr);
        // The unit's own echelon is a company in every case, so headquarters rows differ from each
        // other only by the parent's echelon.
        m_record = std::make_unique<CObUnit>(nationality, ECHELON_COMPANY, m_parent.get());
        m_record->m_type = c.type;
        m_record->m_movementClass = c.movementClass;
        m_record->m_abilities = c.abilities;
        m_placed.m_unit = m_record.get();
        m_placed.m_status = c.status;
    }
    // The reference, and the record it points to, last only as long as this CTestUnit.
    const CPlacedUnit& Placed() const { return m_placed; }

private:
    // Members are destroyed in reverse order of declaration: the placed unit goes first, then the
    // record, then the parent, so nothing is left pointing at a destroyed object. Keep this order.
    std::unique_ptr<CObOrganization> m_parent;
    std::unique_ptr<CObUnit> m_record;
    CPlacedUnit m_placed;
};

// Names the failing row. Abilities are left out, so the two rows for artillery on foot, 94 without
// indirect fire and 55 with it, read the same here; the values in the failure message tell them
// apart. A case without a parent ends in "parent -1".
std::string Describe(const CUnitCase& c)
{
    return std::string(GetUnitTypeToken(c.type)) + " " + GetMovementClassToken(c.movementClass) + " status " +
           std::to_string(c.status) + " parent " + std::to_string(c.parentEchelon);
}

constexpr unsigned IF = ABILITY_INDIRECT_FIRE;
// Being a plain unsigned, it can stand beside 0u in the braced list of the sweep, where all the
// elements must have one type.
constexpr unsigned TRAVEL = TRAVEL_MODE;

// Large-sheet symbol indexes (picture + 36): one case per table row, with the
// rows' exceptions and the examples of the tables.
const CUnitCase kLargeSymbols[] = {
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_KAMPFGRUPPE, 44},     // a Kampfgruppe's HQ: picture 8
    {HQ, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 46},              // no parent: as a task force
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_TASK_FORCE, 46},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_ARMY_GROUP, 36},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_PLATOON, 36},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_ARMY, 37},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_CORPS, 38},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_DIVISION, 39},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_BRIGADE, 40},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_REGIMENT, 41},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_BATTALION, 42},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_COMPANY, 43},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_COMBAT_COMMAND, 45},
    {INF, MOVEMENT_FOOT, 0, 0, kNoEchelon, 47},
    {INF, MOVEMENT_SKI, 0, 0, kNoEchelon, 48},
    {INF, MOVEMENT_HORSE, 0, 0, kNoEchelon, 50},
    {INF, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 52},
    {INF, MOVEMENT_ARMORED_CAR, 0, 0, kNoEchelon, 53},
    {INF, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 53},
    {INF, MOVEMENT_HELICOPTER, 0, 0, kNoEchelon, 197},         // helicopter-borne infantry
    {INF, MOVEMENT_TRACKED, RAIL_MODE, 0, kNoEchelon, 93},     // rail mode before the type
    {ARM, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 54},
    {ART, MOVEMENT_FOOT, 0, 0, kNoEchelon, 94},                // towed, no indirect fire: picture 58
    {ART, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 94},
    {ART, MOVEMENT_FOOT, 0, IF, kNoEchelon, 55},
    {ART, MOVEMENT_SOFT_HALFTRACK, 0, IF, kNoEchelon, 56},
    {ART, MOVEMENT_HARD_HALFTRACK, 0, IF, kNoEchelon, 57},
    {ART, MOVEMENT_TRACKED, 0, IF, kNoEchelon, 58},
    {ART, MOVEMENT_HELICOPTER, 0, IF, kNoEchelon, 198},
    {HART, MOVEMENT_FOOT, 0, IF, kNoEchelon, 89},
    {HART, MOVEMENT_TRACKED, 0, IF, kNoEchelon, 92},
    {ROC, MOVEMENT_ARMORED_CAR, 0, IF, kNoEchelon, 60},
    {ROC, MOVEMENT_SOFT_HALFTRACK, 0, IF, kNoEchelon, 61},
    {AT, MOVEMENT_FOOT, 0, 0, kNoEchelon, 62},
    {AT, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 63},
    {AT, MOVEMENT_HARD_HALFTRACK, 0, 0, kNoEchelon, 64},
    {AT, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 65},
    {ENG, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 66},
    {ENG, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 67},
    {REC, MOVEMENT_ARMORED_CAR, 0, 0, kNoEchelon, 70},
    {REC, MOVEMENT_HELICOPTER, 0, 0, kNoEchelon, 197},
    {AA, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 74},
    {AA, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 77},
    {HAA, MOVEMENT_SOFT_HALFTRACK, 0, 0, kNoEchelon, 87},
    {HVY, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 78},
    {MG, MOVEMENT_FOOT, 0, 0, kNoEchelon, 78},
    {MOR, MOVEMENT_MOTORIZED, 0, IF, kNoEchelon, 56},          // the motorised mortar shares artillery's
    {MOR, MOVEMENT_TRACKED, 0, IF, kNoEchelon, 81},
    {PAR, MOVEMENT_FOOT, 0, 0, kNoEchelon, 82},
    {COM, MOVEMENT_HELICOPTER, 0, 0, kNoEchelon, 197},
    {BO, MOVEMENT_AIRCRAFT, 0, 0, kNoEchelon, 139},
    {RA, MOVEMENT_AIRCRAFT, 0, 0, kNoEchelon, 140},
    {BAT, MOVEMENT_NAVAL, 0, 0, kNoEchelon, 95},
    {SUP, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 199},
    {GM, MOVEMENT_FOOT, 0, 0, kNoEchelon, 192},
    {GM, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 196},
    {GM, MOVEMENT_HELICOPTER, 0, 0, kNoEchelon, 198},
    {UNIT_TYPE_NONE, MOVEMENT_FOOT, 0, 0, kNoEchelon, 47},     // outside the table: infantry
};

// Small-sheet symbol indexes (picture + 24, small variants of the high pictures).
const CUnitCase kSmallSymbols[] = {
    {INF, MOVEMENT_HELICOPTER, 0, 0, kNoEchelon, 89},
    {ART, MOVEMENT_HELICOPTER, 0, IF, kNoEchelon, 90},
    {INF, MOVEMENT_FOOT, 0, 0, kNoEchelon, 35},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_DIVISION, 27},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_REGIMENT, art::SMALL_REGIMENT_HQ_CELL}, // not the blocked-sight mark
    {SUP, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 91},
    {GM, MOVEMENT_FOOT, 0, 0, kNoEchelon, 84},
    {GM, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 88},
    {FI, MOVEMENT_AIRCRAFT, 0, 0, kNoEchelon, 127},
    {RA, MOVEMENT_AIRCRAFT, 0, 0, kNoEchelon, 128},
    {ARM, MOVEMENT_TRACKED, RAIL_MODE, 0, kNoEchelon, 81},
};

// Icon pictures of a side-0 unit (picture + 144): the always entries, the
// travel entries that apply only in travel mode, and the rows' defaults.
const CUnitCase kIcons[] = {
    {INF, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 155},       // motorised infantry
    {INF, MOVEMENT_MOTORIZED, TRAVEL, 0, kNoEchelon, 160},  // the same in travel mode
    {INF, MOVEMENT_ARMORED_CAR, 0, 0, kNoEchelon, 162},
    {INF, MOVEMENT_HELICOPTER, TRAVEL, 0, kNoEchelon, 189},
    {INF, MOVEMENT_TRACKED, RAIL_MODE, 0, kNoEchelon, 185},
    {HQ, MOVEMENT_TRACKED, 0, 0, ECHELON_BRIGADE, 148},
    {ARM, MOVEMENT_TRACKED, TRAVEL, 0, kNoEchelon, 165},
    {ART, MOVEMENT_TRACKED, 0, IF, kNoEchelon, 167},
    {ART, MOVEMENT_HORSE, 0, IF, kNoEchelon, 166},
    {ART, MOVEMENT_HORSE, TRAVEL, IF, kNoEchelon, 179},     // horse-drawn guns travel as 35
    {HART, MOVEMENT_FOOT, 0, IF, kNoEchelon, 184},
    {HART, MOVEMENT_HELICOPTER, 0, IF, kNoEchelon, 189},
    {ROC, MOVEMENT_TRACKED, 0, IF, kNoEchelon, 170},
    {AT, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 172},
    {ENG, MOVEMENT_TRACKED, TRAVEL, 0, kNoEchelon, 164},
    {REC, MOVEMENT_SKI, TRAVEL, 0, kNoEchelon, 155},        // recon has no ski travel entry
    {REC, MOVEMENT_TRACKED, TRAVEL, 0, kNoEchelon, 164},
    {AA, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 175},
    {AA, MOVEMENT_MOTORIZED, TRAVEL, 0, kNoEchelon, 175},   // no travel entry for MOT
    {AA, MOVEMENT_HARD_HALFTRACK, 0, 0, kNoEchelon, 176},
    {HAA, MOVEMENT_MOTORIZED, TRAVEL, 0, kNoEchelon, 160},
    {MG, MOVEMENT_TRACKED, TRAVEL, 0, kNoEchelon, 164},
    {MOR, MOVEMENT_FOOT, 0, IF, kNoEchelon, 180},
    {PAR, MOVEMENT_HELICOPTER, 0, 0, kNoEchelon, 171},      // 27 outside travel mode
    {PAR, MOVEMENT_HELICOPTER, TRAVEL, 0, kNoEchelon, 189}, // 45 in it
    {COM, MOVEMENT_FOOT, 0, 0, kNoEchelon, 182},
    {HBO, MOVEMENT_AIRCRAFT, 0, 0, kNoEchelon, 187},
    {RA, MOVEMENT_AIRCRAFT, 0, 0, kNoEchelon, 188},
    {DES, MOVEMENT_NAVAL, 0, 0, kNoEchelon, 186},
    {SUP, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 190},
    {GM, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 170},
};

// 3D figure rows of a side-0 unit (row x 12 + 42).
const CUnitCase kFigures[] = {
    {INF, MOVEMENT_FOOT, 0, 0, kNoEchelon, 42},
    {INF, MOVEMENT_HELICOPTER, 0, 0, kNoEchelon, 14 * 12 + 42},
    {INF, MOVEMENT_HELICOPTER, TRAVEL, 0, kNoEchelon, 32 * 12 + 42},
    {HQ, MOVEMENT_TRACKED, TRAVEL, 0, ECHELON_DIVISION, 28 * 12 + 42},
    {INF, MOVEMENT_TRACKED, RAIL_MODE, 0, kNoEchelon, 42}, // no rail rule for figures
    {ARM, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 5 * 12 + 42},
    {ART, MOVEMENT_TRACKED, 0, IF, kNoEchelon, 6 * 12 + 42},
    {HART, MOVEMENT_MOTORIZED, TRAVEL, IF, kNoEchelon, 13 * 12 + 42},
    {ROC, MOVEMENT_MOTORIZED, TRAVEL, IF, kNoEchelon, 7 * 12 + 42},
    {GM, MOVEMENT_HARD_HALFTRACK, TRAVEL, 0, kNoEchelon, 20 * 12 + 42},
    {AT, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 4 * 12 + 42},
    {ENG, MOVEMENT_HELICOPTER, TRAVEL, 0, kNoEchelon, 32 * 12 + 42},
    {REC, MOVEMENT_TRACKED, 0, 0, kNoEchelon, 28 * 12 + 42},
    {AA, MOVEMENT_SOFT_HALFTRACK, 0, 0, kNoEchelon, 9 * 12 + 42},
    {HAA, MOVEMENT_HARD_HALFTRACK, TRAVEL, 0, kNoEchelon, 20 * 12 + 42},
    {HVY, MOVEMENT_HARD_HALFTRACK, 0, 0, kNoEchelon, 2 * 12 + 42},
    {MOR, MOVEMENT_SKI, TRAVEL, IF, kNoEchelon, 14 * 12 + 42},
    {MG, MOVEMENT_FOOT, 0, 0, kNoEchelon, 1 * 12 + 42},
    {COM, MOVEMENT_TRACKED, TRAVEL, 0, kNoEchelon, 28 * 12 + 42},
    {FI, MOVEMENT_AIRCRAFT, 0, 0, kNoEchelon, 42},
    {BAT, MOVEMENT_NAVAL, 0, 0, kNoEchelon, 31 * 12 + 42},
    {SUP, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 33 * 12 + 42},
};
}

// Subtracting 36 from an expected value gives the picture: infantry on foot is 47 - 36 = 11, and a
// unit in rail mode is 93 - 36 = 57 even though its type and class are those of tracked infantry.
TEST(UnitSymbolsTest, LargeSymbolIndexesFollowTheTypeAndClassTable)
{
    // The temporary CTestUnit lives until the end of the whole expression, so the reference from
    // Placed() holds during the call. Describe runs only when the check fails.
    for (const CUnitCase& c : kLargeSymbols)
        EXPECT_EQ(GetUnitSymbolIndex(CTestUnit(c).Placed(), false), c.expected) << Describe(c);
}

// Most low pictures just change base: the division headquarters is picture 3, so 39 on the large
// sheet and 27 here. The high ones have cells of their own: helicopter infantry is 197 on the
// large sheet, picture 161, but 89 here and not 161 + 24 = 185.
TEST(UnitSymbolsTest, SmallSymbolIndexesUseTheSmallSheetAndItsOwnCells)
{
    for (const CUnitCase& c : kSmallSymbols)
        EXPECT_EQ(GetUnitSymbolIndex(CTestUnit(c).Placed(), true), c.expected) << Describe(c);
}

// The same type and class is listed with and without travel mode where the two differ: motorised
// infantry goes from 155 (picture 11) to 160 (picture 16). Where a row has no travel entry the
// icon stays: motorised AA is 175 both times.
TEST(UnitSymbolsTest, IconIndexesApplyTravelEntriesOnlyInTravelMode)
{
    for (const CUnitCase& c : kIcons)
        EXPECT_EQ(GetUnitIconIndex(CTestUnit(c).Placed()), c.expected) << Describe(c);
}

// The expected values are written as row x 12 + 42 so that the row can be read off: helicopter
// infantry stands in row 14, index 210, and moves to row 32, index 426, in travel mode.
TEST(UnitSymbolsTest, FigureRowsFollowTheTypeAndClassTable)
{
    for (const CUnitCase& c : kFigures)
        EXPECT_EQ(GetUnit3DFigureIndex(CTestUnit(c).Placed()), c.expected) << Describe(c);
}

// The tables cover side 0 only, so this is where the offset between the sides is pinned down, with
// one unit put through all three functions.
TEST(UnitSymbolsTest, SideOneTakesTheFirstIconsAndFacingsOfARow)
{
    const CUnitCase motorisedInfantry{INF, MOVEMENT_MOTORIZED, 0, 0, kNoEchelon, 0};
    const CTestUnit russian(motorisedInfantry, NATIONALITY_RUSSIAN);
    // Picture 11 is the one motorised infantry has on side 0 as well, where it gives 11 + 144 =
    // 155; only the base changes with the side.
    EXPECT_EQ(GetUnitIconIndex(russian.Placed()), 11 + art::ICON_BASE_SIDE_1);
    EXPECT_EQ(GetUnit3DFigureIndex(russian.Placed()), art::FIGURE_BASE_SIDE_1);
    // The symbols have no side.
    EXPECT_EQ(GetUnitSymbolIndex(russian.Placed(), false), 52);
}

// Guards against an index that would read beyond a sheet or hit a cell kept for something else,
// including for inputs that no table row lists.
TEST(UnitSymbolsTest, EveryIndexStaysOnItsSheet)
{
    // Every type (and one outside the table) in every class (and one
    // outside), in every mode, with and without a parent of any echelon.
    const int smallCells = art::SYMBOLS_2D_SMALL.columns * art::SYMBOLS_2D_SMALL.rows;
    // Cells are numbered from 0, so the last one is columns x rows - 1 and the checks below use a
    // strict less-than.
    const int largeCells = art::SYMBOLS_2D_LARGE.columns * art::SYMBOLS_2D_LARGE.rows;
    const int figureCells = art::SYMBOLS_3D.columns * art::SYMBOLS_3D.rows;
    // The <= in this loop and the next takes in the count value itself, one past the last real
    // type or class. Each type, class and echelon then gives six units: three status values by two
    // nationalities.
    for (int type = UNIT_TYPE_NONE; type <= UNIT_TYPE_COUNT; ++type)
        for (int mc = MOVEMENT_NONE; mc <= MOVEMENT_CLASS_COUNT; ++mc)
            for (const unsigned status : {0u, TRAVEL, static_cast<unsigned>(RAIL_MODE)})
                for (int echelon = kNoEchelon; echelon < ECHELON_COUNT; ++echelon)
                    for (const ENationality nation : {NATIONALITY_AMERICAN, NATIONALITY_RUSSIAN}) {
                        // Indirect fire is set throughout, so artillery gets the picture of its
                        // class, such as 55 on foot; the picture for guns without it, 94, is
                        // covered by the large symbol table.
                        const CUnitCase c{static_cast<EUnitType>(type), static_cast<EMovementClass>(mc), status, IF,
                                          echelon, 0};
                        const CTestUnit unit(c, nation);
                        const int small = GetUnitSymbolIndex(unit.Placed(), true);
                        const int large = GetUnitSymbolIndex(unit.Placed(), false);
                        const int icon = GetUnitIconIndex(unit.Placed());
                        // The function returns the first cell of a unit's facings, so the sixth is
                        // tested here: row 33 on side 0 starts at 33 x 12 + 42 = 438, and cell 443
                        // must still be on the sheet.
                        const int figure = GetUnit3DFigureIndex(unit.Placed()) + 5;
                        EXPECT_TRUE(small >= art::SYMBOL_BASE_SMALL && small < smallCells) << Describe(c);
                        // Needed besides the range check, which cannot tell one cell of the sheet
                        // from another. The regiment headquarters has a cell of its own for this
                        // reason.
                        EXPECT_NE(small, art::MARK2D_BLOCKED_SIGHT) << Describe(c);
                        EXPECT_TRUE(large >= art::SYMBOL_BASE_LARGE && large < largeCells) << Describe(c);
                        // One range spans both sides: side 1's icons come first, and side 0's end
                        // ICON_PICTURES after their base.
                        EXPECT_TRUE(icon >= art::ICON_BASE_SIDE_1 && icon < art::ICON_BASE_SIDE_0 + art::ICON_PICTURES)
                            << Describe(c);
                        EXPECT_TRUE(figure >= art::FIGURE_BASE_SIDE_1 && figure < figureCells) << Describe(c);
                    }
    // A placed unit without record.
    const CPlacedUnit empty;
    // With no record to read, the result is that of infantry on foot, picture 11: 11 + 36 = 47.
    EXPECT_EQ(GetUnitSymbolIndex(empty, false), 47);
    EXPECT_EQ(GetUnitIconIndex(empty), 11 + art::ICON_BASE_SIDE_0);
    EXPECT_EQ(GetUnit3DFigureIndex(empty), art::FIGURE_BASE_SIDE_0);
}
