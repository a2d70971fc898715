// The Mode menu's windows of network play: the key, the chat, the turn
// timer and the players.

#include "CAssignmentTreeCtrl.h"
#include "CCommDialog.h"
#include "CKeyDialog.h"
#include "CMultiPlayerDialog.h"
#include "CTimerDialog.h"
#include "DialogControls.h"
#include "GameFrameTestSupport.h"

#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

// A frame whose records for the other players are kept.
class CNetworkTestFrame : public CPlayModeFrame {
public:
    using CPlayModeFrame::CPlayModeFrame;
    // Keeps the record in the order sent instead of passing it on. A record addressed to any id
    // but 0 fails here at once.
    void SendToPlayer(const CStr& record, std::uint32_t playerId) override
    {
        m_sent.push_back(record.GetText());
        EXPECT_EQ(playerId, 0u);
    }
    std::vector<std::string> m_sent;
};

class ModeWindowsTest : public GameFrameTest {
protected:
    // Makes and shows a frame of the recording class, which the tests need in order to read
    // m_sent. The prompt setting is written before the frame is constructed, so the frame cannot
    // start with an older value.
    std::unique_ptr<CNetworkTestFrame> MakeNetworkFrame()
    {
        QSettings().setValue("Options/prompt", 0);
        auto frame = std::make_unique<CNetworkTestFrame>("", START_NORMAL, false);
        EXPECT_TRUE(frame->Create("Brackenridge"));
        frame->resize(1000, 700);
        frame->show();
        QApplication::processEvents();
        return frame;
    }
    // Runs the command with the text typed into the edit of the dialog it
    // opens, ended by OK or Cancel.
    template <typename TDialog>
    void RunTyping(CNetworkTestFrame& frame, int command, int edit, const char* text, bool accept,
                   std::string* label = nullptr)
    {
        bool seen = false;
        // The action is queued before the command, as the dialog is modal and RunCommand returns
        // only after it has closed. That also keeps the captured references valid while the action
        // runs.
        m_answers.m_dialogs.Then([&](QDialog& dialog) {
            seen = qobject_cast<TDialog*>(&dialog) != nullptr;
            // The label is looked up by the key dialog's id, so a label may be asked for only when
            // TDialog is CKeyDialog.
            if (label)
                *label = FindControl<QLabel>(dialog, CKeyDialog::ID_LABEL)->text().toStdString();
            FindControl<QLineEdit>(dialog, edit)->setText(QString::fromLatin1(text));
            if (accept)
                dialog.accept();
            else
                dialog.reject();
        });
        frame.RunCommand(command);
        // Stays false when no dialog opened as well as when one of another type did.
        EXPECT_TRUE(seen) << command;
    }
};

TEST_F(ModeWindowsTest, WithoutASessionTheFourItemsRefuseWithTheirTexts)
{
    auto frame = MakeNetworkFrame();
    frame->UpdateCommands();
    // Item 1210 has two refusals: without network play there is no timer at all, while a caller is
    // in network play but must leave the timer to the host.
    const struct {
        int id;
        EPlayMode mode;
        const char* status;
    } cases[] = {
        {1206, MODE_NONE, "Encryption keys are only used with modem callers"},
        {1206, MODE_HOST, "Encryption keys are only used with modem callers"},
        {1206, MODE_PBEM, "Encryption keys are only used with modem callers"},
        {1209, MODE_NONE, "Comm dialog only available when modem is being used"},
        {1209, MODE_HOT_SEAT, "Comm dialog only available when modem is being used"},
        {1210, MODE_NONE, "Timer can only be established under network play"},
        {1210, MODE_PBEM, "Timer can only be established under network play"},
        {1210, MODE_CALLER, "Only the host can establish timer"},
        {1211, MODE_NONE, "Multi-Player dialog only available under network play"},
        {1211, MODE_RECORD, "Multi-Player dialog only available under network play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_TRUE(frame->GetCommand(c.id)->isEnabled());
        frame->SetPlayMode(c.mode);
        frame->SetStatusText("");
        frame->RunCommand(c.id);
        EXPECT_EQ(StatusText(*frame), c.status);
    }
    // A refusal ends with its status text: no dialog was met, no window was made and no record
    // went out.
    EXPECT_TRUE(m_answers.m_dialogs.m_captions.empty());
    EXPECT_FALSE(frame->GetChatDialog().isVisible());
    EXPECT_FALSE(frame->GetMultiPlayerDialog().HasWindow());
    EXPECT_TRUE(frame->m_sent.empty());
}

TEST_F(ModeWindowsTest, ACallersNewKeyGoesToEveryPlayerAndCancelSendsNothing)
{
    auto frame = MakeNetworkFrame();
    frame->SetPlayMode(MODE_CALLER);
    std::string label;
    RunTyping<CKeyDialog>(*frame, 1206, CKeyDialog::ID_KEY, "swordfish", true, &label);
    EXPECT_EQ(label, "Encryption key:");
    RunTyping<CKeyDialog>(*frame, 1206, CKeyDialog::ID_KEY, "other", false);
    RunTyping<CKeyDialog>(*frame, 1206, CKeyDialog::ID_KEY, "", true);
    // Three dialogs but two records: the cancelled "other" is missing, while an empty key accepted
    // with OK is still sent, as a bare "k".
    EXPECT_EQ(frame->m_sent, (std::vector<std::string>{"kswordfish", "k"}));
}

TEST_F(ModeWindowsTest, TheHostsTimerIsStoredSentAndStartedAndANegativeOneIsNone)
{
    auto frame = MakeNetworkFrame();
    ASSERT_TRUE(StartScenario(*frame));
    frame->SetPlayMode(MODE_HOST);
    frame->GetGame().m_turnRecord.m_side = frame->GetLocalSide(); // the host commands the side to move
    // Only the leading number of the text counts: "15abc" gives 15 minutes and the record "A15".
    RunTyping<CTimerDialog>(*frame, 1210, CTimerDialog::ID_MINUTES, "15abc", true);
    EXPECT_TRUE(frame->IsTimerSet(CModeFrame::TIMER_TURN));
    std::string shown;
    // Opens the dialog once more to read back the stored value, and rejects it, so that this look
    // changes nothing and sends nothing.
    m_answers.m_dialogs.Then([&](QDialog& dialog) {
        shown = FindControl<QLineEdit>(dialog, CTimerDialog::ID_MINUTES)->text().toStdString();
        dialog.reject();
    });
    frame->RunCommand(1210);
    EXPECT_EQ(shown, "15");
    // A negative time is taken as 0, which stops the running timer and goes out as "A0", so the
    // other players hear of the stop too.
    RunTyping<CTimerDialog>(*frame, 1210, CTimerDialog::ID_MINUTES, "-4", true);
    EXPECT_FALSE(frame->IsTimerSet(CModeFrame::TIMER_TURN));
    // Too large a time is cut to 1440 minutes, a full day, before it is sent and started.
    RunTyping<CTimerDialog>(*frame, 1210, CTimerDialog::ID_MINUTES, "99999999", true);
    EXPECT_TRUE(frame->IsTimerSet(CModeFrame::TIMER_TURN));
    EXPECT_EQ(frame->m_sent, (std::vector<std::string>{"A15", "A0", "A1440"}));
}

TEST_F(ModeWindowsTest, InNetworkPlayTheChatAndPlayerWindowsOpenAndEachBattleRefillsTheTrees)
{
    auto frame = MakeNetworkFrame();
    ASSERT_TRUE(StartScenario(*frame));
    frame->SetPlayMode(MODE_HOST);
    frame->RunCommand(1209);
    EXPECT_TRUE(frame->GetChatDialog().isVisible());
    EXPECT_EQ(frame->GetChatDialog().parentWidget(), frame.get());

    CMultiPlayerDialog& players = frame->GetMultiPlayerDialog();
    frame->RunCommand(1211);
    ASSERT_TRUE(players.HasWindow());
    frame->RunCommand(1211); // shown again, still the one window
    EXPECT_TRUE(players.HasWindow());
    auto& tree = *FindControl<CAssignmentTreeCtrl>(players, CMultiPlayerDialog::ID_TREE_0);
    ASSERT_GE(tree.topLevelItem(0)->childCount(), 1);
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    ASSERT_NE(players.GetSelectedOrganization(), nullptr);
    // Copied as text, because the organisation itself does not outlive the battle that is replaced
    // below.
    const std::string first = players.GetSelectedOrganization()->GetName().GetText();

    // The next battle replaces the order of battle the trees pointed into.
    ASSERT_TRUE(StartScenario(*frame));
    EXPECT_EQ(players.GetSelectedOrganization(), nullptr);
    // The same scenario gives the same names again, so equal texts alone would not show a refill.
    // Finding the new battle's first node in the tree proves that the items point into the new
    // order of battle.
    const CObNode* top = *frame->GetGame().m_ob.m_nodes.begin();
    ASSERT_NE(tree.FindItem(top), nullptr);
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->text(0).toStdString(), first);
    EXPECT_EQ(COrganizationTreeCtrl::GetItemOrganization(tree.topLevelItem(0)->child(0))->GetName(),
              CStr(first.c_str()));
}

} // namespace
