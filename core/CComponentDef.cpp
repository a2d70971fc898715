/*
 * Turns unit templates into text lines and back, and keeps them in lists that stand for one
 * nationality's file. Reading and writing take their numbers from the same table of member
 * pointers, so the field order is set in one place. The writer first asks whether the reader could
 * give the line back, and one refused definition fails the whole save.
 */
#include "CComponentDef.h"

#include "AtomicFile.h"
#include "CObUnit.h"
#include "Vocabulary.h"

#include <array>
#include <fstream>
#include <istream>
#include <ostream>

namespace {

constexpr int kMaxNameLength = 1023;

// The fields in file order, the strength first.
template <typename Def>
auto Numbers(Def& def)
{
    // The order here is the file format: moving an entry changes both reading and writing. The
    // array deduces a single element type, so the entries must all be int members; the unsigned
    // ability bits are therefore handled apart.
    return std::array{&def.m_strength, &def.m_hardAttack, &def.m_hardRange, &def.m_hardMinRange, &def.m_softAttack,
                      &def.m_softRange, &def.m_softMinRange, &def.m_aaAttack, &def.m_aaRange, &def.m_aaMinRange,
                      &def.m_assault, &def.m_defense, &def.m_speed};
}

} // namespace

bool CComponentDef::Read(std::istream& in)
{
    CStr type, movementClass;
    if (!type.ReadWord(in) || !movementClass.ReadWord(in))
        return false;
    m_type = UnitTypeFromToken(type.GetText());
    m_movementClass = MovementClassFromToken(movementClass.GetText());
    if (m_type < 0 || m_movementClass < 0)
        return false;
    for (int* number : Numbers(*this)) {
        if (!(in >> *number))
            return false;
    }
    if (!(in >> m_abilities))
        return false;
    // Takes just the one separator: skipping all blanks would eat the leading blanks of a name
    // and, after an empty name, run on into the next line.
    in.get();
    m_name.GetLine(in);
    return !in.fail();
}

bool CComponentDef::IsWritable() const
{
    // Number to token and back must give the same number. The sign test is still needed, as a
    // negative number could survive the round trip.
    if (UnitTypeFromToken(GetUnitTypeToken(m_type)) != m_type || m_type < 0)
        return false;
    if (MovementClassFromToken(GetMovementClassToken(m_movementClass)) != m_movementClass || m_movementClass < 0)
        return false;
    // A '\n' would split the record in two, and a final '\r' would form a CRLF line end with the
    // '\n' written after it.
    const std::string name = m_name.GetText();
    return name.size() <= kMaxNameLength && name.find('\n') == std::string::npos
        && (name.empty() || name.back() != '\r');
}

bool CComponentDef::Write(std::ostream& out) const
{
    if (!IsWritable()) {
        out.setstate(std::ios::failbit);
        return false;
    }
    out << GetUnitTypeToken(m_type) << ' ' << GetMovementClassToken(m_movementClass);
    for (const int* number : Numbers(*this))
        out << ' ' << *number;
    out << ' ' << m_abilities << ' ' << m_name << '\n';
    return static_cast<bool>(out);
}

void CComponentDef::TakeValuesFrom(const CObUnit& unit)
{
    m_type = unit.m_type;
    m_movementClass = unit.m_movementClass;
    m_hardAttack = unit.m_hardAttack;
    m_hardRange = unit.m_hardRange;
    m_hardMinRange = unit.m_hardMinRange;
    m_softAttack = unit.m_softAttack;
    m_softRange = unit.m_softRange;
    m_softMinRange = unit.m_softMinRange;
    m_aaAttack = unit.m_aaAttack;
    m_aaRange = unit.m_aaRange;
    m_aaMinRange = unit.m_aaMinRange;
    m_assault = unit.m_assault;
    m_defense = unit.m_defense;
    m_speed = unit.m_speed;
    m_abilities = unit.m_abilities;
}

void CComponentDef::GiveValuesTo(CObUnit& unit) const
{
    unit.m_type = static_cast<EUnitType>(m_type);
    unit.m_movementClass = static_cast<EMovementClass>(m_movementClass);
    unit.m_hardAttack = m_hardAttack;
    unit.m_hardRange = m_hardRange;
    unit.m_hardMinRange = m_hardMinRange;
    unit.m_softAttack = m_softAttack;
    unit.m_softRange = m_softRange;
    unit.m_softMinRange = m_softMinRange;
    unit.m_aaAttack = m_aaAttack;
    unit.m_aaRange = m_aaRange;
    unit.m_aaMinRange = m_aaMinRange;
    unit.m_assault = m_assault;
    unit.m_defense = m_defense;
    unit.m_speed = m_speed;
    unit.m_abilities = m_abilities;
}

void InsertComponentSorted(CComponentDefList& list, const CComponentDef& def)
{
    CComponentDefList::Node* after = list.GetHead();
    // Equal names are passed over: with A, B, B, C a new B stops at C and lands behind both. The
    // list must already be sorted; null means that no name in it is greater.
    while (after && !(after->value.m_name > def.m_name))
        after = after->next;
    list.InsertBefore(after, def);
}

CComponentDef* FindComponent(CComponentDefList& list, const CStr& name)
{
    for (CComponentDef& def : list)
        if (def.m_name == name)
            return &def;
    return nullptr;
}

CComponentDef& FindOrAppendComponent(CComponentDefList& list, const CStr& name)
{
    if (CComponentDef* found = FindComponent(list, name))
        return *found;
    // Its type is still -1, which IsWritable refuses, so the list cannot be saved until the values
    // are filled in.
    CComponentDef added;
    added.m_name = name;
    return list.Append(added)->value;
}

std::filesystem::path GetComponentFilePath(const std::filesystem::path& base, int nationality)
{
    return base / GetNationalityToken(nationality) / "Units.dat";
}

bool LoadComponents(CComponentDefList& list, const std::filesystem::path& base, int nationality)
{
    std::ifstream in(GetComponentFilePath(base, nationality), std::ios::binary);
    if (!in)
        return true;
    // Skipping blanks first lets the last newline end the loop instead of starting a Read that
    // would fail.
    while (!(in >> std::ws).eof()) {
        CComponentDef def;
        if (!def.Read(in))
            return false;
        list.Append(def);
    }
    return true;
}

bool LoadSortedComponents(CComponentDefList& list, const std::filesystem::path& base, int nationality)
{
    // Definitions read before a bad line are still inserted, although the answer is then false.
    CComponentDefList read;
    const bool whole = LoadComponents(read, base, nationality);
    for (const CComponentDef& def : read)
        InsertComponentSorted(list, def);
    return whole;
}

bool SaveComponents(const CComponentDefList& list, const std::filesystem::path& base, int nationality)
{
    const std::filesystem::path path = GetComponentFilePath(base, nationality);
    std::error_code error;
    // An error here is neither thrown nor reported; the write below decides the result.
    std::filesystem::create_directories(path.parent_path(), error);
    return WriteFileAtomically(path, [&list](std::ostream& out) {
        for (const CComponentDef& def : list) {
            if (!def.Write(out))
                return false;
        }
        return static_cast<bool>(out);
    });
}
