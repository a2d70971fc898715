#include "CGameFire.h"

#include "CObUnit.h"

CGameFire::~CGameFire() = default;

CPlacedUnit* CGameFire::GetStackUnit(int x, int y, int position)
{
    return const_cast<CPlacedUnit*>(static_cast<const CGameFire*>(this)->GetStackUnit(x, y, position));
}

const CPlacedUnit* CGameFire::GetStackUnit(int x, int y, int position) const
{
    if (!m_map.IsOnMap(x, y) || position < 0)
        return nullptr;
    const CStackList& stack = GetStackAt(x, y);
    if (position == 0)
        return stack.IsEmpty() ? nullptr : &stack.GetTail()->value;
    const CStackNode* node = stack.GetHead();
    for (int p = 1; p < position && node; ++p)
        node = node->next;
    return node ? &node->value : nullptr;
}

void CGameFire::SetLastFire(CHexDirection firer, int x1, int y1, CHexDirection target, int x2, int y2)
{
    const bool hidden = IsSideHiddenAi(GetHexSide(x1, y1)) && GetEnemySpotLevel(x1, y1) != SPOT_IDENTIFIED;
    m_lastFire.firer = firer;
    m_lastFire.x1 = hidden ? -1 : x1;
    m_lastFire.y1 = hidden ? -1 : y1;
    m_lastFire.target = target;
    m_lastFire.x2 = x2;
    m_lastFire.y2 = y2;
}

void CGameFire::SetLastFireFromSelection(const int* positions, int count, int x1, int y1, int x2, int y2,
                                         int targetPosition)
{
    CHexDirection firer = CHexDirection::NONE;
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    for (const CStackNode* node : nodes) {
        if (!(node->value.m_unit && node->value.m_unit->IsHQ())) {
            firer = node->value.GetPlaceInHex();
            break;
        }
    }
    const CPlacedUnit* target = GetStackUnit(x2, y2, targetPosition);
    SetLastFire(firer, x1, y1, target ? target->GetPlaceInHex() : CHexDirection::NONE, x2, y2);
}
