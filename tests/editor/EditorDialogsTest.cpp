/*
 * Checks the editor's dialogs and their helpers: which echelons a place in the tree allows, how
 * typed numbers, ranges and names are read, and what each dialog offers, refuses, returns and
 * writes to the component files. The fixture gives its tests a small tree and two nation folders,
 * and the tests set controls directly, then accept or reject the dialog and read its values.
 * Choose is used where the dialog has to react to a selection, such as a nation that refills a
 * list; setCurrentIndex serves where just the selected row matters. The last test runs on the
 * shipped data and saves pictures.
 */
#include "CAddOrgUnitDialog.h"
#include "CChangeNameDialog.h"
#include "CEditOrgDialog.h"
#include "CEditUnitDialog.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "COobFindDialog.h"
#include "DialogControls.h"
#include "EchelonChoices.h"
#include "EditorNames.h"
#include "EditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <climits>
#include <sstream>

namespace {

using Dialog = COrgUnitDialog;

// An American armour unit with a minimum hard range and a West-German
// infantry unit of quality X, in an American brigade under a division.
const char* const DIALOG_OOB = "1\n"
                               "10\n"
                               "American D 1 Alpha Division\n"
                               "  Begin\n"
                               "  G 2 First Brigade\n"
                               "    Begin\n"
                               "    B. 3 ARM TRK 44 5 24 3 1 12 2 0 1 1 0 12 8 45 1025 1-64 Armor, US M1 Abrams\n"
                               "    West-German B. 4 INF TRK 500 0 6 2 0 20 2 0 1 1 0 6 10 45 0 Bataillon 352, GE "
                               "Marder\n"
                               "    End\n"
                               "  End\n";

// A line holds type, class, strength, then attack, range and minimum range for hard, soft and
// anti-aircraft, then assault, defense, speed, abilities and the name. The first line thus reads
// as strength 50, hard attack 30 at range 4, assault 9, defense 14, speed 55 and ability bit 10
// (1024). Unlike a unit's line in the tree above, it has no quality and puts assault before
// defense.
const char* const AMERICAN_UNITS = "ARM TRK 50 30 4 0 10 2 0 1 1 0 9 14 55 1024 US M1 Abrams\n"
                                   "INF TRK 99 1 1 0 1 1 0 1 1 0 1 1 1 0 US M113 Carrier\n";
// The same values as unit 4 in the tree, with assault and defense in the order of this format.
const char* const GERMAN_UNITS = "INF TRK 500 6 2 0 20 2 0 1 1 0 10 6 45 0 GE Marder\n";

QComboBox* List(const QWidget& dialog, int id)
{
    return FindControl<QComboBox>(dialog, id);
}
QLineEdit* Edit(const QWidget& dialog, int id)
{
    return FindControl<QLineEdit>(dialog, id);
}
std::vector<std::string> Entries(const QComboBox& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.count(); ++i)
        entries.push_back(list.itemText(i).toStdString());
    return entries;
}
// The values stored behind the rows, in row order. A row without a number reads as 0, so it looks
// the same as a stored 0.
std::vector<int> Data(const QComboBox& list)
{
    std::vector<int> data;
    for (int i = 0; i < list.count(); ++i)
        data.push_back(list.itemData(i).toInt());
    return data;
}

// SetUp runs before each test, so a test may change the tree, rewrite Units.dat or remove a nation
// folder without affecting the next one.
class EditorDialogsTest : public CEditorFixture, public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Folder() / "American");
        fs::create_directories(Folder() / "West-German");
        WriteWholeFile(Folder() / "American" / "Units.dat", AMERICAN_UNITS);
        WriteWholeFile(Folder() / "West-German" / "Units.dat", GERMAN_UNITS);
        std::istringstream in(DIALOG_OOB);
        // A fatal failure in SetUp makes gtest skip the test body, so the helpers below do not run
        // on a tree that was not read.
        ASSERT_TRUE(m_ob.Read(in));
    }

    // The id has to exist in the tree, here 1 to 4, because the result of the search is
    // dereferenced at once.
    CObNode& Node(int id) { return *m_ob.FindById(id); }
    // For ids 3 and 4, the two units.
    CObUnit& Unit(int id) { return *Node(id).AsUnit(); }
    // For ids 1 and 2. The cast is unchecked, so a unit's id must not be passed.
    CObOrganization& Organization(int id) { return static_cast<CObOrganization&>(Node(id)); }

    COrderOfBattle m_ob;
};

TEST(EchelonChoices, OfferWhatThePlaceInTheTreeAllows)
{
    // A division holding a Kampfgruppe, which holds a regiment with a
    // battalion; a company holding a platoon organisation, which holds a
    // task force.
    const std::string text = "1\n20\n"
                             "American D 1 Division\n  Begin\n"
                             "  KG 2 Group\n    Begin\n"
                             "    R 3 Regiment\n      Begin\n      B 4 Battalion\n        Begin\n        End\n"
                             "      End\n"
                             "    End\n"
                             "  R 5 Plain Regiment\n    Begin\n    B 6 Second Battalion\n      Begin\n      End\n"
                             "    End\n"
                             "  End\n"
                             "American C 7 Company\n  Begin\n  P 8 Platoon\n    Begin\n    TF 9 Force\n      Begin\n"
                             "      End\n    End\n  End\n";
    COrderOfBattle ob;
    std::istringstream in(text);
    ASSERT_TRUE(ob.Read(in));
    // The cast is unchecked, which holds here because the nodes asked for are organisations.
    const auto org = [&ob](int id) { return static_cast<const CObOrganization*>(ob.FindById(id)); };
    EXPECT_EQ(GetEchelonBound(*org(3)), ECHELON_DIVISION); // the group is looked through
    // -1 means that nothing above limits the node, as for a division at the top level.
    EXPECT_EQ(GetEchelonBound(*org(1)), -1);

    // Echelon numbers grow towards smaller formations, and 9 to 11 are the groups. Regiment 5 lies
    // under a division (3) and holds a battalion (6), so it may become 4 or 5, or a group.
    // Regiment 3 has the same limits but its parent is a group, so 9 to 11 drop out. A unit under
    // that group is still offered them, and an organisation is not offered the platoon echelon (8)
    // when edited.
    const struct {
        const char* what;
        std::vector<int> offered;
        std::vector<int> expected;
    } cases[] = {
        {"add at the top level", GetAddEchelons(nullptr), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"add under a group in a division", GetAddEchelons(org(2)), {4, 5, 6, 7, 8}},
        {"add under a division", GetAddEchelons(org(1)), {4, 5, 6, 7, 8, 9, 10, 11}},
        {"add under a task force in a platoon", GetAddEchelons(org(9)), {}},
        {"edit a regiment with a battalion under a division", GetOrganizationEchelons(*org(5)), {4, 5, 9, 10, 11}},
        {"edit the same under a group", GetOrganizationEchelons(*org(3)), {4, 5}},
        {"edit a platoon organisation", GetOrganizationEchelons(*org(8)), {9, 10, 11}},
        {"edit a division holding a regiment", GetOrganizationEchelons(*org(1)), {0, 1, 2, 3, 4, 9, 10, 11}},
        {"edit a unit-like node under a group", GetUnitEchelons(*org(3)), {4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.offered, test.expected) << test.what;
}

TEST(DialogControls, NumbersAndRangesReadAsAtoiReadsThem)
{
    // Reading skips leading blanks, takes a sign and digits and stops at the first other
    // character. Without digits the value is 0, and one too large for an int is held at INT_MAX or
    // INT_MIN. The minimum range is read the same way after the first slash, so "1/2/3" gives 1
    // and 2.
    const struct {
        const char* text;
        int range;
        int minRange;
    } cases[] = {
        {"3/1", 3, 1},       {"3", 3, 0},           {"  12abc", 12, 0}, {"-5", -5, 0},
        {"+7/2x", 7, 2},     {"", 0, 0},            {"x3", 0, 0},       {"4/", 4, 0},
        {"1/2/3", 1, 2},     {"99999999999", INT_MAX, 0}, {"-99999999999/3", INT_MIN, 3},
    };
    for (const auto& test : cases) {
        // No case expects -1, so a value that ReadRange leaves unset shows up as a failure.
        int range = -1, minRange = -1;
        ReadRange(QString::fromLatin1(test.text), range, minRange);
        EXPECT_EQ(range, test.range) << test.text;
        EXPECT_EQ(minRange, test.minRange) << test.text;
    }
    // A minimum range of 0 is left out, which loses nothing because "3" reads back as 3 and 0.
    EXPECT_EQ(FormatRange(3, 1).toStdString(), "3/1");
    EXPECT_EQ(FormatRange(3, 0).toStdString(), "3");
    // Blanks and tabs go from the ends only, so the double space inside stays. A name of nothing
    // but blanks becomes empty.
    EXPECT_STREQ(ReadName(QStringLiteral(" \t Alpha  Company \t")).GetText(), "Alpha  Company");
    EXPECT_STREQ(ReadName(QStringLiteral(" \t ")).GetText(), "");
}

TEST_F(EditorDialogsTest, AddAtTheTopOffersEveryNationWithAFolderAndAnOrganisationFirst)
{
    // The null node stands for adding at the top level, where neither a side nor an echelon limits
    // the lists.
    CAddOrgUnitDialog dialog(nullptr, Folder(), nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Org/Unit Dialog");
    EXPECT_EQ(Entries(*List(dialog, Dialog::IDC_NATION)), (std::vector<std::string>{"American", "West-German"}));
    EXPECT_EQ(Data(*List(dialog, Dialog::IDC_NATION)), (std::vector<int>{NATIONALITY_AMERICAN, NATIONALITY_WEST_GERMAN}));
    EXPECT_EQ(List(dialog, Dialog::IDC_NATION)->currentIndex(), 0);
    EXPECT_EQ(List(dialog, Dialog::IDC_CATEGORY)->count(), ECHELON_COUNT);
    EXPECT_EQ(List(dialog, Dialog::IDC_CATEGORY)->currentText().toStdString(), "Army Group");
    EXPECT_EQ(List(dialog, Dialog::IDC_QUALITY)->currentText().toStdString(), "C");
    EXPECT_EQ(Entries(*List(dialog, Dialog::IDC_QUALITY)), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(List(dialog, Dialog::IDC_UNIT_CLASS)->itemText(6).toStdString(), "Soft Halftrk");
    EXPECT_EQ(List(dialog, Dialog::IDC_UNIT_CLASS)->itemText(7).toStdString(), "Armored Car");
    EXPECT_EQ(List(dialog, Dialog::IDC_UNIT_TYPE)->count(), UNIT_TYPE_COUNT);
    EXPECT_EQ(List(dialog, Dialog::IDC_UNIT_TYPE)->itemText(23).toStdString(), "Guided Missile");
    // The nation change ran: the first nation's components in file order.
    EXPECT_EQ(Entries(*List(dialog, Dialog::IDC_COMPONENT)),
              (std::vector<std::string>{"US M1 Abrams", "US M113 Carrier"}));
    // Positions count from 1 in file order.
    EXPECT_EQ(Data(*List(dialog, Dialog::IDC_COMPONENT)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Edit(dialog, Dialog::IDC_HARD_RANGE)->text().toStdString(), "1");
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT)->isChecked());
}

TEST_F(EditorDialogsTest, IsUnitEnablesTheUnitControlsAndTheAbilityTipsAlone)
{
    CAddOrgUnitDialog dialog(nullptr, Folder(), &Node(2));
    const auto unitControls = [&dialog] {
        std::vector<QWidget*> controls;
        // Walks the ids from the strength to the last ability box, so these controls need
        // consecutive ids. The Save button lies outside that range and is added by itself.
        for (int id = Dialog::IDC_STRENGTH; id <= Dialog::IDC_FIRST_ABILITY + Dialog::ABILITY_COUNT - 1; ++id)
            controls.push_back(FindControl<QWidget>(dialog, id));
        controls.push_back(FindControl<QWidget>(dialog, Dialog::IDC_SAVE));
        return controls;
    };
    for (QWidget* control : unitControls()) {
        // Fatal, because the next line dereferences the control. It also catches a gap in the ids.
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    // A click rather than setChecked, so the dialog sees what a user's click would send.
    FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT)->click();
    for (QWidget* control : unitControls())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // A tip on each ability box and on nothing else, OK and Cancel included.
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // Controls are named "id" followed by their number, so the bit is that number less the
        // first ability's id. A name without a number converts to 0, and the prefix test below
        // keeps out widgets named in other ways.
        const int bit = widget->objectName().mid(2).toInt() - Dialog::IDC_FIRST_ABILITY;
        const bool ability = widget->objectName().startsWith("id") && bit >= 0 && bit < Dialog::ABILITY_COUNT;
        EXPECT_EQ(widget->toolTip().toStdString(), ability ? GetAbilityDescription(bit) : "")
            << widget->objectName().toStdString() << " " << widget->metaObject()->className();
    }
    FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT)->click();
    // Clearing the box takes the tips away again, as well as disabling the controls.
    EXPECT_TRUE(FindControl<QWidget>(dialog, Dialog::IDC_FIRST_ABILITY)->toolTip().isEmpty());
}

TEST_F(EditorDialogsTest, EditUnitShowsTheUnitAndReadsBackWhatIsTyped)
{
    CEditUnitDialog dialog(nullptr, Folder(), Unit(3));
    // The side's nations, the categories above the brigade.
    EXPECT_EQ(List(dialog, Dialog::IDC_NATION)->currentText().toStdString(), "American");
    EXPECT_EQ(Data(*List(dialog, Dialog::IDC_CATEGORY)), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(List(dialog, Dialog::IDC_CATEGORY)->currentData().toInt(), Unit(3).m_echelon);
    const auto* isUnit = FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT);
    EXPECT_TRUE(isUnit->isChecked());
    // The box is ticked but locked: editing does not turn a unit into an organisation.
    EXPECT_FALSE(isUnit->isEnabled());
    EXPECT_EQ(Edit(dialog, Dialog::IDC_NAME)->text().toStdString(), "1-64 Armor");
    EXPECT_EQ(List(dialog, Dialog::IDC_COMPONENT)->currentText().toStdString(), "US M1 Abrams");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_HARD_RANGE)->text().toStdString(), "3/1");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_SOFT_RANGE)->text().toStdString(), "2");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_STRENGTH)->text().toStdString(), "44");
    // The tree line holds 5 for quality, which the list shows as B.
    EXPECT_EQ(List(dialog, Dialog::IDC_QUALITY)->currentText().toStdString(), "B");
    EXPECT_EQ(List(dialog, Dialog::IDC_UNIT_TYPE)->currentText().toStdString(), "Armor");
    // The abilities value 1025 is 1024 + 1, so boxes 0 and 10 are ticked and box 1 is not.
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, Dialog::IDC_FIRST_ABILITY)->isChecked());
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, Dialog::IDC_FIRST_ABILITY + 10)->isChecked());
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, Dialog::IDC_FIRST_ABILITY + 1)->isChecked());
    EXPECT_FALSE(FindControl<QWidget>(dialog, Dialog::IDC_FIRST_ABILITY)->toolTip().isEmpty());

    // Without a slash the minimum range is reset: "3/1" becomes 5 and 0, not 5 and 1.
    Edit(dialog, Dialog::IDC_HARD_RANGE)->setText("5");
    Edit(dialog, Dialog::IDC_AA_RANGE)->setText("6/2");
    // The leading blank is skipped, the unit of measure ignored and the number held at INT_MAX.
    Edit(dialog, Dialog::IDC_SPEED)->setText(" 99999999999 km/h");
    Edit(dialog, Dialog::IDC_NAME)->setText("  2-64 Armor\t");
    FindControl<QCheckBox>(dialog, Dialog::IDC_FIRST_ABILITY)->setChecked(false);
    dialog.reject(); // read whatever ended the dialog
    const COrgUnitValues& values = dialog.GetValues();
    EXPECT_EQ(values.unit.m_hardRange, 5);
    EXPECT_EQ(values.unit.m_hardMinRange, 0);
    EXPECT_EQ(values.unit.m_aaRange, 6);
    EXPECT_EQ(values.unit.m_aaMinRange, 2);
    EXPECT_EQ(values.unit.m_speed, INT_MAX);
    // Clearing box 0 takes 1 from 1025 and leaves bit 10 as it was.
    EXPECT_EQ(values.unit.m_abilities, 1024u);
    EXPECT_STREQ(values.name.GetText(), "2-64 Armor");
    EXPECT_EQ(values.quality, 5);
    EXPECT_TRUE(values.isUnit);
}

TEST_F(EditorDialogsTest, ListsWithNothingSelectedKeepTheNodesValues)
{
    // Quality X is not offered, nor is the nation of a unit whose nation has
    // no folder, nor a platoon organisation's own echelon.
    Unit(4).m_quality = 0;
    // Removed before the dialog is built, so West-German is missing from its list of nations.
    fs::remove_all(Folder() / "West-German");
    CEditUnitDialog unitDialog(nullptr, Folder(), Unit(4));
    EXPECT_EQ(List(unitDialog, Dialog::IDC_QUALITY)->currentIndex(), -1);
    EXPECT_EQ(List(unitDialog, Dialog::IDC_NATION)->currentIndex(), -1);
    // Editing accepts lists with nothing selected, because the node has values to keep. Adding has
    // none and refuses, as a later test checks.
    unitDialog.accept();
    EXPECT_EQ(unitDialog.result(), QDialog::Accepted);
    EXPECT_EQ(unitDialog.GetValues().quality, 0);
    EXPECT_EQ(unitDialog.GetValues().nationality, NATIONALITY_WEST_GERMAN);

    CObOrganization& platoon = Organization(2);
    // Set directly on the node, because the dialog does not offer an organisation this echelon.
    platoon.m_echelon = ECHELON_PLATOON;
    CEditOrgDialog orgDialog(nullptr, Folder(), platoon);
    EXPECT_EQ(orgDialog.windowTitle().toStdString(), "Edit Organization Dialog");
    EXPECT_EQ(List(orgDialog, CEditOrgDialog::IDC_CATEGORY)->currentIndex(), -1);
    orgDialog.accept();
    EXPECT_EQ(orgDialog.GetValues().echelon, ECHELON_PLATOON);
    EXPECT_EQ(orgDialog.GetValues().nationality, NATIONALITY_AMERICAN);
}

TEST_F(EditorDialogsTest, ANationChangeKeepsTheTypedComponentAndAChoiceTakesItsValues)
{
    CAddOrgUnitDialog dialog(nullptr, Folder(), nullptr);
    FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT)->click();
    QComboBox& component = *List(dialog, Dialog::IDC_COMPONENT);
    component.setEditText("My Own Tank");
    // The list now holds the West-German component alone, yet the typed text stays although it
    // matches no entry.
    Choose(*List(dialog, Dialog::IDC_NATION), 1);
    EXPECT_EQ(Entries(component), (std::vector<std::string>{"GE Marder"}));
    EXPECT_EQ(component.currentText().toStdString(), "My Own Tank");

    // Back to the American list, so that row 0 is US M1 Abrams again.
    Choose(*List(dialog, Dialog::IDC_NATION), 0);
    // Quality and name are set before the component is chosen, to show that the choice leaves them
    // alone. Component lines carry no quality.
    List(dialog, Dialog::IDC_QUALITY)->setCurrentIndex(0); // "A"
    Edit(dialog, Dialog::IDC_NAME)->setText("Tank Company");
    Choose(component, 0);
    EXPECT_EQ(component.currentText().toStdString(), "US M1 Abrams");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_STRENGTH)->text().toStdString(), "50");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_HARD_ATTACK)->text().toStdString(), "30");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_HARD_RANGE)->text().toStdString(), "4");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_SPEED)->text().toStdString(), "55");
    EXPECT_EQ(List(dialog, Dialog::IDC_UNIT_TYPE)->currentText().toStdString(), "Armor");
    // The component's abilities value is 1024, which is bit 10.
    EXPECT_TRUE(FindControl<QCheckBox>(dialog, Dialog::IDC_FIRST_ABILITY + 10)->isChecked());
    EXPECT_EQ(List(dialog, Dialog::IDC_QUALITY)->currentText().toStdString(), "A"); // quality stays
    EXPECT_EQ(Edit(dialog, Dialog::IDC_NAME)->text().toStdString(), "Tank Company");
    // Assault before defense in the file, defense first in the dialog.
    EXPECT_EQ(Edit(dialog, Dialog::IDC_ASSAULT)->text().toStdString(), "9");
    EXPECT_EQ(Edit(dialog, Dialog::IDC_DEFENSE)->text().toStdString(), "14");
}

TEST_F(EditorDialogsTest, SaveReplacesTheFirstDefinitionOfTheNameInPlaceOrAppends)
{
    const fs::path file = Folder() / "American" / "Units.dat";
    // The third line defines US M1 Abrams a second time, with other values, to show which
    // definition a save replaces.
    WriteWholeFile(file, std::string(AMERICAN_UNITS) + "ARM TRK 1 1 1 0 1 1 0 1 1 0 1 1 1 0 US M1 Abrams\n");
    CEditUnitDialog dialog(nullptr, Folder(), Unit(3));
    auto* save = FindControl<QPushButton>(dialog, Dialog::IDC_SAVE);
    Edit(dialog, Dialog::IDC_STRENGTH)->setText("45");
    save->click();
    // The saved line is unit 3 with the typed strength of 45. The tree line has defense 12 before
    // assault 8, and here they come out as 8 12. The quality is left out, and the second
    // definition on the last line stays as it was.
    EXPECT_EQ(ReadWholeFile(file), "ARM TRK 45 24 3 1 12 2 0 1 1 0 8 12 45 1025 US M1 Abrams\n"
                                   "INF TRK 99 1 1 0 1 1 0 1 1 0 1 1 1 0 US M113 Carrier\n"
                                   "ARM TRK 1 1 1 0 1 1 0 1 1 0 1 1 1 0 US M1 Abrams\n");
    // A name not yet in the file, with blanks around it that are trimmed before saving.
    List(dialog, Dialog::IDC_COMPONENT)->setEditText(" US M1A2 ");
    save->click();
    // The text from the last "ARM" to the end of the file is exactly one line, so the new
    // definition was added at the end with nothing after it.
    EXPECT_EQ(ReadWholeFile(file).substr(ReadWholeFile(file).rfind("ARM")),
              "ARM TRK 45 24 3 1 12 2 0 1 1 0 8 12 45 1025 US M1A2\n");
    EXPECT_EQ(Entries(*List(dialog, Dialog::IDC_COMPONENT)).back(), "US M1A2");
    // Nothing happens with an empty component name.
    const std::string before = ReadWholeFile(file);
    List(dialog, Dialog::IDC_COMPONENT)->setEditText("");
    save->click();
    EXPECT_EQ(ReadWholeFile(file), before);
    EXPECT_TRUE(answers.m_messages.empty());

    // A file with a line that cannot be read is never written back.
    const std::string broken = std::string(AMERICAN_UNITS) + "XYZ TRK 1 1 1 0 1 1 0 1 1 0 1 1 1 0 Bad\n"
                               + "INF TRK 2 1 1 0 1 1 0 1 1 0 1 1 1 0 Last Line\n";
    WriteWholeFile(file, broken);
    Choose(*List(dialog, Dialog::IDC_NATION), 0);
    List(dialog, Dialog::IDC_COMPONENT)->setEditText("US M1 Abrams");
    save->click();
    EXPECT_EQ(ReadWholeFile(file), broken);
    // One message in all, though both the choice of the nation and the save came before this
    // check.
    ASSERT_EQ(answers.m_messages.size(), 1u);
    EXPECT_NE(answers.m_messages[0].text.find("cannot be read"), std::string::npos);
}

TEST_F(EditorDialogsTest, OkRefusesNodesTheFileCouldNotHoldAndStaysOpen)
{
    // The comma is refused because it separates name and component in a unit's line, as in "1-64
    // Armor, US M1 Abrams". The third case shows that values are checked even when the component
    // is empty. A null component stands for a text of 1020 characters, built below.
    const struct {
        const char* name;
        const char* component;
        const char* strength;
        const char* message;
    } cases[] = {
        {"Alpha, Bravo", "US M1 Abrams", "10", "A unit's name cannot hold a comma"},
        {"Alpha", "US M1 Abrams", "100000", "A value is out of range"},
        {"Alpha", "", "-1", "A value is out of range"},
        {"Alpha", nullptr, "10", "The name and component are too long for a line of the file"},
    };
    for (const auto& test : cases) {
        answers.m_messages.clear();
        CAddOrgUnitDialog dialog(nullptr, Folder(), &Node(2));
        // Shown without a modal loop, so isVisible can tell whether accept closed the dialog. One
        // that was never shown would count as closed.
        dialog.show();
        FindControl<QCheckBox>(dialog, Dialog::IDC_IS_UNIT)->click();
        Edit(dialog, Dialog::IDC_NAME)->setText(test.name);
        List(dialog, Dialog::IDC_COMPONENT)->setEditText(test.component ? test.component
                                                                        : QString(1020, QChar('x')));
        Edit(dialog, Dialog::IDC_STRENGTH)->setText(test.strength);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << test.message;
        ASSERT_EQ(answers.m_messages.size(), 1u) << test.message;
        // rfind from position 0 tests that the text begins with the message, so more words may
        // follow it.
        EXPECT_EQ(answers.m_messages[0].text.rfind(test.message, 0), 0u) << answers.m_messages[0].text;
        EXPECT_EQ(answers.m_messages[0].caption, "Org/Unit Dialog");
        // Mended, it is taken.
        Edit(dialog, Dialog::IDC_NAME)->setText("Alpha");
        List(dialog, Dialog::IDC_COMPONENT)->setEditText("US M1 Abrams");
        Edit(dialog, Dialog::IDC_STRENGTH)->setText("10");
        dialog.accept();
        EXPECT_FALSE(dialog.isVisible()) << test.message;
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Without a nation folder of the side there is nothing to choose.
    fs::remove_all(Folder() / "American");
    fs::remove_all(Folder() / "West-German");
    answers.m_messages.clear();
    CAddOrgUnitDialog empty(nullptr, Folder(), &Node(2));
    empty.show();
    EXPECT_EQ(List(empty, Dialog::IDC_NATION)->count(), 0);
    empty.accept();
    EXPECT_TRUE(empty.isVisible());
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{"Choose a nation and a category"}));
    // Closes the dialog that the refused accept left open.
    empty.reject();
}

TEST_F(EditorDialogsTest, ChangeNameListsTheChosenNationsNamesSorted)
{
    CChangeNameDialog dialog(nullptr, Folder());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Change Name Dialog");
    QComboBox& nation = *List(dialog, CChangeNameDialog::IDC_NATION);
    // No nation is selected at first, so there are no names to list until one is chosen.
    EXPECT_EQ(nation.currentIndex(), -1);
    // Written after the dialog was built, yet AA Scout is listed below: the names are read when
    // the nation is chosen.
    WriteWholeFile(Folder() / "American" / "Units.dat",
                   std::string(AMERICAN_UNITS) + "REC TRK 10 2 2 0 2 2 0 2 2 0 2 2 60 0 AA Scout\n");
    Choose(nation, 0);
    QComboBox& oldName = *List(dialog, CChangeNameDialog::IDC_OLD_NAME);
    EXPECT_EQ(Entries(oldName), (std::vector<std::string>{"AA Scout", "US M1 Abrams", "US M113 Carrier"}));
    EXPECT_EQ(oldName.currentIndex(), -1);
    oldName.setCurrentIndex(1);
    Edit(dialog, CChangeNameDialog::IDC_NEW_NAME)->setText(" US M1A1\t");
    dialog.accept();
    EXPECT_EQ(dialog.GetNationality(), NATIONALITY_AMERICAN);
    // Row 1 of the sorted list, counted from 1. It is not the position in the file, where US M1
    // Abrams comes first.
    EXPECT_EQ(dialog.GetOldNamePosition(), 2);
    EXPECT_STREQ(dialog.GetNewName().GetText(), "US M1A1");

    CChangeNameDialog untouched(nullptr, Folder());
    untouched.reject();
    EXPECT_EQ(untouched.GetNationality(), -1);
    // 0 means that no old name was selected, which is free for this because positions start at 1.
    EXPECT_EQ(untouched.GetOldNamePosition(), 0);
}

TEST_F(EditorDialogsTest, FindKeepsTheWholeText)
{
    COobFindDialog dialog(nullptr, "Abrams");
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Find Dialog");
    QLineEdit& edit = *Edit(dialog, COobFindDialog::IDC_TEXT);
    EXPECT_EQ(edit.text().toStdString(), "Abrams");
    const QString longText(400, QChar('a'));
    edit.setText(longText + " ");
    dialog.accept();
    // 400 letters and the blank: a search text is not trimmed, unlike the names in the other
    // dialogs.
    EXPECT_EQ(dialog.GetText().GetLength(), 401);
}

// Pictures of the dialogs on the shipped data, in the run folder.
TEST_F(EditorDialogsTest, Screenshots)
{
    COrderOfBattle shipped;
    std::ifstream in(SHIPPED_OOB);
    ASSERT_TRUE(shipped.Read(in));
    const CObNode* regiment = shipped.FindById(310);
    const CObNode* unit = shipped.FindById(316); // an artillery battalion
    // Stops the test if the shipped data has something else under these ids, because the code
    // below casts the regiment and dereferences the unit.
    ASSERT_TRUE(regiment && !regiment->IsUnit() && unit && unit->IsUnit());
    const auto shoot = [](QDialog& dialog, const char* name) {
        dialog.show();
        // Lets Qt handle the pending show and layout events before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(SaveScreenshot(dialog.grab().toImage(), name));
        dialog.reject();
    };

    COobFindDialog find(nullptr, "Guards");
    shoot(find, "editor-find.png");

    // "." is the working directory, so the shipped nation folders are read in place. The dialogs
    // here are rejected and Save is not pressed.
    CChangeNameDialog changeName(nullptr, ".");
    QComboBox& nation = *List(changeName, CChangeNameDialog::IDC_NATION);
    Choose(nation, nation.findData(unit->m_nationality));
    EXPECT_GT(List(changeName, CChangeNameDialog::IDC_OLD_NAME)->count(), 3);
    List(changeName, CChangeNameDialog::IDC_OLD_NAME)->setCurrentIndex(2);
    shoot(changeName, "editor-change-name.png");

    CAddOrgUnitDialog add(nullptr, ".", regiment);
    FindControl<QCheckBox>(add, Dialog::IDC_IS_UNIT)->click();
    Edit(add, Dialog::IDC_NAME)->setText("3rd Tank Battalion");
    QComboBox& component = *List(add, Dialog::IDC_COMPONENT);
    ASSERT_GT(component.count(), 0);
    // findText gives -1 for a missing name, so a change in the shipped components fails here and
    // not in Choose.
    ASSERT_GE(component.findText("SU T-80B"), 0);
    Choose(component, component.findText("SU T-80B"));
    EXPECT_EQ(List(add, Dialog::IDC_UNIT_TYPE)->currentText().toStdString(), "Armor");
    shoot(add, "editor-add-unit.png");

    CEditUnitDialog editUnit(nullptr, ".", *unit->AsUnit());
    EXPECT_EQ(List(editUnit, Dialog::IDC_COMPONENT)->currentText().toStdString(), unit->AsUnit()->m_component.GetText());
    EXPECT_EQ(Edit(editUnit, Dialog::IDC_SOFT_RANGE)->text().toStdString(), "15/2");
    EXPECT_EQ(List(editUnit, Dialog::IDC_CATEGORY)->currentText().toStdString(), "Battalion");
    shoot(editUnit, "editor-edit-unit.png");

    // Its headquarters is a regiment too, so the regiment is offered only
    // what lies between its division and it, and the groups.
    CEditOrgDialog editOrg(nullptr, ".", *static_cast<const CObOrganization*>(regiment));
    EXPECT_EQ(Entries(*List(editOrg, CEditOrgDialog::IDC_CATEGORY)),
              (std::vector<std::string>{"Brigade", "Kampfgruppe", "Combat Command", "Task Force"}));
    EXPECT_EQ(Edit(editOrg, CEditOrgDialog::IDC_NAME)->text().toStdString(), regiment->m_name.GetText());
    shoot(editOrg, "editor-edit-organization.png");
}

} // namespace
