/*
 * Checks what a unit works out from its own fields: target class, yes/no predicates, whether it
 * can combine, its value and its strength tally. The classification tests are tables of UnitKind,
 * which holds the inputs those answers depend on; MakeUnit turns a row into a unit and Describe
 * names it when a check fails. ExpectPredicate runs one predicate over such a table. The later
 * tests set numeric fields directly, and the tally test builds a small tree of organisations.
 */
#include "CObUnit.h"

#include "CObOrganization.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct UnitKind {
    EUnitType type;
    EMovementClass movement;
    // Zero by default, so a table row names abilities only where they change the answer.
    unsigned abilities = 0;
};

// Builds a company without a parent. All fields not set here keep their constructor defaults,
// which the unit value test uses as its baseline.
std::unique_ptr<CObUnit> MakeUnit(const UnitKind& kind)
{
    auto unit = std::make_unique<CObUnit>(NATIONALITY_AMERICAN, ECHELON_COMPANY, nullptr);
    unit->m_type = kind.type;
    unit->m_movementClass = kind.movement;
    unit->m_abilities = kind.abilities;
    return unit;
}

std::string Describe(const UnitKind& kind)
{
    // Starting from a std::string makes each following + join text.
    return std::string(GetUnitTypeToken(kind.type)) + " " + GetMovementClassToken(kind.movement) + " "
        + std::to_string(kind.abilities);
}

struct PredicateCase {
    UnitKind unit;
    bool expected;
};

// Takes the predicate as a pointer to a const member function, so one loop serves them all. The
// name is passed separately because it cannot be recovered from the pointer for the failure
// message.
void ExpectPredicate(const char* name, bool (CObUnit::*predicate)() const,
                     std::initializer_list<PredicateCase> cases)
{
    for (const PredicateCase& c : cases) {
        const auto unit = MakeUnit(c.unit);
        // The brackets around the left part are needed: a call binds tighter than .*, so without
        // them the pointer itself would be called.
        EXPECT_EQ((*unit.*predicate)(), c.expected) << name << " of " << Describe(c.unit);
    }
}

} // namespace

// Naval movement outranks the type: infantry or supply on ships is a ship target, and only the
// warship types count as turrets. On land the same movement can give different classes by type.
// Motorized artillery is a gun target but motorized AA a vehicle, and a tracked engineer is a
// vehicle only with the bridge ability.
TEST(CObUnitTargetClass, ByTypeAndMovement)
{
    struct Case {
        UnitKind unit;
        int targetClass;
    };
    const Case cases[] = {
        {{INF, MOVEMENT_NAVAL}, TARGET_SHIPS},      // anything on ships but warships
        {{SUP, MOVEMENT_NAVAL}, TARGET_SHIPS},
        {{DES, MOVEMENT_NAVAL}, TARGET_TURRETS},
        {{BAT, MOVEMENT_NAVAL}, TARGET_TURRETS},
        {{HQ, MOVEMENT_TRACKED}, TARGET_MEN},
        {{MG, MOVEMENT_FOOT}, TARGET_MEN},
        {{PAR, MOVEMENT_FOOT}, TARGET_MEN},
        {{COM, MOVEMENT_FOOT}, TARGET_MEN},
        {{ARM, MOVEMENT_FOOT}, TARGET_VEHICLES},
        {{SUP, MOVEMENT_MOTORIZED}, TARGET_VEHICLES},
        {{ART, MOVEMENT_MOTORIZED}, TARGET_GUNS},   // towed
        {{ART, MOVEMENT_TRACKED}, TARGET_VEHICLES}, // self-propelled
        {{GM, MOVEMENT_HELICOPTER}, TARGET_VEHICLES}, // a helicopter counts as hard
        {{MOR, MOVEMENT_SOFT_HALFTRACK}, TARGET_GUNS},
        {{HAA, MOVEMENT_ARMORED_CAR}, TARGET_VEHICLES},
        {{ENG, MOVEMENT_TRACKED, ABILITY_BRIDGE_ENGINEER}, TARGET_VEHICLES},
        {{ENG, MOVEMENT_TRACKED}, TARGET_MEN},
        {{ENG, MOVEMENT_FOOT, ABILITY_BRIDGE_ENGINEER}, TARGET_MEN},
        {{REC, MOVEMENT_SOFT_HALFTRACK}, TARGET_MEN},
        {{REC, MOVEMENT_ARMORED_CAR}, TARGET_VEHICLES},
        {{HVY, MOVEMENT_HARD_HALFTRACK}, TARGET_VEHICLES},
        {{HVY, MOVEMENT_FOOT}, TARGET_MEN},
        {{AA, MOVEMENT_MOTORCYCLE}, TARGET_GUNS},   // a motorcycle is not motorized
        {{AA, MOVEMENT_MOTORIZED}, TARGET_VEHICLES},
        {{AA, MOVEMENT_FOOT}, TARGET_GUNS},
        {{FI, MOVEMENT_AIRCRAFT}, TARGET_PLANES},
        {{RA, MOVEMENT_AIRCRAFT}, TARGET_PLANES},
        {{UNIT_TYPE_NONE, MOVEMENT_FOOT}, -1},
        {{static_cast<EUnitType>(24), MOVEMENT_FOOT}, -1},
    };
    // UNIT_TYPE_NONE and type value 24 belong to no target class and give -1, so a caller must
    // check before using the result as an index.
    for (const Case& c : cases)
        EXPECT_EQ(GetTargetClass(*MakeUnit(c.unit)), c.targetClass) << Describe(c.unit);
}

TEST(CObUnitPredicates, MovementClasses)
{
    // Horses are not foot-mobile here, although IsFootUnit accepts mounted infantry.
    ExpectPredicate("IsFootMobile", &CObUnit::IsFootMobile,
                    {{{INF, MOVEMENT_FOOT}, true},
                     {{INF, MOVEMENT_SKI}, true},
                     {{INF, MOVEMENT_BICYCLE}, true},
                     {{INF, MOVEMENT_HORSE}, false},
                     {{INF, MOVEMENT_MOTORIZED}, false}});
    ExpectPredicate("IsUnarmored", &CObUnit::IsUnarmored,
                    {{{ARM, MOVEMENT_SOFT_HALFTRACK}, true},
                     {{ARM, MOVEMENT_ARMORED_CAR}, false},
                     {{ARM, MOVEMENT_HARD_HALFTRACK}, false},
                     {{ARM, MOVEMENT_TRACKED}, false},
                     {{DES, MOVEMENT_NAVAL}, true},
                     {{ARM, MOVEMENT_HELICOPTER}, true}});
    // Not simply the opposite of IsUnarmored: a ship is both unarmored and a hard target. A
    // helicopter is no hard target here, even though GetTargetClass puts it among the vehicles.
    ExpectPredicate("IsHardTarget", &CObUnit::IsHardTarget,
                    {{{ARM, MOVEMENT_SOFT_HALFTRACK}, false},
                     {{ARM, MOVEMENT_ARMORED_CAR}, true},
                     {{ARM, MOVEMENT_HARD_HALFTRACK}, true},
                     {{ARM, MOVEMENT_TRACKED}, true},
                     {{DES, MOVEMENT_NAVAL}, true},
                     {{ARM, MOVEMENT_HELICOPTER}, false},
                     {{INF, MOVEMENT_RAIL}, false}});
    // Helicopters count as motorized, but motorcycles and rail do not. That is why AA on
    // motorcycles was classed with the guns above.
    ExpectPredicate("IsMotorized", &CObUnit::IsMotorized,
                    {{{INF, MOVEMENT_MOTORIZED}, true},
                     {{INF, MOVEMENT_SOFT_HALFTRACK}, true},
                     {{INF, MOVEMENT_ARMORED_CAR}, true},
                     {{INF, MOVEMENT_HARD_HALFTRACK}, true},
                     {{INF, MOVEMENT_TRACKED}, true},
                     {{INF, MOVEMENT_HELICOPTER}, true},
                     {{INF, MOVEMENT_MOTORCYCLE}, false},
                     {{INF, MOVEMENT_RAIL}, false},
                     {{INF, MOVEMENT_FOOT}, false}});
    // Wider than IsMotorized in one way, since motorcycles and aircraft need fuel, and narrower in
    // another: headquarters and supply units are exempt even when motorized or tracked. Rail and
    // naval units need none either.
    ExpectPredicate("NeedsFuel", &CObUnit::NeedsFuel,
                    {{{INF, MOVEMENT_MOTORIZED}, true},
                     {{INF, MOVEMENT_MOTORCYCLE}, true},
                     {{FI, MOVEMENT_AIRCRAFT}, true},
                     {{HQ, MOVEMENT_MOTORIZED}, false},
                     {{SUP, MOVEMENT_TRACKED}, false},
                     {{INF, MOVEMENT_FOOT}, false},
                     {{INF, MOVEMENT_SKI}, false},
                     {{INF, MOVEMENT_BICYCLE}, false},
                     {{INF, MOVEMENT_HORSE}, false},
                     {{ART, MOVEMENT_RAIL}, false},
                     {{DES, MOVEMENT_NAVAL}, false}});
}

TEST(CObUnitPredicates, UnitKinds)
{
    // Infantry, paratroops and commandos qualify by type, even on tracks. Engineers drop out as
    // tracked bridge layers, and reconnaissance drops out in armored cars.
    ExpectPredicate("IsInfantryLike", &CObUnit::IsInfantryLike,
                    {{{INF, MOVEMENT_TRACKED}, true},
                     {{PAR, MOVEMENT_FOOT}, true},
                     {{COM, MOVEMENT_FOOT}, true},
                     {{ENG, MOVEMENT_FOOT}, true},
                     {{ENG, MOVEMENT_TRACKED, ABILITY_BRIDGE_ENGINEER}, false},
                     {{REC, MOVEMENT_MOTORIZED}, true},
                     {{REC, MOVEMENT_ARMORED_CAR}, false},
                     {{MG, MOVEMENT_FOOT}, false}});
    // Skis, bicycles and horses count only together with an infantry type, so horse-drawn
    // artillery is refused.
    ExpectPredicate("IsFootUnit", &CObUnit::IsFootUnit,
                    {{{ARM, MOVEMENT_FOOT}, true}, // foot movement alone is enough
                     {{INF, MOVEMENT_SKI}, true},
                     {{INF, MOVEMENT_BICYCLE}, true},
                     {{INF, MOVEMENT_HORSE}, true},
                     {{ART, MOVEMENT_HORSE}, false},
                     {{INF, MOVEMENT_MOTORIZED}, false}});
    // True for infantry that is not on foot already; a headquarters or a tank unit on the same
    // transport is refused.
    ExpectPredicate("CanGoOnFoot", &CObUnit::CanGoOnFoot,
                    {{{INF, MOVEMENT_MOTORIZED}, true},
                     {{INF, MOVEMENT_FOOT}, false},
                     {{HQ, MOVEMENT_MOTORIZED}, false},
                     {{ARM, MOVEMENT_MOTORIZED}, false}});
    // Needs engineer type, tracked movement and the bridge ability together. Each failing row
    // lacks just one of the three.
    ExpectPredicate("IsBridgeLayer", &CObUnit::IsBridgeLayer,
                    {{{ENG, MOVEMENT_TRACKED, ABILITY_BRIDGE_ENGINEER}, true},
                     {{ENG, MOVEMENT_MOTORIZED, ABILITY_BRIDGE_ENGINEER}, false},
                     {{ENG, MOVEMENT_TRACKED}, false},
                     {{ARM, MOVEMENT_TRACKED, ABILITY_BRIDGE_ENGINEER}, false}});
    // Aircraft movement alone is not enough: the GM row has it and is still refused.
    ExpectPredicate("IsAircraft", &CObUnit::IsAircraft,
                    {{{FI, MOVEMENT_AIRCRAFT}, true},
                     {{BO, MOVEMENT_AIRCRAFT}, true},
                     {{HBO, MOVEMENT_AIRCRAFT}, true},
                     {{RA, MOVEMENT_AIRCRAFT}, true},
                     {{GM, MOVEMENT_AIRCRAFT}, false},
                     {{ARM, MOVEMENT_HELICOPTER}, false}});
    ExpectPredicate("IsHeavyBomberOrRecon", &CObUnit::IsHeavyBomberOrRecon,
                    {{{HBO, MOVEMENT_AIRCRAFT}, true},
                     {{RA, MOVEMENT_AIRCRAFT}, true},
                     {{BO, MOVEMENT_AIRCRAFT}, false}});
    ExpectPredicate("IsHQ", &CObUnit::IsHQ, {{{HQ, MOVEMENT_FOOT}, true}, {{INF, MOVEMENT_FOOT}, false}});
}

TEST(CObUnitPredicates, GunsAndFrontLine)
{
    // Needs both a gun type and unarmored transport. HAA on trucks is towed but on tracks is not,
    // and a soft halftrack still counts as towing. Rockets and mortars are left out, although
    // GetTargetClass puts a mortar among the guns.
    ExpectPredicate("IsTowedGun", &CObUnit::IsTowedGun,
                    {{{ART, MOVEMENT_FOOT}, true},
                     {{HART, MOVEMENT_MOTORIZED}, true},
                     {{AT, MOVEMENT_SOFT_HALFTRACK}, true},
                     {{HAA, MOVEMENT_MOTORIZED}, true},
                     {{HAA, MOVEMENT_TRACKED}, false},
                     {{HART, MOVEMENT_ARMORED_CAR}, false},
                     {{ROC, MOVEMENT_FOOT}, false},
                     {{MOR, MOVEMENT_FOOT}, false}});
    // HAA prefers hard targets but plain AA does not, so the two types cannot be treated alike.
    ExpectPredicate("PrefersHardTargets", &CObUnit::PrefersHardTargets,
                    {{{ARM, MOVEMENT_TRACKED}, true},
                     {{AT, MOVEMENT_FOOT}, true},
                     {{HAA, MOVEMENT_FOOT}, true},
                     {{GM, MOVEMENT_MOTORIZED}, true},
                     {{ART, MOVEMENT_TRACKED}, false},
                     {{AA, MOVEMENT_TRACKED}, false}});
    // Artillery belongs to the front line when tracked, and loses that place with the indirect
    // fire ability. HVY needs armor around it: the armored car passes and the foot unit does not.
    ExpectPredicate("IsFrontLineType", &CObUnit::IsFrontLineType,
                    {{{INF, MOVEMENT_FOOT}, true},
                     {{ARM, MOVEMENT_TRACKED}, true},
                     {{PAR, MOVEMENT_FOOT}, true},
                     {{COM, MOVEMENT_FOOT}, true},
                     {{ART, MOVEMENT_TRACKED}, true},
                     {{HVY, MOVEMENT_ARMORED_CAR}, true},
                     {{ART, MOVEMENT_TRACKED, ABILITY_INDIRECT_FIRE}, false},
                     {{HVY, MOVEMENT_FOOT}, false},
                     {{MG, MOVEMENT_FOOT}, false},
                     {{REC, MOVEMENT_TRACKED}, false}});
}

TEST(CObUnitPredicates, RangesAndAttackFactors)
{
    const auto owner = MakeUnit({ART, MOVEMENT_FOOT});
    // A reference into the unit that owner holds, so owner must stay alive to the end of the test.
    CObUnit& unit = *owner;
    unit.m_hardRange = 3;
    unit.m_softRange = 5;
    // The larger of hard and soft range wins, whichever it is: first soft 5 over hard 3, then hard
    // 7 over soft 5.
    EXPECT_EQ(unit.GetMaxRange(), 5);
    unit.m_hardRange = 7;
    EXPECT_EQ(unit.GetMaxRange(), 7);

    struct Case {
        int hard, soft, aa;
        bool expected;
    };
    // One factor other than zero is enough. Because -1 counts as well, the check is for non-zero
    // and not for above zero.
    const Case cases[] = {{0, 0, 0, false}, {2, 0, 0, true}, {0, 3, 0, true}, {0, 0, 1, true}, {0, -1, 0, true}};
    for (const Case& c : cases) {
        unit.m_hardAttack = c.hard;
        unit.m_softAttack = c.soft;
        unit.m_aaAttack = c.aa;
        EXPECT_EQ(unit.HasAttackFactors(), c.expected) << c.hard << " " << c.soft << " " << c.aa;
    }
}

TEST(CObUnitPredicates, CombiningNeedsSmallUnitsOfOneKind)
{
    CObOrganization battalion(NATIONALITY_AMERICAN, ECHELON_BATTALION, nullptr);
    // Same nationality and echelon as battalion, so the "other parent" case differs only in which
    // object the parent is.
    CObOrganization other(NATIONALITY_AMERICAN, ECHELON_BATTALION, nullptr);
    // Shared pointers, because company appears in several cases. The units know their parent but
    // are not appended to its children, so the battalions do not own them.
    auto make = [](EEchelon echelon, CObOrganization* parent, const char* component, int quality) {
        auto unit = std::make_shared<CObUnit>(NATIONALITY_AMERICAN, echelon, parent);
        unit->m_type = INF;
        unit->m_movementClass = MOVEMENT_FOOT;
        unit->m_component = component;
        unit->m_quality = quality;
        return unit;
    };
    const auto company = make(ECHELON_COMPANY, &battalion, "Rifle Coy", QUALITY_C);
    struct Case {
        const char* what;
        std::shared_ptr<CObUnit> unit;
        std::shared_ptr<CObUnit> partner;
        bool expected;
    };
    // Each failing case changes one property of a pair that would otherwise combine. A platoon may
    // join a company, so the echelons need not match, but a battalion is too large.
    const Case cases[] = {
        {"same company kind", company, make(ECHELON_COMPANY, &battalion, "Rifle Coy", QUALITY_C), true},
        {"a platoon", make(ECHELON_PLATOON, &battalion, "Rifle Coy", QUALITY_C), company, true},
        {"a battalion", make(ECHELON_BATTALION, &battalion, "Rifle Coy", QUALITY_C), company, false},
        {"other parent", company, make(ECHELON_COMPANY, &other, "Rifle Coy", QUALITY_C), false},
        {"other component", company, make(ECHELON_COMPANY, &battalion, "Weapons Coy", QUALITY_C), false},
        {"other quality", company, make(ECHELON_COMPANY, &battalion, "Rifle Coy", QUALITY_B), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.unit->CanCombineWith(*c.partner), c.expected) << c.what;
}

// The value is a sum of factors divided by 6, plus quality, plus bonuses, and never less than 1.
// With defaults the factors come to 1 (the AA range), 1 / 6 gives 0, and quality D adds 3.
TEST(CObUnitValue, SumOfFactorsPlusBonuses)
{
    struct Case {
        const char* what;
        std::function<void(CObUnit&)> setUp;
        int value;
    };
    const Case cases[] = {
        {"defaults", [](CObUnit&) {}, 3},
        {"all factors",
         [](CObUnit& u) {
             // Speed counts a fifth and the soft and hard ranges half each; the other factors
             // count in full. That makes 8 + 2 + 1 + 5 + 6 + 1 + 2 + 8 + 3 = 36.
             u.m_speed = 40;     // 8
             u.m_softRange = 4;  // 2
             u.m_hardRange = 2;  // 1
             u.m_assault = 5;
             u.m_defense = 6;
             u.m_aaRange = 1;
             u.m_aaAttack = 2;
             u.m_softAttack = 8;
             u.m_hardAttack = 3; // 36 / 6 = 6
             // Quality is added after the division: 6 from the factors and 4 for quality C make
             // 10.
             u.m_quality = QUALITY_C;
         },
         10},
        {"each part divided alone",
         [](CObUnit& u) {
             // Speed 4 / 5 and both ranges 1 / 2 are cut to 0 one by one. Added up before rounding
             // they would reach 1.8, bring the sum from 5 to 6 and raise the value to 4.
             u.m_speed = 4;
             u.m_aaRange = 5; // 0 + 0 + 0 + 5 = 5, / 6 = 0
         },
         3},
        {"indirect fire", [](CObUnit& u) { u.m_abilities = ABILITY_INDIRECT_FIRE; }, 5},
        {"mine clearing", [](CObUnit& u) { u.m_abilities = ABILITY_MINE_CLEARING; }, 5},
        {"amphibious", [](CObUnit& u) { u.m_abilities = ABILITY_AMPHIBIOUS; }, 5},
        {"paradrop", [](CObUnit& u) { u.m_abilities = ABILITY_PARADROP; }, 7},
        {"bridge", [](CObUnit& u) { u.m_abilities = ABILITY_BRIDGE_ENGINEER; }, 9},
        {"thermal imaging", [](CObUnit& u) { u.m_abilities = ABILITY_THERMAL_IMAGING; }, 13},
        {"no bonus for jet, chemical, night, deception",
         [](CObUnit& u) {
             u.m_abilities = ABILITY_JET | ABILITY_CHEMICAL | ABILITY_NIGHT_FLYING | ABILITY_DECEPTION_UNIT;
         },
         3},
        {"helicopter", [](CObUnit& u) { u.m_movementClass = MOVEMENT_HELICOPTER; }, 13},
        {"HQ", [](CObUnit& u) { u.m_type = HQ; }, 13},
        {"single-use ship, bonuses divided too",
         [](CObUnit& u) {
             u.m_movementClass = MOVEMENT_NAVAL;
             // A single-use ship is worth a tenth: 33 / 10 gives 3. Dividing before the thermal
             // imaging bonus would give 2 + 10 = 12 instead.
             u.m_hardAttack = 119; // 120 / 6 + 3 = 23, + 10 = 33
             u.m_abilities = ABILITY_SINGLE_USE | ABILITY_THERMAL_IMAGING;
         },
         3},
        {"ship that is not single-use", [](CObUnit& u) { u.m_movementClass = MOVEMENT_NAVAL; u.m_hardAttack = 119; }, 23},
        {"single-use aircraft",
         [](CObUnit& u) {
             // The cut to a tenth applies to ships only, so this unit keeps the default 3.
             u.m_movementClass = MOVEMENT_AIRCRAFT;
             u.m_abilities = ABILITY_SINGLE_USE;
         },
         3},
        {"small single-use ship", [](CObUnit& u) { u.m_movementClass = MOVEMENT_NAVAL; u.m_abilities = ABILITY_SINGLE_USE; }, 1},
        {"zero becomes one",
         [](CObUnit& u) {
             // Quality X adds nothing and the AA range was the last factor left, so the sum is 0
             // before the minimum applies.
             u.m_quality = QUALITY_X;
             u.m_aaRange = 0;
         },
         1},
        {"negative becomes one", [](CObUnit& u) { u.m_defense = -60; }, 1},
    };
    for (const Case& c : cases) {
        // A fresh foot infantry unit per case: it earns no type or movement bonus and carries
        // nothing over from the case before.
        const auto unit = MakeUnit({INF, MOVEMENT_FOOT});
        c.setUp(*unit);
        EXPECT_EQ(unit->GetUnitValue(), c.value) << c.what;
    }
}

// Tallies a two-level tree. Men, guns, vehicles, planes and transports add their strength, while a
// warship adds a single turret whatever its strength.
TEST(CObUnitTally, StrengthByTargetClass)
{
    CObOrganization task(NATIONALITY_AMERICAN, ECHELON_TASK_FORCE, nullptr);
    CObOrganization* group = new CObOrganization(NATIONALITY_AMERICAN, ECHELON_BATTALION, &task);
    // The constructor sets only the child's parent link. The tally walks down through m_children,
    // so a node that is not appended would be left out.
    task.m_children.Append(group);
    struct Part {
        CObOrganization* parent;
        UnitKind unit;
        int strength;
    };
    const Part parts[] = {
        {group, {INF, MOVEMENT_FOOT}, 120},
        {group, {ART, MOVEMENT_MOTORIZED}, 6},
        {&task, {ARM, MOVEMENT_TRACKED}, 14},
        {&task, {DES, MOVEMENT_NAVAL}, 5},  // one turret, not counted as a unit
        {&task, {BAT, MOVEMENT_NAVAL}, 9},
        {&task, {SUP, MOVEMENT_NAVAL}, 3},  // a transport counts its ships
        {&task, {FI, MOVEMENT_AIRCRAFT}, 12},
        {&task, {UNIT_TYPE_NONE, MOVEMENT_FOOT}, 40}, // unknown class adds nothing
    };
    for (const Part& part : parts) {
        CObUnit* unit = new CObUnit(NATIONALITY_AMERICAN, ECHELON_COMPANY, part.parent);
        unit->m_type = part.unit.type;
        unit->m_movementClass = part.unit.movement;
        unit->m_strength = part.strength;
        part.parent->m_children.Append(unit);
    }

    CStrengthTallies tallies = {1, 1, 1, 1, 1, 1}; // tallying adds to what is there
    int units = 2;
    task.TallyStrength(tallies, units);
    // Starting from 1 each: men 1 + 120, guns 1 + 6, vehicles 1 + 14, planes 1 + 12, turrets 1 + 1
    // + 1 for the two warships, and ships 1 + 3.
    const int expected[TARGET_CLASS_COUNT] = {121, 7, 15, 13, 3, 4};
    for (int i = 0; i < TARGET_CLASS_COUNT; ++i)
        EXPECT_EQ(tallies[i], expected[i]) << "class " << i;
    // Of the eight units, the two warships and the one without a type are not counted, which
    // leaves five on top of the starting 2.
    EXPECT_EQ(units, 2 + 5);

    CStrengthTallies groupTallies = {};
    int groupUnits = 0;
    // Called on the inner group, the tally covers only that subtree: its infantry and artillery,
    // nothing from the task force above.
    group->TallyStrength(groupTallies, groupUnits);
    EXPECT_EQ(groupTallies[TARGET_MEN], 120);
    EXPECT_EQ(groupTallies[TARGET_GUNS], 6);
    EXPECT_EQ(groupUnits, 2);
}
