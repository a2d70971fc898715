// The phase-start report and the opening report of a scenario.

#include "CGameTurn.h"

#include "CObUnit.h"
#include "CommandReportText.h"

#include <cstdio>
#include <vector>

namespace {

// Both labels used here, at most 37 characters, leave room in the buffer for the widest int; a
// text too long for it would be cut by snprintf and lose its line feed.
CStr FormatAmmunitionLine(const char* text, int rounds)
{
    char line[80];
    std::snprintf(line, sizeof line, "%s%d\n", text, rounds);
    return line;
}

// Keeps the first entry of every hex.
void DropRepeatedHexes(CHexList& hexes, int width, int height)
{
    // One cell per map hex, addressed as x * height + y: on a map 10 hexes high, hex (2, 3) has
    // cell 23.
    std::vector<unsigned char> seen(static_cast<size_t>(width) * height, 0);
    for (auto* node = hexes.GetHead(); node;) {
        auto* next = node->next;
        const int x = node->value.GetX();
        const int y = node->value.GetY();
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        // The inside test has to stand first because it guards the index; a hex off the map has no
        // cell and stays in the list.
        if (inside && seen[static_cast<size_t>(x) * height + y]++)
            hexes.Remove(node);
        node = next;
    }
}

} // namespace

// Appends to result without clearing it. The same hex can be added to changed by several of the
// processes, so repeats are dropped once, after the last of them has run.
CStr& CGameTurn::ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                                  CIntList& supplyEvents, CIntList& restored, CIntList& airUnits,
                                  CIntList& withdrawals)
{
    const bool movement = m_turnRecord.m_phase == PHASE_MOVEMENT;
    // This call is more than text: in the Movement Phase it also updates the air units, so it
    // belongs before the availability report and must run once per phase.
    result += ReportPhaseBanner(airUnits);
    if (movement)
        ReportMovementPhaseEvents(result, IsMidnightTurn(), arrivals, releases, supplyEvents, withdrawals, changed);
    result += ReportAirAvailability();
    result += ReportAmmunition();
    if (movement) {
        ResetAssault();
        RunStartOfTurnProcesses(result, changed, restored, airUnits);
    }
    // Spotting is recomputed first, since the release that follows and the SIGINT rolls work on
    // its outcome.
    if (movement || m_turnRecord.m_phase == PHASE_DEFENSIVE_FIRE) {
        RecomputeAndListChanges(changed);
        result += ReleaseSpottedFixedUnits(releases, changed);
    }
    if (movement)
        result += ReportSigint(changed);
    DropRepeatedHexes(changed, m_map.GetWidth(), m_map.GetHeight());
    return result;
}

// Runs the reinforcement, release, withdrawal and start-of-turn steps whatever the phase is. The
// lists are local and dropped at the end, so the caller gets the text alone. If the core start
// fails, report is left untouched, but the iterator and the assault have already been reset.
bool CGameTurn::StartScenario(std::istream& in, unsigned int optionalRules, CStr& report)
{
    ResetIterator();
    ResetAssault();
    if (!CGameCore::StartScenario(in, optionalRules))
        return false;
    CHexList changed;
    CIntList arrivals, releases, restored, airUnits, withdrawals;
    report = ReportPhaseBanner(airUnits);
    report += ReportAirAvailability();
    report += ReportAmmunition();
    report += ProcessReinforcements(arrivals);
    report += ProcessReleases(releases, changed);
    report += ProcessWithdrawals(withdrawals, changed);
    RunStartOfTurnProcesses(report, changed, restored, airUnits);
    RecomputeSpotting();
    report += ReleaseSpottedFixedUnits(releases, changed);
    report += ReportSigint(changed);
    return true;
}

CStr CGameTurn::ReportPhaseBanner(CIntList& airUnits)
{
    CStr banner;
    if (m_turnRecord.m_phase == PHASE_MOVEMENT) {
        if (!IsDaylight())
            banner += FormatBannerLine("Night Turn");
        else if (IsDawnTurn())
            banner += FormatBannerLine("Dawn Turn");
        else if (IsDuskTurn())
            banner += FormatBannerLine("Dusk Turn");
        UpdateAirUnitsAtTurnStart(airUnits);
    }
    if (AreCorpsAttachmentsPossible()) {
        banner += FormatBannerLine("Corps Attachments are possible");
        if (HasSideDeceptionUnit(m_turnRecord.m_side))
            banner += FormatBannerLine("Deception Units can be redeployed");
    }
    return banner;
}

// Looks both for a deployed deception unit and for a unit in a stack that has the ability, and
// stops at the first hit.
bool CGameTurn::HasSideDeceptionUnit(int side) const
{
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (HasDeceptionUnit(x, y, side))
                return true;
            for (const CPlacedUnit& unit : GetStackAt(x, y)) {
                if (unit.GetSide() == side && unit.m_unit->HasAbility(ABILITY_DECEPTION_UNIT))
                    return true;
            }
        }
    }
    return false;
}

// The single-use line takes precedence: when it applies, the general line is not printed.
CStr CGameTurn::ReportAirAvailability()
{
    if (IsAirSupportAvailable(true))
        return FormatBannerLine("Single Use air units are available");
    if (IsAirSupportAvailable(false))
        return FormatBannerLine("Air units are available");
    return "";
}

CStr CGameTurn::ReportAmmunition() const
{
    const int side = m_turnRecord.m_side;
    CStr text;
    if (m_chemicalAmmo[side] > 0)
        text += FormatAmmunitionLine("Chemical ammunition available: ", m_chemicalAmmo[side]);
    if (m_artilleryMineAmmo[side] > 0)
        text += FormatAmmunitionLine("Artillery mine ammunition available: ", m_artilleryMineAmmo[side]);
    return text;
}
