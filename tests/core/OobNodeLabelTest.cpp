/*
 * Checks the label that GetOobNodeLabel builds for a node of the order-of-battle tree.
 * Organisations are read from text, because their labels sum up the units below them. Units are
 * built in place and changed between checks, so each later check also sees the values set before
 * it.
 */
#include "OobNodeLabel.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "core/UnitRecordText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(OobNodeLabel, OrganisationsShowTheTotalsOfTheirSubtree)
{
    std::istringstream in("1 20\nAmerican B 1 1st Battalion\n  Begin\n"
                          + UnitRecordLine({.id = 2, .strength = 120, .name = "A Coy"})
                          + UnitRecordLine({.id = 3, .type = "ARM", .movement = "TRK", .strength = 14, .name = "B Coy",
                                            .component = "Tank"})
                          + "  End\nAmerican B 4 Empty Battalion\n  Begin\n  End\n"
                            "American B 5 Flotilla\n  Begin\n"
                          + UnitRecordLine({.id = 6, .type = "DES", .movement = "NAV", .strength = 3, .name = "DD 1"})
                          + UnitRecordLine({.id = 7, .type = "DES", .movement = "NAV", .strength = 2, .name = "DD 2"})
                          + "  End\n");
    COrderOfBattle ob;
    ASSERT_TRUE(ob.Read(in));
    // Strengths are summed by kind, 120 men and 14 vehicles, while the last figure counts unit
    // records, here 2.
    EXPECT_EQ(GetOobNodeLabel(*ob.FindById(1)), "1st Battalion (120 Men, 14 Vehicles, 2 Units)");
    // Without units no strength noun appears, only the count.
    EXPECT_EQ(GetOobNodeLabel(*ob.FindById(4)), "Empty Battalion (0 Units)");
    const std::string flotilla = GetOobNodeLabel(*ob.FindById(5)).GetText();
    EXPECT_NE(flotilla.find("Ships)"), std::string::npos) << flotilla;
}

TEST(OobNodeLabel, UnitsShowTheValuesThatAreSet)
{
    CObUnit unit(ENationality(0), ECHELON_COMPANY, nullptr);
    unit.m_name = "A Coy";
    unit.m_component = "Rifle";
    unit.m_type = INF;
    unit.m_movementClass = MOVEMENT_FOOT;
    unit.m_strength = 1;
    unit.m_quality = QUALITY_C;
    unit.m_hardAttack = 4;
    unit.m_hardRange = 3;
    unit.m_softAttack = 6;
    unit.m_softRange = 2;
    // The slashes join attack, range and minimum range. The hard values show just 4/3, as no hard
    // minimum range is set yet.
    unit.m_softMinRange = 1;
    unit.m_defense = 2;
    unit.m_speed = 4;
    const std::string base = "A Coy [Rifle, Infantry, Foot, 1 Man, C Quality, Hard = 4/3, Soft = 6/2/1, Defense = 2";
    // The victory points come from the unit itself, so this check does not depend on how they are
    // worked out.
    EXPECT_EQ(std::string(GetOobNodeLabel(unit).GetText()), base + ", Speed = 4 km/h, VP = " + std::to_string(unit.GetUnitValue()) + "]");

    unit.m_hardMinRange = 1;
    // 1024 is bit 10, the index under which the ability tables hold "Thermal IS".
    unit.m_abilities = ABILITY_INDIRECT_FIRE | 1024;
    unit.m_assault = 3;
    const std::string label = GetOobNodeLabel(unit).GetText();
    EXPECT_NE(label.find("Hard = 4/3/1, "), std::string::npos) << label;
    EXPECT_NE(label.find(", Assault = 3, Speed"), std::string::npos) << label;
    EXPECT_NE(label.find(" (IF, Thermal IS)]"), std::string::npos) << label;

    unit.m_type = HQ;
    // The soft range is shown under another word by type: the same 5 reads as Command for an HQ
    // and as Range for a supply unit.
    unit.m_softRange = 5;
    EXPECT_NE(std::string(GetOobNodeLabel(unit).GetText()).find(", Command = 5, "), std::string::npos);
    unit.m_type = SUP;
    EXPECT_NE(std::string(GetOobNodeLabel(unit).GetText()).find(", Range = 5, "), std::string::npos);
}

} // namespace
