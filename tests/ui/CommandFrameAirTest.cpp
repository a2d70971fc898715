/*
 * Flies air missions through the frame's A key and checks what the side to move is shown, what is
 * sent and how the air unit is left. A test puts units on the board, appends air units to the
 * game's list, queues the answers to the coming dialogs and only then presses the key, since the
 * dialogs come up while the key is being handled. Captions, boxes, log lines and status flags then
 * tell how the mission went. The number that AddAirUnit answers ties these steps together: it
 * finds the line in the dialog and the unit afterwards. The first test builds the dialog itself
 * and reads its lines.
 */
#include "CAirMissionDialog.h"
#include "CObOrganization.h"
#include "DialogTestSupport.h"
#include "HexGeometry.h"
#include "MapActionsFixture.h"

namespace {

class CommandFrameAirTest : public MapActionsTest {
protected:
    CommandFrameAirTest()
    {
        ClearBoard();
        CGame& game = Game();
        // Noon in clear weather; strikes at what the side sees; no
        // interception unless a test asks for it.
        game.SetOptionalRules(RULE_BY_THE_MAP);
        game.m_turnRecord.m_date.m_hour = 12;
        game.m_visibility = 10;
        // Both sides get 0, so it does not matter which of them is to move.
        for (int side = 0; side < 2; ++side)
            game.m_parameters.m_airInterception[side] = game.m_parameters.m_samIntercept[side] = 0;
        // The tests also use hexes beside this one: the recon test needs a neighbour in each
        // direction, and the anti-aircraft test places units at m_x + 1.
        const CHexPair hex = FirstClearHex(4);
        m_x = hex.GetX();
        m_y = hex.GetY();
    }

    // An air unit of the order of battle at the end of the air unit list;
    // answers its number there.
    int AddAirUnit(int id, unsigned status = 0)
    {
        // The id must be that of a unit in the order of battle. The count after appending is the
        // new unit's number, so numbers start at 1 and a second unit gets 2.
        CPlacedUnit unit = CPlacedUnit::FromUnit(Game().m_ob.FindById(id)->AsUnit());
        unit.m_status = status;
        Game().m_airUnits.Append(unit);
        return Game().m_airUnits.GetCount();
    }
    // Looks the unit up in the game's list at each call, so a test reads its state after the
    // mission and not a copy from before. The number must be one that AddAirUnit gave.
    CPlacedUnit& AirUnit(int number) { return *Game().GetAirUnit(number); }
    // Enemy units, none with an anti-aircraft attack, in the target hex,
    // identified or only detected.
    void PlaceEnemyTargets(int spotLevel)
    {
        for (int id : {Foe(111, 311), Foe(101, 301)}) {
            // Tests that expect exactly one box rely on this: anti-aircraft fire from these units
            // could put an "AA Report" before it. A failed ASSERT leaves this helper only, not the
            // test that called it.
            ASSERT_EQ(Game().m_ob.FindById(id)->AsUnit()->m_aaAttack, 0);
            Place(id, m_x, m_y);
        }
        // The level belongs to the side to move, as it is that side's knowledge of the hex that
        // decides whether a strike finds an identified target.
        Game().m_spotLevels[Side()].At(m_x, m_y) = spotLevel;
    }
    // The next "Air Mission Dialog" chooses the air unit's line and OK.
    void ChooseAirUnit(int number)
    {
        // The answer runs later, when the dialog opens, so the number is captured by value. The
        // row has to be searched for because the list leaves units out: in the list test number 6
        // stands in row 2. If no line has the number, the current row stays and OK is given all
        // the same.
        m_answers.m_dialogs.Then([number](QDialog& dialog) {
            auto* missions = dynamic_cast<CAirMissionDialog*>(&dialog);
            ASSERT_NE(missions, nullptr) << dialog.windowTitle().toStdString();
            CAirUnitListBox& list = missions->GetList();
            for (int row = 0; row < list.count(); ++row)
                if (list.GetAirNumber(row) == number)
                    list.setCurrentRow(row);
            dialog.accept();
        });
    }
    // Command 315 at the target hex.
    void FlyMission()
    {
        m_frame->MoveHotSpot(m_x, m_y);
        // What the setup left behind is wiped, so the checks see this mission alone. The queued
        // answers have to stay, since they were given before this call.
        m_frame->SetFileChanged(false);
        m_log.clear();
        m_answers.m_dialogs.m_captions.clear();
        m_frame->activateWindow(); // back from the dialogs of a mission before
        // The activation arrives as an event, so waiting events are handled before the key is
        // pressed.
        QApplication::processEvents();
        PressKey(m_frame.get(), Qt::Key_A);
    }
    const std::vector<std::string>& Captions() { return m_answers.m_dialogs.m_captions; }

    int m_x = -1;
    int m_y = -1;
};

// Six units are appended and three lines remain: numbers 2, 3 and 6 in rows 0, 1 and 2.
TEST_F(CommandFrameAirTest, TheDialogListsTheSidesAvailableAirUnitsByTheirPlaceInTheWholeList)
{
    CGame& game = Game();
    AddAirUnit(Foe(182, 502));                  // 1: the other side's
    const int recon = AddAirUnit(Own(183, 503)); // 2
    const int strike = AddAirUnit(Own(181, 501)); // 3
    AddAirUnit(Own(182, 502), FLOWN);           // 4: flew already
    AddAirUnit(Own(184, 504), FIXED);           // 5: not available
    // The same record as number 4, so only the status of the placed unit can explain why one is
    // listed and the other is not.
    const int fighter = AddAirUnit(Own(182, 502)); // 6
    AirUnit(fighter).m_fatigue = 40;
    // The target is the side's own hex: no strike may go there.
    Place(Own(kTanks, kRussianTanks), m_x, m_y);

    CAirMissionDialog dialog(m_frame.get(), game, m_x, m_y, View().GetMaskedSymbols());
    CAirUnitListBox& list = dialog.GetList();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.GetAirNumber(0), recon);
    EXPECT_EQ(list.GetAirNumber(1), strike);
    EXPECT_EQ(list.GetAirNumber(2), fighter);
    EXPECT_FALSE(list.IsItemGreyed(0)); // recon flies anywhere
    EXPECT_TRUE(list.IsItemGreyed(1));
    EXPECT_TRUE(list.IsItemGreyed(2));
    // The pointers are compared: the line must lead to the unit in the game's own list, not to a
    // copy.
    EXPECT_EQ(list.GetItemUnit(0), &AirUnit(recon));

    // name (strength component hard/soft/defense kinds, organisations).
    const CObUnit& record = *AirUnit(recon).m_unit;
    std::string expected = std::string(record.GetName().GetText()) + " (" + std::to_string(AirUnit(recon).m_strength) +
                           " " + record.m_component.GetText() + " " + std::to_string(record.m_hardAttack) + "/" +
                           std::to_string(record.m_softAttack) + "/" + std::to_string(record.m_defense) + " RECON";
    if (record.HasAbility(ABILITY_NIGHT_FLYING))
        expected += " NIGHT";
    // Goes from the unit's own organisation upward, so the nearest comes first. The closing
    // bracket is added in the comparison below.
    for (const CObOrganization* above = record.m_parent; above; above = above->m_parent)
        expected += std::string(", ") + above->GetName().GetText();
    EXPECT_EQ(list.item(0)->text().toStdString(), expected + ")");
    EXPECT_NE(list.item(2)->text().toStdString().find(" Fatigue 40"), std::string::npos);

    ShowAndShoot(dialog, "air-mission-dialog.png");
    EXPECT_GE(list.viewport()->width(), list.GetWidestRowWidth()); // every line whole
    // Row 2 is greyed and can still be chosen; the answer is the unit's number, 6, and not its
    // row.
    list.setCurrentRow(2);
    dialog.accept();
    EXPECT_EQ(dialog.GetAirNumber(), fighter);
}

TEST_F(CommandFrameAirTest, ReconFliesMarksTheUnitFlownSpotsAroundAndShowsNoBox)
{
    // Enemy headquarters around the target, unseen.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        ASSERT_TRUE(Game().m_map.GetNeighbour(d, m_x, m_y, nx, ny));
        Place(Foe(111, 311), nx, ny);
    }
    const int recon = AddAirUnit(Own(183, 503));
    ChooseAirUnit(recon);
    // Spotting depends on chance, so the seed is fixed; the test asks only that some neighbour was
    // spotted, not which.
    SetRandomSeed(4);
    FlyMission();
    EXPECT_EQ(Captions(), std::vector<std::string>{"Air Mission Dialog"});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Count("send report"), 0);
    EXPECT_TRUE(AirUnit(recon).HasStatus(FLOWN) && AirUnit(recon).HasStatus(ACTIVE));
    EXPECT_FALSE(AirUnit(recon).HasStatus(FIXED));
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(HotSpot(), CHexPair(m_x, m_y));
    int spotted = 0;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        Game().m_map.GetNeighbour(d, m_x, m_y, nx, ny);
        // A neighbour counts as 1 only if it has both the recon flag and a spot level above
        // unseen.
        spotted += Game().TestHexFlags(nx, ny, HEX_RECON_SPOTTED) && Game().m_spotLevels[Side()].At(nx, ny) != SPOT_UNSEEN;
    }
    EXPECT_GT(spotted, 0);
}

TEST_F(CommandFrameAirTest, AStrikeShowsItsResultOrSaysTheHexWasNotIdentified)
{
    struct CCase {
        const char* name;
        int spotLevel;
        bool identified;
    };
    for (const CCase c : {CCase{"identified", SPOT_IDENTIFIED, true}, CCase{"detected", SPOT_DETECTED, false}}) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        // Without this the flown strike of the first pass would still be in the list during the
        // second.
        Game().m_airUnits.Clear();
        m_answers.m_dialogs.m_captions.clear();
        PlaceEnemyTargets(c.spotLevel);
        const int strike = AddAirUnit(Own(181, 501));
        ChooseAirUnit(strike);
        // An identified hex brings a second dialog, for the target unit. For a detected hex no
        // answer is queued, as none should be asked for.
        if (c.identified)
            m_answers.m_dialogs.ThenAccept(); // the target unit, when asked
        SetRandomSeed(7);
        FlyMission();
        ASSERT_FALSE(Captions().empty());
        EXPECT_EQ(Captions().front(), "Air Mission Dialog");
        if (!c.identified) {
            EXPECT_EQ(Captions().size(), 1U); // the target is drawn, not asked
        ASSERT_EQ(Boxes(), std::vector<std::string>{"box Air Mission Report"}) << Status();
        }
        // The same enemy units stand in the hex in both cases; only what the side knows of it
        // changes the text.
        if (c.identified)
            EXPECT_NE(m_boxTexts.back().find("Target unit"), std::string::npos) << m_boxTexts.back();
        else
            EXPECT_EQ(m_boxTexts.back(), "Air strike on empty or unspotted hex");
        EXPECT_EQ(Count("send report"), 1);
        EXPECT_TRUE(AirUnit(strike).HasStatus(FLOWN));
        EXPECT_TRUE(m_frame->IsFileChanged());
        EXPECT_EQ(HotSpot(), CHexPair(m_x, m_y));
    }
}

TEST_F(CommandFrameAirTest, AnInterceptedMissionAsksForNoTargetAndTheUnitHasFlown)
{
    struct CCase {
        const char* text;
        bool byAir;
        bool singleUse;
    };
    // One kind of interception gets 100 and the other 0, so each case can meet only its own kind
    // and no seed is needed.
    for (const CCase c : {CCase{"Air mission intercepted by enemy air units", true, false},
                          CCase{"Air mission intercepted by enemy SAM units", false, true}}) {
        SCOPED_TRACE(c.text);
        ClearBoard();
        Game().m_airUnits.Clear();
        m_answers.m_dialogs.m_captions.clear();
        PlaceEnemyTargets(SPOT_IDENTIFIED);
        Game().m_parameters.m_airInterception[Enemy()] = c.byAir ? 100 : 0;
        Game().m_parameters.m_samIntercept[Enemy()] = c.byAir ? 0 : 100; // no site: every hex is covered
        const int strike = AddAirUnit(Own(181, 501));
        CObUnit& record = *Game().m_ob.FindById(Own(181, 501))->AsUnit();
        // The ability is changed in the order of battle's record, which clearing the air unit list
        // does not reset. The old value is put back before the checks, so the next case starts
        // from it.
        const auto abilities = record.m_abilities;
        if (c.singleUse)
            record.m_abilities |= ABILITY_SINGLE_USE;
        ChooseAirUnit(strike);
        FlyMission();
        record.m_abilities = abilities;
        EXPECT_EQ(Captions(), std::vector<std::string>{"Air Mission Dialog"});
        EXPECT_EQ(Boxes(), std::vector<std::string>{"message Air Mission Report"});
        EXPECT_EQ(Count(std::string("message Air Mission Report: ") + c.text), 1);
        EXPECT_EQ(Count(std::string("send report ") + c.text), 1);
        EXPECT_TRUE(AirUnit(strike).HasStatus(FLOWN));
        // A single-use unit ends up FIXED as well as FLOWN, which keeps it out of the list for
        // good; the other is merely FLOWN.
        EXPECT_EQ(AirUnit(strike).HasStatus(FIXED), c.singleUse);
        EXPECT_TRUE(m_frame->IsFileChanged());
    }
}

TEST_F(CommandFrameAirTest, AnAirMissionMeetsTheEnemysAntiAircraftFireFirst)
{
    PlaceEnemyTargets(SPOT_IDENTIFIED);
    // The guns stand beside the target hex, not in it, so the fire comes from units that are not
    // the target.
    for (int i = 0; i < 3; ++i)
        Place(Foe(126, 317), m_x + 1, m_y).m_strength = 200;
    const int strike = AddAirUnit(Own(181, 501));
    // A known starting strength: the checks at the end want it to have dropped below 100 but not
    // to 0.
    AirUnit(strike).m_strength = 100;
    ChooseAirUnit(strike);
    m_answers.m_dialogs.ThenAccept();
    SetRandomSeed(2);
    FlyMission();
    const std::vector<std::string> boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), "box AA Report");
    EXPECT_GE(Count("send fire"), 1);
    // Comparing at position 0 picks the lines that begin with "send fire". The count above makes
    // sure there is at least one, so the loop cannot pass by finding none.
    for (const std::string& line : m_log)
        if (line.rfind("send fire", 0) == 0) {
            EXPECT_NE(line.find("marker 64 animation 1"), std::string::npos) << line;
        }
    EXPECT_TRUE(AirUnit(strike).HasStatus(FLOWN));
    // With this seed the fire hurts the strike without bringing it down, so
    // the strike's result follows.
    EXPECT_GT(AirUnit(strike).m_strength, 0);
    EXPECT_LT(AirUnit(strike).m_strength, 100);
    EXPECT_EQ(boxes, (std::vector<std::string>{"box AA Report", "box Air Mission Report"}));
}

} // namespace
