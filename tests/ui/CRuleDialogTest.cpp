/*
 * Tests the dialog that turns a word of optional rule bits into check boxes and back. A dialog is
 * built from the bits and a view-only flag, its boxes are clicked by id, and GetRules gives the
 * resulting bits after it closes. Box ids are 101 plus the bit number, so id 118 is bit 17. When
 * view only, a click must leave the box as it was and raise a refusal, which m_answers records.
 */
#include "CHelpWindow.h"
#include "CRuleDialog.h"
#include "FrameTestSupport.h"
#include "GameFlags.h"
#include "QtTestApplication.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// The ids of the boxes the dialog has: bits 5, 8 to 11 and 20 have none.
std::vector<int> BoxIds()
{
    std::vector<int> ids;
    // Gives ids from 101 to 122 without 106, 109 to 112 and 121, in rising order.
    for (int bit = 0; bit < CRuleDialog::RULE_BOX_COUNT; ++bit)
        if (bit != 5 && (bit < 8 || bit > 11) && bit != 20)
            ids.push_back(CRuleDialog::IDC_FIRST_RULE + bit);
    return ids;
}

// Finds a button by its exact text and returns null when there is none. The tests click the result
// directly, so the text must match the button's in full.
QPushButton* Button(const CRuleDialog& dialog, const char* text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QLatin1String(text))
            return button;
    return nullptr;
}

class RuleDialogTest : public testing::Test, public CWithQtApplication {
protected:
    CDialogAnswers m_answers;
};

// Bits 0 to 21 set, which is 0x3FFFFF, including those that have no box.
constexpr unsigned int ALL_RULES = (1u << 22) - 1;
constexpr const char* REFUSAL = "Optional rules can only be changed at the beginning of a scenario";

TEST_F(RuleDialogTest, EachBoxStandsForItsBitAndBitsWithoutABoxComeBackCleared)
{
    const std::vector<int> ids = BoxIds();
    ASSERT_EQ(ids.size(), 16u);
    // Goes through the whole id range, so an id without a box must give null and not a
    // neighbouring box.
    for (int id = CRuleDialog::IDC_FIRST_RULE; id <= CRuleDialog::IDC_LAST_RULE; ++id)
        EXPECT_EQ(CRuleDialog(nullptr, 0, false).GetRuleBox(id) != nullptr,
                  std::find(ids.begin(), ids.end(), id) != ids.end())
            << id;

    // A bit without a box has nowhere to be kept in the dialog and is lost on the way back. In the
    // last row 0xF00 covers bits 8 to 11.
    struct {
        unsigned int given;
        unsigned int back;
    } const cases[] = {
        {RULE_LOCKING_ZOC, 0},
        {RULE_LOCKING_ZOC | RULE_OPT_FIRE_RESULTS | RULE_NUCLEAR_TERMINATION,
         RULE_OPT_FIRE_RESULTS | RULE_NUCLEAR_TERMINATION},
        {RULE_ALT_DIRECT_FIRE | RULE_ALT_INDIRECT_FIRE | RULE_ALT_AIR_STRIKE | RULE_ALT_ASSAULT | RULE_LOW_VISIBILITY_AIR,
         0},
        {ALL_RULES, ALL_RULES & ~(RULE_LOCKING_ZOC | 0xF00u | RULE_LOW_VISIBILITY_AIR)},
    };
    for (const auto& c : cases)
        for (bool viewOnly : {false, true}) {
            // Both kinds of dialog give the same result when nothing is clicked: being view only
            // does not preserve the bits without a box.
            CRuleDialog dialog(nullptr, c.given, viewOnly);
            for (int id : ids)
                EXPECT_EQ(dialog.GetRuleBox(id)->isChecked(), bool((c.given >> (id - 101)) & 1u)) << id;
            dialog.accept();
            EXPECT_EQ(dialog.GetRules(), c.back) << std::hex << c.given << " view only " << viewOnly;
        }
    EXPECT_TRUE(m_answers.m_messages.empty());
}

TEST_F(RuleDialogTest, InANewBattleTheBoxesToggleDefaultClearsThemAndEscKeepsTheChoice)
{
    CRuleDialog dialog(nullptr, RULE_OPT_SURRENDER | RULE_EXPLICIT_SUPPLY, false);
    // Box 101 was clear and gets set, box 118 was set and gets cleared. The result after reject()
    // holds both changes, so closing with Esc does not undo them.
    dialog.GetRuleBox(101)->click();
    dialog.GetRuleBox(118)->click();
    dialog.reject();
    EXPECT_EQ(dialog.GetRules(), RULE_MANUAL_DEFENSIVE_FIRE | RULE_OPT_SURRENDER);

    CRuleDialog cleared(nullptr, ALL_RULES, false);
    Button(cleared, "Default")->click();
    for (int id : BoxIds())
        EXPECT_FALSE(cleared.GetRuleBox(id)->isChecked()) << id;
    // Only this bit may come back, which shows that Default emptied the rules and not just the
    // look of the boxes.
    cleared.GetRuleBox(122)->click();
    cleared.accept();
    EXPECT_EQ(cleared.GetRules(), RULE_NUCLEAR_TERMINATION);
    EXPECT_TRUE(m_answers.m_messages.empty());
}

TEST_F(RuleDialogTest, ViewOnlyEveryClickAndDefaultIsRefusedAndChangesNothing)
{
    const unsigned int rules = RULE_MANUAL_DEFENSIVE_FIRE | RULE_RECON_SPOTTING | RULE_PROGRAMMED_WEATHER;
    CRuleDialog dialog(nullptr, rules, true);
    const std::vector<int> ids = BoxIds();
    for (int id : ids) {
        dialog.GetRuleBox(id)->click();
        // A box toggles on a click by itself in Qt, so the refusal has to put it back; set and
        // clear boxes are both covered.
        EXPECT_EQ(dialog.GetRuleBox(id)->isChecked(), bool((rules >> (id - 101)) & 1u)) << id;
    }
    Button(dialog, "Default")->click();
    dialog.accept();
    EXPECT_EQ(dialog.GetRules(), rules);
    // One message for each of the 16 boxes and one for Default, 17 in all.
    ASSERT_EQ(m_answers.m_messages.size(), ids.size() + 1);
    for (const CMessageBoxRequest& message : m_answers.m_messages) {
        EXPECT_EQ(message.text, REFUSAL);
        EXPECT_EQ(message.caption, "Optional Rule Dialog");
    }
}

TEST_F(RuleDialogTest, HelpOpensTheTopicOfItsCaptionAndTheDialogIsModalToItsOwnerOnly)
{
    QWidget owner;
    CRuleDialog dialog(&owner, 0, false);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Optional Rules Dialog");
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    Button(dialog, "Help")->click();
    const CHelpWindow* help = FindHelpWindow("irv.hlp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->GetPage().toStdString(), "rules.html");
    EXPECT_FALSE(help->IsIndexShown());
    // Without a parent the help window does not belong to the dialog's window tree, so it is not
    // closed along with it.
    EXPECT_EQ(help->parentWidget(), nullptr);
}

TEST_F(RuleDialogTest, Screenshots)
{
    for (bool viewOnly : {false, true}) {
        CRuleDialog dialog(nullptr, RULE_MANUAL_DEFENSIVE_FIRE | RULE_EXPLICIT_SUPPLY | RULE_PROGRAMMED_WEATHER,
                           viewOnly);
        dialog.show();
        // Lets the dialog lay itself out and paint before it is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), viewOnly ? "RuleDialogViewOnly.png" : "RuleDialog.png"));
    }
}

} // namespace
