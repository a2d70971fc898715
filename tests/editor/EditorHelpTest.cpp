/*
 * Checks the editor's help from its two entrances, the contents command of a shown frame and the
 * Help buttons of two dialogs. Both tests trigger the action, look the window up by
 * EDITOR_HELP_FILE and compare the page it stands on. The fixture's recorded messages must stay
 * empty, so a help request that ends in a message box fails even if a window is found.
 */
#include "CAddOrgUnitDialog.h"
#include "CEditOrgDialog.h"
#include "CHelpWindow.h"
#include "CObOrganization.h"
#include "DialogControls.h"
#include "EditorCommands.h"
#include "EditorHelp.h"
#include "EditorTestSupport.h"

#include <QAbstractButton>
#include <QAction>

namespace {

class EditorHelpTest : public CEditorFixture, public ::testing::Test {};

TEST_F(EditorHelpTest, ContentsOpensTheEditorsHelpAndEveryDialogHasItsTopic)
{
    auto frame = Show(SHIPPED_OOB);
    QAction* contents = frame->GetCommand(editor::ID_HELP_CONTENTS);
    ASSERT_TRUE(contents->isEnabled());
    EXPECT_EQ(contents->shortcut().toString().toStdString(), "F1");
    frame->RunCommand(editor::ID_HELP_CONTENTS);
    CHelpWindow* help = FindHelpWindow(EDITOR_HELP_FILE);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->GetPage().toStdString(), "index.html");
    EXPECT_TRUE(answers.m_messages.empty());
    // After the contents command the window stands on index.html, so a caption that merely leads
    // back there fails too.
    for (const char* caption : {"Org/Unit Dialog", "Edit Organization Dialog", "Find Dialog", "Change Name Dialog"}) {
        EXPECT_TRUE(help->ShowKeyword(QString::fromLatin1(caption))) << caption;
        EXPECT_NE(help->GetPage().toStdString(), "index.html") << caption;
    }
    // Puts the window on a fixed topic, so the screenshot doesn't depend on which caption the loop
    // tried last.
    help->ShowKeyword(QStringLiteral("Org/Unit Dialog"));
    EXPECT_TRUE(SaveScreenshot(help->grab().toImage(), "editor-help.png"));
}

TEST_F(EditorHelpTest, TheHelpButtonsOpenTheirDialogsTopic)
{
    COrderOfBattle ob;
    std::ifstream in(SHIPPED_OOB);
    ASSERT_TRUE(ob.Read(in));
    const CObNode* regiment = ob.FindById(310);
    ASSERT_NE(regiment, nullptr);
    CAddOrgUnitDialog add(nullptr, ".", regiment);
    // The cast has no run-time check: id 310 must name an organization in the shipped file. Both
    // dialogs take the node from ob, which is declared first and so outlives them.
    CEditOrgDialog editOrg(nullptr, ".", *static_cast<const CObOrganization*>(regiment));
    const struct {
        QDialog* dialog;
        const char* page;
    } cases[] = {{&add, "orgunit.html"}, {&editOrg, "editorg.html"}};
    for (const auto& test : cases) {
        auto* button = FindControl<QAbstractButton>(*test.dialog, COrgUnitDialog::IDC_HELP);
        ASSERT_NE(button, nullptr) << test.page;
        EXPECT_EQ(button->text().toStdString(), "Help");
        button->click();
        const CHelpWindow* help = FindHelpWindow(EDITOR_HELP_FILE);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->GetPage().toStdString(), test.page);
    }
    EXPECT_TRUE(answers.m_messages.empty());
}

} // namespace
