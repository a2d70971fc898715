/*
 * Drives the scheduled, arrived, release and withdrawal dialogs through a shown frame and checks
 * what they do to the map, the waiting groups, the hot spot, the status text and the sound count.
 * A modal dialog blocks its caller, so a test first queues an answer on m_modal and then runs the
 * command; the queued lambda acts while the dialog is open, and the lines after the command see
 * the result. Locals set in the lambda start with the value that would fail the check, so a dialog
 * that never opened is noticed too. Groups get into the waiting list through Arrive.
 */
#include "CArrivedDialog.h"
#include "CEventListDialog.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CHexMap.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CReportDialog.h"
#include "CScheduleDialog.h"
#include "DialogTestSupport.h"
#include "FrameCommands.h"
#include "ModalAnswers.h"
#include "RemoteControlFrame.h"
#include "display/TestSoundDevice.h"

#include <QListWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// A frame whose local control a test can take away and whose hex-list
// records are noted.
class CArrivalsFrame : public CRemoteControlFrame {
public:
    using CRemoteControlFrame::CRemoteControlFrame;
    // Notes the hexes instead of passing them on, since the base version is not called. Repeated
    // sends add up, duplicates included.
    void SendHexListStates(const CHexList& hexes) override
    {
        for (const CHexPair& hex : hexes)
            m_sentHexes.push_back(hex);
    }
    std::vector<CHexPair> m_sentHexes;
};

// The shipped scenario in a shown frame, the Warsaw Pact to move in its
// Movement Phase; sounds heard through a test device.
class UnitsFrameArrivalsTest : public testing::Test, public CWithQtApplication {
protected:
    UnitsFrameArrivalsTest()
    {
        InitialiseGameSettings();
        m_frame = std::make_unique<CArrivalsFrame>("Marrach.scn", START_NORMAL, false);
        // A fatal ASSERT cannot be used in a constructor, so a failed Create is only recorded here
        // and the set-up goes on.
        EXPECT_TRUE(m_frame->Create("Brackenridge"));
        m_frame->resize(1000, 700);
        m_frame->show();
        QApplication::processEvents();
        // Starts every test from an unchanged file, so that a later IsFileChanged tells of the
        // test's own actions alone.
        m_frame->SetFileChanged(false);
        // Must be on for the tests that count arrival sounds against m_sounds.
        m_frame->GetOptions().soundEffects = true;
        m_frame->GetOptions().autoSave = false;
        m_modal.m_captions.clear(); // the start's own
        m_sounds = m_device.OutputCount(); // the background track
    }

    CGame& Game() { return m_frame->GetGame(); }
    std::string Status() const { return m_frame->GetStatusBar().GetMessageText().toStdString(); }
    CReinforcementGroupList& Arrived() { return Game().GetAvailableReinforcements(-1); }
    int HotSpotX() { return m_frame->GetMapView().GetHotSpotX(); }
    int HotSpotY() { return m_frame->GetMapView().GetHotSpotY(); }

    // The scheduled groups of side 1: the tank battalion at (59, 17), the
    // motor rifle battalion at (59, 33) and the air assault company at
    // (24, 17).
    CScheduledReinforcementList::Node* Scheduled(int x, int y)
    {
        // Finds the first group whose arrival hex matches. The node stays in the schedule; Arrive
        // hands it to the game.
        for (auto* node = Game().m_scheduledReinforcements.GetHead(); node; node = node->next)
            if (node->value.m_group.m_x == x && node->value.m_group.m_y == y)
                return node;
        // ASSERT cannot be used in a function that returns a value, hence the recorded failure and
        // the null.
        ADD_FAILURE() << "no group at " << x << "," << y;
        return nullptr;
    }
    // Lets the game itself bring the group in, then takes the tail of the waiting list, which
    // relies on new arrivals being added at the end. The order of the Arrive calls is therefore
    // the order of the dialog's rows. The reference points into the list, so a test that needs the
    // group after its placement must copy it first.
    CReinforcementGroup& Arrive(int x, int y)
    {
        Game().ArriveReinforcementGroup(Scheduled(x, y));
        return Arrived().GetTail()->value;
    }
    static QListWidget& ListOf(QDialog& dialog) { return *dialog.findChild<QListWidget*>(); }
    static void DoubleClick(QDialog& dialog, int row)
    {
        // The row is made current first, as a real click would do, and the signal is then emitted
        // directly without any mouse event. The handler runs inside the emit, so the caller can
        // look at its effects on the next line.
        ListOf(dialog).setCurrentRow(row);
        emit ListOf(dialog).itemDoubleClicked(ListOf(dialog).item(row));
    }
    // The stack positions selected in the hex information window at (x, y).
    std::vector<int> Selected(int x, int y)
    {
        // The frame fills a buffer of fixed size and returns how many entries it used; only those
        // are copied out.
        int positions[CHexInfoWnd::MAX_SELECTION];
        const int count = m_frame->GetSelectedStackPositions(x, y, positions);
        return std::vector<int>(positions, positions + count);
    }
    // The stack at (x, y) holds a unit of the record.
    bool Holds(int x, int y, const CObUnit* record)
    {
        // Compares the pointer to the unit record, not the placed unit, so copies that share a
        // record all count as a match.
        for (const CPlacedUnit& unit : Game().GetStackAt(x, y))
            if (unit.m_unit == record)
                return true;
        return false;
    }
    // A copy of a NATO unit of the map put at (x, y).
    void PutEnemy(int x, int y)
    {
        for (int hx = 0; hx < Game().m_map.GetWidth(); ++hx)
            for (int hy = 0; hy < Game().m_map.GetHeight(); ++hy)
                for (const CPlacedUnit& unit : Game().GetStackAt(hx, hy))
                    if (unit.GetSide() == 0) {
                        // Copied by value before the add, as the reference points into a stack on
                        // the map and the map is about to change. The return also ends the walk
                        // over that stack.
                        const CPlacedUnit copy = unit;
                        Game().AddUnitToHex(copy, x, y);
                        return;
                    }
        FAIL() << "no NATO unit on the map";
    }
    // Counts over the whole map, so a unit placed on any hex shows, not just one on the group's
    // arrival hex.
    int UnitsOnMap()
    {
        int count = 0;
        for (int x = 0; x < Game().m_map.GetWidth(); ++x)
            for (int y = 0; y < Game().m_map.GetHeight(); ++y)
                count += Game().GetStackAt(x, y).GetCount();
        return count;
    }

    CTestSoundDeviceScope m_device;
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    CModalAnswers m_modal;
    // Members are destroyed in reverse order, so the frame goes first, while the sound device,
    // settings and modal answers above it still exist.
    std::unique_ptr<CArrivalsFrame> m_frame;
    std::size_t m_sounds = 0;
};

TEST_F(UnitsFrameArrivalsTest, UnderRemoteControlArrivedReleasesAndWithdrawalsRefuseWhileScheduledStillOpens)
{
    // A group must be waiting, or an empty list could be the reason that no dialog opens.
    Arrive(59, 17);
    m_frame->m_local = false;
    const struct {
        int id;
        const char* refusal;
    } cases[] = {
        {602, "Cannot show arrived units while under remote control"},
        {603, "Cannot show releases while under remote control"},
        {607, "Cannot show withdrawals while under remote control"},
    };
    for (const auto& c : cases) {
        // Emptied before each command, so that the message of the case before cannot pass for this
        // one's.
        m_frame->GetStatusBar().SetMessageText(QString());
        // The command stays enabled under remote control; the refusal comes from running it.
        ASSERT_TRUE(m_frame->GetCommand(c.id)->isEnabled());
        m_frame->RunCommand(c.id);
        EXPECT_EQ(Status(), c.refusal) << c.id;
    }
    EXPECT_FALSE(m_frame->ShowArrivedDialog());
    EXPECT_TRUE(m_modal.m_captions.empty()) << "no dialog opened";
    EXPECT_EQ(Arrived().GetCount(), 1);

    // The captions were empty up to here, so the comparison below proves that exactly one dialog
    // opened.
    m_modal.ThenAccept();
    m_frame->RunCommand(601);
    EXPECT_EQ(m_modal.m_captions, std::vector<std::string>{"Scheduled Dialog"});
}

TEST_F(UnitsFrameArrivalsTest, TheScheduleTakesTheMapsIconModeAndASelectedRowMovesTheHotSpotToItsArrivalHex)
{
    for (bool icons : {true, false}) {
        m_frame->GetMapView().SetGraphicalUnitIcons(icons);
        // Puts the hot spot away from both arrival hexes, so each expected position has to come
        // from a row selection.
        m_frame->GoToHex(3, 3, false);
        // Starts as the opposite of the expected mode, so the check after the command fails if the
        // dialog was never reached.
        bool iconMode = !icons;
        m_modal.Then([&](QDialog& shown) {
            auto* dialog = qobject_cast<CScheduleDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            iconMode = dialog->IsIconMode();
            ASSERT_EQ(dialog->GetList().count(), 4);
            ListOf(shown).setCurrentRow(3); // the air assault company
            EXPECT_EQ(HotSpotX(), 24);
            EXPECT_EQ(HotSpotY(), 17);
            ListOf(shown).setCurrentRow(0); // NATO's armour
            EXPECT_EQ(HotSpotX(), 0);
            EXPECT_EQ(HotSpotY(), 23);
            shown.accept();
        });
        m_frame->RunCommand(601);
        EXPECT_EQ(iconMode, icons);
    }
    // Looking through the schedule moves the hot spot but counts as no change to the game.
    EXPECT_FALSE(m_frame->IsFileChanged());
}

TEST_F(UnitsFrameArrivalsTest, ADoubleClickPlacesTheLastGroupSelectedAtTheHotSpotAndClosesTheDialogAsOk)
{
    // A copy, not a reference: the placement takes the group out of the waiting list, and its
    // units are still needed for comparison afterwards.
    const CReinforcementGroup group = Arrive(59, 17);
    const CObUnit* tanks = group.m_units.GetHead()->value.m_unit;
    const int before = Game().GetStackAt(59, 17).GetCount();
    const int landing = group.m_units.GetCount();
    bool stillOpen = true;
    m_modal.Then([&](QDialog& shown) {
        EXPECT_EQ(ListOf(shown).count(), 1);
        DoubleClick(shown, 0);
        stillOpen = shown.isVisible();
    });
    m_frame->RunCommand(602);
    EXPECT_FALSE(stillOpen) << "the last group placed closes the dialog";
    EXPECT_TRUE(Arrived().IsEmpty());
    ASSERT_EQ(Game().GetStackAt(59, 17).GetCount(), before + landing);
    EXPECT_TRUE(Holds(59, 17, tanks));
    EXPECT_EQ(HotSpotX(), 59);
    EXPECT_EQ(HotSpotY(), 17);
    std::vector<int> landed;
    // Stack positions count from 1 and the landed units go on the end. With 2 units there before
    // and 3 landing, the selection should be 3, 4 and 5.
    for (int position = before + 1; position <= before + landing; ++position)
        landed.push_back(position);
    EXPECT_EQ(Selected(59, 17), landed);
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_EQ(m_device.OutputCount(), m_sounds) << "a group on foot arrives silently";
    EXPECT_TRUE(SaveScreenshot(m_frame->grab().toImage(), "units-arrived-placed.png"));
    // The OK that closed the dialog placed nothing more: the stack is as the
    // double click left it.
    EXPECT_EQ(Game().GetStackAt(59, 17).GetCount(), before + landing);
}

TEST_F(UnitsFrameArrivalsTest, OkPlacesTheSelectedGroupAndANumberNamingNoGroupPlacesNothing)
{
    Arrive(24, 17);
    Arrive(59, 17);
    const int units = UnitsOnMap();
    // Cancel, and OK without a selection: nothing; Cancel is no placement.
    m_modal.Then([](QDialog& shown) { shown.reject(); });
    m_modal.ThenAccept();
    // The result tells OK from Cancel, not whether a group was placed: the second call returns
    // true although nothing was selected.
    EXPECT_FALSE(m_frame->ShowArrivedDialog());
    EXPECT_TRUE(m_frame->ShowArrivedDialog());
    EXPECT_EQ(Arrived().GetCount(), 2);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // The second row chosen, then the list shortened under the dialog (as a
    // record from the other side may): its number names no group.
    m_modal.Then([&](QDialog& shown) {
        // Row 1 is the group for (59, 17), which is also the tail. Once that is removed a single
        // group is left, and index 1 lies past the end of the list.
        ListOf(shown).setCurrentRow(1);
        Arrived().Remove(Arrived().GetTail());
        shown.accept();
    });
    EXPECT_TRUE(m_frame->ShowArrivedDialog());
    EXPECT_EQ(Arrived().GetCount(), 1);
    EXPECT_EQ(UnitsOnMap(), units);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // OK on the first row places it; the dialog was closed already.
    m_modal.Then([&](QDialog& shown) {
        // The group for (24, 17) arrived first and is the one left, so placing it empties the
        // list.
        ListOf(shown).setCurrentRow(0);
        shown.accept();
    });
    EXPECT_TRUE(m_frame->ShowArrivedDialog());
    EXPECT_TRUE(Arrived().IsEmpty());
    EXPECT_GT(UnitsOnMap(), units);
    EXPECT_TRUE(m_frame->IsFileChanged());
}

TEST_F(UnitsFrameArrivalsTest, ARefusedPlacementKeepsTheGroupInItsPlaceAndTheDialogOpen)
{
    Arrive(59, 17);
    Arrive(59, 33);
    // The node itself is kept, not just its contents, so the later comparison would also notice a
    // group taken out and appended again.
    CReinforcementGroupList::Node* second = Arrived().GetTail();
    const int waiting = second->value.m_units.GetCount();
    PutEnemy(59, 33);
    // Counted after the enemy was put there, so the number includes it and must not change at all.
    const int stack = Game().GetStackAt(59, 33).GetCount();
    bool stillOpen = false;
    m_modal.Then([&](QDialog& shown) {
        // Row 1 is the second arrival, whose hex now holds the enemy.
        DoubleClick(shown, 1);
        stillOpen = shown.isVisible();
        EXPECT_EQ(ListOf(shown).count(), 2);
        shown.reject();
    });
    m_frame->RunCommand(602);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Status(), "Cannot place unit with enemy units");
    ASSERT_EQ(Arrived().GetCount(), 2);
    EXPECT_EQ(Arrived().GetTail(), second) << "the group keeps its place";
    EXPECT_EQ(second->value.m_units.GetCount(), waiting);
    EXPECT_EQ(Game().GetStackAt(59, 33).GetCount(), stack);
    EXPECT_FALSE(m_frame->IsFileChanged());
}

TEST_F(UnitsFrameArrivalsTest, AScatteringGroupLandsWholeInOneCallWithOneArrivalSound)
{
    CReinforcementGroup& group = Arrive(24, 17);
    // The test needs a group that arrives by helicopter, so it stops here if the scenario gives
    // another kind.
    ASSERT_NE(group.m_arrivalFlags & ARRIVAL_HELI, 0u);
    // Three companies, each drifting on its own.
    const CPlacedUnit company = group.m_units.GetHead()->value;
    group.m_units.Append(company);
    group.m_units.Append(company);
    group.m_scatterTries = 2;
    // A fixed seed makes the drift the same on each run.
    SetRandomSeed(7);
    m_modal.Then([&](QDialog& shown) {
        ListOf(shown).setCurrentRow(0);
        shown.accept();
    });
    EXPECT_TRUE(m_frame->ShowArrivedDialog());
    EXPECT_TRUE(Arrived().IsEmpty());
    int placed = 0;
    // A square of 9 by 9 hexes, four to each side of the target (24, 17).
    for (int x = 20; x <= 28; ++x)
        for (int y = 13; y <= 21; ++y)
            for (const CPlacedUnit& unit : Game().GetStackAt(x, y))
                placed += unit.m_unit == company.m_unit ? 1 : 0;
    // A company ends either on the map or among the eliminated units, so 2 placed and 1 lost is as
    // good as 3 placed. The sum holds whatever the drift, provided that nothing was eliminated
    // beforehand.
    EXPECT_EQ(placed + Game().m_eliminatedUnits.GetCount(), 3);
    // One sound more than at the start, although three companies came down.
    EXPECT_EQ(m_device.OutputCount(), m_sounds + 1);
    // The hot spot is on the last landing, its unit selected.
    ASSERT_FALSE(Selected(HotSpotX(), HotSpotY()).empty());
    EXPECT_TRUE(Holds(HotSpotX(), HotSpotY(), company.m_unit));
}

TEST_F(UnitsFrameArrivalsTest, AirborneUnitsLandingBesideAnEnemyHeldHexAreRedrawnAndSent)
{
    CReinforcementGroup& group = Arrive(59, 33);
    // Assigned, not added, so the group keeps none of its scheduled arrival flags.
    group.m_arrivalFlags = ARRIVAL_PARA;
    const CObUnit* record = group.m_units.GetHead()->value.m_unit;
    PutEnemy(59, 33);
    for (auto& unit : group.m_units)
        unit.m_strength = 20; // 0.8 of 20 lost: no draw decides
    m_modal.Then([&](QDialog& shown) { DoubleClick(shown, 0); });
    m_frame->RunCommand(602);
    EXPECT_TRUE(Arrived().IsEmpty());
    std::vector<CHexPair> landed;
    // Looks at the six neighbours of the occupied hex. GetNeighbour returns false where there is
    // none on the map, and nx and ny are then not read.
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (Game().m_map.GetNeighbour(d, 59, 33, nx, ny) && Holds(nx, ny, record))
            landed.emplace_back(nx, ny);
    }
    // Without a landing the loop below would check nothing and pass.
    ASSERT_FALSE(landed.empty());
    for (const CHexPair& hex : landed)
        EXPECT_NE(std::find(m_frame->m_sentHexes.begin(), m_frame->m_sentHexes.end(), hex), m_frame->m_sentHexes.end())
            << hex.GetX() << "," << hex.GetY();
    EXPECT_TRUE(m_frame->IsFileChanged());
}

TEST_F(UnitsFrameArrivalsTest, AMineAttackOnLandingReportsOverTheOpenArrivedDialog)
{
    Arrive(59, 17);
    // The second group keeps the dialog open once the first is placed.
    Arrive(59, 33);
    // Or-ed in, so the hex keeps its other flags.
    Game().m_hexFlags.At(59, 17) |= HEX_MINES_1;
    QDialog* arrived = nullptr;
    QWidget* reportParent = nullptr;
    std::string report;
    m_modal.Then([&](QDialog& shown) {
        arrived = &shown;
        // The report box opens inside the double click's handling.
        OnNextModal([&](QDialog& box) {
            EXPECT_NE(qobject_cast<CReportDialog*>(&box), nullptr);
            report = box.windowTitle().toStdString();
            reportParent = box.parentWidget();
            box.accept();
        });
        DoubleClick(shown, 0);
        EXPECT_TRUE(shown.isVisible()) << "a group is left";
        shown.reject();
    });
    m_frame->RunCommand(602);
    EXPECT_EQ(report, "Mine Attack Report");
    // Guards the comparison below, where two null pointers would be equal.
    ASSERT_NE(arrived, nullptr);
    // Only the addresses are compared; neither dialog is used once the command has returned.
    EXPECT_EQ(reportParent, arrived);
    // With the dialog closed, reports belong to the frame again.
    EXPECT_EQ(m_frame->GetReportParent(), m_frame.get());
    EXPECT_EQ(Arrived().GetCount(), 1);
}

TEST_F(UnitsFrameArrivalsTest, NextOffersTheArrivedGroupsFirstAndOkInTheDialogStopsTheAdvance)
{
    Arrive(59, 17);
    // A copy of the turn record, so it keeps the starting side and turn when the game moves on.
    const CTurnRecord start = Game().m_turnRecord;
    // OK with no row selected places nothing, so the group is still waiting when the command runs
    // again below.
    m_modal.Then([](QDialog& shown) { shown.accept(); });
    m_frame->RunCommand(frame::ID_NEXT_TURN);
    EXPECT_EQ(m_modal.m_captions, std::vector<std::string>{"Arrived Dialog"});
    EXPECT_EQ(Game().m_turnRecord.m_side, start.m_side);
    EXPECT_EQ(Game().m_turnRecord.m_turn, start.m_turn);

    // Cancel: the advance goes on, its command report accepted.
    m_modal.Then([](QDialog& shown) { shown.reject(); });
    m_modal.ThenAccept();
    m_frame->RunCommand(frame::ID_NEXT_TURN);
    // Captions add up over both runs: index 0 is the first dialog, index 1 the one just cancelled,
    // and the command report may follow.
    ASSERT_GE(m_modal.m_captions.size(), 2u);
    EXPECT_EQ(m_modal.m_captions[1], "Arrived Dialog");
    EXPECT_NE(Game().m_turnRecord.m_side, start.m_side);
}

TEST_F(UnitsFrameArrivalsTest, ASelectedReleaseOrWithdrawalIsHighlightedAndGoneToUntilCancelRemovesTheHighlight)
{
    const struct {
        int id;
        int row;
        const char* organization;
    } cases[] = {
        {603, 1, "Jaegerbataillon 521"},
        {607, 1, "27th Guards Attack Helicopter Squadron"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Null until a row was really selected in the open dialog. It is set anew by each select
        // call.
        const CObNode* chosen = nullptr;
        auto select = [&](QDialog& shown) {
            ListOf(shown).setCurrentRow(c.row);
            // The cast is unchecked, so both command ids must open a dialog derived from
            // CEventListDialog.
            chosen = static_cast<CEventListDialog&>(shown).GetSelectedOrganization();
        };
        m_modal.Then([&](QDialog& shown) {
            select(shown);
            shown.accept();
        });
        m_frame->RunCommand(c.id);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->GetName(), c.organization);
        EXPECT_EQ(m_frame->GetMapView().GetHighlightedOrganization(), chosen) << "OK keeps the highlight";
        const CHexPair centre = Game().GetUnitsCentreHex(chosen);
        // An x of -1 would mean that the organization has no centre hex, and the hot spot could
        // not be compared.
        ASSERT_NE(centre.GetX(), -1);
        EXPECT_EQ(HotSpotX(), centre.GetX());
        EXPECT_EQ(HotSpotY(), centre.GetY());

        // Selects the same row again, so that Cancel has a highlight to remove.
        m_modal.Then([&](QDialog& shown) {
            select(shown);
            shown.reject();
        });
        m_frame->RunCommand(c.id);
        EXPECT_EQ(m_frame->GetMapView().GetHighlightedOrganization(), nullptr);
    }
}

} // namespace
