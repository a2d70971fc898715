/*
 * Turns one entry of an order-of-battle file into a unit and back, and derives categories from its
 * type and movement class. The kValueFields table drives Read, Write and the range check, so the
 * three agree on order and limits. GetTargetClass is the centre of the classification:
 * TallyStrength and several predicates call it, while it relies on IsHardTarget, IsMotorized and
 * IsBridgeLayer, which therefore must not call it back.
 */
#include "CObUnit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <string>

namespace {

// The unit's values in file order, each with the range a file may give it.
struct ValueField {
    int CObUnit::*field;
    int lowest;
    int highest;
};
// The order of the rows is the file format: swapping two would load the values of existing files
// into the wrong fields.
constexpr ValueField kValueFields[] = {
    {&CObUnit::m_strength, 0, CObUnit::MAX_STRENGTH},
    {&CObUnit::m_quality, QUALITY_X, QUALITY_A},
    {&CObUnit::m_hardAttack, 0, CObUnit::MAX_FACTOR},
    {&CObUnit::m_hardRange, 0, CObUnit::MAX_RANGE},
    {&CObUnit::m_hardMinRange, 0, CObUnit::MAX_RANGE},
    {&CObUnit::m_softAttack, 0, CObUnit::MAX_FACTOR},
    {&CObUnit::m_softRange, 0, CObUnit::MAX_RANGE},
    {&CObUnit::m_softMinRange, 0, CObUnit::MAX_RANGE},
    {&CObUnit::m_aaAttack, 0, CObUnit::MAX_FACTOR},
    {&CObUnit::m_aaRange, 0, CObUnit::MAX_RANGE},
    {&CObUnit::m_aaMinRange, 0, CObUnit::MAX_RANGE},
    {&CObUnit::m_defense, 0, CObUnit::MAX_FACTOR},
    {&CObUnit::m_assault, 0, CObUnit::MAX_FACTOR},
    {&CObUnit::m_speed, 0, CObUnit::MAX_SPEED},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

CObUnit::CObUnit(ENationality nationality, EEchelon echelon, CObOrganization* parent)
    : CObNode(nationality, echelon, parent)
{
}

bool CObUnit::Read(std::istream& in)
{
    CStr typeToken;
    CStr movementToken;
    in >> m_id;
    typeToken.ReadWord(in);
    movementToken.ReadWord(in);
    if (!in || !IsValidId(m_id))
        return false;
    // Kept as int because a failed lookup is negative and must be refused before the cast to the
    // enum.
    const int type = UnitTypeFromToken(typeToken.GetText());
    const int movementClass = MovementClassFromToken(movementToken.GetText());
    if (type < 0 || movementClass < 0)
        return false;
    m_type = static_cast<EUnitType>(type);
    m_movementClass = static_cast<EMovementClass>(movementClass);

    // No check per value: once an extraction fails the later ones do nothing, and the test after
    // the name line catches it.
    for (const ValueField& value : kValueFields)
        in >> this->*value.field;
    in >> m_abilities;
    in.get(); // the separator before the name
    CStr line;
    line.GetLine(in);
    if (!in)
        return false;

    // "name , component": blanks around the first comma belong to neither.
    const std::string text = line.GetText();
    // Only the first comma splits: "2nd Bn , Alpha, Bravo" gives the name "2nd Bn" and the
    // component "Alpha, Bravo". Without a comma the whole text is the name and m_component keeps
    // its value.
    const size_t comma = text.find(',');
    size_t nameEnd = comma == std::string::npos ? text.size() : comma;
    if (comma != std::string::npos) {
        while (nameEnd > 0 && IsBlank(text[nameEnd - 1]))
            --nameEnd;
        size_t componentStart = comma + 1;
        while (componentStart < text.size() && IsBlank(text[componentStart]))
            ++componentStart;
        m_component = text.substr(componentStart).c_str();
    }
    m_name = text.substr(0, nameEnd).c_str();
    // Tested last, so a unit that fails here already holds the values read.
    return HasValuesInRange();
}

bool CObUnit::HasValuesInRange() const
{
    for (const ValueField& value : kValueFields) {
        if (this->*value.field < value.lowest || this->*value.field > value.highest)
            return false;
    }
    return true;
}

bool CObUnit::IsWritable() const
{
    // Mirrors the parsing in Read: a comma in the name would move the split, and a blank at the
    // name's end or the component's start would be trimmed away. The length limit covers name,
    // separator and component together, since Read takes them as one line.
    const CStr line = m_name + ", " + m_component;
    const char* name = m_name.GetText();
    const int nameLength = m_name.GetLength();
    return CObNode::IsWritable() && m_type >= 0 && m_type < UNIT_TYPE_COUNT && m_movementClass >= 0
        && m_movementClass < MOVEMENT_CLASS_COUNT && HasValuesInRange()
        && IsOneLine(line) && !std::strchr(name, ',') && (nameLength == 0 || !IsBlank(name[nameLength - 1]))
        && !IsBlank(m_component.GetText()[0]);
}

bool CObUnit::Write(std::ostream& out, int indent) const
{
    if (!IsWritable()) {
        out.setstate(std::ios::failbit);
        return false;
    }
    WriteLineStart(out, indent);
    out << GetEchelonUnitToken(m_echelon) << ' ' << m_id << ' ' << GetUnitTypeToken(m_type) << ' '
        << GetMovementClassToken(m_movementClass);
    for (const ValueField& value : kValueFields)
        out << ' ' << this->*value.field;
    out << ' ' << m_abilities << ' ' << m_name << ", " << m_component << '\n';
    return out.good();
}

void CObUnit::TallyStrength(CStrengthTallies& tallies, int& units) const
{
    // A unit whose class is -1 passes both branches and adds neither strength nor count.
    const int targetClass = GetTargetClass(*this);
    if (targetClass == TARGET_TURRETS) {
        // A warship counts its turrets, not its strength, and is no unit.
        ++tallies[TARGET_TURRETS];
    } else if (targetClass >= 0 && targetClass < TARGET_CLASS_COUNT) {
        tallies[targetClass] += m_strength;
        ++units;
    }
}

bool CObUnit::IsFootMobile() const
{
    // Horse is left out here, whereas IsFootUnit admits it for units that count as men.
    return m_movementClass == MOVEMENT_FOOT || m_movementClass == MOVEMENT_SKI
        || m_movementClass == MOVEMENT_BICYCLE;
}

bool CObUnit::IsUnarmored() const
{
    return m_movementClass != MOVEMENT_ARMORED_CAR && m_movementClass != MOVEMENT_HARD_HALFTRACK
        && m_movementClass != MOVEMENT_TRACKED;
}

bool CObUnit::IsHardTarget() const
{
    // Naval units are hard targets although IsUnarmored is true for them, so the two methods are
    // not opposites.
    return !IsUnarmored() || m_movementClass == MOVEMENT_NAVAL;
}

bool CObUnit::IsMotorized() const
{
    // Helicopters count as motorized; rail and naval units do not.
    switch (m_movementClass) {
    case MOVEMENT_MOTORIZED:
    case MOVEMENT_SOFT_HALFTRACK:
    case MOVEMENT_ARMORED_CAR:
    case MOVEMENT_HARD_HALFTRACK:
    case MOVEMENT_TRACKED:
    case MOVEMENT_HELICOPTER:
        return true;
    default:
        return false;
    }
}

bool CObUnit::IsInfantryLike() const
{
    if (m_type == INF || m_type == PAR || m_type == COM)
        return true;
    // ENG and REC qualify only while they count as men: an ENG bridge layer or a REC with
    // MOVEMENT_ARMORED_CAR is TARGET_VEHICLES and fails.
    return (m_type == ENG || m_type == REC) && GetTargetClass(*this) == TARGET_MEN;
}

bool CObUnit::IsAircraft() const
{
    return m_type == FI || m_type == BO || m_type == HBO || m_type == RA;
}

bool CObUnit::IsFootUnit() const
{
    if (m_movementClass == MOVEMENT_FOOT)
        return true;
    const bool footlike = m_movementClass == MOVEMENT_SKI || m_movementClass == MOVEMENT_BICYCLE
        || m_movementClass == MOVEMENT_HORSE;
    // An INF unit with MOVEMENT_HORSE passes, but an ART unit with it is TARGET_GUNS and does not.
    return footlike && GetTargetClass(*this) == TARGET_MEN;
}

bool CObUnit::CanGoOnFoot() const
{
    // The HQ test is needed because GetTargetClass puts the HQ type among the men.
    return GetTargetClass(*this) == TARGET_MEN && m_movementClass != MOVEMENT_FOOT && !IsHQ();
}

bool CObUnit::IsBridgeLayer() const
{
    return m_type == ENG && m_movementClass == MOVEMENT_TRACKED
        && HasAbility(ABILITY_BRIDGE_ENGINEER);
}

bool CObUnit::NeedsFuel() const
{
    // Type is tested before movement, so even a motorized HQ or SUP unit needs no fuel. The
    // default below answers true, so a new movement class needs fuel until it is listed.
    if (IsHQ() || m_type == SUP)
        return false;
    switch (m_movementClass) {
    case MOVEMENT_FOOT:
    case MOVEMENT_SKI:
    case MOVEMENT_BICYCLE:
    case MOVEMENT_HORSE:
    case MOVEMENT_RAIL:
    case MOVEMENT_NAVAL:
        return false;
    default:
        return true;
    }
}

bool CObUnit::IsCompanyOrPlatoon() const
{
    return m_echelon == ECHELON_COMPANY || m_echelon == ECHELON_PLATOON;
}

bool CObUnit::CanCombineWith(const CObUnit& other) const
{
    // Parents are compared as pointers, so two top-level units match with null on both sides. Only
    // this unit's echelon is tested, not the other's.
    return IsCompanyOrPlatoon() && m_parent == other.m_parent && m_component == other.m_component
        && m_quality == other.m_quality;
}

bool CObUnit::IsHeavyBomberOrRecon() const { return m_type == HBO || m_type == RA; }

bool CObUnit::IsTowedGun() const
{
    // An ART unit with MOVEMENT_MOTORIZED qualifies; with MOVEMENT_TRACKED it is a hard target and
    // does not.
    return (m_type == ART || m_type == HART || m_type == AT || m_type == HAA) && !IsHardTarget();
}

bool CObUnit::PrefersHardTargets() const
{
    return m_type == ARM || m_type == AT || m_type == HAA || m_type == GM;
}

// m_aaRange takes no part, so a unit with only that range answers 0.
int CObUnit::GetMaxRange() const { return m_hardRange > m_softRange ? m_hardRange : m_softRange; }

bool CObUnit::HasAttackFactors() const
{
    return m_hardAttack != 0 || m_softAttack != 0 || m_aaAttack != 0;
}

bool CObUnit::IsFrontLineType() const
{
    if (m_type == INF || m_type == ARM || m_type == PAR || m_type == COM)
        return true;
    // ART and HVY count only as hard targets without indirect fire: a tracked ART that has
    // ABILITY_INDIRECT_FIRE is left out.
    return (m_type == ART || m_type == HVY) && IsHardTarget()
        && !HasAbility(ABILITY_INDIRECT_FIRE);
}

int CObUnit::GetUnitValue() const
{
    // Summed in 64 bits: values set outside a file are not bounded.
    const std::int64_t factors = std::int64_t{m_speed} / 5 + m_softRange / 2 + m_hardRange / 2 + m_assault
        + m_defense + m_aaRange + m_aaAttack + m_softAttack + m_hardAttack;
    // Each division truncates on its own. Speed 25, soft range 4, hard range 3, assault 6, defense
    // 8, soft attack 10 and hard attack 5 sum to 5 + 2 + 1 + 6 + 8 + 10 + 5 = 37, which gives 6
    // plus the quality.
    std::int64_t value = factors / 6 + m_quality;
    struct Bonus {
        bool applies;
        int points;
    };
    // Bonuses add up: a helicopter with thermal imaging gains 20.
    const Bonus bonuses[] = {
        {HasAbility(ABILITY_INDIRECT_FIRE), 2},
        {HasAbility(ABILITY_MINE_CLEARING), 2},
        {HasAbility(ABILITY_AMPHIBIOUS), 2},
        {HasAbility(ABILITY_PARADROP), 4},
        {HasAbility(ABILITY_BRIDGE_ENGINEER), 6},
        {m_movementClass == MOVEMENT_HELICOPTER, 10},
        {HasAbility(ABILITY_THERMAL_IMAGING), 10},
        {IsHQ(), 10},
    };
    for (const Bonus& bonus : bonuses) {
        if (bonus.applies)
            value += bonus.points;
    }
    // Divides after the bonuses, so it scales them too: 27 becomes 2, and 7 becomes 0, which the
    // clamp lifts to 1.
    if (m_movementClass == MOVEMENT_NAVAL && HasAbility(ABILITY_SINGLE_USE))
        value /= 10;
    // Exit values and force balances multiply by it: never below 1.
    return static_cast<int>(std::clamp<std::int64_t>(value, 1, std::numeric_limits<int>::max()));
}

int GetTargetClass(const CObUnit& unit)
{
    // Must precede the switch, or a naval ART would be classed by its type as TARGET_VEHICLES. DES
    // and BAT go on to the switch and become TARGET_TURRETS.
    if (unit.m_movementClass == MOVEMENT_NAVAL && unit.m_type != DES && unit.m_type != BAT)
        return TARGET_SHIPS;
    // IsHardTarget is false for helicopters, so they are added here to count as vehicles.
    const bool hard = unit.IsHardTarget() || unit.m_movementClass == MOVEMENT_HELICOPTER;
    switch (unit.m_type) {
    case HQ:
    case INF:
    case MG:
    case PAR:
    case COM:
        return TARGET_MEN;
    case ARM:
    case SUP:
        return TARGET_VEHICLES;
    case ART:
    case HART:
    case ROC:
    case AT:
    case HAA:
    case MOR:
    case GM:
        return hard ? TARGET_VEHICLES : TARGET_GUNS;
    case ENG:
        return unit.IsBridgeLayer() ? TARGET_VEHICLES : TARGET_MEN;
    case REC:
    case HVY:
        return hard ? TARGET_VEHICLES : TARGET_MEN;
    case AA:
        // Asks IsMotorized instead of hard, so an AA unit with MOVEMENT_SOFT_HALFTRACK is a
        // vehicle while an ART unit with it is a gun.
        return unit.IsMotorized() ? TARGET_VEHICLES : TARGET_GUNS;
    case FI:
    case BO:
    case HBO:
    case RA:
        return TARGET_PLANES;
    case DES:
    case BAT:
        return TARGET_TURRETS;
    default:
        // Callers must test for this before using the class as a tally index.
        return -1;
    }
}

void CObUnit::CopyValuesFrom(const CObUnit& from)
{
    // Id, name, nationality, echelon and parent stay as they are, so the unit keeps its identity
    // and its place in the tree. A field added to kValueFields needs its own line here, since this
    // copy does not use the table.
    m_type = from.m_type;
    m_movementClass = from.m_movementClass;
    m_component = from.m_component;
    m_strength = from.m_strength;
    m_quality = from.m_quality;
    m_hardAttack = from.m_hardAttack;
    m_hardRange = from.m_hardRange;
    m_hardMinRange = from.m_hardMinRange;
    m_softAttack = from.m_softAttack;
    m_softRange = from.m_softRange;
    m_softMinRange = from.m_softMinRange;
    m_aaAttack = from.m_aaAttack;
    m_aaRange = from.m_aaRange;
    m_aaMinRange = from.m_aaMinRange;
    m_defense = from.m_defense;
    m_assault = from.m_assault;
    m_speed = from.m_speed;
    m_abilities = from.m_abilities;
}
