/*
 * Tests air strikes in the order a player meets them: whether air support is available, whether a
 * given air unit may strike a given hex, and what the strike then does. PrepareAirStrike answers a
 * refusal text, empty when allowed, and may move the target of carpet bombers. ResolveAirStrike
 * applies losses, keeps the hex's strike count and answers the report. Refusal tables are built so
 * that several reasons apply at once, which pins down the order of the checks.
 */
#include "rules/FireFixture.h"

#include "CommandReportText.h"
#include "HexGeometry.h"

#include <set>
#include <string>

// The air layer with side 0 to move by day; air units join the list in the
// order they are added.
class AirTest : public SureFireTest {
public:
    static constexpr int NIGHT_HOUR = 22;

    // The day-and-night setting lies outside m_game, so each test hands it back switched off.
    void TearDown() override { SetDayAndNightAir(false); }

    // Answers the unit's number in the air units list.
    int AddAirUnit(int id, unsigned int status = 0)
    {
        m_game.m_airUnits.Append(Unit(id, status));
        return m_game.m_airUnits.GetCount();
    }
    // IsAirSupportAvailable answers only yes or no. The reason for a refusal is picked up from
    // g_lastAirMessage right after the call.
    std::string Support(bool singleUseOnly)
    {
        return m_game.IsAirSupportAvailable(singleUseOnly) ? "ok" : g_lastAirMessage;
    }
    // The target is passed by value, so a drift made by PrepareAirStrike does not reach the
    // caller.
    std::string Strike(int airNumber, int x, int y)
    {
        const CStr answer = m_game.PrepareAirStrike(airNumber, x, y);
        // The answer and the global message must agree, also when the strike is allowed: then both
        // are empty.
        EXPECT_STREQ(answer.GetText(), g_lastAirMessage);
        return answer.IsEmpty() ? "ok" : answer.GetText();
    }
};

TEST_F(AirTest, AirSupportRefusalsComeInOrder)
{
    struct Case {
        const char* name;
        int visibility;
        bool manualDefensiveFire;
        int phase;
        int hour;
        bool dayAndNight;
        int id;
        unsigned int status;
        bool singleUseOnly;
        const char* answer;
    };
    const char* const weather = "Weather prevents air support";
    const char* const phase = "Can only call air strike in Offensive Fire Phase";
    const char* const none = "No air units are currently available";
    // "visibility 1 first" also breaks the phase rule, yet the weather is reported. The
    // day-and-night setting lets night bombers fly by day but does not let ordinary bombers fly at
    // night.
    const Case cases[] = {
        {"available", 10, false, PHASE_MOVEMENT, 12, false, BOMBERS, 0, false, "ok"},
        {"visibility 1 first", 1, true, PHASE_MOVEMENT, 12, false, BOMBERS, 0, false, weather},
        {"visibility 2", 2, false, PHASE_MOVEMENT, 12, false, BOMBERS, 0, false, "ok"},
        {"manual fire outside offensive fire", 10, true, PHASE_MOVEMENT, 12, false, BOMBERS, 0, false, phase},
        {"manual fire in offensive fire", 10, true, PHASE_OFFENSIVE_FIRE, 12, false, BOMBERS, 0, false, "ok"},
        {"fixed", 10, false, PHASE_MOVEMENT, 12, false, BOMBERS, FIXED, false, none},
        {"low on ammunition", 10, false, PHASE_MOVEMENT, 12, false, BOMBERS, LOW_AMMO, false, none},
        {"flown", 10, false, PHASE_MOVEMENT, 12, false, BOMBERS, FLOWN | ACTIVE, false, none},
        {"bombers at night", 10, false, PHASE_MOVEMENT, NIGHT_HOUR, false, BOMBERS, 0, false, none},
        {"night bombers at night", 10, false, PHASE_MOVEMENT, NIGHT_HOUR, false, NIGHT_BOMBERS, 0, false, "ok"},
        {"night bombers by day", 10, false, PHASE_MOVEMENT, 12, false, NIGHT_BOMBERS, 0, false, none},
        {"night bombers by day and night", 10, false, PHASE_MOVEMENT, 12, true, NIGHT_BOMBERS, 0, false, "ok"},
        {"bombers at night and day", 10, false, PHASE_MOVEMENT, NIGHT_HOUR, true, BOMBERS, 0, false, none},
        {"the enemy's air only", 10, false, PHASE_MOVEMENT, 12, false, ENEMY_FIGHTERS, 0, false, none},
        {"single use asked", 10, false, PHASE_MOVEMENT, 12, false, BOMBERS, 0, true, none},
        {"single use given", 10, false, PHASE_MOVEMENT, 12, false, ONE_SHOT_PLANES, 0, true, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.m_airUnits.Clear();
        m_game.m_visibility = c.visibility;
        m_game.SetOptionalRules(c.manualDefensiveFire ? unsigned{RULE_MANUAL_DEFENSIVE_FIRE} : 0u);
        m_game.m_turnRecord.m_phase = c.phase;
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        SetDayAndNightAir(c.dayAndNight);
        AddAirUnit(c.id, c.status);
        EXPECT_EQ(Support(c.singleUseOnly), c.answer);
        // CheckAirSupport takes no single-use argument, so it can be compared only with the plain
        // question.
        if (!c.singleUseOnly) {
            EXPECT_EQ(m_game.CheckAirSupport().GetText(), std::string(c.answer) == "ok" ? "" : std::string(c.answer));
        }
    }
    m_game.m_airUnits.Clear();
    m_game.m_turnRecord.m_date.m_hour = 12;
    EXPECT_EQ(Support(false), none);
    // A shot-down unit is never available.
    AddAirUnit(BOMBERS);
    // The unit stays in the list with strength 0, and its strength alone must rule it out.
    m_game.m_airUnits.GetHead()->value.m_strength = 0;
    EXPECT_EQ(Support(false), none);
}

TEST_F(AirTest, AirStrikeRefusalsComeInOrder)
{
    // Enemy rifles at (8, 8), identified by the recon mark unless the case
    // says unspotted; own rifles at (3, 3), out of sight of (8, 8) at a
    // visibility of 3.
    struct Case {
        const char* name;
        int id;
        int hour;
        bool spotted;
        bool byTheMap;
        int x;
        int y;
        int limit;
        int strikes;
        const char* answer;
    };
    const char* const fly = "Air unit cannot fly under given day/night conditions";
    const char* const unspotted = "Cannot call air strike on unspotted unit";
    const char* const own = "Cannot call air strike on own units";
    const char* const limit = "Air strike limit has been exceeded in given hex";
    // "at night, first" would also be refused for being unspotted, for own units and for the
    // limit, but the flying conditions are tested before them. "own units" likewise comes before a
    // limit already reached. A limit of 0 means no limit.
    const Case cases[] = {
        {"allowed", BOMBERS, 12, true, false, 8, 8, 0, 0, "ok"},
        {"at night, first", BOMBERS, AirTest::NIGHT_HOUR, false, false, 3, 3, 1, 1, fly},
        {"unspotted", BOMBERS, 12, false, false, 8, 8, 0, 0, unspotted},
        {"unspotted, by the map", BOMBERS, 12, false, true, 8, 8, 0, 0, "ok"},
        {"own units", BOMBERS, 12, true, true, 3, 3, 1, 1, own},
        {"limit reached", BOMBERS, 12, true, false, 8, 8, 4, 4, limit},
        {"limit passed", BOMBERS, 12, true, false, 8, 8, 4, 9, limit},
        {"below the limit", BOMBERS, 12, true, false, 8, 8, 4, 3, "ok"},
        {"no limit", BOMBERS, 12, true, false, 8, 8, 0, 99, "ok"},
        {"an empty hex", BOMBERS, 12, true, false, 10, 2, 0, 0, "ok"},
    };
    m_game.m_visibility = 3;
    Place(RIFLES, 3, 3);
    Place(ENEMY_RIFLES, 8, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_game.m_airUnits.Clear();
        m_game.m_turnRecord.m_date.m_hour = c.hour;
        m_game.SetOptionalRules(c.byTheMap ? unsigned{RULE_BY_THE_MAP} : 0u);
        // Most cases share one hex, so a mark set by an earlier case has to go first.
        m_game.ClearHexFlags(c.x, c.y, HEX_RECON_SPOTTED);
        if (c.spotted)
            m_game.SetHexFlags(c.x, c.y, HEX_RECON_SPOTTED);
        m_game.m_parameters.m_airStrikeHexLimit = c.limit;
        // The limit is compared with the strikes so far, not with the sum after this one: 3 of 4
        // is still allowed, though these bombers add 4.
        m_game.m_airStrikes.At(c.x, c.y) = c.strikes;
        const int number = AddAirUnit(c.id);
        EXPECT_EQ(Strike(number, c.x, c.y), c.answer);
    }
    // No air unit of that number: nothing to refuse.
    EXPECT_EQ(Strike(5, 3, 3), "ok");
}

TEST_F(AirTest, ACarpetStrikeOnAnUnspottedHexIgnoresTheLimitAndDriftsAtMostTwoHexes)
{
    Place(ENEMY_RIFLES, 8, 8);
    m_game.m_parameters.m_airStrikeHexLimit = 2;
    // The hex is already at its limit and carries no recon mark, and ordinary bombers would be
    // refused on either count.
    m_game.m_airStrikes.At(8, 8) = 2;
    const int bombers = AddAirUnit(HEAVY_BOMBERS);
    std::set<int> distances;
    for (int seed = 1; seed <= 60; ++seed) {
        SetRandomSeed(seed);
        CRandomChooser::SetSeed(seed);
        // PrepareAirStrike writes the drifted target back into x and y, so each round starts again
        // from (8, 8).
        int x = 8;
        int y = 8;
        EXPECT_STREQ(m_game.PrepareAirStrike(bombers, x, y).GetText(), "");
        distances.insert(HexDistance(8, 8, x, y));
    }
    // The set shows two things: nothing drifted farther than 2, and each distance from 0 to 2 did
    // occur in the 60 rounds.
    EXPECT_EQ(distances, (std::set<int>{0, 1, 2}));
    // In a corner the target stays on the map.
    for (int seed = 1; seed <= 30; ++seed) {
        SetRandomSeed(seed);
        int x = 0;
        int y = 0;
        m_game.PrepareAirStrike(bombers, x, y);
        EXPECT_TRUE(m_game.m_map.IsOnMap(x, y)) << x << ", " << y;
    }
    // The strike itself leaves the count alone.
    m_game.ResolveAirStrike(bombers, 8, 8, 1);
    // Carpet bombers add nothing to the count, unlike the bombers of the next test.
    EXPECT_EQ(m_game.m_airStrikes.At(8, 8), 2);
}

TEST_F(AirTest, AStrikeHitsTheChosenUnitAndCountsTheAirUnitsStrength)
{
    Place(ENEMY_RIFLES, 8, 8);
    Place(ENEMY_TANKS, 8, 8);
    const int bombers = AddAirUnit(BOMBERS);
    SetRandomSeed(3);
    const std::string report = m_game.ResolveAirStrike(bombers, 8, 8, 1).GetText();
    // Position 1 was chosen, so the tanks below must not be mentioned.
    EXPECT_EQ(report.find("2nd Coy"), std::string::npos);
    // The block: the target, its result lines, then the attack's lines.
    const size_t target = report.find("Target unit: ");
    const size_t result = report.find("      Loss of ");
    const size_t modifier = report.find("      Modifier = 0%\n!      Fire = ");
    EXPECT_EQ(target, 0u);
    EXPECT_LT(target, result);
    EXPECT_LT(result, modifier);
    EXPECT_NE(report.find("1st Coy"), std::string::npos);
    // The count rises by the four planes of the air unit, not by one per strike.
    EXPECT_EQ(m_game.m_airStrikes.At(8, 8), 4);
    EXPECT_LT(m_game.GetStackUnit(8, 8, 1)->m_strength, 100);
    EXPECT_EQ(m_game.GetStackUnit(8, 8, 2)->m_strength, 10);

    // A second strike adds again; an empty position hits nothing.
    m_game.ResolveAirStrike(bombers, 8, 8, 1);
    EXPECT_EQ(m_game.m_airStrikes.At(8, 8), 8);
    EXPECT_STREQ(m_game.ResolveAirStrike(bombers, 8, 8, 3).GetText(), "Air strike target hex is empty or unknown");
    EXPECT_STREQ(m_game.ResolveAirStrike(bombers, 9, 9, 1).GetText(), "Air strike target hex is empty or unknown");
    // There is no air unit 7. That gives an empty text, not the message for an empty target.
    EXPECT_STREQ(m_game.ResolveAirStrike(7, 8, 8, 1).GetText(), "");
    // None of the three failed strikes was counted.
    EXPECT_EQ(m_game.m_airStrikes.At(8, 8), 8);
}

TEST_F(AirTest, CarpetBombersAndTheAlternativeStrikeHitEveryUnitTopToBottom)
{
    struct Case {
        const char* name;
        int id;
        unsigned int rules;
        int strikes;
        int survivors;
    };
    // The carpet bombers leave no one of these three.
    const Case cases[] = {
        {"carpet bombers", HEAVY_BOMBERS, 0, 0, 0},
        {"alternative air strike", BOMBERS, RULE_ALT_AIR_STRIKE, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Losses and counts from the case before would spoil the survivors and strikes expected
        // here.
        m_game.GetStackAt(8, 8).Clear();
        m_game.m_airStrikes.At(8, 8) = 0;
        m_game.m_airUnits.Clear();
        m_game.SetOptionalRules(c.rules);
        Place(ENEMY_RIFLES, 8, 8);
        // One engineer left: the strike destroys him and still reaches the
        // unit below.
        Place(ENEMY_ENGINEERS, 8, 8).m_strength = 1;
        Place(ENEMY_PLATOON, 8, 8);
        const int number = AddAirUnit(c.id);
        // Position 1 is passed, but both cases hit the whole stack regardless.
        const std::string report = m_game.ResolveAirStrike(number, 8, 8, 1).GetText();
        const size_t rifles = report.find("1st Coy");
        // Holds the place of the engineers' name, despite the variable's own name.
        const size_t tanks = report.find("Sappers");
        const size_t platoon = report.find("3 Pl");
        EXPECT_LT(rifles, tanks);
        EXPECT_LT(tanks, platoon);
        // npos is the largest size_t, so the comparison above would also hold if the platoon were
        // missing from the report.
        EXPECT_NE(platoon, std::string::npos);
        EXPECT_NE(report.find("*** Target unit eliminated ***"), std::string::npos);
        // The alternative strike removes just the lone engineer, leaving rifles and platoon. His
        // removal in the middle must not end the walk down the stack.
        EXPECT_EQ(m_game.GetStackAt(8, 8).GetCount(), c.survivors);
        EXPECT_EQ(m_game.m_airStrikes.At(8, 8), c.strikes);
    }
}

TEST_F(AirTest, AStrikeOnATownMayLeaveRubbleAndInterdictionNever)
{
    SetTerrain(8, 8, KIND_TOWN);
    // At 0 the fire of any strike is enough for rubble, so the outcome does not hang on a roll.
    m_game.m_parameters.m_rubbleFireValue = 0;
    Place(ENEMY_RIFLES, 8, 8, TRAVEL_MODE);
    const int bombers = AddAirUnit(BOMBERS);
    int losses = 0;
    bool moraleFailed = false;
    int fatigue = 0;
    const CPlacedUnit& rifles = m_game.GetStackAt(8, 8).GetHead()->value;
    // The fifth argument marks interdiction. This call has to come first, since rubble left by an
    // ordinary strike would still be there when the flag is tested.
    m_game.AirAttackText(bombers, rifles, 8, 8, true, losses, moraleFailed, fatigue);
    EXPECT_FALSE(m_game.TestHexFlags(8, 8, HEX_RUBBLE));
    m_game.AirAttackText(bombers, rifles, 8, 8, false, losses, moraleFailed, fatigue);
    EXPECT_TRUE(m_game.TestHexFlags(8, 8, HEX_RUBBLE));
}

TEST_F(AirTest, ASeededStrikeReportShowsTheAttackAfterItsResult)
{
    // 4 bombers x 10 soft attack x 2 for aircraft over defense 2: 40, and
    // sure fire takes 40 men.
    Place(ENEMY_RIFLES, 8, 8);
    const int bombers = AddAirUnit(BOMBERS);
    SetRandomSeed(4321);
    const CStr report = m_game.ResolveAirStrike(bombers, 8, 8, 1);
    const char* const expected = "Target unit: 1st Coy (Independent Unit) at (8, 8)\n"
                                 "      Loss of 40 men to target unit\n"
                                 "      Modifier = 0%\n"
                                 "!      Fire =  40\n";
    // One report carries the wording for both sides, and ResolveChoices picks one. With nothing
    // hidden the two copies are the same.
    EXPECT_STREQ(ResolveChoices(report.GetText(), true).GetText(), expected);
    EXPECT_STREQ(ResolveChoices(report.GetText(), false).GetText(), expected);
    // 100 men less the 40 in the report.
    EXPECT_EQ(m_game.GetStackUnit(8, 8, 1)->m_strength, 60);
    // The striking side hidden by the computer's fog of war: the name shows
    // only in the copy of the side the target belongs to.
    m_game.m_hiddenAi[0] = true;
    const CStr hidden = m_game.ResolveAirStrike(bombers, 8, 8, 1);
    EXPECT_TRUE(std::string(ResolveChoices(hidden.GetText(), true).GetText()).starts_with("Target unit: 1st Coy"));
    // The copy for the striking side keeps the hex but replaces the unit's name with "Unknown".
    EXPECT_TRUE(std::string(ResolveChoices(hidden.GetText(), false).GetText()).starts_with("Target unit: Unknown at (8, 8)\n"));
}
