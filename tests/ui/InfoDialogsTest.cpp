/*
 * Pins down the exact text that the objective, supply source, strength and parameter dialogs show.
 * Most tests start the Marrach scenario with StartMarrach, build a dialog on that game and compare
 * its rows, tree items or text box with literal strings. Edge cases skip the window and call the
 * static formatters FormatRow, GetItemText and BuildText on data changed by hand. The order
 * matters: the game must be started before a dialog on it is shown, and a change to the game
 * reaches the objective list when the dialog is next shown.
 */
#include "CGame.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CObjectiveDialog.h"
#include "CParameterDataDialog.h"
#include "CSourceDialog.h"
#include "CStrengthDialog.h"
#include "DialogTestSupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

class InfoDialogsTest : public testing::Test, public CWithQtApplication {
protected:
    // Runs after m_game has been constructed but before a test body starts the scenario.
    InfoDialogsTest() { InitialiseGameSettings(); }

    bool Contains(const std::vector<std::string>& rows, const std::string& row)
    {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }

    CGame m_game;
};

// Counts the callback's calls.
struct CCallCounter {
    void Count() { ++m_calls; }
    int m_calls = 0;
};

TEST_F(InfoDialogsTest, ObjectiveRowsShowOwnerHexAndValueAndExitHexesTheirCreditedPoints)
{
    ASSERT_TRUE(StartMarrach(m_game));
    CObjectiveDialog dialog(nullptr, &m_game);
    ShowAndShoot(dialog, "objective-dialog.png");
    const std::vector<std::string> rows = RowTexts(dialog.GetList());
    ASSERT_EQ(rows.size(), 10u);
    // Column order: the exit hex (0, 23) comes first.
    EXPECT_EQ(rows[0], "Russian\t\t(   0,   23) \tvalue =   0 X");
    // Column 12 follows column 0, whatever the owner or value. The American row has two tabs and
    // the West-German one a single tab, because the longer name already reaches the next tab stop.
    EXPECT_EQ(rows[1], "American\t\t(  12,   10) \tvalue =  50");
    EXPECT_TRUE(Contains(rows, "West-German\t(  26,   20) \tvalue = 100"));

    struct Case {
        int value;
        bool hidden;
        const char* row;
    } cases[] = {
        {-1, false, "Russian\t\t(   0,   23) \tvalue =   0 X"},
        {-101, false, "Russian\t\t(   0,   23) \tvalue =   1 X"},
        {-1250, false, "Russian\t\t(   0,   23) \tvalue =  12 X"},
        {-1250, true, "Russian\t\t(   0,   23) \tvalue = ?? X"},
        {7, true, "Russian\t\t(   0,   23) \tvalue =   7"},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps the hidden side and the changed value from carrying over
        // to the next one.
        CGame game;
        ASSERT_TRUE(StartMarrach(game, 0, false, c.hidden));
        game.m_objectives.At(0, 23).m_value = c.value;
        EXPECT_EQ(CObjectiveDialog::FormatRow(game, 0, 23).toStdString(), c.row) << c.value;
    }
}

TEST_F(InfoDialogsTest, SelectingARowKeepsItsHexAndCallsBackAndTheListIsBuiltAgainOnEveryOpening)
{
    ASSERT_TRUE(StartMarrach(m_game));
    CObjectiveDialog dialog(nullptr, &m_game);
    CCallCounter counter;
    dialog.SetSelectCallback(MakeMemberCallback(&counter, &CCallCounter::Count));
    // Before a row is chosen both coordinates are -1, which is not a hex of the map.
    EXPECT_EQ(dialog.GetSelectedX(), -1);
    EXPECT_EQ(dialog.GetSelectedY(), -1);
    dialog.show();
    // Row 1 is the objective at (12, 10), since the exit hex at (0, 23) takes row 0. The callback
    // has to come exactly once for the change.
    dialog.GetList().setCurrentRow(1);
    EXPECT_EQ(counter.m_calls, 1);
    EXPECT_EQ(dialog.GetSelectedX(), 12);
    EXPECT_EQ(dialog.GetSelectedY(), 10);
    dialog.hide();

    // A value of zero takes the hex off the list. One objective goes and one comes, so the count
    // stays at ten and only the contents of row 0 prove that the list was built again.
    m_game.m_objectives.At(0, 23).m_value = 0;
    m_game.m_objectives.At(3, 4) = CObjective{25, NATIONALITY_AMERICAN};
    // Showing the same dialog object a second time is what refills the list; no separate update
    // call is made.
    dialog.show();
    const std::vector<std::string> rows = RowTexts(dialog.GetList());
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "American\t\t(   3,    4) \tvalue =  25");
    EXPECT_EQ(counter.m_calls, 1); // refilling selects nothing
    // A double click closes the dialog as OK.
    emit dialog.GetList().itemDoubleClicked(dialog.GetList().item(0));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(InfoDialogsTest, SourceRowsWithAndWithoutExplicitSupplyAndWithoutHiddenSides)
{
    ASSERT_TRUE(StartMarrach(m_game));
    CSourceDialog dialog(nullptr, &m_game);
    ShowAndShoot(dialog, "source-dialog.png");
    std::vector<std::string> rows = RowTexts(dialog.GetList());
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "NATO\t(   0,    5) \tvalue =  60");
    // Rows 0 and 4 belong to different sides, and the hidden game below keeps four of the eight
    // rows.
    EXPECT_EQ(rows[4], "Warsaw P\t(  59,   10) \tvalue =  80");

    CGame explicitSupply;
    ASSERT_TRUE(StartMarrach(explicitSupply, RULE_EXPLICIT_SUPPLY));
    // Under explicit supply a row leaves out the value. A source at zero has its side's name in
    // brackets, while the untouched one at (59, 10) is written without them.
    explicitSupply.m_supplySources.At(0, 5).m_value = 0;
    EXPECT_EQ(CSourceDialog::FormatRow(explicitSupply, 0, 5).toStdString(), "[NATO]\t(   0,    5)");
    EXPECT_EQ(CSourceDialog::FormatRow(explicitSupply, 59, 10).toStdString(), "Warsaw P\t(  59,   10)");

    CGame hidden;
    // The last argument hides the Warsaw Pact, so its sources must be missing from the list
    // altogether, not shown with a masked value.
    ASSERT_TRUE(StartMarrach(hidden, 0, false, true));
    CSourceDialog hiddenDialog(nullptr, &hidden);
    hiddenDialog.show();
    rows = RowTexts(hiddenDialog.GetList());
    ASSERT_EQ(rows.size(), 4u);
    for (const std::string& row : rows)
        EXPECT_EQ(row.substr(0, 5), "NATO\t");
}

TEST_F(InfoDialogsTest, StrengthTextNamesEachClassWithItsNounAndAnAbsentOrganisationIsNotPresent)
{
    CObOrganization organization(NATIONALITY_AMERICAN, ECHELON_BRIGADE, nullptr);
    organization.m_name = "1st Brigade";
    // The id is the index into the tallies, so this organisation reads totals[2]. That entry is
    // still all zeros here, which counts as not present even though the table reaches it.
    organization.m_id = 2;
    COrganisationTallies totals(4);
    EXPECT_EQ(CStrengthDialog::GetItemText(organization, totals).toStdString(), "1st Brigade *** Not Present ***");

    // The tallies run men, guns, vehicles, planes, turrets, ships. Classes at zero are left out
    // and a count of one takes the singular noun. Turrets are added to the ships, so 2 and 1 give
    // 3 Ships. The five billion men do not fit in 32 bits, so the count must stay 64 bits wide up
    // to the text.
    struct Case {
        std::array<std::int64_t, TARGET_CLASS_COUNT> tallies;
        const char* text;
    } cases[] = {
        {{0, 0, 12, 0, 0, 0}, "1st Brigade (12 Vehicles)"},
        {{1, 1, 1, 1, 0, 1}, "1st Brigade (1 Man, 1 Gun, 1 Vehicle, 1 Plane, 1 Ship)"},
        {{300, 0, 0, 0, 2, 1}, "1st Brigade (300 Men, 3 Ships)"},     // turrets join the ships
        {{0, 0, 0, 0, 1, 0}, "1st Brigade (1 Ship)"},
        {{5000000000, 4, 0, 0, 0, 0}, "1st Brigade (5000000000 Men, 4 Guns)"},
    };
    for (const Case& c : cases) {
        totals[2] = c.tallies;
        EXPECT_EQ(CStrengthDialog::GetItemText(organization, totals).toStdString(), c.text);
    }
    // An id the table does not reach counts as nothing.
    for (int id : {4, 99999, -1}) {
        // The table has four entries, so 4 is the first id past its end; -1 covers the other end,
        // where a check of the upper bound alone would not be enough.
        organization.m_id = id;
        EXPECT_EQ(CStrengthDialog::GetItemText(organization, totals).toStdString(),
                  "1st Brigade *** Not Present ***")
            << id;
    }
}

TEST_F(InfoDialogsTest, StrengthTreesHoldEachSidesOrganisationsAndAHiddenSidesTreeStaysEmpty)
{
    ASSERT_TRUE(StartMarrach(m_game));
    CStrengthDialog dialog(nullptr, &m_game);
    ShowAndShoot(dialog, "strength-dialog.png");
    EXPECT_EQ(dialog.GetLabel(0).text().toStdString(), "NATO Strength");
    EXPECT_EQ(dialog.GetLabel(1).text().toStdString(), "Warsaw Pact Strength");
    for (int side = 0; side < 2; ++side) {
        const QTreeWidget& tree = dialog.GetTree(side);
        ASSERT_GT(tree.topLevelItemCount(), 0) << side;
        const QTreeWidgetItem* top = tree.topLevelItem(0);
        EXPECT_TRUE(top->isExpanded());
        EXPECT_FALSE(top->icon(0).isNull());
        EXPECT_GT(top->childCount(), 0);
    }
    // Only organisations are items, each side's under its own tree.
    int organisations[2] = {};
    // Each node in this list is expected as one top-level item, so counting the nodes by the side
    // of their nationality gives the size of each tree.
    for (const CObNode* node : m_game.m_ob.m_nodes)
        ++organisations[GetNationalitySide(node->m_nationality)];
    EXPECT_EQ(dialog.GetTree(0).topLevelItemCount(), organisations[0]);
    EXPECT_EQ(dialog.GetTree(1).topLevelItemCount(), organisations[1]);
    // The first node of the order of battle must also be the first item in its side's tree, with
    // the text that GetItemText builds from freshly made tallies.
    const CObNode& first = *m_game.m_ob.m_nodes.GetHead()->value;
    COrganisationTallies totals;
    m_game.TallyOrganisationStrength(totals);
    EXPECT_EQ(dialog.GetTree(GetNationalitySide(first.m_nationality)).topLevelItem(0)->text(0),
              CStrengthDialog::GetItemText(first, totals));

    CGame hidden;
    // The third argument hides NATO, side 0. Its tree stays empty, but its label is still written.
    ASSERT_TRUE(StartMarrach(hidden, 0, true, false));
    CStrengthDialog hiddenDialog(nullptr, &hidden);
    EXPECT_EQ(hiddenDialog.GetTree(0).topLevelItemCount(), 0);
    EXPECT_GT(hiddenDialog.GetTree(1).topLevelItemCount(), 0);
    EXPECT_EQ(hiddenDialog.GetLabel(0).text().toStdString(), "NATO Strength");
}

// The line of the text that starts with the prefix; "" when none does.
std::string LineStarting(const std::string& text, const std::string& prefix)
{
    // Walks the text line by line. In "a\r\nb" the first line ends at 1 and the next starts at 3;
    // a last line without a line end runs to the end of the text. When the text does end with
    // "\r\n", the loop condition stops the walk.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix without scanning the line.
        if (line.rfind(prefix, 0) == 0)
            return line;
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return "";
}

TEST_F(InfoDialogsTest, ParameterTextOfTheShippedScenario)
{
    ASSERT_TRUE(StartMarrach(m_game));
    const std::string text = CParameterDataDialog::BuildText(m_game.m_parameters).GetText();
    // A result of 0 means that the text begins with this block.
    EXPECT_EQ(text.rfind("Time Parameters:\r\n    Dawn: 5:00\t    Dusk: 21:00\r\n"
                         "    Day turn: 2 hours\t    Night turn: 3 hours\r\n    Has Dawn and Dusk Turns: Yes\r\n\r\n"
                         "Stacking Limits:\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("    Road: 400 men\t    Maximum: 1600 men\r\n\r\n"), std::string::npos);
    EXPECT_EQ(LineStarting(text, "    NATO Bridge Value: "), "    NATO Bridge Value: " +
                                                                 std::to_string(m_game.m_parameters.m_bridgeValue[0]) +
                                                                 "%\t    Warsaw Pact Bridge Value: " +
                                                                 std::to_string(m_game.m_parameters.m_bridgeValue[1]) +
                                                                 "%");
    // Range Effect is the second entry on its line, behind a tab, so no line may start with it.
    EXPECT_EQ(LineStarting(text, "    Range Effect"), "");
    EXPECT_NE(text.find("\t    Range Effect: 1/" + std::to_string(m_game.m_parameters.m_rangeEffect) + "\r\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // Every section heading, in order.
    std::size_t at = 0;
    // Each search starts at the heading found last, so one that comes too early in the text is not
    // found. A missing heading leaves the position alone, and the later ones are still checked.
    for (const char* heading :
         {"Miscellaneous:\r\n", "Air Limitation:\r\n", "Artillery Values:\r\n",
          "Combat Losses (per 1000 combat value):\r\n", "Deception Values\r\n", "Terrain Elevations:\r\n",
          "Movement Cost: Foot\r\n", "Movement Cost: Naval\r\n", "Movement Modifier: Foot\r\n",
          "Movement Modifiers:\r\n", "Terrain Combat Modifiers:\r\n", "Hexside Combat Modifiers:\r\n",
          "Combat Modifiers\r\n"}) {
        const std::size_t found = text.find(heading, at);
        EXPECT_NE(found, std::string::npos) << heading;
        at = found == std::string::npos ? at : found;
    }
    EXPECT_EQ(text.find("Movement Cost: Helicopter"), std::string::npos);
}

TEST_F(InfoDialogsTest, ParameterTextLabelsDayAndNightWithoutDawnAndDuskAndWritesSamAndEwOnlyWhenSet)
{
    CParameterData parameters;
    // This flag changes the labels as well as the Yes or No line: the same two hours are headed
    // Day and Night here, and Dawn and Dusk further down.
    parameters.m_hasDawnAndDusk = false;
    parameters.m_dawnHour = 6;
    parameters.m_duskHour = 20;
    std::string text = CParameterDataDialog::BuildText(parameters).GetText();
    EXPECT_NE(text.find("    Day: 6:00\t    Night: 20:00\r\n"), std::string::npos);
    EXPECT_NE(text.find("    Has Dawn and Dusk Turns: No\r\n"), std::string::npos);
    EXPECT_EQ(text.find("SAM Intercept"), std::string::npos);
    EXPECT_EQ(text.find("Electronic Warfare"), std::string::npos);
    // Interception is followed directly by the rail capacity.
    EXPECT_NE(text.find("    Warsaw Pact Air Interception: 0%\r\n    NATO Rail Capacity: "), std::string::npos);

    parameters.m_hasDawnAndDusk = true;
    // Each pair is set for one side only. That is enough to bring out the line for both sides,
    // with the other side at 0%.
    parameters.m_samIntercept[1] = 15;
    parameters.m_electronicWarfare[0] = 5;
    text = CParameterDataDialog::BuildText(parameters).GetText();
    EXPECT_NE(text.find("    Dawn: 6:00\t    Dusk: 20:00\r\n"), std::string::npos);
    EXPECT_NE(text.find("    NATO SAM Intercept: 0%\t    Warsaw Pact SAM Intercept: 15%\r\n"
                        "    NATO Electronic Warfare: 5%\t    Warsaw Pact Electronic Warfare: 0%\r\n"),
              std::string::npos);
}

TEST_F(InfoDialogsTest, ParameterListsStartEachLineWithItsFirstValueFourOrThreeToALine)
{
    CParameterData parameters;
    // Ten times the index makes each elevation point to its terrain, so a swapped or skipped entry
    // shows up in the text.
    for (int terrain = 0; terrain < TERRAIN_COUNT; ++terrain)
        parameters.m_terrainElevation[terrain] = terrain * 10;
    parameters.m_movementModifier[CONDITION_SNOW][MOVEMENT_FOOT] = 150;
    const std::string text = CParameterDataDialog::BuildText(parameters).GetText();
    // Entries are parted by a tab and four spaces. The fifth, index 4, opens a new line with its
    // own value.
    const std::string elevations = std::string("Terrain Elevations:\r\n    ") + GetTerrainName(0) + ": 0 meters\t    " +
                                   GetTerrainName(1) + ": 10 meters\t    " + GetTerrainName(2) + ": 20 meters\t    " +
                                   GetTerrainName(3) + ": 30 meters\r\n    " + GetTerrainName(4) + ": 40 meters\t";
    EXPECT_NE(text.find(elevations), std::string::npos);
    // Index 19 ends the list and fills its line of four. It must still be followed by just one
    // line end and one empty line.
    EXPECT_NE(text.find(std::string("    ") + GetTerrainName(19) + ": 190 meters\r\n\r\nMovement Cost: Foot\r\n    "),
              std::string::npos);
    // Ground conditions go three to a line, so snow, at index 3, opens the second line with the
    // 150% set above.
    const std::string modifiers = std::string("Movement Modifier: Foot\r\n    ") + GetGroundConditionName(0) + ": " +
                                  std::to_string(parameters.m_movementModifier[0][0]) + "%\t    " +
                                  GetGroundConditionName(1) + ": " +
                                  std::to_string(parameters.m_movementModifier[1][0]) + "%\t    " +
                                  GetGroundConditionName(2) + ": " +
                                  std::to_string(parameters.m_movementModifier[2][0]) + "%\r\n    " +
                                  GetGroundConditionName(3) + ": 150%\t";
    EXPECT_NE(text.find(modifiers), std::string::npos);
    // The hexside costs follow the terrain costs after an empty line.
    EXPECT_NE(text.find(std::string(" MP\r\n\r\n    ") + GetHexsideName(0) + ": "), std::string::npos);
}

TEST_F(InfoDialogsTest, ParameterDialogShowsTheTextReadOnlyWithPlainLineEnds)
{
    ASSERT_TRUE(StartMarrach(m_game));
    CParameterDataDialog dialog(nullptr, &m_game.m_parameters);
    ShowAndShoot(dialog, "parameter-data-dialog.png");
    const QPlainTextEdit& box = *dialog.GetTextBox();
    EXPECT_TRUE(box.isReadOnly());
    const QString shown = box.toPlainText();
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    // The box must hold the built text unchanged apart from its line ends, with each "\r\n" turned
    // into "\n".
    EXPECT_EQ(shown, QString::fromLatin1(CParameterDataDialog::BuildText(m_game.m_parameters).GetText())
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Tab stops are measured in the box's own font, 24 average characters apart.
    EXPECT_EQ(box.tabStopDistance(), 24 * box.fontMetrics().averageCharWidth());
}

} // namespace
