/*
 * Triggers the information commands of a shown frame by their numbers and checks the weather
 * report, the strength, objective and source dialogs, the removed units and the parameter text. A
 * modal dialog holds up the trigger until it is closed, so each test installs its handler first,
 * and the handler both checks and closes the dialog. What a handler finds is carried out in
 * captured variables and checked after the trigger returns.
 */
#include "CCounterListBox.h"
#include "CCounterListDialog.h"
#include "CGame.h"
#include "CInfoFrame.h"
#include "CMapView.h"
#include "CObjectiveDialog.h"
#include "CParameterDataDialog.h"
#include "CSourceDialog.h"
#include "CStrengthDialog.h"
#include "DialogTestSupport.h"
#include "ModalAnswers.h"
#include "RemoteControlFrame.h"

#include <QAction>
#include <QPlainTextEdit>

#include <memory>

namespace {

using InfoFrameTest = CShownFrameTest;

TEST_F(InfoFrameTest, WeatherReportWithoutProgrammedWeatherHasNoForecast)
{
    CGame& game = m_frame->GetGame();
    // Clears just this rule's bit and leaves the other optional rules as the game has them.
    game.SetOptionalRules(game.m_optionalRules & ~RULE_PROGRAMMED_WEATHER);
    m_frame->GetCommand(707)->trigger();
    ASSERT_EQ(m_answers.m_messages.size(), 1u);
    EXPECT_EQ(m_answers.m_messages[0].caption, "Weather Report");
    EXPECT_EQ(m_answers.m_messages[0].text, std::string("Current Weather: ") +
                                                GetGroundConditionName(game.m_groundCondition) + "\nVisibility: " +
                                                std::to_string(game.GetVisibilityRange()) +
                                                " mi\nTomorrow's Forecast: None\n");
}

TEST_F(InfoFrameTest, WeatherForecastOfTheProgrammedWeatherLeavesOutConditionsWithoutAChance)
{
    CGame& game = m_frame->GetGame();
    game.SetOptionalRules(game.m_optionalRules | RULE_PROGRAMMED_WEATHER);
    // The forecast depends on the date, so the expected numbers hold only for a game on the 18th.
    ASSERT_EQ(game.m_turnRecord.m_date.m_day, 18);
    const std::string text = CInfoFrame::BuildWeatherText(game).GetText();
    // Cuts off the current weather, so that only the forecast is compared.
    const std::string forecast = text.substr(text.find("Tomorrow's Forecast: "));
    // The three chances add up to 100, so a condition missing from the list has no chance left.
    EXPECT_EQ(forecast, "Tomorrow's Forecast: \n"
                        "    45% chance of Normal Conditions\n"
                        "    40% chance of Soft Conditions\n"
                        "    15% chance of Mud Conditions\n"
                        "    Visibility from 2 to 6  mi\n");
    // A date before the file's first line.
    game.m_turnRecord.m_date.m_year = 1984;
    // The offset comes from the first text. It still fits because only the year was changed, and
    // the lines before the forecast kept their length.
    EXPECT_EQ(std::string(CInfoFrame::BuildWeatherText(game).GetText()).substr(text.find("Tomorrow")),
              "Tomorrow's Forecast: None\n");
}

TEST_F(InfoFrameTest, TheVisibilityIsTheRangeOfTheTimeOfDay)
{
    CGame& game = m_frame->GetGame();
    // The same stored visibility of 6 is shown in full at hour 12 but as 1 mile at hour 1, so the
    // report must use the range for the hour and not the stored value.
    game.m_visibility = 6;
    struct Case {
        int hour;
        const char* line;
    } cases[] = {{12, "Visibility: 6 mi\n"}, {1, "Visibility: 1 mi\n"}};
    for (const Case& c : cases) {
        game.m_turnRecord.m_date.m_hour = c.hour;
        EXPECT_NE(std::string(CInfoFrame::BuildWeatherText(game).GetText()).find(c.line), std::string::npos) << c.hour;
    }
}

TEST_F(InfoFrameTest, InfoCommandsWorkWithoutLocalControlAndTheListsScrollTheMap)
{
    // Takes local control away for the whole test; the three commands must work all the same.
    m_frame->m_local = false;
    bool strength = false;
    // Must be set up before the trigger, which does not return until the handler has closed the
    // dialog.
    OnNextModal([&](QDialog& shown) {
        strength = qobject_cast<CStrengthDialog*>(&shown) != nullptr;
        shown.accept();
    });
    m_frame->GetCommand(701)->trigger();
    EXPECT_TRUE(strength);

    OnNextModal([&](QDialog& shown) {
        auto* objectives = qobject_cast<CObjectiveDialog*>(&shown);
        ASSERT_NE(objectives, nullptr);
        ShowAndShoot(shown, "info-objectives.png");
        // Rows count from 0, so this is the tenth objective. The map moves on the selection
        // itself, while the dialog is still open.
        objectives->GetList().setCurrentRow(9); // (38, 20)
        EXPECT_EQ(m_frame->GetMapView().GetHotSpotX(), 38);
        EXPECT_EQ(m_frame->GetMapView().GetHotSpotY(), 20);
        shown.accept();
    });
    m_frame->GetCommand(702)->trigger();

    OnNextModal([&](QDialog& shown) {
        auto* sources = qobject_cast<CSourceDialog*>(&shown);
        ASSERT_NE(sources, nullptr);
        sources->GetList().setCurrentRow(4); // (59, 10)
        EXPECT_EQ(m_frame->GetMapView().GetHotSpotX(), 59);
        EXPECT_EQ(m_frame->GetMapView().GetHotSpotY(), 10);
        // Closed by rejecting this time; the scrolling was checked before and does not wait for an
        // acceptance.
        shown.reject();
    });
    m_frame->GetCommand(703)->trigger();
    EXPECT_EQ(m_frame->GetObjectiveDialog().parentWidget(), m_frame.get());
}

TEST_F(InfoFrameTest, RemovedUnitsListsTheUnitsThatLeftTheMapWithSymbols)
{
    CModalAnswers modal;
    // Starts at -1 so that a handler that never ran is not mistaken for an empty list, which gives
    // 0.
    int rows = -1;
    auto count = [&rows](QDialog& shown) {
        auto* list = dynamic_cast<CCounterListDialog*>(&shown);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->GetList().IsIconMode());
        rows = list->GetList().count();
        shown.accept();
    };
    modal.Then(count);
    m_frame->GetCommand(704)->trigger();
    EXPECT_EQ(rows, 0);

    CGame& game = m_frame->GetGame();
    // Puts two units on the list of those that left the map, without playing a turn; the command
    // must then show two rows where it showed none.
    for (int id : {112, 113})
        game.m_exitedUnits.Append(CPlacedUnit::FromUnit(game.m_ob.FindById(id)->AsUnit()));
    // Takes the picture first, because count closes the dialog.
    modal.Then([&](QDialog& shown) {
        ShowAndShoot(shown, "info-removed-units.png");
        count(shown);
    });
    m_frame->GetCommand(704)->trigger();
    EXPECT_EQ(rows, 2);
}

TEST_F(InfoFrameTest, ParameterDataOpensOnTheGamesParameters)
{
    CModalAnswers modal;
    std::string text;
    modal.Then([&text](QDialog& shown) {
        auto* dialog = qobject_cast<CParameterDataDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        text = dialog->GetTextBox()->toPlainText().toStdString();
        shown.accept();
    });
    m_frame->GetCommand(1603)->trigger();
    QString expected = QString::fromLatin1(CParameterDataDialog::BuildText(m_frame->GetGame().m_parameters).GetText());
    // The built text ends its lines with a carriage return and line feed, but the text box gives
    // back plain line feeds. Without this step the comparison would fail on equal content.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text, expected.toStdString());
}

} // namespace
