/*
 * Drives four small dialogs through their controls and checks what their getters answer once they
 * have ended. A test builds a dialog without a parent, finds controls by id, changes them, ends
 * the dialog with accept() or reject() and only then reads the result from the still living
 * object. No test runs a modal loop, so nothing waits for input. The dialogs answer the same after
 * a rejection as after an acceptance, and several tests run both endings to hold them to that.
 */
#include "CConnectionDialog.h"
#include "CPlayerDialog.h"
#include "CSessionDialog.h"
#include "CTimerDialog.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <climits>
#include <string>

namespace {

class NetworkSetupDialogsTest : public testing::Test, public CWithQtApplication {
protected:
    // Ends the dialog by a direct call, so one loop can cover both endings and expect the same
    // answers from each.
    static void End(QDialog& dialog, bool accept)
    {
        if (accept)
            dialog.accept();
        else
            dialog.reject();
    }
};

TEST_F(NetworkSetupDialogsTest, PlayerDialogOffersTheNameAndFixesTheSideInTheHostsForm)
{
    // The flag picks both the form and the expected state: true gives a box that is checked and
    // disabled, false one that is clear and enabled.
    for (bool fixed : {true, false}) {
        CPlayerDialog dialog(nullptr, fixed ? "Host" : "Caller", fixed);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Player Dialog");
        auto* name = FindControl<QLineEdit>(dialog, CPlayerDialog::ID_NAME);
        auto* box = FindControl<QCheckBox>(dialog, CPlayerDialog::ID_SAME_SIDE);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(name->text().toStdString(), fixed ? "Host" : "Caller");
        EXPECT_EQ(box->text().toStdString(), "Play same side as Host player");
        EXPECT_EQ(box->isChecked(), fixed);
        EXPECT_EQ(box->isEnabled(), !fixed);
        ShowAndShoot(dialog, fixed ? "PlayerDialog-host.png" : "PlayerDialog-caller.png");
        dialog.accept();
        EXPECT_EQ(dialog.GetPlayerName(), CStr(fixed ? "Host" : "Caller"));
        EXPECT_EQ(dialog.IsSameSide(), fixed);
    }
}

TEST_F(NetworkSetupDialogsTest, PlayerDialogReadsTheNameAndTheBoxHoweverItEndsAndKeeps79Characters)
{
    // Two different halves show which end is cut: the 79 characters kept must be the 50 a's and
    // the first 29 b's.
    const std::string hundred = std::string(50, 'a') + std::string(50, 'b');
    for (bool accept : {true, false}) {
        CPlayerDialog dialog(nullptr, "Caller", false);
        FindControl<QLineEdit>(dialog, CPlayerDialog::ID_NAME)->setText(QString::fromStdString(hundred));
        // click() has no effect on a disabled box, so this needs the form built with false; there
        // it turns the clear box on.
        FindControl<QCheckBox>(dialog, CPlayerDialog::ID_SAME_SIDE)->click();
        End(dialog, accept);
        EXPECT_EQ(std::string(dialog.GetPlayerName().GetText()), hundred.substr(0, 79)) << accept;
        EXPECT_TRUE(dialog.IsSameSide()) << accept;
    }
    CPlayerDialog named(nullptr, "Caller", false);
    // The first letter lies outside Latin-1 and must come back as a question mark, while the angle
    // brackets must survive as plain text.
    FindControl<QLineEdit>(named, CPlayerDialog::ID_NAME)->setText(QStringLiteral("Žofie <b>"));
    named.accept();
    EXPECT_EQ(named.GetPlayerName(), CStr("?ofie <b>"));
}

TEST_F(NetworkSetupDialogsTest, TimerDialogShowsTheMinutesAndReadsTheLeadingNumberOfTheText)
{
    CTimerDialog shown(nullptr, 12);
    EXPECT_EQ(shown.windowTitle().toStdString(), "Timer Dialog");
    EXPECT_EQ(FindControl<QLineEdit>(shown, CTimerDialog::ID_MINUTES)->text().toStdString(), "12");
    ShowAndShoot(shown, "TimerDialog.png");
    shown.accept();
    EXPECT_EQ(shown.GetMinutes(), 12);

    // Reading skips leading blanks, takes a sign, and stops at the first character that is no
    // digit: "+4x" gives 4. Text without a leading number gives 0, and values too large for an int
    // are held at INT_MAX or INT_MIN instead of wrapping.
    struct {
        const char* text;
        int minutes;
    } const cases[] = {
        {"15abc", 15}, {"abc", 0}, {"", 0}, {"  7", 7}, {"-3", -3}, {"+4x", 4}, {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        for (bool accept : {true, false}) {
            CTimerDialog dialog(nullptr, 30);
            FindControl<QLineEdit>(dialog, CTimerDialog::ID_MINUTES)->setText(QString::fromLatin1(c.text));
            End(dialog, accept);
            EXPECT_EQ(dialog.GetMinutes(), c.minutes) << c.text << " " << accept;
        }
    // The 9 is character 256, after 255 zeros. Reading the whole text would give 9, so the
    // expected 0 shows that just the first 255 characters count.
    const QString past = QString(255, u'0') + QStringLiteral("9");
    EXPECT_EQ(CTimerDialog::ReadMinutes(past), 0);
}

TEST_F(NetworkSetupDialogsTest, ConnectionDialogListsItsCopyAndAnswersTheSelectedTheLastOrNone)
{
    CConnectionList connections;
    const unsigned char blocks[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    const char* names[3] = {"TCP/IP Connection", "Serial <Connection>", "Modem Connection"};
    for (int i = 0; i < 3; ++i)
        connections.Append(CConnectionEntry(blocks[i], sizeof blocks[i], names[i]));

    struct {
        int select; // -2 leaves the first line selected
        const char* chosen;
    } const cases[] = {{-2, "TCP/IP Connection"}, {1, "Serial <Connection>"}, {-1, "Modem Connection"}};
    for (const auto& c : cases)
        for (bool accept : {true, false}) {
            CConnectionDialog dialog(nullptr);
            dialog.SetConnections(connections);
            auto* list = FindControl<QListWidget>(dialog, CConnectionDialog::ID_LIST);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(RowTexts(*list), (std::vector<std::string>(names, names + 3)));
            EXPECT_EQ(list->currentRow(), 0);
            // Clearing the selection leaves row 0 current. An answer taken from the current row
            // would be the first connection, but the last one is expected, so the selection has to
            // decide.
            if (c.select == -1)
                list->clearSelection();
            else if (c.select >= 0)
                list->setCurrentRow(c.select);
            // Restricts the picture to one of the six passes, the one with the untouched list.
            if (c.select == -2 && accept)
                ShowAndShoot(dialog, "ConnectionDialog.png");
            End(dialog, accept);
            const CConnectionEntry* chosen = dialog.GetSelectedConnection();
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->GetName(), CStr(c.chosen)) << c.select;
            EXPECT_EQ(chosen->GetAddressSize(), 4u);
        }
    // The emptied list is used again below: with no entries there is no last one to fall back on,
    // and the answer is null.
    connections.Clear();

    CConnectionDialog empty(nullptr);
    EXPECT_EQ(empty.windowTitle().toStdString(), "Connection Dialog");
    empty.SetConnections(connections);
    empty.accept();
    EXPECT_EQ(empty.GetSelectedConnection(), nullptr);
}

TEST_F(NetworkSetupDialogsTest, SessionDialogOpensWithItsOneSessionSelectedAndKeepsItsCopy)
{
    CSessionList sessions;
    sessions.Append(CSessionEntry({1, 2, 3, 4}, "Brackenridge"));
    CSessionDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Session Dialog");
    dialog.SetSessions(sessions);
    // Emptying the source before the dialog is read proves that rows and answers come from the
    // dialog's own copy.
    sessions.Clear();
    auto* list = FindControl<QListWidget>(dialog, CSessionDialog::ID_LIST);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(RowTexts(*list), std::vector<std::string>{"Brackenridge"});
    EXPECT_TRUE(list->item(0)->isSelected());
    ShowAndShoot(dialog, "SessionDialog.png");
    // Even with its one row deselected the dialog must still answer that session, not null.
    list->item(0)->setSelected(false);
    dialog.accept();
    const CSessionEntry* chosen = dialog.GetSelectedSession();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetName(), CStr("Brackenridge"));
    EXPECT_EQ(chosen->GetInstance(), (CSessionEntry::CInstanceId{1, 2, 3, 4}));

    CSessionDialog replaced(nullptr);
    sessions.Append(CSessionEntry({5, 6, 7, 8}, "First"));
    replaced.SetSessions(sessions);
    sessions.Clear();
    // A second SetSessions must replace the earlier entries; if it appended, the list would show
    // both First and Second.
    sessions.Append(CSessionEntry({9, 9, 9, 9}, "Second"));
    replaced.SetSessions(sessions);
    EXPECT_EQ(RowTexts(*FindControl<QListWidget>(replaced, CSessionDialog::ID_LIST)), std::vector<std::string>{"Second"});
    replaced.reject();
    ASSERT_NE(replaced.GetSelectedSession(), nullptr);
    EXPECT_EQ(replaced.GetSelectedSession()->GetName(), CStr("Second"));
}

} // namespace
