// The root layer's operations on its schedule lists: corps attachments,
// strategy decisions, arrivals and supply changes.

#include "CGameCore.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"

// Tells which organisations play the part of a corps; one without an HQ unit never does. The year
// is that of the current turn, so the answer can change during a game: a Russian army with an HQ
// counts from 1942, while in 1941 a Russian corps does.
bool CGameCore::IsCorps(const CObNode* node) const
{
    if (!node || node->IsUnit() || !node->HasHQUnit())
        return false;
    const int nationality = node->m_nationality;
    if ((nationality == NATIONALITY_RUSSIAN || nationality == NATIONALITY_RUSSIAN_GUARDS)
        && m_turnRecord.m_date.m_year >= 1942)
        return node->m_echelon == ECHELON_ARMY;
    if (nationality == NATIONALITY_ISRAELI)
        return node->m_echelon == ECHELON_DIVISION;
    return node->m_echelon == ECHELON_CORPS;
}

bool CGameCore::ApplyCorpsAttachment(const CCorpsAttachment& attachment)
{
    return attachment.Apply();
}

bool CGameCore::RevertCorpsAttachment(const CCorpsAttachment& attachment)
{
    return attachment.Revert();
}

namespace {

// Walks the whole tree, also below organisations of the other side and below a corps already
// found. The candidates are the direct children of each corps except its HQ units, so a corps
// directly under another appears in both lists.
void ListCorpsBelow(const CGameCore& game, const CObNodeList& nodes, int side, CObNodeRefs& corps,
                    CObNodeRefs& candidates)
{
    for (CObNode* node : nodes) {
        if (node->IsUnit())
            continue;
        // The cast rests on the IsUnit test above, which has passed over the units.
        const CObOrganization* organisation = static_cast<const CObOrganization*>(node);
        if (GetNationalitySide(node->m_nationality) == side && game.IsCorps(node)) {
            corps.Append(node);
            for (CObNode* child : organisation->m_children) {
                const CObUnit* unit = child->AsUnit();
                if (!unit || !unit->IsHQ())
                    candidates.Append(child);
            }
        }
        ListCorpsBelow(game, organisation->m_children, side, corps, candidates);
    }
}

} // namespace

void CGameCore::ListCorpsAndSubordinates(int side, CObNodeRefs& corps, CObNodeRefs& candidates)
{
    ListCorpsBelow(*this, m_ob.m_nodes, side, corps, candidates);
}

// Returns the first due decision in list order, or null. The node still belongs to the list and is
// what ApplyStrategyDecision later removes.
CStrategyDecisionList::Node* CGameCore::FindDueStrategyDecision() const
{
    for (auto* node = m_strategyDecisions.GetHead(); node; node = node->next) {
        const CStrategyDecision& decision = node->value;
        if (decision.m_side == m_turnRecord.m_side && decision.m_date.IsAtOrBefore(m_turnRecord.m_date))
            return node;
    }
    return nullptr;
}

// Puts all groups of the chosen option on the schedule. Those already due for the side to move
// draw for arrival at once; the rest, and those whose draw fails, wait for ProcessReinforcements.
void CGameCore::ApplyStrategyDecision(CStrategyDecisionList::Node* decision,
                                      const CStrategyOption& option, CIntList& arrived)
{
    for (const CScheduledReinforcement& group : option.m_groups) {
        CScheduledReinforcementList::Node* scheduled = m_scheduledReinforcements.Append(group);
        if (!group.m_date.IsAtOrBefore(m_turnRecord.m_date)
            || group.m_group.GetSide() != m_turnRecord.m_side)
            continue;
        if (Random() < group.m_chance / 100.0) {
            // The group was just appended, so its position equals the count. It must be recorded
            // before the arrival removes it: as the fifth group it is noted as 5, and the count
            // then falls back to 4.
            arrived.Append(m_scheduledReinforcements.GetCount());
            ArriveReinforcementGroup(scheduled);
        }
    }
    // The option belongs to the decision, so the decision goes last.
    m_strategyDecisions.Remove(decision);
}

// The group is handed to the side's available list before Remove, because it lives inside the
// node. The caller's node pointer is invalid afterwards.
void CGameCore::ArriveReinforcementGroup(CScheduledReinforcementList::Node* scheduled)
{
    const int side = scheduled->value.m_group.GetSide();
    if (side == 0 || side == 1)
        m_availableReinforcements[side].Append(scheduled->value.m_group);
    m_scheduledReinforcements.Remove(scheduled);
}

void CGameCore::ApplySupplyChange(CSupplyVariationList::Node* variation)
{
    const CSupplyVariation& change = variation->value;
    if (change.m_side == 0 || change.m_side == 1) {
        int& level = m_supplyLevel[change.m_side];
        level += change.m_amount;
        // The level never drops below zero: 10 with a change of -25 becomes 0. No upper limit is
        // applied.
        if (level < 0)
            level = 0;
    }
    if (change.m_onceOnly)
        m_supplyVariations.Remove(variation);
}
