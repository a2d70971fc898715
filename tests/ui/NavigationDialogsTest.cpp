/*
 * Drives a shown main frame through its navigation commands and checks where the map's hot spot,
 * highlight and labels end up. A test registers a handler for the next modal dialog, runs the
 * command that opens it, fills in or clicks its controls from inside the handler, and then
 * compares the map state after the dialog has closed. The frame, its settings and the recorded
 * message boxes are shared through the fixture, which googletest builds anew for each test, so
 * edits to the map or highlight do not carry over.
 */
#include "CFindDialog.h"
#include "CGame.h"
#include "CHexCoorDialog.h"
#include "CHexInfoWnd.h"
#include "CJumpDialog.h"
#include "CLocationDialog.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "COrgDialog.h"
#include "COrganizationTreeCtrl.h"
#include "DialogControls.h"
#include "FrameTestSupport.h"
#include "QtTestApplication.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class NavigationDialogsTest : public testing::Test, public CWithQtApplication {
protected:
    // Returned as a pair so that a test can save the position and compare both coordinates in one
    // check.
    std::pair<int, int> HotSpot() { return {Map().GetHotSpotX(), Map().GetHotSpotY()}; }
    CMapView& Map() { return m_frame->GetMapView(); }
    // Runs the command with the handler acting on the dialog it opens.
    template <typename TDialog>
    void RunWithDialog(int id, std::function<void(TDialog&)> handler)
    {
        // The handler captures this local by reference, so it has to run before RunWithDialog
        // returns. If the command opens no dialog, or one of another type, the flag stays false
        // and the check after the command reports the id.
        bool shown = false;
        OnNextModalDialog([&](QWidget* modal) {
            auto* dialog = qobject_cast<TDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << id;
            shown = true;
            handler(*dialog);
        });
        // The handler must already be registered here, because the dialog opens and closes inside
        // this call.
        m_frame->RunCommand(id);
        EXPECT_TRUE(shown) << id;
    }
    // Find Unit with the text typed, then OK.
    void Find(const char* text)
    {
        // The text goes straight to OK without pressing Search, so accepting the dialog has to do
        // the lookup itself.
        RunWithDialog<CFindDialog>(809, [&](CFindDialog& dialog) {
            FindControl<QLineEdit>(dialog, CFindDialog::ID_TEXT)->setText(QString::fromLatin1(text));
            dialog.accept();
        });
    }
    // Takes strings rather than ints so that a test can type values no int holds, such as
    // 4294967297.
    void TypeHex(const QString& x, const QString& y)
    {
        RunWithDialog<CHexCoorDialog>(816, [&](CHexCoorDialog& dialog) {
            FindControl<QLineEdit>(dialog, CHexCoorDialog::ID_X)->setText(x);
            FindControl<QLineEdit>(dialog, CHexCoorDialog::ID_Y)->setText(y);
            dialog.accept();
        });
    }

    // Members are built in this order and destroyed in reverse, so the settings and the dialog
    // answers are in place before the frame starts and outlive it.
    CTemporarySettings m_settings;
    CDialogAnswers m_answers;
    std::unique_ptr<CMainFrame> m_frame = MakeShownMainFrame();
};

TEST_F(NavigationDialogsTest, FindUnitGoesToTheUnitSelectedOrHighlightsTheOrganizationOrSaysNothingMatched)
{
    Find("2-64 Armor");
    EXPECT_EQ(HotSpot(), std::make_pair(24, 10));
    EXPECT_TRUE(m_answers.m_messages.empty());
    CObNodeRefList named;
    m_frame->GetGame().m_ob.FindByName("2-64 Armor", named);
    ASSERT_FALSE(named.IsEmpty());
    int x = 0;
    int y = 0;
    // The return value is the unit's place in its hex's stack; the selection below must hold
    // exactly that one place, not the whole stack.
    const int position = m_frame->GetGame().FindUnitHex((*named.begin())->AsUnit(), x, y);
    int positions[16];
    ASSERT_EQ(m_frame->GetSelectedStackPositions(24, 10, positions), 1);
    EXPECT_EQ(positions[0], position);

    // A match on an organisation is only highlighted: the hot spot must stay where the unit search
    // left it.
    const auto before = HotSpot();
    Find("Brigade");
    const CObNode* highlighted = Map().GetHighlightedOrganization();
    ASSERT_NE(highlighted, nullptr);
    EXPECT_EQ(highlighted->GetName(), CStr("2nd Brigade"));
    EXPECT_EQ(HotSpot(), before);

    for (const char* text : {"zzz", ""}) {
        // Cleared on each pass so that the count of one covers this search alone. The first pass
        // begins with 2nd Brigade highlighted, so the null check below also shows that a failed
        // search drops the old highlight.
        m_answers.m_messages.clear();
        Find(text);
        ASSERT_EQ(m_answers.m_messages.size(), 1u) << text;
        EXPECT_EQ(m_answers.m_messages[0].text, "Unable to find string in order-of-battle");
        EXPECT_EQ(m_answers.m_messages[0].caption, "Find Error");
        EXPECT_EQ(m_answers.m_messages[0].icon, ICON_WARNING);
        EXPECT_EQ(Map().GetHighlightedOrganization(), nullptr);
    }
}

TEST_F(NavigationDialogsTest, SearchListsEveryMatchAndAChosenEntryIsWhatOkFinds)
{
    RunWithDialog<CFindDialog>(809, [&](CFindDialog& dialog) {
        FindControl<QLineEdit>(dialog, CFindDialog::ID_TEXT)->setText(QStringLiteral("Brigade"));
        FindControl<QPushButton>(dialog, CFindDialog::ID_SEARCH)->click();
        auto* results = FindControl<QListWidget>(dialog, CFindDialog::ID_RESULTS);
        // Two matches are the minimum, since row 1 is chosen below.
        ASSERT_GE(results->count(), 2);
        EXPECT_EQ(results->item(0)->text(), QStringLiteral("2nd Brigade"));
        EXPECT_EQ(results->currentRow(), 0);
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "FindUnitDialog.png"));
        // Choosing a row copies its name into the text field, and OK then searches for that name;
        // the found node is therefore the second entry, not the first match for "Brigade".
        results->setCurrentRow(1);
        EXPECT_EQ(FindControl<QLineEdit>(dialog, CFindDialog::ID_TEXT)->text(), results->item(1)->text());
        dialog.accept();
        ASSERT_NE(dialog.GetFoundNode(), nullptr);
        EXPECT_EQ(QString::fromLatin1(dialog.GetFoundNode()->GetName().GetText()), results->item(1)->text());
    });
}

TEST_F(NavigationDialogsTest, AHexOffTheMapOrBeyondTheIntRangeIsRefusedAndLeavesTheHotSpot)
{
    const auto before = HotSpot();
    // 4294967297 is 2^32 + 1: cut to 32 bits it would become 1 and pass as hex (1, 5), so it must
    // be caught while the text is read.
    const std::pair<QString, QString> refused[] = {
        {QStringLiteral("60"), QStringLiteral("5")},
        {QStringLiteral("4294967297"), QStringLiteral("5")},
        {QStringLiteral("5"), QStringLiteral("-1")},
    };
    for (const auto& [x, y] : refused) {
        TypeHex(x, y);
        EXPECT_EQ(m_frame->GetStatusBar().GetMessageText().toStdString(), "Invalid hex coordinate") << x.toStdString();
        EXPECT_EQ(HotSpot(), before) << x.toStdString();
    }
    TypeHex(QStringLiteral("12"), QStringLiteral("7"));
    EXPECT_EQ(HotSpot(), std::make_pair(12, 7));
    // Reading takes the leading number and ignores the rest, so "12ab" gives 12 and "abc" gives 0.
    // A value above INT_MAX gives -1, a coordinate the map refuses: 2147483647 is kept, 2147483648
    // is not.
    struct {
        const char* text;
        int value;
    } const readings[] = {{"17", 17}, {"abc", 0}, {"12ab", 12}, {"-3", -3}, {" 8", 8}, {"2147483647", INT_MAX},
                          {"2147483648", -1}, {"99999999999999999999", -1}, {"", 0}};
    for (const auto& r : readings)
        EXPECT_EQ(CHexCoorDialog::ReadCoordinate(QString::fromLatin1(r.text)), r.value) << r.text;
}

TEST_F(NavigationDialogsTest, TheLocationsAreTheNamedPlacesAndChoosingOneMovesTheHotSpot)
{
    RunWithDialog<CLocationDialog>(805, [&](CLocationDialog& dialog) {
        // The labels are shown only while the dialog is open; the check after it closes expects
        // them hidden again.
        EXPECT_TRUE(Map().AreLabelsShown());
        auto* list = FindControl<QListWidget>(dialog, CLocationDialog::ID_LIST);
        const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("Kaltenbrunn (27, 21)"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        EXPECT_TRUE(list->findItems(QStringLiteral("Kaltenbrunn-Ost"), Qt::MatchStartsWith).isEmpty());
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "LocationDialog.png"));
        // The hot spot moves on selection, before OK is pressed.
        list->setCurrentItem(found[0]);
        EXPECT_EQ(HotSpot(), std::make_pair(27, 21));
        dialog.accept();
    });
    EXPECT_FALSE(Map().AreLabelsShown());
}

TEST_F(NavigationDialogsTest, WithoutNamedPlacesOkChoosesNothingAndAPlaceOffTheMapLeavesTheHotSpot)
{
    CMapLabelList& labels = m_frame->GetGame().m_map.GetLabels();
    // A label with font 0 is not listed as a place, so this empties the dialog's list.
    for (CMapLabel& label : labels)
        label.font = 0;
    const auto before = HotSpot();
    RunWithDialog<CLocationDialog>(805, [&](CLocationDialog& dialog) {
        EXPECT_EQ(FindControl<QListWidget>(dialog, CLocationDialog::ID_LIST)->count(), 0);
        dialog.accept();
        // With nothing selected the chosen hex is (-1, -1), which the frame must not go to.
        EXPECT_EQ(dialog.GetChosenHex(), CHexPair(-1, -1));
    });
    EXPECT_EQ(HotSpot(), before);

    // Fractions are dropped, so (500.9, 3.7) is listed as (500, 3). An x of 1e12 does not fit an
    // int and becomes -1. Both hexes lie off the map, so neither selecting them nor pressing OK
    // may move the hot spot.
    CMapLabel far;
    far.x = 500.9;
    far.y = 3.7;
    far.font = 1;
    far.text = "Far";
    labels.Append(far);
    CMapLabel huge = far;
    huge.x = 1e12;
    labels.Append(huge);
    RunWithDialog<CLocationDialog>(805, [&](CLocationDialog& dialog) {
        auto* list = FindControl<QListWidget>(dialog, CLocationDialog::ID_LIST);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Far (500, 3)"));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("Far (-1, 3)"));
        list->setCurrentRow(0);
        EXPECT_EQ(dialog.GetChosenHex(), CHexPair(500, 3));
        list->setCurrentRow(1);
        dialog.accept();
    });
    EXPECT_EQ(HotSpot(), before);
}

TEST_F(NavigationDialogsTest, TheOrganizationDialogHighlightsEachSelectionAndStartsEachOpeningWithNone)
{
    // Kept outside the handler so that the highlight can be compared again once the dialog has
    // closed.
    const CObNode* chosen = nullptr;
    RunWithDialog<COrgDialog>(808, [&](COrgDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Organization Dialog"));
        COrganizationTreeCtrl& tree = dialog.GetTree();
        QTreeWidgetItem* root = tree.topLevelItem(0);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(0), QStringLiteral("Organizations"));
        ASSERT_GT(root->childCount(), 0);
        QTreeWidgetItem* item = root->child(0)->child(0); // a nation's first organisation
        ASSERT_NE(item, nullptr);
        tree.setCurrentItem(item);
        chosen = COrganizationTreeCtrl::GetItemOrganization(item);
        EXPECT_EQ(Map().GetHighlightedOrganization(), chosen);
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "OrganizationDialog.png"));
        dialog.accept();
    });
    // Without this check, a handler that stopped early would leave null here, and null would match
    // an absent highlight below.
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(Map().GetHighlightedOrganization(), chosen);
    RunWithDialog<COrgDialog>(808, [&](COrgDialog& dialog) {
        EXPECT_EQ(dialog.GetCurrentOrganization(), nullptr);
        // Opening the dialog again clears the highlight left by the previous one, and cancelling
        // does not bring it back.
        EXPECT_EQ(Map().GetHighlightKind(), HIGHLIGHT_NONE);
        dialog.reject();
    });
    EXPECT_EQ(Map().GetHighlightedOrganization(), nullptr);
}

TEST_F(NavigationDialogsTest, TheHexCoordinateDialogOpensOnTheHotSpot)
{
    // Moves to a known hex first, so the 9 and 4 in the fields can only come from the hot spot.
    m_frame->GoToHex(9, 4, false);
    RunWithDialog<CHexCoorDialog>(816, [&](CHexCoorDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hex Coordinate Dialog"));
        EXPECT_EQ(FindControl<QLineEdit>(dialog, CHexCoorDialog::ID_X)->text(), QStringLiteral("9"));
        EXPECT_EQ(FindControl<QLineEdit>(dialog, CHexCoorDialog::ID_Y)->text(), QStringLiteral("4"));
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "HexCoordinateDialog.png"));
        dialog.reject();
    });
    EXPECT_EQ(HotSpot(), std::make_pair(9, 4));
}

TEST_F(NavigationDialogsTest, TheJumpPictureHasTheMapsProportionsAndAClickAtItsMiddleGoesToTheMapsMiddle)
{
    RunWithDialog<CJumpDialog>(810, [&](CJumpDialog& dialog) {
        EXPECT_EQ(dialog.size(), QSize(272, 240));
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "JumpDialog.png"));
        // Half of the 272 x 240 size checked above.
        const QPointF middle(136, 120);
        QMouseEvent press(QEvent::MouseButtonPress, middle, dialog.mapToGlobal(middle), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the press before it returns and does not take ownership, so the event
        // can live on the stack.
        QApplication::sendEvent(&dialog, &press);
    });
    const CHexMap& hexes = m_frame->GetGame().m_map;
    // One hex of tolerance, since a pixel position has to be rounded to a hex.
    EXPECT_NEAR(Map().GetHotSpotX(), hexes.GetWidth() / 2, 1);
    EXPECT_NEAR(Map().GetHotSpotY(), hexes.GetHeight() / 2, 1);
    // The sizes fit within 640 x 480, with a height to width ratio of 1.2 * rows / columns. For 80
    // x 60 the ratio is 0.9: 480 high gives 533 wide, and three quarters of that, rounded down, is
    // 399 x 360. For 200 x 50 it is 0.3, so the width is the limit: 640 x 192.
    struct {
        int columns, rows;
        QSize size;
    } const sizes[] = {
        {100, 100, QSize(400, 480)}, // taller than wide: 480 high
        {200, 50, QSize(640, 192)},
        {63, 47, QSize(268, 240)},   // small: halved
        {80, 60, QSize(399, 360)},   // middling: three quarters
        {96, 48, QSize(640, 384)},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(CJumpDialog::ComputeSize(c.columns, c.rows), c.size) << c.columns << " x " << c.rows;
}

} // namespace
