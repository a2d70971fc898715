#pragma once

#include "CLinkedList.h"
#include "CStr.h"

#include <filesystem>
#include <iosfwd>

class CObUnit;

// A named unit template of one nationality's "Units.dat": type, movement
// class and every combat value, without quality, nationality or echelon.
//
// As a line: type token, movement class token, strength, hard attack, hard
// range, hard minimum range, soft attack, soft range, soft minimum range, AA
// attack, AA range, AA minimum range, assault, defense, speed, the ability
// bits (unsigned), then the name to the line end. Assault comes before
// defense, unlike the order-of-battle file.
class CComponentDef {
public:
    // False at the first stream failure or unknown token, leaving the rest
    // of the fields as they were.
    bool Read(std::istream& in);
    // One line; false, writing nothing, for a definition the reader could
    // not give back (an unknown type or class, a name that is no one line).
    bool Write(std::ostream& out) const;
    bool IsWritable() const;

    // Every value but the name and the strength from the unit, or to it.
    void TakeValuesFrom(const CObUnit& unit);
    void GiveValuesTo(CObUnit& unit) const;

    int m_type = -1;          // EUnitType
    int m_movementClass = -1; // EMovementClass
    int m_strength = 0;
    int m_hardAttack = 0;
    int m_hardRange = 1;
    int m_hardMinRange = 0;
    int m_softAttack = 0;
    int m_softRange = 1;
    int m_softMinRange = 0;
    int m_aaAttack = 0;
    int m_aaRange = 1;
    int m_aaMinRange = 0;
    int m_assault = 0;
    int m_defense = 0;
    int m_speed = 0;
    unsigned m_abilities = 0; // EAbility bits
    CStr m_name;
};

using CComponentDefList = CLinkedList<CComponentDef>;

// Before the first definition whose name sorts after the new one's, so
// that equal names keep the order they came in.
void InsertComponentSorted(CComponentDefList& list, const CComponentDef& def);

// The first definition of the name; null when none has it.
CComponentDef* FindComponent(CComponentDefList& list, const CStr& name);
// The same, or else a new definition of that name appended to the list.
CComponentDef& FindOrAppendComponent(CComponentDefList& list, const CStr& name);

// "Units.dat" of a nationality, in the folder named by its file token under
// the base folder.
std::filesystem::path GetComponentFilePath(const std::filesystem::path& base, int nationality);

// Appends the nationality's file to the list in file order; a missing file
// leaves the list as it is. Answers whether the file was read to its end
// (true for a missing one): a file with a bad line keeps what came before it
// and must not be written back, or the rest would be lost.
bool LoadComponents(CComponentDefList& list, const std::filesystem::path& base, int nationality);
// The same in ascending byte order of names, equal names in file order.
bool LoadSortedComponents(CComponentDefList& list, const std::filesystem::path& base, int nationality);
// Writes the list in its order over the nationality's file, which is
// replaced only when the whole text is written; false when it is not.
bool SaveComponents(const CComponentDefList& list, const std::filesystem::path& base, int nationality);
