/*
 * Reads ids, counts and unit references from record text and checks values before callers rely on
 * them. The reference readers share one path: read an id, look it up in the order of battle, then
 * narrow the node to the wanted kind.
 */
#include "RecordText.h"

#include "CObNode.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "CPlacedUnit.h"
#include "GameFlags.h"

#include <istream>
#include <limits>

namespace {

bool ReadId(std::istream& in, int& id)
{
    return static_cast<bool>(in >> id);
}

} // namespace

const CObNode* ReadNodeReference(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    int id = -1;
    return ReadId(in, id) ? orderOfBattle.FindById(id) : nullptr;
}

const CObUnit* ReadUnitReference(std::istream& in, const COrderOfBattle& orderOfBattle)
{
    const CObNode* node = ReadNodeReference(in, orderOfBattle);
    return node ? node->AsUnit() : nullptr;
}

CObNode* ReadNodeReference(std::istream& in, COrderOfBattle& orderOfBattle)
{
    int id = -1;
    return ReadId(in, id) ? orderOfBattle.FindById(id) : nullptr;
}

CObOrganization* ReadOrganizationReference(std::istream& in, COrderOfBattle& orderOfBattle)
{
    CObNode* node = ReadNodeReference(in, orderOfBattle);
    // The cast is unchecked, so the IsUnit test must come first.
    return node && !node->IsUnit() ? static_cast<CObOrganization*>(node) : nullptr;
}

int GetReferenceId(const CObNode* node)
{
    return node ? node->m_id : -1;
}

bool ReadNamedUnit(std::istream& in, const COrderOfBattle& orderOfBattle, CPlacedUnit& unit)
{
    // A Read that succeeds can still leave m_unit null, which counts as failure here.
    return unit.Read(in, orderOfBattle) && unit.m_unit;
}

bool IsSide(int side)
{
    return side == 0 || side == 1;
}

bool IsSpotLevel(int level)
{
    return level >= SPOT_UNSEEN && level <= SPOT_DETECTED;
}

bool IsHexsideSet(CHexDirection set)
{
    // One bit outside ALL refuses the set; the empty set passes.
    return (set.GetValue() & ~CHexDirection::ALL) == 0;
}

bool ReadCount(std::istream& in, int& count)
{
    // A negative number is refused but stays in count, so use count only after true.
    return static_cast<bool>(in >> count) && count >= 0;
}

void SkipRestOfLine(std::istream& in)
{
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}
