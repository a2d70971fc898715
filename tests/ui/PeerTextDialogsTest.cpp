/*
 * Drives the host address prompt and the message box without a user. Each test queues a handler in
 * CModalAnswers, then makes the call that opens the dialog; the handler inspects the dialog and
 * closes it, and the test checks what came back afterwards.
 */
#include "FrameTestSupport.h"
#include "HostAddressDialog.h"
#include "MessageBox.h"
#include "ModalAnswers.h"
#include "QtTestApplication.h"
#include "TemporarySettings.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {

TEST(HostAddressDialogTest, OffersTheLastAddressAndGivesWhatWasTyped)
{
    QtTestApplication();
    CTemporarySettings settings;
    CModalAnswers answers;
    std::string offered;
    answers.Then([&](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_TRUE(input);
        offered = input->textValue().toStdString();
        QPushButton* ok = input->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        EXPECT_TRUE(ok->isEnabled());
        // Two blanks are not an empty text, so this shows that OK depends on the text without its
        // surrounding blanks.
        input->setTextValue(QStringLiteral("  "));
        EXPECT_FALSE(ok->isEnabled()); // a blank address names no host
        input->setTextValue(QStringLiteral("  gamehost.example:48000 "));
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "host-address-dialog.png"));
        dialog.accept();
    });
    // The variable goes both ways: its value fills the input field, and on OK it takes the typed
    // text with the outer blanks removed.
    CStr address = "192.168.1.7";
    ASSERT_TRUE(AskHostAddressInDialog(nullptr, address));
    EXPECT_EQ(offered, "192.168.1.7");
    EXPECT_EQ(address, "gamehost.example:48000");
    EXPECT_EQ(answers.m_captions, (std::vector<std::string>{"Host address"}));

    // Cancel gives false and must leave the caller's address as the accepted call set it.
    answers.Then([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(AskHostAddressInDialog(nullptr, address));
    EXPECT_EQ(address, "gamehost.example:48000");

    // Nothing typed before: OK waits for an address.
    bool okAtOpening = true;
    // okAtOpening starts as true, so the check below also fails if this handler never runs.
    answers.Then([&](QDialog& dialog) {
        okAtOpening = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        dialog.reject();
    });
    CStr none;
    EXPECT_FALSE(AskHostAddressInDialog(nullptr, none));
    EXPECT_FALSE(okAtOpening);
}

TEST(HostAddressDialogTest, NamesThePortACallerTakesByDefault)
{
    QtTestApplication();
    CTemporarySettings settings;
    // A stored port of 48123 is named as it is; 0 is no usable port, so the label falls back to
    // 47900.
    const struct {
        int setting;
        const char* port;
    } cases[] = {{48123, "48123"}, {0, "47900"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        QSettings().setValue(QStringLiteral("Network/port"), c.setting);
        CModalAnswers answers;
        QString label;
        answers.Then([&](QDialog& dialog) {
            label = qobject_cast<QInputDialog*>(&dialog)->labelText();
            dialog.reject();
        });
        CStr address;
        AskHostAddressInDialog(nullptr, address);
        // The closing bracket is part of the match, so a longer number that merely starts with the
        // port does not pass.
        EXPECT_TRUE(label.contains(QStringLiteral(":port when it is not ") + QString::fromLatin1(c.port) + u')'))
            << label.toStdString();
    }
}

TEST(MessageBoxTest, APlayersNameWithMarkupIsShownAsItWasTyped)
{
    QtTestApplication();
    CModalAnswers answers;
    answers.Then([](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box);
        // With Qt's default AutoText the tags could be taken as rich text and vanish from the
        // name; PlainText keeps them visible.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), QStringLiteral("Player '<b>Anna</b>' has left the game"));
        dialog.accept();
    });
    ShowMessageBox(nullptr, "Player '<b>Anna</b>' has left the game", "Multi-Player Message");
    EXPECT_EQ(answers.m_captions, (std::vector<std::string>{"Multi-Player Message"}));
}

} // namespace
