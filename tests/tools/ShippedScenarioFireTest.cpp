// Fire on the shipped scenario: the American guns at the Soviet line.

#include "CGame.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CommandReportText.h"
#include "GameStartup.h"
#include "HexGeometry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr unsigned int kRules = RULE_EXPLICIT_SUPPLY | RULE_PROGRAMMED_WEATHER;
constexpr int US_ARTILLERY = 121; // 2-3 Field Artillery, M109A2

} // namespace

TEST(ShippedScenarioFire, AmericanArtilleryFiresAtASovietHexAndReports)
{
    InitialiseGameSettings();
    auto game = std::make_unique<CGame>();
    std::ifstream in("Marrach.scn");
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    ASSERT_TRUE(in && game->StartScenario(in, computerRun, aiFog, kRules));
    game->m_turnRecord.m_side = 0; // NATO's turn
    // A fixed seed gives the same dice on every run. A change in how many numbers are drawn before
    // or during the shot can still alter the result.
    SetRandomSeed(1985);

    const CObNode* node = game->m_ob.FindById(US_ARTILLERY);
    ASSERT_TRUE(node && node->AsUnit());
    int x1 = 0;
    int y1 = 0;
    // Positions in a stack count from 1, so anything not above 0 means the unit was not found in a
    // hex.
    int position = game->FindUnitHex(node->AsUnit(), x1, y1);
    ASSERT_GT(position, 0);
    const CPlacedUnit& guns = *game->GetStackUnit(x1, y1, position);
    ASSERT_TRUE(game->CanUnitFire(guns, true)) << g_fireCheckMessage.GetText();

    // The nearest Soviet hex the guns reach, spotted for them.
    int x2 = -1;
    // An x2 below 0 stands for no target yet. The first fitting hex is then taken without
    // measuring to -1,-1, and later ones must be strictly nearer, so among equals the first in
    // column order stays. Hexes closer than 2 are left out.
    int y2 = -1;
    for (int x = 0; x < game->m_map.GetWidth(); ++x)
        for (int y = 0; y < game->m_map.GetHeight(); ++y) {
            const int d = HexDistance(x1, y1, x, y);
            const CPlacedUnit* top = game->GetStackUnit(x, y, 1);
            const bool soviet = top && top->m_unit && top->m_unit->m_nationality == NATIONALITY_RUSSIAN;
            if (soviet && d >= 2 && d <= guns.m_unit->m_hardRange
                && (x2 < 0 || d < HexDistance(x1, y1, x2, y2))) {
                x2 = x;
                y2 = y;
            }
        }
    ASSERT_GE(x2, 0) << "no Soviet hex within reach";
    game->SetHexFlags(x2, y2, HEX_RECON_SPOTTED);

    // Counted before the shot, because the check at the end compares it with what is left in the
    // hex.
    const int targets = game->CountUnitsInHex(x2, y2);
    EXPECT_STREQ(game->ValidateFireSelection(&position, 1, x1, y1, x2, y2, FIRE_NORMAL).GetText(), "");
    game->SetLastFireFromSelection(&position, 1, x1, y1, x2, y2, 1);
    EXPECT_EQ(game->GetLastFire().x2, x2);
    EXPECT_EQ(game->GetLastFire().x1, x1);
    const std::string report = game->FireAtHex(x1, y1, x2, y2, &position, 1, 1, FIRE_NORMAL).GetText();
    // One report serves both players, and each call picks the wording for one of them. The checks
    // below want no "<" left in either, as that would be a choice still unresolved.
    const std::string acting = ResolveChoices(report.c_str(), true).GetText();
    const std::string opponent = ResolveChoices(report.c_str(), false).GetText();
    EXPECT_EQ(acting.rfind("Target unit: ", 0), 0u) << acting;
    EXPECT_NE(acting.find(" at (" + std::to_string(x2) + ", " + std::to_string(y2) + ")\n"), std::string::npos);
    EXPECT_NE(acting.find("!      Range = " + std::to_string(HexDistance(x1, y1, x2, y2)) + " Modifier = "),
              std::string::npos)
        << acting;
    EXPECT_NE(acting.find("!      Fire =  "), std::string::npos) << acting;
    EXPECT_EQ(acting.find('<'), std::string::npos);
    EXPECT_EQ(opponent.find('<'), std::string::npos);
    EXPECT_EQ(acting.back(), '\n');

    // Looked up again after the shot instead of using guns, so the check reads the stack as the
    // fire left it.
    const CPlacedUnit* firer = game->GetStackUnit(x1, y1, position);
    ASSERT_TRUE(firer);
    EXPECT_TRUE(firer->HasStatus(FIRED));
    EXPECT_GT(game->m_fireCounts.At(x1, y1), 0);
    // A unit of the hex took the fire or was shaken by it, or one left it.
    bool hit = game->CountUnitsInHex(x2, y2) < targets || acting.find("Fire had no effect") != std::string::npos;
    for (const CPlacedUnit& unit : game->GetStackAt(x2, y2))
        hit = hit || unit.HasStatus(TOOK_FIRE | DISRUPTED | BROKEN);
    EXPECT_TRUE(hit) << acting;
}
