/*
 * Types into the chat dialog as a player would and checks the lines it sends and the history it
 * keeps. Pressing Return makes the dialog compose a line and call the send callback, through which
 * the fixture records the line and its audience. Lines added by AddLine go only to the history.
 */
#include "CCommDialog.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <string>

namespace {

class CommDialogTest : public testing::Test, public CWithQtApplication {
protected:
    CommDialogTest()
    {
        m_dialog.SetPlayerName("Harding");
        m_dialog.SetSendCallback(MakeMemberCallback(this, &CommDialogTest::OnSend));
    }
    // The callback brings no arguments, so the composed line and its audience are read back from
    // the dialog.
    void OnSend() { m_sent.push_back({m_dialog.GetLine().GetText(), m_dialog.IsPrivate()}); }
    void Type(const QString& text, bool sideOnly)
    {
        FindControl<QCheckBox>(m_dialog, CCommDialog::ID_SIDE_ONLY)->setChecked(sideOnly);
        auto* input = FindControl<QLineEdit>(m_dialog, CCommDialog::ID_INPUT);
        input->setText(text);
        input->setFocus();
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack and m_sent is filled when Type returns.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(input, &press);
    }
    std::string Shown() const
    {
        return FindControl<QPlainTextEdit>(m_dialog, CCommDialog::ID_HISTORY)->toPlainText().toStdString();
    }

    struct CSent {
        std::string line;
        bool sideOnly;
        bool operator==(const CSent&) const = default;
    };
    CCommDialog m_dialog{nullptr};
    std::vector<CSent> m_sent;
};

TEST_F(CommDialogTest, EnterComposesThePublicOrSideOnlyLineEmptiesTheInputAndSendsEvenAnEmptyOne)
{
    EXPECT_EQ(m_dialog.windowTitle().toStdString(), "Comm Dialog");
    EXPECT_EQ(FindControl<QCheckBox>(m_dialog, CCommDialog::ID_SIDE_ONLY)->text().toStdString(),
              "Send to my side only");
    EXPECT_FALSE(m_dialog.isVisible());
    Type(QStringLiteral("Attack at dawn"), false);
    EXPECT_TRUE(m_dialog.isVisible());
    Type(QStringLiteral("Hold the bridge"), true);
    Type(QString(), false);
    Type(QStringLiteral("<i>Ça va</i> \u263A"), false);
    EXPECT_EQ(m_sent, (std::vector<CSent>{{"Harding: Attack at dawn", false},
                                          {"(Harding): Hold the bridge", true},
                                          {"Harding: ", false},
                                          {"Harding: <i>\xC7" "a va</i> ?", false}}));
    EXPECT_TRUE(FindControl<QLineEdit>(m_dialog, CCommDialog::ID_INPUT)->text().isEmpty());
    EXPECT_EQ(m_dialog.GetHistory().toStdString(),
              "Harding: Attack at dawn\r\n(Harding): Hold the bridge\r\nHarding: \r\nHarding: <i>\u00C7a va</i> ?");
    // The history is plain text: the markup stays as typed.
    EXPECT_EQ(Shown(), "Harding: Attack at dawn\n(Harding): Hold the bridge\nHarding: \nHarding: <i>\u00C7a va</i> ?");

    const std::string long1100(1100, 'x');
    Type(QString::fromStdString(long1100), false);
    // The limit applies to the typed text alone: 9 characters of prefix and 1023 of text are sent.
    EXPECT_EQ(m_sent.back().line, "Harding: " + std::string(1023, 'x'));
}

TEST_F(CommDialogTest, TheHistoryKeepsItsLast1023CharactersAndShowsItsEnd)
{
    struct {
        int first; // lengths of two lines
        int second;
        std::string history;
    } const cases[] = {
        {1000, 21, std::string(1000, 'a') + "\r\n" + std::string(21, 'b')},      // 1023: kept whole
        {1000, 22, std::string(999, 'a') + "\r\n" + std::string(22, 'b')},       // 1024: one cut
        {10, 1500, std::string(1023, 'b')},                                      // one long line
        {1023, 0, std::string(1021, 'a') + "\r\n"},                              // an empty line too
    };
    for (const auto& c : cases) {
        CCommDialog dialog(nullptr);
        dialog.AddLine(std::string(c.first, 'a').c_str());
        dialog.AddLine(std::string(c.second, 'b').c_str());
        EXPECT_EQ(dialog.GetHistory().toStdString(), c.history) << c.first << "+" << c.second;
        EXPECT_TRUE(dialog.isVisible());
    }

    // These lines and their breaks come to 948 characters, so none is cut, yet they overfill the
    // visible area.
    for (int i = 0; i < 40; ++i)
        m_dialog.AddLine(("Line " + std::to_string(i) + " of the history").c_str());
    ShowAndShoot(m_dialog, "CommDialog.png");
    m_dialog.AddLine("The last line");
    QApplication::processEvents();
    const QScrollBar* bar = FindControl<QPlainTextEdit>(m_dialog, CCommDialog::ID_HISTORY)->verticalScrollBar();
    // Without a scroll range the next comparison would hold trivially as 0 == 0.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(m_sent.empty());
}

} // namespace
