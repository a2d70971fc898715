#include "FrameTestSupport.h"
#include "HostAddressDialog.h"
#include "MessageBox.h"
#include "ModalAnswers.h"
#include "QtTestApplication.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

TEST(HostAddressDialogTest, OffersTheLastAddressAndGivesWhatWasTyped)
{
    QtTestApplication();
    CModalAnswers answers;
    std::string offered;
    answers.Then([&](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_TRUE(input);
        offered = input->textValue().toStdString();
        dialog.resize(420, 110);
        input->setTextValue(QStringLiteral("  gamehost.example:48000 "));
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), "host-address-dialog.png"));
        dialog.accept();
    });
    CStr address = "192.168.1.7";
    ASSERT_TRUE(AskHostAddressInDialog(nullptr, address));
    EXPECT_EQ(offered, "192.168.1.7");
    EXPECT_EQ(address, "gamehost.example:48000");
    EXPECT_EQ(answers.m_captions, (std::vector<std::string>{"Host address"}));

    answers.Then([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(AskHostAddressInDialog(nullptr, address));
    EXPECT_EQ(address, "gamehost.example:48000");
}

TEST(MessageBoxTest, APlayersNameWithMarkupIsShownAsItWasTyped)
{
    QtTestApplication();
    CModalAnswers answers;
    answers.Then([](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), QStringLiteral("Player '<b>Anna</b>' has left the game"));
        dialog.accept();
    });
    ShowMessageBox(nullptr, "Player '<b>Anna</b>' has left the game", "Multi-Player Message");
    EXPECT_EQ(answers.m_captions, (std::vector<std::string>{"Multi-Player Message"}));
}

} // namespace
