/*
 * Fires ground units through the frame and checks the reports, the log and the click mode left
 * behind. Fire is given in two ways: by the battery chosen in the artillery dialog at a
 * right-clicked hex, or by a selected stack in fire mode with a right click or a drag.
 * PlaceTargetFor finds the enemy's hex by asking the game where the firer may fire, so the tests
 * need no fixed map position. The dialog belongs to the frame and lives on when hidden, which is
 * why the tests also check that hiding it gives the move mode and the highlight back.
 */
#include "CArtDialog.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"
#include "HexGeometry.h"
#include "MapActionsFixture.h"

#include <QPushButton>

#include <algorithm>

namespace {

class CommandFrameFireTest : public MapActionsTest {
protected:
    CommandFrameFireTest()
    {
        ClearBoard();
        const CHexPair hex = FirstClearHex(8);
        m_x = hex.GetX();
        m_y = hex.GetY();
    }

    CArtDialog& Dialog() { return m_frame->GetArtDialog(); }
    // Turns phased, in the side to move's Offensive Fire Phase: each unit
    // fires once; artillery fires at what its side sees.
    void OffensiveFirePhase()
    {
        Game().SetOptionalRules(RULE_PHASED_TURNS | RULE_BY_THE_MAP);
        // The phase counts only together with phased turns; without them the dialog opens even in
        // the movement phase, as the refusal test shows.
        Game().m_turnRecord.m_phase = PHASE_OFFENSIVE_FIRE;
    }
    // An enemy unit in the first hex, from the given distance on, that the
    // unit at (x, y) may fire at, identified by the side to move; (-1, -1)
    // for none.
    CHexPair PlaceTargetFor(int x, int y, int id, int fromDistance)
    {
        CGame& game = Game();
        // The firer must already stand at (x, y) as the first of its stack.
        const CPlacedUnit& firer = game.GetStackAt(x, y).GetHead()->value;
        int x0, x1, y0, y1;
        // The box only limits the search. It can hold hexes that are out of range, so the game's
        // own check below decides.
        game.m_map.GetClippedBox(x, y, firer.m_unit->GetMaxRange(), x0, x1, y0, y1);
        for (int hx = x0; hx <= x1; ++hx)
            for (int hy = y0; hy <= y1; ++hy) {
                // With fromDistance 3, hexes up to two away are passed over. Occupied hexes are
                // passed over too, because a failed try clears the whole stack and would remove
                // units the test has placed.
                if (HexDistance(x, y, hx, hy) < fromDistance || !game.GetStackAt(hx, hy).IsEmpty())
                    continue;
                // The enemy must be there and identified before the game is asked, since the
                // answer can depend on what the side sees.
                Place(id, hx, hy).m_strength = 2000;
                game.m_spotLevels[Side()].At(hx, hy) = SPOT_IDENTIFIED;
                if (game.CanUnitFireAtHex(firer, x, y, hx, hy, FIRE_NORMAL, false))
                    return CHexPair(hx, hy);
                // A failed try is undone, or the search would leave a trail of identified enemies
                // that other checks could pick up.
                game.GetStackAt(hx, hy).Clear();
                game.m_spotLevels[Side()].At(hx, hy) = SPOT_UNSEEN;
            }
        // Callers test for GetX() >= 0 before they use the hex.
        return CHexPair(-1, -1);
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < Dialog().GetList().count(); ++i)
            rows.push_back(Dialog().GetList().item(i)->text().toStdString());
        return rows;
    }
    // The line the dialog should show for the first unit of a stack, such as its name followed by
    // " at (5, 7)".
    static std::string Row(const CGame& game, int x, int y)
    {
        const CPlacedUnit& unit = game.GetStackAt(x, y).GetHead()->value;
        return std::string(unit.m_unit->GetName().GetText()) + " at (" + std::to_string(x) + ", " +
               std::to_string(y) + ")";
    }

    int m_x = -1;
    int m_y = -1;
};

TEST_F(CommandFrameFireTest, TheArtilleryDialogListsTheBatteriesAndEachFiresOnceAtARightClickedEnemyHex)
{
    OffensiveFirePhase();
    const int first = Own(121, 316), second = Own(122, 326);
    Place(first, m_x, m_y);
    Place(second, m_x, m_y + 1);
    Place(Own(kTanks, kRussianTanks), m_x + 1, m_y); // no indirect fire: not listed
    const CHexPair target = PlaceTargetFor(m_x, m_y, Foe(kTanks, kRussianTanks), 3);
    ASSERT_GE(target.GetX(), 0);
    const CGame& game = Game();
    // The search above asked only for the first battery, so the second one's fire at the same hex
    // is checked here, before the test relies on it.
    ASSERT_TRUE(game.CanUnitFireAtHex(game.GetStackAt(m_x, m_y + 1).GetHead()->value, m_x, m_y + 1, target.GetX(),
                                      target.GetY(), FIRE_NORMAL, false));
    ASSERT_TRUE(m_frame->IsMoveMode());

    PressKey(m_frame.get(), Qt::Key_E);
    ASSERT_TRUE(Dialog().isVisible());
    EXPECT_EQ(Rows(), (std::vector<std::string>{Row(game, m_x, m_y), Row(game, m_x, m_y + 1)}));
    // The first line is chosen as soon as the dialog opens, without a click.
    ASSERT_NE(Dialog().GetChosenEntry(), nullptr);
    EXPECT_EQ(Dialog().GetChosenEntry()->unitId, first);
    EXPECT_EQ(View().GetHighlightKind(), HIGHLIGHT_FIRE_TARGETS);
    EXPECT_FALSE(m_frame->IsMoveMode());

    // The chosen battery fires, whatever the hot spot holds, and leaves the
    // list; the other takes its line.
    m_frame->MoveHotSpot(m_x + 1, m_y);
    SetRandomSeed(3);
    RightClick(target.GetX(), target.GetY());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"box Fire Report"});
    EXPECT_NE(m_boxTexts[0].find("Target"), std::string::npos) << m_boxTexts[0];
    // The log names the hex the fire came from. It is the battery's, although the hot spot stands
    // on the tanks beside it.
    EXPECT_EQ(Count("send fire 1 (" + std::to_string(m_x) + "," + std::to_string(m_y) + ")"), 1);
    EXPECT_EQ(Count("send report"), 1);
    EXPECT_TRUE(m_frame->IsFileChanged());
    // In this phase a unit fires once, so the first battery is no longer offered.
    EXPECT_EQ(Rows(), std::vector<std::string>{Row(game, m_x, m_y + 1)});
    ASSERT_NE(Dialog().GetChosenEntry(), nullptr);
    EXPECT_EQ(Dialog().GetChosenEntry()->unitId, second);
    EXPECT_TRUE(Dialog().isVisible());

    // After the last the dialog hides and the click mode is back.
    RightClick(target.GetX(), target.GetY());
    // The log still holds the first report, so 2 means one more.
    EXPECT_EQ(Count("box Fire Report"), 2);
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().IsActive());
    EXPECT_TRUE(m_frame->IsMoveMode());
    EXPECT_EQ(View().GetHighlightKind(), HIGHLIGHT_NONE);
}

TEST_F(CommandFrameFireTest, ABatteryWithoutASeenEnemyInRangeIsGreyedAndAGoneOneYieldsNoUnit)
{
    Game().SetOptionalRules(RULE_BY_THE_MAP); // each battery fires at what its side sees
    const int battery = Own(121, 316);
    Place(battery, m_x, m_y);
    Place(Own(122, 326), m_x, m_y + 1);
    const CHexPair target = PlaceTargetFor(m_x, m_y, Foe(kTanks, kRussianTanks), 2);
    ASSERT_GE(target.GetX(), 0);
    // Lowers the level that PlaceTargetFor set to identified.
    Game().m_spotLevels[Side()].At(target.GetX(), target.GetY()) = SPOT_DETECTED; // seen is enough
    // A third battery too far from the enemy.
    const int range = Game().m_ob.FindById(battery)->AsUnit()->GetMaxRange();
    // Two columns more than the first battery's range: with a range of 10 and a target in column
    // 20, this battery stands in column 32.
    const int farX = target.GetX() + range + 2;
    ASSERT_LT(farX, Game().m_map.GetWidth());
    Place(Own(kMortars, 327), farX, target.GetY());
    m_frame->RunCommand(314);
    ASSERT_EQ(Dialog().GetList().count(), 3);
    EXPECT_FALSE(Dialog().GetList().IsItemGreyed(0));
    EXPECT_FALSE(Dialog().GetList().IsItemGreyed(1));
    EXPECT_TRUE(Dialog().GetList().IsItemGreyed(2));
    // A greyed line may still be chosen.
    Dialog().GetList().setCurrentRow(2);
    ASSERT_NE(Dialog().GetChosenEntry(), nullptr);
    EXPECT_EQ(Dialog().GetChosenEntry()->x, farX);
    Dialog().GetList().setCurrentRow(0);
    ShowAndShoot(Dialog(), "artillery-dialog.png");

    // Unseen, the enemy is no target; a battery gone from its hex has no unit.
    Game().m_spotLevels[Side()].At(target.GetX(), target.GetY()) = SPOT_UNSEEN;
    // The command is given again so that the list is built anew from the changed spot level. The
    // batteries all stay listed, but greyed.
    m_frame->RunCommand(314);
    ASSERT_EQ(Dialog().GetList().count(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(Dialog().GetList().IsItemGreyed(row)) << row;
    // The list is not built anew this time: the line stays, and its unit is looked up in the hex
    // when asked for. An emptied hex therefore gives no unit, while the second battery is still
    // found.
    Game().GetStackAt(m_x, m_y).Clear();
    EXPECT_EQ(Dialog().GetList().GetItemUnit(0), nullptr);
    EXPECT_NE(Dialog().GetList().GetItemUnit(1), nullptr);
}

TEST_F(CommandFrameFireTest, TheArtilleryDialogRefusesOutsideFirePhasesUnderRemoteControlAndWithoutBatteries)
{
    struct CCase {
        const char* name;
        bool local;
        bool phased;
        int phase;
        bool battery;
        const char* refusal;
    };
    // Each refused case breaks one condition and meets the others, so its text can come from that
    // condition alone. "movement phase" and "unphased" have the same phase and differ only in
    // whether turns are phased.
    for (const CCase c : {CCase{"remote", false, false, PHASE_MOVEMENT, true,
                                "Artillery dialog unavailable while under Remote Control"},
                          CCase{"movement phase", true, true, PHASE_MOVEMENT, true,
                                "Artillery dialog only available in fire phase"},
                          CCase{"assault phase", true, true, PHASE_ASSAULT, true,
                                "Artillery dialog only available in fire phase"},
                          CCase{"no battery", true, false, PHASE_MOVEMENT, false, "No artillery units available"},
                          CCase{"defensive fire", true, true, PHASE_DEFENSIVE_FIRE, true, nullptr},
                          CCase{"unphased", true, false, PHASE_MOVEMENT, true, nullptr}}) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        // Hides a dialog left open by the case before. Otherwise "unphased" would find it already
        // showing from "defensive fire".
        m_frame->ResetCommandState();
        Game().SetOptionalRules(c.phased ? RULE_PHASED_TURNS : 0);
        Game().m_turnRecord.m_phase = c.phase;
        if (c.battery)
            Place(Own(121, 316), m_x, m_y);
        m_frame->m_local = c.local;
        // The two phase cases share one refusal text, so a message left from the first would let
        // the second pass without a refusal of its own.
        m_frame->GetStatusBar().SetMessageText(QString());
        PressKey(m_frame.get(), Qt::Key_E);
        EXPECT_EQ(Status(), c.refusal ? c.refusal : m_frame->GetStatusText().GetText());
        EXPECT_EQ(Dialog().isVisible(), c.refusal == nullptr);
        // An open dialog means fire mode, and a refused one must leave the move mode as it was.
        EXPECT_EQ(m_frame->IsMoveMode(), c.refusal != nullptr);
    }
}

TEST_F(CommandFrameFireTest, ClosingTheArtilleryDialogOpenedTwiceGivesBackTheMoveMode)
{
    Place(Own(121, 316), m_x, m_y);
    m_frame->RunCommand(314);
    // At this second opening the frame is already in fire mode. If that were kept as the mode to
    // return to, closing would not bring the move mode back.
    m_frame->RunCommand(314); // again while it shows
    EXPECT_FALSE(m_frame->IsMoveMode());
    FindControl<QPushButton>(Dialog(), 1)->click();
    EXPECT_FALSE(Dialog().isVisible());
    // Closing also drops the choice, so no battery stays selected behind a hidden dialog.
    EXPECT_EQ(Dialog().GetChosenEntry(), nullptr);
    EXPECT_TRUE(m_frame->IsMoveMode());
    EXPECT_FALSE(m_frame->IsBatterySelected());

    // Shown again after OK it sets fire mode again; a phase change hides it
    // and gives the move mode back.
    m_frame->RunCommand(314);
    EXPECT_FALSE(m_frame->IsMoveMode());
    m_frame->ResetCommandState();
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_FALSE(Dialog().IsActive());
    EXPECT_TRUE(m_frame->IsMoveMode());
    EXPECT_EQ(View().GetHighlightKind(), HIGHLIGHT_NONE);
}

TEST_F(CommandFrameFireTest, FireAtAHexNotIdentifiedHitsSomeUnitAndSaysSo)
{
    Place(Own(kTanks, kRussianTanks), m_x, m_y);
    const CHexPair target = PlaceTargetFor(m_x, m_y, Foe(kTanks, kRussianTanks), 1);
    ASSERT_GE(target.GetX(), 0);
    // A second unit in the hex, so that there is more than one the fire could hit.
    Place(Foe(kInfantry, kRussianInfantry), target.GetX(), target.GetY()).m_strength = 2000;
    Game().m_spotLevels[Side()].At(target.GetX(), target.GetY()) = SPOT_DETECTED;
    SelectStack(m_x, m_y);
    // Leaves the move mode, so the right click below fires instead of moving the tanks.
    m_frame->OnToggleMoveFire();
    SetRandomSeed(2);
    RightClick(target.GetX(), target.GetY());
    EXPECT_EQ(Status(), m_frame->GetStatusText().GetText());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"box Fire Report"});
    // The firing side learns only this, even though two enemy units stand in the hex.
    EXPECT_EQ(m_boxTexts, std::vector<std::string>{"Fire on empty or unspotted hex"});
    EXPECT_EQ(Count("send fire"), 1);
    // The report, sent in the opponent's form, tells the fire as it was.
    ASSERT_EQ(Count("send report"), 1);
    // A single line must both begin with "send report" and hold "Target"; the word in some other
    // line of the log would not do.
    EXPECT_NE(std::find_if(m_log.begin(), m_log.end(),
                           [](const std::string& line) {
                               return line.rfind("send report", 0) == 0 && line.find("Target") != std::string::npos;
                           }),
              m_log.end());
}

TEST_F(CommandFrameFireTest, FireWithAltHeldRepeatsUntilTheFirersMayNotOrTheTargetIsDestroyed)
{
    struct CCase {
        const char* name;
        int strength;
        bool destroyed;
    };
    // The two ways the repeating ends: strength 1 is gone after the first fire, while 4000
    // outlasts the tanks' chances to fire.
    for (const CCase c : {CCase{"destroyed at once", 1, true}, CCase{"strong target", 4000, false}}) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        for (int id : {Own(kTanks, kRussianTanks), Own(kTanks2, kRussianTanks + 1)})
            Place(id, m_x, m_y);
        const CHexPair target = PlaceTargetFor(m_x, m_y, Foe(kInfantry, kRussianInfantry), 1);
        ASSERT_GE(target.GetX(), 0);
        // Replaces the 2000 that PlaceTargetFor gives its enemy.
        Game().GetStackAt(target.GetX(), target.GetY()).GetHead()->value.m_strength = c.strength;
        SelectStack(m_x, m_y);
        m_frame->SetClickMode(false);
        m_frame->m_alt = true;
        SetRandomSeed(1);
        // This one drag sets off the whole series of fires.
        DragTo(target.GetX(), target.GetY());
        // The Alt state and the click mode belong to the frame and would carry over into the next
        // case, so both are put back.
        m_frame->m_alt = false;
        m_frame->SetClickMode(true);
        const int fires = Count("send fire");
        EXPECT_EQ(Count("box Fire Report"), fires);
        // Positions in a stack count from 1; these are the two tanks.
        int positions[] = {1, 2};
        const bool canFireAgain =
            Game().CanUnitsFireAtHex(positions, 2, m_x, m_y, target.GetX(), target.GetY(), FIRE_NORMAL, false);
        // If the target is destroyed, the first tank may still fire, so it was the empty hex that
        // ended the series. Against the strong target the enemy is still there and the tanks may
        // no longer fire.
        if (c.destroyed) {
            EXPECT_EQ(fires, 1);
            EXPECT_TRUE(Game().GetStackAt(target.GetX(), target.GetY()).IsEmpty());
            EXPECT_TRUE(Game().CanUnitFire(Game().GetStackAt(m_x, m_y).GetHead()->value, false));
        } else {
            EXPECT_GE(fires, 2);
            EXPECT_FALSE(canFireAgain);
            EXPECT_FALSE(Game().GetStackAt(target.GetX(), target.GetY()).IsEmpty());
        }
    }
}

} // namespace
