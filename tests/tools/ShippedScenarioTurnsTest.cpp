// The shipped scenario advanced through its turns, as "Next" does.

#include "CGame.h"
#include "GameStartup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

// The base rules for both tests, which run once with these alone and once with phased turns added.
constexpr unsigned int kRules = RULE_EXPLICIT_SUPPLY | RULE_PROGRAMMED_WEATHER;

// Starts a new game from the scenario file with the given rules, after setting up the game
// settings again. Returns null if the file does not open or the scenario does not start.
std::unique_ptr<CGame> Start(unsigned int rules)
{
    InitialiseGameSettings();
    auto game = std::make_unique<CGame>();
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    if (!in || !game->StartScenario(in, computerRun, aiFog, rules))
        return nullptr;
    return game;
}

} // namespace

TEST(ShippedScenarioTurns, AdvancesThroughAllTwentyTurnsAndEndsOnlyAfterTheLast)
{
    for (const unsigned int rules : {kRules, kRules | RULE_PHASED_TURNS}) {
        const std::unique_ptr<CGame> game = Start(rules);
        ASSERT_TRUE(game);
        const int playerTurns = 2 * game->m_turnRecord.m_lastTurn;
        // A player turn takes four advances when phased and one otherwise. The first phase is
        // already under way, hence the one less: 40 * 1 - 1 = 39, or 40 * 4 - 1 = 159.
        const int advances = playerTurns * (rules & RULE_PHASED_TURNS ? 4 : 1) - 1;
        // Starts at 1 for the movement phase the game opens in. The advances must then bring 39
        // more, under either set of rules, to reach 40.
        int movementPhases = 1;
        for (int i = 0; i < advances; ++i) {
            ASSERT_TRUE(game->AdvancePhase()) << "advance " << i + 1 << " at " << game->TurnText();
            movementPhases += game->m_turnRecord.m_phase == PHASE_MOVEMENT;
        }
        EXPECT_EQ(movementPhases, playerTurns);
        EXPECT_EQ(game->m_turnRecord.m_turn, 20);
        EXPECT_NE(game->m_turnRecord.m_side, game->m_firstSide) << "the second side's last player turn";
        // A copy, so the refused advance below can be checked against the state before it.
        const CTurnRecord last = game->m_turnRecord;
        EXPECT_FALSE(game->AdvancePhase());
        EXPECT_EQ(game->m_turnRecord, last) << "the game ended where it stood";
        // 19 game turns passed: from dawn on 18 June through one night (11
        // turns) and 8 day turns more, to the dusk turn of 19 June.
        EXPECT_EQ(last.m_date.m_day, 19);
        EXPECT_EQ(last.m_date.m_hour, game->m_parameters.m_duskHour);
        EXPECT_FALSE(game->IsSuddenDeathReached());
    }
}

namespace {

// Every line ends with a line end, is at most 255 characters and carries
// neither details nor choices; the whole stays under 10240 characters.
void ExpectWellFormedReport(const CStr& report, const CGame& game)
{
    const std::string text = report.GetText();
    EXPECT_LT(text.size(), 10240u) << game.TurnText().GetText();
    EXPECT_TRUE(text.empty() || text.back() == '\n');
    EXPECT_EQ(text.find_first_of("<|>\r"), std::string::npos) << text;
    size_t start = 0;
    // Each round takes the line from start up to the next line end, and its length does not count
    // the line end. As the text must finish with one, no rest is left unchecked.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        EXPECT_LE(end - start, 255u);
        EXPECT_NE(text[start], '!') << text.substr(start, end - start);
        start = end + 1;
    }
}

} // namespace

TEST(ShippedScenarioTurns, EveryPhaseStartReportIsBuiltThroughTheTwentyTurns)
{
    for (const unsigned int rules : {kRules, kRules | RULE_PHASED_TURNS | RULE_HIGHER_FATIGUE_RECOVERY}) {
        InitialiseGameSettings();
        auto game = std::make_unique<CGame>();
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool aiFog[2] = {false, false};
        CStr opening;
        // This form of StartScenario also fills in the report of the opening phase. It is checked
        // here but not counted in reports, which counts advances.
        ASSERT_TRUE(in && game->StartScenario(in, computerRun, aiFog, rules, opening));
        ExpectWellFormedReport(opening, *game);
        int reports = 0;
        int arrivals = 0;
        // Runs until AdvancePhase returns false after the last player turn, so the loop needs no
        // count of its own.
        while (game->AdvancePhase()) {
            CStr report;
            CHexList changed;
            // Declared inside the loop so that every phase starts with empty lists and nothing is
            // carried over from the one before.
            CIntList arrived, releases, supplyEvents, restored, airUnits, withdrawals;
            game->ReportPhaseStart(report, changed, arrived, releases, supplyEvents, restored, airUnits, withdrawals);
            ExpectWellFormedReport(report, *game);
            // Setting SHOW_REPORTS in the environment prints every report for reading. The checks
            // are the same either way.
            if (getenv("SHOW_REPORTS"))
                printf("== %s\n%s", game->TurnText().GetText(), report.GetText());
            std::set<std::pair<int, int>> hexes;
            for (const CHexPair& hex : changed) {
                EXPECT_TRUE(game->m_map.IsOnMap(hex.GetX(), hex.GetY()));
                // insert returns false in second when the pair is already in the set, which is how
                // a repeated hex is noticed.
                EXPECT_TRUE(hexes.insert({hex.GetX(), hex.GetY()}).second) << "a hex listed twice";
            }
            // Positions count from 1, so a 0 or a negative number in any of the six lists is an
            // error. The loop goes over pointers to avoid copying the lists.
            for (const CIntList* list : {&arrived, &releases, &supplyEvents, &restored, &airUnits, &withdrawals})
                for (const int position : *list)
                    EXPECT_GE(position, 1);
            arrivals += arrived.GetCount();
            ++reports;
        }
        EXPECT_EQ(game->m_turnRecord.m_turn, 20);
        const int phases = rules & RULE_PHASED_TURNS ? 4 : 1;
        // One report for each advance: 2 * 20 * 1 - 1 = 39 without phases and 2 * 20 * 4 - 1 = 159
        // with them.
        EXPECT_EQ(reports, 2 * game->m_turnRecord.m_lastTurn * phases - 1);
        EXPECT_GT(arrivals, 0) << "the scheduled groups arrive";
    }
}
