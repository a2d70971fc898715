/*
 * Tests the editor commands that carry values between the units of an order of battle and the
 * component files, one Units.dat for each nation in its own folder. The update commands copy from
 * a file's definitions into the units of the same component; the save command goes the other way
 * and writes the units' values into the files. Each test starts from files written anew by SetUp,
 * runs a command on the frame, and then reads the records, the tree labels or the files. Messages
 * the editor would show are collected in answers.
 */
#include "CComponentDef.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "EditorCommands.h"
#include "EditorTestSupport.h"
#include "OobNodeLabel.h"

#include <cstring>
#include <sstream>

namespace {

// Two American divisions' worth of units in one brigade, and a Russian
// battalion.
const char* const UNITS_OOB = "1\n"
                              "20\n"
                              "American G 1 First Brigade\n"
                              "  Begin\n"
                              "  B. 2 ARM TRK 44 5 24 3 0 12 2 0 1 1 0 12 8 45 1024 1-64 Armor, US M1 Abrams\n"
                              "  B. 3 ARM TRK 44 4 24 3 0 12 2 0 1 1 0 12 8 45 1024 2-64 Armor, US M1 Abrams\n"
                              "  B. 4 INF TRK 560 5 8 3 0 20 2 0 1 1 0 6 10 45 1024 1-15 Infantry, US M2 Bradley\n"
                              "  End\n"
                              "Russian B. 5 ARM TRK 31 4 20 3 0 10 2 0 1 1 0 10 6 50 0 1st Tank Battalion, SU T-80\n";

// Out of order, with a name given twice (the first is found) and none for
// the Bradley.
const char* const AMERICAN_UNITS = "ARM TRK 50 30 4 0 10 2 0 1 1 0 9 14 55 1024 US M1 Abrams\n"
                                   "INF TRK 99 1 1 0 1 1 0 1 1 0 1 1 1 0 US M113 Carrier\n"
                                   "ARM TRK 99 1 1 0 1 1 0 1 1 0 1 1 1 0 US M1 Abrams\n"
                                   "REC TRK 10 2 2 0 2 2 0 2 2 0 2 2 60 0 AA Scout\n";

// Only the American component file exists at the start. Tests that need a Russian one write it
// themselves, and the others rely on its absence.
class COobEditorComponentsTest : public CEditorFixture, public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Folder() / "American");
        WriteWholeFile(Folder() / "American" / "Units.dat", AMERICAN_UNITS);
        const fs::path path = Folder() / "units.oob";
        WriteWholeFile(path, UNITS_OOB);
        m_frame = Show(path.string());
        m_frame->SetComponentFolder(Folder());
        // A fatal failure here keeps the test body from running, so later checks on messages can
        // count from zero.
        ASSERT_TRUE(answers.m_messages.empty());
    }

    // Finds a unit by its place in tree order, not counting organisations: 0 and 1 are the Abrams,
    // 2 the Bradley, 3 the Russian battalion. The result is the frame's own record, so a test can
    // also change it. The index must be one of these four.
    CObUnit& Unit(int index) const
    {
        int at = 0;
        CObUnit* found = nullptr;
        // A lambda cannot call itself by name here, so it gets itself as an argument; the
        // recursive call also needs the return type spelled out.
        const auto walk = [&](auto& self, const CObNodeList& nodes) -> void {
            for (CObNode* node : nodes) {
                if (CObUnit* unit = node->AsUnit()) {
                    if (at++ == index)
                        found = unit;
                } else {
                    // Whatever is not a unit is taken to be an organisation.
                    self(self, static_cast<CObOrganization*>(node)->m_children);
                }
            }
        };
        walk(walk, m_frame->GetOrderOfBattle().m_nodes);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The brigade comes first in the file. Its children are units 0 to 2; the Russian battalion
    // lies outside it, so SelectUnit cannot reach it.
    QTreeWidgetItem* BrigadeItem() const { return m_frame->GetRootItem()->child(0); }
    void SelectUnit(int index) const
    {
        m_frame->GetTree()->setCurrentItem(BrigadeItem()->child(index));
        // Brings the commands' enabled state in line with the new selection before a test asks for
        // it.
        m_frame->UpdateCommands();
    }
    // A unit's values as the file would write them, for comparisons.
    static std::string Values(const CObUnit& unit)
    {
        std::ostringstream out;
        unit.Write(out, 0);
        return out.str();
    }

    std::unique_ptr<COobEditorFrame> m_frame;
};

TEST_F(COobEditorComponentsTest, UpdateValuesCopiesAllButStrengthAndQuality)
{
    // Taken before the command runs, to show that these two records come through it unchanged in
    // every written value.
    const std::string bradley = Values(Unit(2));
    const std::string russian = Values(Unit(3));
    m_frame->RunCommand(editor::ID_UPDATE_VALUES);
    EXPECT_TRUE(m_frame->IsFileChanged());
    for (int index : {0, 1}) {
        const CObUnit& abrams = Unit(index);
        // The definition says 50, but this command leaves strength alone. Quality has no column in
        // the component file at all.
        EXPECT_EQ(abrams.m_strength, 44);
        EXPECT_EQ(abrams.m_quality, index == 0 ? 5 : 4);
        // The first "US M1 Abrams" of the file, not the second.
        EXPECT_EQ(abrams.m_hardAttack, 30);
        EXPECT_EQ(abrams.m_softAttack, 10);
        EXPECT_EQ(abrams.m_assault, 9);
        EXPECT_EQ(abrams.m_defense, 14);
        EXPECT_EQ(abrams.m_speed, 55);
        EXPECT_EQ(abrams.m_name, index == 0 ? "1-64 Armor" : "2-64 Armor");
        EXPECT_EQ(BrigadeItem()->child(index)->text(0).toStdString(), GetOobNodeLabel(abrams).GetText());
    }
    EXPECT_EQ(Values(Unit(2)), bradley); // no definition
    EXPECT_EQ(Values(Unit(3)), russian); // no file
}

TEST_F(COobEditorComponentsTest, UpdateStrengthChangesOnlyTheStrengthAndRelabelsTheTotals)
{
    std::string before = Values(Unit(0));
    const QString brigadeLabel = BrigadeItem()->text(0);
    m_frame->RunCommand(editor::ID_UPDATE_STRENGTH);
    EXPECT_EQ(Unit(0).m_strength, 50);
    EXPECT_EQ(Unit(1).m_strength, 50);
    EXPECT_EQ(Unit(2).m_strength, 560);
    // Swapping the one number in the old text and comparing whole records shows that no other
    // value moved. The spaces keep the search from matching digits inside another number.
    before.replace(before.find(" 44 "), 4, " 50 ");
    EXPECT_EQ(Values(Unit(0)), before);
    // The brigade's label depends on its units' strengths, whose sum goes from 44 + 44 + 560 = 648
    // to 660.
    EXPECT_NE(BrigadeItem()->text(0), brigadeLabel);
    EXPECT_EQ(BrigadeItem()->text(0).toStdString(), GetOobNodeLabel(*Unit(0).m_parent).GetText());
}

TEST_F(COobEditorComponentsTest, TheUnitUpdatesTakeOnlyTheSelectedUnitsComponent)
{
    // The cases run on the same frame and build on each other: the 50 expected in the second is
    // left by the first. Selecting one Abrams changes both, since the update goes by component.
    const struct {
        int command;
        int selected;
        int changedStrength; // of the Abrams units
        int hardAttack;
    } cases[] = {
        {editor::ID_UPDATE_UNIT_STRENGTH, 1, 50, 24},
        {editor::ID_UPDATE_UNIT_VALUE, 0, 50, 30},
    };
    // With this definition present, an update reaching past the selected component would show as
    // the T-80's strength going from 31 to 77.
    fs::create_directories(Folder() / "Russian");
    WriteWholeFile(Folder() / "Russian" / "Units.dat", "ARM TRK 77 1 1 0 1 1 0 1 1 0 1 1 1 0 SU T-80\n");
    const std::string bradley = Values(Unit(2));
    const std::string russian = Values(Unit(3));
    for (const auto& test : cases) {
        SelectUnit(test.selected);
        ASSERT_TRUE(m_frame->GetCommand(test.command)->isEnabled());
        m_frame->RunCommand(test.command);
        for (int index : {0, 1}) {
            EXPECT_EQ(Unit(index).m_strength, test.changedStrength);
            EXPECT_EQ(Unit(index).m_hardAttack, test.hardAttack);
        }
        EXPECT_EQ(Values(Unit(2)), bradley);
        EXPECT_EQ(Values(Unit(3)), russian); // another component, though it has a definition
    }
}

TEST_F(COobEditorComponentsTest, SaveAllWritesTheUnitsIntoTheFilesSortedWithNewOnesLast)
{
    Unit(1).m_defense = 17; // the last Abrams in tree order wins
    // Cleared after the edit so that the check below shows saving components does not mark the
    // order of battle as changed.
    m_frame->SetFileChanged(false);
    m_frame->RunCommand(editor::ID_SAVE_ALL);
    EXPECT_TRUE(answers.m_messages.empty());
    EXPECT_FALSE(m_frame->IsFileChanged());

    CComponentDefList american;
    ASSERT_TRUE(LoadSortedComponents(american, Folder(), NATIONALITY_AMERICAN));
    std::vector<std::string> names;
    for (const CComponentDef& definition : american)
        names.push_back(definition.m_name.GetText());
    // Read back sorted: the new Bradley sorts in; in the file it was last.
    EXPECT_EQ(names, (std::vector<std::string>{"AA Scout", "US M1 Abrams", "US M1 Abrams", "US M113 Carrier",
                                               "US M2 Bradley"}));
    const std::string file = ReadWholeFile(Folder() / "American" / "Units.dat");
    EXPECT_EQ(file.rfind("US M2 Bradley\n"), file.size() - std::strlen("US M2 Bradley\n"));
    // Searching backwards from position 0 tests whether the file starts with this line. It was the
    // last line before, so the old definitions have been sorted.
    EXPECT_EQ(file.rfind("REC TRK 10 2 2 0 2 2 0 2 2 0 2 2 60 0 AA Scout\n", 0), 0u);
    auto definition = american.begin();
    ++definition;
    // Unit 0 still has defense 8; 17 comes from unit 1. Strength and hard attack also come from
    // the units now, replacing 50 and 30.
    EXPECT_EQ(definition->m_defense, 17);
    EXPECT_EQ(definition->m_strength, 44);
    EXPECT_EQ(definition->m_hardAttack, 24);
    ++definition;
    EXPECT_EQ(definition->m_strength, 99); // the second of the name stays
    ++definition;
    // The two steps pass over the M113, which no unit uses, to reach the new Bradley.
    ++definition;
    EXPECT_EQ(definition->m_strength, 560);
    EXPECT_EQ(definition->m_type, INF);

    CComponentDefList russian;
    // There was no Russian folder before the command, so saving has created both it and the file.
    ASSERT_TRUE(LoadSortedComponents(russian, Folder(), NATIONALITY_RUSSIAN));
    ASSERT_FALSE(russian.IsEmpty());
    EXPECT_EQ(russian.GetHead()->value.m_name, "SU T-80");
    EXPECT_EQ(russian.GetHead()->value.m_strength, 31);
}

TEST_F(COobEditorComponentsTest, SaveAllLeavesAFileWithABadLineAsItIs)
{
    fs::create_directories(Folder() / "Russian");
    // The good lines are out of order on purpose: a rewrite would sort T-64 ahead of T-72 and show
    // up in the comparison below.
    const std::string russian = "ARM TRK 31 1 1 0 1 1 0 1 1 0 1 1 1 0 SU T-72\n"
                                "XYZ TRK 31 1 1 0 1 1 0 1 1 0 1 1 1 0 SU Unknown\n"
                                "ARM TRK 31 1 1 0 1 1 0 1 1 0 1 1 1 0 SU T-64\n";
    WriteWholeFile(Folder() / "Russian" / "Units.dat", russian);
    m_frame->RunCommand(editor::ID_SAVE_ALL);
    // One unreadable file gives one message, and the size must be certain before the first entry
    // is read.
    ASSERT_EQ(answers.m_messages.size(), 1u);
    EXPECT_NE(answers.m_messages[0].text.find((Folder() / "Russian" / "Units.dat").string()), std::string::npos);
    EXPECT_EQ(ReadWholeFile(Folder() / "Russian" / "Units.dat"), russian);
    // The other nation's file is still written.
    EXPECT_NE(ReadWholeFile(Folder() / "American" / "Units.dat").find("US M2 Bradley"), std::string::npos);
}

} // namespace
