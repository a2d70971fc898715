#include "CObNode.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "core/ObTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A corps with an HQ, a division with an HQ holding a brigade, a battalion
// and a kampfgruppe, an independent brigade without HQ under the corps, and
// a second top-level division without HQ.
class CObNodeTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string text = "1 14\n"
                                 "American K 1 V Corps\nBegin\n"
            + UnitEntry("B.", 2, "HQ", "MOT", "V Corps HQ, HQ")
            + "D 3 3rd Armored Division\nBegin\n"
            + UnitEntry("C.", 4, "HQ", "MOT", "Division HQ, HQ")
            + "G 5 1st Brigade\nBegin\n"
              "B 6 1-32 Armor\nBegin\n"
            + UnitEntry("C.", 7, "ARM", "TRK", "A Coy, M1")
            + "End\nEnd\n"
              "KG 8 Task Group Iron\nBegin\n"
            + UnitEntry("C.", 9, "INF", "HT", "B Coy, M113")
            + "End\nEnd\n"
              "G 10 Separate Brigade\nBegin\n"
            + UnitEntry("B.", 11, "INF", "MOT", "Light Bn, Rifles")
            + "End\nEnd\n"
              "West-German D 12 Panzer Division\nBegin\n"
            + UnitEntry("C.", 13, "ARM", "TRK", "Leopard Coy, Leopard")
            + "End\n";
        ASSERT_TRUE(ReadOob(m_oob, text));
    }

    const CObNode* Node(int id) const
    {
        const CObNode* node = m_oob.FindById(id);
        EXPECT_NE(node, nullptr) << "id " << id;
        return node;
    }

    COrderOfBattle m_oob;
};

std::vector<int> Ids(const CObNodeRefList& list)
{
    std::vector<int> ids;
    for (const CObNode* node : list)
        ids.push_back(node->m_id);
    return ids;
}

} // namespace

TEST_F(CObNodeTree, FindByIdSearchesEveryLevel)
{
    for (int id = 1; id <= 13; ++id)
        EXPECT_EQ(Node(id)->m_id, id);
    EXPECT_EQ(m_oob.FindById(99), nullptr);
    EXPECT_EQ(m_oob.FindById(-1), nullptr);
    EXPECT_EQ(Node(1)->FindById(12), nullptr); // another subtree
}

TEST(CObNodeFindById, FirstNodeInFileOrderWins)
{
    COrderOfBattle oob;
    ASSERT_TRUE(ReadOob(oob, "1 5\nGerman D 1 First\nBegin\n" + UnitEntry("C.", 2, "INF", "FT", "Inner, A")
                                 + "End\nGerman D 2 Second\nBegin\nEnd\n"));
    EXPECT_EQ(oob.FindById(2)->m_name, "Inner");
}

TEST_F(CObNodeTree, FindByNameIsCaseSensitiveAndParentsComeFirst)
{
    struct Case {
        const char* pattern;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"Ar", {3, 6}},                  // "3rd Armored Division", "1-32 Armor"
        {"ar", {10, 13}},                // "Separate", "Leopard"
        {"HQ", {2, 4}},
        {"Co", {1, 2, 7, 9, 13}},       // corps, its HQ, then depth first
        {"Division", {3, 4, 12}},
        {"M1", {}},                      // component names are not searched
        {"", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    CObNodeRefList found;
    found.Append(Node(5)); // the result list is emptied first
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        m_oob.FindByName(c.pattern, found);
        EXPECT_EQ(Ids(found), c.ids);
    }
}

TEST_F(CObNodeTree, FormationsAndTheirHeadquarters)
{
    struct Case {
        int id;
        bool isFormation;
        bool hasHQUnit;
    };
    const Case cases[] = {
        {1, true, true},    // top level
        {3, true, true},    // under a corps
        {5, false, false},  // under a division
        {6, false, false},
        {8, true, false},   // a kampfgruppe anywhere
        {10, true, false},  // under a corps, no HQ
        {12, true, false},
        {2, false, false},  // units are neither
        {7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Node(c.id)->IsFormation(), c.isFormation);
        EXPECT_EQ(Node(c.id)->HasHQUnit(), c.hasHQUnit);
    }
}

TEST_F(CObNodeTree, CommandingFormationIsTheNearestFormationWithHQ)
{
    struct Case {
        int id;
        int formationId; // -1: none
        const char* name;
    };
    const Case cases[] = {
        {7, 3, "3rd Armored Division"}, // through a battalion and a brigade
        {9, 3, "3rd Armored Division"}, // the kampfgruppe has no HQ
        {4, 3, "3rd Armored Division"}, // an HQ is commanded by its own formation
        {11, 1, "V Corps"},             // the separate brigade has no HQ
        {2, 1, "V Corps"},
        {3, 1, "V Corps"},
        {1, -1, "Independent Unit"},    // the search starts at the parent
        {13, -1, "Independent Unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CObOrganization* formation = FindCommandingFormation(Node(c.id));
        EXPECT_EQ(formation ? formation->m_id : -1, c.formationId);
        EXPECT_EQ(GetFormationName(Node(c.id)), c.name);
    }
    EXPECT_EQ(FindCommandingFormation(nullptr), nullptr);
}

TEST_F(CObNodeTree, AncestorAndCommandAncestor)
{
    struct Case {
        int ancestor;
        int node;
        bool isAncestor;
        bool isCommandAncestor;
    };
    const Case cases[] = {
        {3, 7, true, true},    // the walk passes a brigade and battalion without HQ
        {1, 7, true, false},   // the division's HQ stops the walk
        {1, 3, true, false},   // the division is compared, then the walk stops
        {3, 3, true, true},    // a node is its own ancestor
        {7, 7, true, true},
        {1, 11, true, true},   // the separate brigade has no HQ
        {6, 4, false, false},
        {12, 7, false, false}, // another tree
        {7, 6, false, false},  // a child is no ancestor of its parent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ancestor) + " over " + std::to_string(c.node));
        EXPECT_EQ(Node(c.ancestor)->IsAncestorOf(Node(c.node)), c.isAncestor);
        EXPECT_EQ(Node(c.ancestor)->IsCommandAncestorOf(Node(c.node)), c.isCommandAncestor);
    }
    EXPECT_FALSE(Node(1)->IsAncestorOf(nullptr));
}

TEST_F(CObNodeTree, SetNationalityChangesTheWholeSubtreeOnly)
{
    m_oob.FindById(3)->SetNationality(NATIONALITY_BRITISH);
    for (int id : {3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(Node(id)->m_nationality, NATIONALITY_BRITISH) << id;
    for (int id : {1, 2, 10, 11, 12})
        EXPECT_NE(Node(id)->m_nationality, NATIONALITY_BRITISH) << id;
    m_oob.FindById(7)->SetNationality(NATIONALITY_CANADIAN);
    EXPECT_EQ(Node(7)->m_nationality, NATIONALITY_CANADIAN);
    EXPECT_EQ(Node(6)->m_nationality, NATIONALITY_BRITISH);
}

TEST_F(CObNodeTree, MaxIdOfASubtree)
{
    EXPECT_EQ(Node(1)->GetMaxId(), 11);
    EXPECT_EQ(Node(5)->GetMaxId(), 7);
    EXPECT_EQ(Node(9)->GetMaxId(), 9);
    // An organisation's own id counts even when its children's are lower.
    CObOrganization group(NATIONALITY_GERMAN, ECHELON_KAMPFGRUPPE, nullptr);
    group.m_id = 50;
    CObUnit* unit = new CObUnit(NATIONALITY_GERMAN, ECHELON_COMPANY, &group);
    unit->m_id = 4;
    group.m_children.Append(unit);
    EXPECT_EQ(group.GetMaxId(), 50);
}

TEST(CObNodeConstruction, NewNodesStartUnset)
{
    CObOrganization division(NATIONALITY_POLISH, ECHELON_DIVISION, nullptr);
    CObUnit unit(NATIONALITY_POLISH, ECHELON_PLATOON, &division);
    EXPECT_EQ(division.m_id, -1);
    EXPECT_TRUE(division.m_children.IsEmpty());
    EXPECT_EQ(unit.m_parent, &division);
    EXPECT_EQ(unit.m_echelon, ECHELON_PLATOON);
    EXPECT_EQ(unit.m_type, UNIT_TYPE_NONE);
    EXPECT_EQ(unit.m_movementClass, MOVEMENT_NONE);
    EXPECT_EQ(unit.m_quality, QUALITY_D);
    const int ones[] = {unit.m_hardRange, unit.m_softRange, unit.m_aaRange};
    for (int value : ones)
        EXPECT_EQ(value, 1);
    const int zeros[] = {unit.m_strength, unit.m_hardAttack, unit.m_hardMinRange, unit.m_softAttack,
                         unit.m_softMinRange, unit.m_aaAttack, unit.m_aaMinRange, unit.m_defense,
                         unit.m_assault, unit.m_speed};
    for (int value : zeros)
        EXPECT_EQ(value, 0);
    EXPECT_EQ(unit.m_abilities, 0u);
    EXPECT_TRUE(unit.m_component.IsEmpty());
}
