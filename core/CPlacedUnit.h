#pragma once

#include "CHexDirection.h"
#include "CLinkedList.h"

#include <cstdint>
#include <iosfwd>

class CObUnit;
class COrderOfBattle;

// Units of the order of battle named by a record; the order of battle owns them.
using CObUnitRefList = CLinkedList<const CObUnit*>;

// A unit of the order of battle standing on the map, waiting in a schedule or
// kept in one of the game state's unit lists. A combined unit carries the
// units that joined it, in the order they joined.
//
// As text: unit id (-1 for none), facing, place, strength, fatigue, movement
// points used and status, blank-separated; a combined unit then adds the id of
// every carried unit and -1. No line end.
class CPlacedUnit {
public:
    static constexpr int MAX_FATIGUE = 300;

    CPlacedUnit() = default;
    // The unit at its full strength, every other number 0.
    static CPlacedUnit FromUnit(const CObUnit* unit);

    // Reads the text over this unit; marks are cleared. An id naming nothing
    // leaves the unit null (callers that need one refuse it); an id naming an
    // organisation, a carried id naming no unit, a carried list naming a unit
    // twice (the carrier counted), a facing or place that is not one of the
    // six directions, or a failed stream answers false.
    bool Read(std::istream& in, const COrderOfBattle& ob);
    // True when the stream is still good.
    bool Write(std::ostream& out) const;

    void TurnClockwise() { m_facing = m_facing.Clockwise(); }
    void TurnCounterclockwise() { m_facing = m_facing.CounterClockwise(); }
    void AddMovementPointsUsed(int points) { m_movementUsed += points; }
    CHexDirection GetPlaceInHex() const { return m_place; }

    bool HasStatus(unsigned int bits) const { return (m_status & bits) != 0; }
    void SetStatus(unsigned int bits) { m_status |= bits; }
    void ClearStatus(unsigned int bits) { m_status &= ~bits; }

    // The full strength of the unit and of every carried unit, summed in 64
    // bits: a file may carry more than an int holds.
    std::int64_t GetFullStrength() const;
    // The side of the unit's nationality, the other side when captured; -1
    // without a unit.
    int GetSide() const;
    int GetNationality() const; // -1 without a unit
    int GetTargetClass() const; // -1 without a unit
    int GetUnitValue() const;   // 0 without a unit
    // A helicopter in travel mode: it flies over the hex.
    bool IsFlyingHelicopter() const;

    const CObUnit* m_unit = nullptr;
    CObUnitRefList m_carried;
    CHexDirection m_facing = CHexDirection::UP;
    CHexDirection m_place = CHexDirection::UP;
    int m_strength = 0;
    int m_fatigue = 0; // 0..MAX_FATIGUE
    int m_movementUsed = 0;
    unsigned int m_status = 0; // EUnitStatus bits, saved
    unsigned int m_marks = 0;  // EUnitMark bits, never saved
};

// A hex's units, first node = top of the stack; also every list of units.
using CStackList = CLinkedList<CPlacedUnit>;
using CStackNode = CStackList::Node;
