// The root layer's events at the start of a Movement Phase: visibility,
// supply changes, reinforcements, releases, withdrawals and the removal of
// Single Use units.

#include "CGameCore.h"

#include "CHexMap.h"
#include "CObNode.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CommandReportText.h"

#include <cstdio>

namespace {

// A percent chance, one draw.
bool PassesChance(int percent)
{
    // Dividing by 100.0 keeps the fraction; an integer division would turn each chance from 1 to
    // 99 into 0. Callers put this test last behind &&, so an event of the other side or of a later
    // date uses up no draw.
    return Random() < percent / 100.0;
}

// The node is the named node or lies under it.
bool IsUnder(const CObNode* named, const CObNode* node)
{
    return named && node && (named == node || named->IsAncestorOf(node));
}

// The -1 for no node equals neither side, so an event without a node is passed over by the side
// tests.
int GetNodeSide(const CObNode* node)
{
    return node ? GetNationalitySide(node->m_nationality) : -1;
}

// The format must hold exactly one %d. A text of 64 characters or more is cut to fit the buffer.
CStr FormatNumberBanner(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return FormatBannerLine(text);
}

} // namespace

// Runs the events in a fixed order, which also fixes the order of the random draws and of the
// report lines. The lists collect the positions of the events that took place, and changed
// collects hexes whose units were altered.
CStr& CGameCore::ReportMovementPhaseEvents(CStr& result, bool midnight, CIntList& arrivals, CIntList& releases,
                                            CIntList& supplyEvents, CIntList& withdrawals, CHexList& changed)
{
    // Weather moves once for both player turns, when the first side begins. The ground comes
    // before visibility because programmed weather may set new visibility limits, which
    // UpdateVisibility then applies.
    if (m_turnRecord.m_side == m_firstSide) {
        if (midnight)
            UpdateGroundConditions();
        UpdateVisibility();
    }
    // The trend is kept between player turns, so the second side is told of the same change
    // without a new draw.
    if (m_visibilityTrend < 0)
        result += FormatBannerLine("Visibility is worsening");
    else if (m_visibilityTrend > 0)
        result += FormatBannerLine("Visibility is improving");
    if (midnight)
        result += ProcessSupplyEvents(supplyEvents);
    result += ProcessReinforcements(arrivals);
    result += ProcessReleases(releases, changed);
    result += ProcessWithdrawals(withdrawals, changed);
    result += RemoveSingleUseUnits(changed);
    CollectVacatedHexes(changed);
    ClearTurnHexCounters();
    return result;
}

// Each recorded position is the place of the change in the list at the moment it is applied. If
// the first of three changes is due and once-only, it is recorded as 1 and leaves, and the next
// one, if due, is recorded as 1 too.
CStr CGameCore::ProcessSupplyEvents(CIntList& supplyEvents)
{
    int position = 1;
    int sum = 0;
    bool any = false;
    for (auto* node = m_supplyVariations.GetHead(); node; ++position) {
        // The successor is fetched now because ApplySupplyChange may remove the node.
        auto* next = node->next;
        const CSupplyVariation& change = node->value;
        if (change.m_side == m_turnRecord.m_side && change.m_date.IsAtOrBefore(m_turnRecord.m_date)
            && PassesChance(change.m_chance)) {
            sum += change.m_amount;
            any = true;
            supplyEvents.Append(position);
            // A once-only change leaves the list; the positions after it
            // are those of the list as it stands now.
            if (change.m_onceOnly)
                --position;
            // A once-only node is gone after this call, so the reference change must not be used
            // below it.
            ApplySupplyChange(node);
        }
        node = next;
    }
    return any ? FormatNumberBanner("Supply levels have changed by %d", sum) : CStr("");
}

// An arriving group leaves the list, so the position advances only past groups that stay. If the
// first and third of three groups arrive, the recorded positions are 1 and 2. A group whose draw
// fails stays scheduled and draws again in a later call.
CStr CGameCore::ProcessReinforcements(CIntList& arrivals)
{
    int position = 1;
    bool any = false;
    for (auto* node = m_scheduledReinforcements.GetHead(); node;) {
        auto* next = node->next;
        const CScheduledReinforcement& scheduled = node->value;
        if (scheduled.m_group.GetSide() == m_turnRecord.m_side
            && scheduled.m_date.IsAtOrBefore(m_turnRecord.m_date) && PassesChance(scheduled.m_chance)) {
            arrivals.Append(position);
            ArriveReinforcementGroup(node);
            any = true;
        } else {
            ++position;
        }
        node = next;
    }
    return any ? FormatBannerLine("Reinforcements have arrived") : CStr("");
}

CStr CGameCore::ProcessReleases(CIntList& releases, CHexList& changed)
{
    return RunReleaseEvents(releases, changed, [this](const CReleaseEvent& event) {
        return GetNodeSide(event.m_node) == m_turnRecord.m_side && event.m_date.IsAtOrBefore(m_turnRecord.m_date)
            && PassesChance(event.m_chance);
    });
}

// Shared by the dated releases and the releases of spotted units; due decides which events run.
// Due events are removed one by one, with positions counted as in ProcessReinforcements, and the
// map is then scanned once for all the released nodes together.
template <typename Due>
CStr CGameCore::RunReleaseEvents(CIntList& releases, CHexList& changed, Due due)
{
    std::vector<const CObNode*> released;
    CStr names;
    int position = 1;
    for (auto* node = m_releaseEvents.GetHead(); node;) {
        auto* next = node->next;
        const CReleaseEvent& event = node->value;
        if (due(event)) {
            releases.Append(position);
            // The node pointer and the name line are taken before Remove, since event refers into
            // the list node that goes.
            released.push_back(event.m_node);
            names += FormatItemLine(CleanReportName(event.m_node->m_name.GetText()).GetText(), "");
            m_releaseEvents.Remove(node);
        } else {
            ++position;
        }
        node = next;
    }
    if (released.empty())
        return "";
    ReleaseFixedUnits(released, changed);
    return FormatBannerLine("Units that have been released") + names;
}

// Frees units that are a released node or lie under one. The entry of an organisation stays,
// because it may cover units in further hexes, while the entry of a single unit is erased once
// matched, so released is altered for the caller.
void CGameCore::ReleaseFixedUnits(std::vector<const CObNode*>& released, CHexList& changed)
{
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            bool hexChanged = false;
            for (CPlacedUnit& unit : GetStackAt(x, y)) {
                for (auto entry = released.begin(); entry != released.end(); ++entry) {
                    if (!IsUnder(*entry, unit.m_unit))
                        continue;
                    // Must be read before the status is cleared. A hex counts as changed only if
                    // one of its units really was FIXED.
                    hexChanged = hexChanged || unit.HasStatus(FIXED);
                    unit.ClearStatus(FIXED);
                    // A unit entry names one unit: once found it is done.
                    if (*entry == unit.m_unit)
                        released.erase(entry);
                    // The first matching entry is enough. The break is also needed after the
                    // erase, which leaves entry invalid for another step of the loop.
                    break;
                }
            }
            if (hexChanged)
                changed.Append(CHexPair(x, y));
        }
    }
}

// Withdrawal events stay in the list, so their positions do not shift. An event of the side to
// move gives a notice when it is at most 24 hours ahead, a pending notice when it is due but its
// draw fails, and otherwise withdraws what it can; if no unit could go, it reports nothing.
CStr CGameCore::ProcessWithdrawals(CIntList& withdrawals, CHexList& changed)
{
    CStr notices;
    CStr withdrawn;
    int position = 1;
    for (CWithdrawalEvent& event : m_withdrawalEvents) {
        // Counted before the side test, so events of the other side keep their place in the
        // numbering.
        const int here = position++;
        if (GetNodeSide(event.m_node) != m_turnRecord.m_side)
            continue;
        const CStr name = FormatItemLine(CleanReportName(event.m_node->m_name.GetText()).GetText(), "");
        if (!event.m_date.IsAtOrBefore(m_turnRecord.m_date)) {
            // Positive here, since the event lies ahead: at 12:00 on the 4th, an event for 06:00
            // on the 5th gives 18.
            const int hours = event.m_date.HoursSince(m_turnRecord.m_date);
            if (hours <= 24)
                notices += FormatNumberBanner("Withdrawal in %d hours for", hours) + name;
        } else if (!PassesChance(event.m_chance)) {
            notices += FormatBannerLine("Withdrawal is pending for") + name;
        } else if (WithdrawUnits(event.m_node, changed)) {
            // After a first success the chance becomes 100, so units that stayed behind as
            // ISOLATED can follow on a later turn without the old odds.
            event.m_chance = 100;
            withdrawals.Append(here);
            withdrawn += name;
        }
    }
    if (withdrawn.IsEmpty())
        return notices;
    return notices + FormatBannerLine("Units that have been withdrawn") + withdrawn;
}

// Isolated units are left on the map. The result is true only if at least one unit was removed.
bool CGameCore::WithdrawUnits(const CObNode* organization, CHexList& changed)
{
    return DeleteUnitsWhere(changed, [organization](const CPlacedUnit& unit) {
        return IsUnder(organization, unit.m_unit) && !unit.HasStatus(ISOLATED);
    });
}

// There is no side test, so Single Use units of both sides go.
CStr CGameCore::RemoveSingleUseUnits(CHexList& changed)
{
    const bool any = DeleteUnitsWhere(changed, [](const CPlacedUnit& unit) {
        return unit.m_unit && unit.m_unit->HasAbility(ABILITY_SINGLE_USE);
    });
    return any ? FormatBannerLine("Single Use units have been removed") : CStr("");
}

template <typename Doomed>
bool CGameCore::DeleteUnitsWhere(CHexList& changed, Doomed doomed)
{
    bool any = false;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            CStackList& stack = GetStackAt(x, y);
            bool hexChanged = false;
            // Fetching next before the test lets the current node be removed during the walk.
            for (auto* node = stack.GetHead(); node;) {
                auto* next = node->next;
                if (doomed(node->value)) {
                    stack.Remove(node);
                    hexChanged = true;
                }
                node = next;
            }
            if (hexChanged) {
                // Called once the whole stack has been gone through, so it sees what is left in
                // the hex.
                MarkFortificationKnownIfEmpty(x, y);
                changed.Append(CHexPair(x, y));
                any = true;
            }
        }
    }
    return any;
}

// In phased play the answer can be true only in the Assault Phase; in unphased play the phase does
// not matter. It then looks for one such unit of either side.
bool CGameCore::IsSingleUseRemovalDue() const
{
    if (IsPhased() && m_turnRecord.m_phase != PHASE_ASSAULT)
        return false;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                if (unit.m_unit && unit.m_unit->HasAbility(ABILITY_SINGLE_USE))
                    return true;
            }
        }
    }
    return false;
}

// Frees the fixed units of the side to move in hexes that the enemy has identified. FIXED is
// cleared here directly, so a unit without a release event is freed as well. The events run
// afterwards may free further units of the same organisations, wherever they are.
CStr CGameCore::ReleaseSpottedFixedUnits(CIntList& releases, CHexList& changed)
{
    const int side = m_turnRecord.m_side;
    // Relies on side being 0 or 1, because the result is used as an index.
    const int enemy = 1 - side;
    std::vector<const CObNode*> spotted;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (m_spotLevels[enemy].At(x, y) != SPOT_IDENTIFIED)
                continue;
            bool hexChanged = false;
            for (CPlacedUnit& unit : GetStackAt(x, y)) {
                if (unit.GetSide() != side || !unit.HasStatus(FIXED))
                    continue;
                unit.ClearStatus(FIXED);
                spotted.push_back(unit.m_unit);
                hexChanged = true;
            }
            if (hexChanged)
                changed.Append(CHexPair(x, y));
        }
    }
    // The release events of the spotted units and of the organisations above
    // them are carried out at once.
    return RunReleaseEvents(releases, changed, [&spotted](const CReleaseEvent& event) {
        bool due = false;
        for (const CObNode* unit : spotted)
            due = due || IsUnder(event.m_node, unit);
        return due;
    });
}
