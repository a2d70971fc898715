#include "CKeptUnits.h"
#include "MapActionsFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The shipped scenario in a recording frame on an empty board, turns
// unphased, the side to move's units moving into a clear hex under the
// enemy's eyes. Report boxes, message boxes and sends go into one log; the
// pauses of the animations are noted.
class ReactionChecksTest : public MapActionsTest {
protected:
    ReactionChecksTest()
    {
        View().SetDelayFunction([this](int milliseconds) { m_waits.push_back(milliseconds); });
        ClearBoard();
    }
    ~ReactionChecksTest() override { m_frame.reset(); } // before the records its game names

    void ClearBoard()
    {
        MapActionsTest::ClearBoard();
        Game().SetOptionalRules(0);
        m_waits.clear();
        const CHexPair hex = FirstClearHex(4, 2);
        m_x = hex.GetX();
        m_y = hex.GetY();
    }

    // A unit record of its own of a side, kept as long as the frame.
    CObUnit& Record(int side, EUnitType type, EMovementClass movement, int strength)
    {
        m_records.push_back(std::make_unique<CObUnit>(side == 0 ? NATIONALITY_AMERICAN : NATIONALITY_RUSSIAN,
                                                      ECHELON_COMPANY, nullptr));
        CObUnit& record = *m_records.back();
        record.m_type = type;
        record.m_movementClass = movement;
        record.m_strength = strength;
        return record;
    }
    // An enemy deception unit next to the hex, sure to disrupt.
    void AddEnemyDecoy()
    {
        CObUnit& decoy = Record(Enemy(), HQ, MOVEMENT_MOTORIZED, 10);
        decoy.m_abilities = ABILITY_DECEPTION_UNIT;
        Game().m_deceptionUnits.At(m_x + 1, m_y).Append(CPlacedUnit::FromUnit(&decoy));
        Game().m_parameters.m_deceptionRange[Enemy()] = 3;
        Game().m_parameters.m_deceptionEffect[Enemy()] = 100;
    }

    // The enemy watches the hex and may fire at it from two hexes away.
    void WatchAndFire()
    {
        Game().m_spotLevels[Enemy()].At(m_x, m_y) = SPOT_IDENTIFIED;
        Place(Foe(kTanks, kRussianTanks), m_x + 2, m_y);
        Game().m_reactionFireFactor = 1000;
    }

    // The units at the hex's stack positions that the hex information
    // window selects, as the move that brought them left it.
    void SelectAtHotSpot(const std::vector<int>& positions)
    {
        std::vector<int> indices;
        for (int position : positions)
            indices.push_back(position - 1);
        m_frame->SetHotSpotWithSelection(m_x, m_y, indices.data(), static_cast<int>(indices.size()));
    }

    std::vector<int> m_waits;
    std::vector<std::unique_ptr<CObUnit>> m_records;
    int m_x = -1;
    int m_y = -1;
};

TEST_F(ReactionChecksTest, AMoveIntoAMinedHexUnderEnemyEyesGetsEachReactionInTheOneStepOrder)
{
    CGame& game = Game();
    // Two strong units in travel mode: deceivable, travelling for the
    // interdiction, sure to outlive the reactions.
    for (int id : {Own(kTanks, kRussianTanks), Own(kTanks2, kRussianInfantry)})
        Place(id, m_x, m_y, TRAVEL_MODE).m_strength = 2000;
    WatchAndFire();
    game.m_hexFlags.At(m_x, m_y) |= HEX_MINES_1;
    game.m_airUnits.Append(CPlacedUnit::FromUnit(&Record(Enemy(), FI, MOVEMENT_AIRCRAFT, 20)));
    game.m_parameters.m_airInterdiction[Enemy()] = 100;
    game.m_turnRecord.m_date.m_hour = 12;
    game.m_visibility = 10;
    AddEnemyDecoy();
    SelectAtHotSpot({1, 2});
    SetRandomSeed(5);

    // The one-step move's order, the moved units found again before each.
    int positions[] = {1, 2};
    int count = 2;
    const CKeptUnits moved(game, m_x, m_y, positions, count);
    EXPECT_TRUE(m_frame->CheckMineAttack(positions, count, m_x, m_y));
    EXPECT_TRUE(m_frame->CheckReactionFire(m_x, m_y, true));
    EXPECT_TRUE(m_frame->CheckInterdiction(m_x, m_y));
    count = moved.FindPositions(game, m_x, m_y, positions);
    EXPECT_TRUE(m_frame->CheckDeception(positions, count, m_x, m_y));

    // Reaction fire repeats while another fire is set up; each report is
    // sent in the opponent's form, the mine attack's and the interdiction's
    // before their boxes, the fire's after it; deception sends the hex's
    // state and no report.
    const int fires = Count("box Fire Report");
    EXPECT_GE(fires, 2);
    std::vector<std::string> boxes = {"box Mine Attack Report"};
    std::vector<std::string> order = {"send mine attack", "send report", "box Mine Attack Report"};
    for (int i = 0; i < fires; ++i) {
        boxes.push_back("box Fire Report");
        order.insert(order.end(), {"send fire", "box Fire Report", "send report"});
    }
    boxes.insert(boxes.end(), {"box Interdiction Report", "message Deception Message"});
    order.insert(order.end(), {"send interdiction", "send report", "box Interdiction Report", "send hex states 1",
                               "message Deception Message"});
    EXPECT_EQ(Boxes(), boxes);
    std::vector<std::string> seen;
    for (const std::string& line : m_log)
        for (const std::string& kind : order)
            if (line.rfind(kind, 0) == 0) {
                seen.push_back(kind);
                break;
            }
    EXPECT_EQ(seen, order);
    EXPECT_EQ(m_frame->GetMapView().GetHotSpotX(), m_x);
    EXPECT_EQ(SelectedIndices(), (std::vector<int>{0, 1}));
    // The fire reports' range choices come resolved, in the box and sent.
    for (const std::string& text : m_boxTexts)
        EXPECT_EQ(text.find('|'), std::string::npos) << text;
    for (const std::string& line : m_log)
        if (line.rfind("send report", 0) == 0) {
            EXPECT_EQ(line.find('|'), std::string::npos) << line;
        }
    EXPECT_NE(m_boxTexts[1].find("Range"), std::string::npos) << m_boxTexts[1];
}

// Of the first seeds (of both generators), the first for which the check
// holds after the preparation; 0 for none.
template <typename Prepare, typename Check>
int FindSeed(Prepare prepare, Check check)
{
    for (int seed = 1; seed <= 300; ++seed) {
        prepare();
        SetRandomSeed(seed);
        CRandomChooser::SetSeed(seed);
        if (check())
            return seed;
    }
    return 0;
}

TEST_F(ReactionChecksTest, ReactionFireEliminatingAMovedUnitLeavesOnlySurvivorsSelectedAndDisrupted)
{
    CGame& game = Game();
    const int weak = Own(kInfantry, kRussianInfantry);
    const int strong = Own(kTanks, kRussianTanks);
    const int stayed = Own(kTanks2, kRussianTanks + 1);
    const auto prepare = [&] {
        ClearBoard();
        // The two moved units on top of one that had stood there.
        Place(weak, m_x, m_y, TRAVEL_MODE).m_strength = 1;
        Place(strong, m_x, m_y, TRAVEL_MODE).m_strength = 2000;
        Place(stayed, m_x, m_y, TRAVEL_MODE).m_strength = 2000;
        WatchAndFire();
        AddEnemyDecoy();
        SelectAtHotSpot({1, 2});
    };
    const auto idAt = [&](int position) {
        const CPlacedUnit* unit = game.GetStackUnit(m_x, m_y, position);
        return unit ? unit->m_unit->m_id : -1;
    };
    int positions[] = {1, 2};
    const int seed = FindSeed(prepare, [&] {
        return m_frame->CheckReactionFire(m_x, m_y, true) && game.GetStackAt(m_x, m_y).GetCount() == 2 &&
               idAt(1) == strong && idAt(2) == stayed;
    });
    ASSERT_NE(seed, 0);
    prepare();
    SetRandomSeed(seed);
    CRandomChooser::SetSeed(seed);
    const CKeptUnits moved(game, m_x, m_y, positions, 2);
    ASSERT_TRUE(m_frame->CheckReactionFire(m_x, m_y, true));
    // The selection put back at the target names the surviving mover only.
    EXPECT_EQ(SelectedIndices(), std::vector<int>{0});
    int found[2];
    const int count = moved.FindPositions(game, m_x, m_y, found);
    ASSERT_EQ(count, 1);
    EXPECT_TRUE(m_frame->CheckDeception(found, count, m_x, m_y));
    EXPECT_TRUE(game.GetStackUnit(m_x, m_y, 1)->HasStatus(DISRUPTED));
    EXPECT_FALSE(game.GetStackUnit(m_x, m_y, 2)->HasStatus(DISRUPTED)); // it did not move
}

TEST_F(ReactionChecksTest, FireAtAFlyingHelicopterUsesTheAntiAircraftAnimation)
{
    const CObUnit& helicopter = Record(Side(), INF, MOVEMENT_HELICOPTER, 100);
    // A firer with the range to fire at a helicopter flying or landed.
    CObUnit& flak = Record(Enemy(), AA, MOVEMENT_TRACKED, 100);
    flak.m_aaAttack = flak.m_softAttack = flak.m_hardAttack = 20;
    flak.m_aaRange = flak.m_softRange = flak.m_hardRange = 5;
    struct CCase {
        const char* name;
        bool flying;
        int animation;
    };
    for (const CCase c : {CCase{"flying helicopter", true, 1}, CCase{"landed helicopter", false, 0}}) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        CPlacedUnit unit = CPlacedUnit::FromUnit(&helicopter);
        unit.m_status = c.flying ? unsigned(TRAVEL_MODE) : 0u;
        unit.m_strength = 2000;
        Game().AddUnitToHex(unit, m_x, m_y);
        ASSERT_EQ(Game().GetStackAt(m_x, m_y).GetHead()->value.IsFlyingHelicopter(), c.flying);
        Game().m_spotLevels[Enemy()].At(m_x, m_y) = SPOT_IDENTIFIED;
        Game().AddUnitToHex(CPlacedUnit::FromUnit(&flak), m_x + 2, m_y);
        Game().m_reactionFireFactor = 1000;
        SetRandomSeed(1);
        ASSERT_TRUE(m_frame->CheckReactionFire(m_x, m_y, true));
        ASSERT_GE(Count("send fire"), 1);
        for (const std::string& line : m_log)
            if (line.rfind("send fire", 0) == 0) {
                EXPECT_NE(line.find("animation " + std::to_string(c.animation)), std::string::npos) << line;
            }
        // Without sound effects in a 2D view an air strike shows nothing;
        // a ground fire pauses.
        EXPECT_EQ(m_waits.empty(), c.flying);
    }
}

TEST_F(ReactionChecksTest, ReactionFireEmptyingTheHexTurnsReachableHexesOff)
{
    CMapView& view = m_frame->GetMapView();
    const auto prepare = [&] {
        ClearBoard();
        Place(Own(kInfantry, kRussianInfantry), m_x, m_y).m_strength = 1;
        WatchAndFire();
        if (view.GetShadeMode() != SHADE_REACHABLE_HEXES)
            view.SetShadeMode(SHADE_REACHABLE_HEXES);
    };
    const int emptied = FindSeed(prepare, [&] {
        return m_frame->CheckReactionFire(m_x, m_y, true) && !Game().IsHexOccupied(m_x, m_y);
    });
    ASSERT_NE(emptied, 0);
    EXPECT_EQ(view.GetShadeMode(), SHADE_NONE);
    const int survived = FindSeed(prepare, [&] {
        return m_frame->CheckReactionFire(m_x, m_y, true) && Game().IsHexOccupied(m_x, m_y);
    });
    ASSERT_NE(survived, 0);
    EXPECT_EQ(view.GetShadeMode(), SHADE_REACHABLE_HEXES);
}

TEST_F(ReactionChecksTest, AntiAircraftFireStopsWhenTheAirUnitHasNoStrengthLeft)
{
    CGame& game = Game();
    const CObUnit& fighter = Record(Side(), FI, MOVEMENT_AIRCRAFT, 4);
    CObUnit& flak = Record(Enemy(), AA, MOVEMENT_TRACKED, 100);
    flak.m_aaAttack = 99;
    flak.m_aaRange = 10;
    CStackNode* airUnit = nullptr;
    const auto prepare = [&] {
        ClearBoard();
        game.m_airUnits.Append(CPlacedUnit::FromUnit(&fighter));
        airUnit = game.m_airUnits.GetHead();
        for (int dx = 1; dx <= 3; ++dx) {
            CPlacedUnit gun = CPlacedUnit::FromUnit(&flak);
            game.AddUnitToHex(gun, m_x + dx, m_y + 1);
        }
    };
    const int seed = FindSeed(prepare, [&] {
        return m_frame->CheckAntiAircraftFire(airUnit, m_x, m_y) && airUnit->value.m_strength == 0 &&
               Count("send fire") < 3;
    });
    ASSERT_NE(seed, 0);
    const int fires = Count("send fire");
    // Another gun could still fire: the loop stopped for the lost strength.
    EXPECT_TRUE(game.SelectAntiAircraftFire(m_x, m_y, false));
    // One report of all the fires, each its firing unit's lines.
    ASSERT_EQ(Boxes(), std::vector<std::string>{"box AA Report"});
    EXPECT_EQ(Count("send report"), 1);
    int firingLines = 0;
    for (std::size_t at = m_boxTexts[0].find("Firing unit"); at != std::string::npos;
         at = m_boxTexts[0].find("Firing unit", at + 1))
        ++firingLines;
    EXPECT_EQ(firingLines, fires);
    for (const std::string& line : m_log)
        if (line.rfind("send fire", 0) == 0) {
            EXPECT_NE(line.find("marker 64 animation 1"), std::string::npos) << line;
        }
}

TEST_F(ReactionChecksTest, ACheckFindingNoFirerStillClearsTheOverflightMarks)
{
    Place(Own(kTanks, kRussianTanks), m_x, m_y).m_marks = MARK_OVERFLEW | MARK_AA_FIRED;
    Game().m_spotLevels[Enemy()].At(m_x, m_y) = SPOT_IDENTIFIED;
    Game().m_reactionFireFactor = 1000; // but nobody to fire
    EXPECT_FALSE(m_frame->CheckReactionFire(m_x, m_y, true));
    EXPECT_EQ(Game().GetStackAt(m_x, m_y).GetHead()->value.m_marks, unsigned(MARK_AA_FIRED));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ReactionChecksTest, AReportDelayOfZeroShowsNoBoxButStillSends)
{
    Place(Own(kTanks, kRussianTanks), m_x, m_y).m_strength = 2000;
    WatchAndFire();
    m_frame->SetReportDelay(0);
    SetRandomSeed(1);
    ASSERT_TRUE(m_frame->CheckReactionFire(m_x, m_y, true));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_GE(Count("send fire"), 1);
    EXPECT_EQ(Count("send report"), Count("send fire"));
}

TEST_F(ReactionChecksTest, AMineAttackOnAHiddenSideInAnUnidentifiedHexShowsAndSendsNoReport)
{
    struct CCase {
        bool hidden;
        bool identified;
        bool reported;
    };
    for (const CCase c : {CCase{false, false, true}, CCase{true, true, true}, CCase{true, false, false}}) {
        SCOPED_TRACE(std::string(c.hidden ? "hidden" : "shown") + (c.identified ? ", identified" : ""));
        ClearBoard();
        Place(Own(kTanks, kRussianTanks), m_x, m_y).m_strength = 2000;
        Game().m_hexFlags.At(m_x, m_y) |= HEX_MINES_1;
        Game().m_spotLevels[Enemy()].At(m_x, m_y) = c.identified ? SPOT_IDENTIFIED : SPOT_UNSEEN;
        Game().SetAIFogOfWar(Side(), c.hidden);
        m_frame->MoveHotSpot(m_x + 3, m_y);
        int positions[] = {1};
        int count = 1;
        SetRandomSeed(1);
        ASSERT_TRUE(m_frame->CheckMineAttack(positions, count, m_x, m_y));
        EXPECT_EQ(Count("send mine attack"), 1);
        EXPECT_EQ(Count("send report"), c.reported ? 1 : 0);
        EXPECT_EQ(Count("box Mine Attack Report"), c.reported ? 1 : 0);
        EXPECT_EQ(m_frame->GetMapView().GetHotSpotX(), c.reported ? m_x : m_x + 3);
        EXPECT_TRUE(m_frame->IsFileChanged());
    }
    Game().SetAIFogOfWar(Side(), false);
}

}
