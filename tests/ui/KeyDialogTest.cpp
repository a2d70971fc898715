/*
 * Checks the dialog that asks for an encryption key: its label for each side, the masked input,
 * the key it hands back and its position over the parent window. The tests find the controls by
 * id, put text into the edit field, end the dialog and only then call GetKey. Accepting and
 * rejecting are both tried, because the key must be readable after either.
 */
#include "CKeyDialog.h"
#include "DialogControls.h"
#include "DialogTestSupport.h"
#include "GameStartup.h"

#include <QLabel>
#include <QLineEdit>

#include <cstdlib>
#include <string>

namespace {

class KeyDialogTest : public testing::Test, public CWithQtApplication {
protected:
    KeyDialogTest() { InitialiseGameSettings(); }
};

TEST_F(KeyDialogTest, TheLabelNamesTheSideWhoseKeyIsAskedAndTheTypedTextIsMasked)
{
    // Side -1 stands for no particular side and gives the label without a name.
    struct {
        int side;
        const char* label;
        const char* shot;
    } const cases[] = {
        {-1, "Encryption key:", "KeyDialog.png"},
        {0, "NATO encryption key:", nullptr},
        {1, "Warsaw Pact encryption key:", "KeyDialog-side1.png"},
    };
    for (const auto& c : cases) {
        CKeyDialog dialog(nullptr, c.side);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Key Dialog");
        EXPECT_EQ(FindControl<QLabel>(dialog, CKeyDialog::ID_LABEL)->text().toStdString(), c.label) << c.side;
        auto* edit = FindControl<QLineEdit>(dialog, CKeyDialog::ID_KEY);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(edit->text().isEmpty());
        edit->setText(QStringLiteral("swordfish"));
        if (c.shot)
            ShowAndShoot(dialog, c.shot);
        dialog.accept();
        EXPECT_EQ(dialog.GetKey(), CStr("swordfish"));
    }
}

TEST_F(KeyDialogTest, TheKeyIsReadHoweverTheDialogEndsCutTo29AndOutsideLatin1AsQuestionMarks)
{
    const std::string forty(40, 'k');
    // Forty letters are cut to 29 on both ways out. In the third case é fits Latin-1 and becomes
    // the byte E9, while the euro sign does not and becomes a question mark.
    struct {
        QString typed;
        bool accept;
        const char* key;
    } const cases[] = {
        {QString::fromStdString(forty), true, "kkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
        {QString::fromStdString(forty), false, "kkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
        {QStringLiteral("clé\u20ACx"), true, "cl\xE9?x"},
        {QString(), true, ""},
    };
    for (const auto& c : cases) {
        CKeyDialog dialog(nullptr, 1);
        FindControl<QLineEdit>(dialog, CKeyDialog::ID_KEY)->setText(c.typed);
        if (c.accept)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(dialog.GetKey(), CStr(c.key)) << c.typed.toStdString();
    }
    // Ties the 29 letters written out above to the dialog's own limit.
    EXPECT_EQ(CStr(cases[0].key).GetLength(), CKeyDialog::MAX_KEY_LENGTH);
}

TEST_F(KeyDialogTest, TheDialogOpensCentredOverItsParent)
{
    QWidget parent;
    parent.setGeometry(120, 80, 900, 640);
    parent.show();
    CKeyDialog dialog(&parent, -1);
    dialog.show();
    // Lets pending window events run before the frame positions are read.
    QApplication::processEvents();
    const QPoint centre = dialog.frameGeometry().center();
    // One pixel of difference is allowed, as halving an odd size rounds.
    EXPECT_LE(std::abs(centre.x() - parent.frameGeometry().center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - parent.frameGeometry().center().y()), 1);
    dialog.reject();
}

} // namespace
