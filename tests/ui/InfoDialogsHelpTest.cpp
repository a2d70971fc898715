/*
 * Clicks Help in one dialog after another and checks which page of irv.hlp comes up, along with
 * each dialog's modality. The table of cases pairs a ready-built dialog with its expected page, or
 * with null where the dialog must have no Help button. One loop runs the same checks on them all,
 * finding the help window again after each click. The dialogs work on the small battle's game and
 * on local data that has to outlive them.
 */
#include "CAddAttachDialog.h"
#include "CAirAvailDialog.h"
#include "CCorpsAttachDialog.h"
#include "CDeceptionDialog.h"
#include "CHelpWindow.h"
#include "CObjectiveDialog.h"
#include "CParameterDataDialog.h"
#include "CSourceDialog.h"
#include "CStrategyDialog.h"
#include "CStrengthDialog.h"
#include "CSupplyVarDialog.h"
#include "CUnitListDialog.h"
#include "CViewOperationDialog.h"
#include "CViewStrategyDialog.h"
#include "DialogTestSupport.h"
#include "SmallBattle.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include <memory>

namespace {

class InfoDialogsHelpTest : public testing::Test, public CWithQtApplication {
protected:
    CSmallBattle m_battle;
    // Refers into m_battle, so it must stay declared after it.
    CGame& m_game = m_battle.m_game;
    CDialogAnswers m_answers;
};

TEST_F(InfoDialogsHelpTest, HelpOpensTheGamesHelpOnTheDialogsCaptionAndTheDialogsAreWindowModal)
{
    // Declared before the cases, because locals are destroyed in reverse order and two dialogs are
    // given pointers into this decision.
    CStrategyDecision decision;
    // The operation dialog below takes the head of this list, which therefore must not be empty.
    decision.m_options.Append(CStrategyOption());
    const CObUnitRefList units;
    struct Case {
        std::unique_ptr<QDialog> dialog;
        const char* page; // null: no Help button
    };
    Case cases[] = {
        {std::make_unique<CParameterDataDialog>(nullptr, &m_game.m_parameters), "parameterdata.html"},
        {std::make_unique<CStrengthDialog>(nullptr, &m_game), "strength.html"},
        {std::make_unique<CObjectiveDialog>(nullptr, &m_game), "objectives.html"},
        {std::make_unique<CSourceDialog>(nullptr, &m_game), "supplysources.html"},
        {std::make_unique<CStrategyDialog>(nullptr, &m_game), "strategy.html"},
        {std::make_unique<CViewStrategyDialog>(nullptr, &decision), "viewstrategy.html"},
        {std::make_unique<CViewOperationDialog>(nullptr, &decision.m_options.GetHead()->value), nullptr},
        {std::make_unique<CDeceptionDialog>(nullptr, &m_game, 1, 1), "deception.html"},
        {std::make_unique<CSupplyVarDialog>(nullptr, &m_game), "supplyvariation.html"},
        {std::make_unique<CCorpsAttachDialog>(nullptr, &m_game), "corpsattachment.html"},
        {std::make_unique<CAddAttachDialog>(nullptr, &m_game), "addattachment.html"},
        {std::make_unique<CAirAvailDialog>(nullptr, &m_game), "airavailability.html"},
        {std::make_unique<CUnitListDialog>(nullptr, units), nullptr},
    };
    for (Case& c : cases) {
        const std::string caption = c.dialog->windowTitle().toStdString();
        EXPECT_EQ(c.dialog->windowModality(), Qt::WindowModal) << caption;
        auto* buttons = c.dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr) << caption;
        QPushButton* help = buttons->button(QDialogButtonBox::Help);
        if (!c.page) {
            EXPECT_EQ(help, nullptr) << caption;
            continue;
        }
        ASSERT_NE(help, nullptr) << caption;
        EXPECT_EQ(help->text().toStdString(), "Help");
        help->click();
        // The expected pages all differ, so a click that did nothing would leave the previous
        // case's page showing and fail the comparison below.
        const CHelpWindow* window = FindHelpWindow("irv.hlp");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetPage().toStdString(), c.page) << caption;
    }
    EXPECT_TRUE(m_answers.m_messages.empty());
}

} // namespace
