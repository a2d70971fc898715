/*
 * Picks and resolves computer assaults in two calls. ChooseAssault scans for an enemy hex, and
 * TryAssaultHex commits neighbouring stacks and weighs the odds against a threshold taken from the
 * loss rates. The chosen hex and the report stay in m_assaultHex and m_assaultReport, while the
 * committed units are kept by the layers below. PerformAssault must follow a successful choice,
 * since it computes the odds again from those units before it resolves anything.
 */
#include "CGameAIAssault.h"

#include "CHexMap.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "RecordText.h"

#include <algorithm>

CGameAIAssault::~CGameAIAssault() = default;

CStr CGameAIAssault::ChooseAssault(CStr& report, CHexPair& hex)
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    for (CHexPair cursor = GetMapScanCursor(); m_map.IsOnMap(cursor.GetX(), cursor.GetY());
         AdvanceMapScan(), cursor = GetMapScanCursor()) {
        if (GetHexSide(cursor.GetX(), cursor.GetY()) != enemy || !TryAssaultHex(cursor.GetX(), cursor.GetY()))
            continue;
        m_assaultHex = cursor;
        hex = cursor;
        RestartMapScan();
        report = m_assaultReport;
        return report;
    }
    ResetAssault();
    RestartMapScan();
    report = "";
    return report;
}

CHexList CGameAIAssault::ListAssaultingHexes(const CHexPair& hex) const
{
    CHexList hexes;
    if (!m_map.IsOnMap(hex.GetX(), hex.GetY()))
        return hexes;
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        if (m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny) && HasUnitsCommittedToAssault(nx, ny))
            hexes.Append(CHexPair(nx, ny));
    }
    return hexes;
}

bool CGameAIAssault::TryAssaultHex(int x, int y)
{
    if (!TrySelectDefendingHex(x, y))
        return false;
    // Assigning, not appending, drops the unit lines left by a hex tried earlier in the scan.
    m_assaultReport = "Assault" + CHexMap::FormatHexLocation(x, y);
    const int side = m_turnRecord.m_side;
    // Six draws; a direction may come up twice.
    for (int i = 0; i < 6; ++i) {
        // With even draws a given neighbour is missed by all six in about a third of the tries:
        // (5/6)^6 is 0.33.
        const CHexDirection d = DirectionFromIndex(static_cast<int>(6 * Random()));
        int nx, ny;
        if (m_map.GetNeighbour(d, x, y, nx, ny) && GetHexSide(nx, ny) == side && MayJoinAssault(nx, ny, x, y))
            CommitStack(nx, ny);
    }
    return AreOddsAcceptable();
}

bool CGameAIAssault::MayJoinAssault(int nx, int ny, int x, int y) const
{
    if (m_objectives.At(x, y).m_value != 0)
        return true;
    if (m_objectives.At(nx, ny).m_value != 0)
        return false;
    if (TestHexFlags(nx, ny, HEX_FORTIFICATIONS) && !TestHexFlags(x, y, HEX_FORTIFICATIONS))
        return false;
    const int* modifiers = m_parameters.m_terrainCombatModifier;
    // Equal modifiers let the stack join; a 0 under it against a 1 in the defending hex keeps it
    // back.
    return modifiers[GetTerrain(nx, ny)] >= modifiers[GetTerrain(x, y)];
}

void CGameAIAssault::CommitStack(int nx, int ny)
{
    int position = 0;
    for (const CPlacedUnit& unit : GetStackAt(nx, ny)) {
        // The position counts refused units too, because it names a place in the stack.
        ++position;
        if (AddAttackingUnit(nx, ny, position))
            m_assaultReport += "\n    " + GetDualViewUnitText(unit, nx, ny);
    }
}

double CGameAIAssault::GetOddsThreshold() const
{
    const CParameterData& p = m_parameters;
    // A file may hold rates that make the defenders' mean 0.
    const int defenders = std::max(1, (p.m_defenderLow + p.m_defenderHigh) / 2);
    // Both means are cut to whole numbers before the ratio: rates 10 and 25 against 5 and 10 give
    // 17 / 7, about 2.43.
    return static_cast<double>((p.m_attackerLow + p.m_attackerHigh) / 2) / defenders;
}

bool CGameAIAssault::AreOddsAcceptable()
{
    return AcceptsOdds(ComputeAssaultOdds());
}

bool CGameAIAssault::AcceptsOdds(double odds) const
{
    const double threshold = GetOddsThreshold();
    // The -1 of an overrun is a marker, not a ratio, and would fail the comparisons, so it is
    // tested by value. With a threshold of 2, odds of 0.6 pass only beside a beach, where 4 * 0.6
    // is 2.4.
    if (odds == -1.0 || odds >= threshold)
        return true;
    if (odds == 0.0)
        return false;
    return IsBeachAssault() && 4 * odds >= threshold;
}

bool CGameAIAssault::IsBeachAssault() const
{
    const CHexPair hex = GetDefendingHex();
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx, ny;
        // One beach neighbour is enough, whether or not attackers stand on it; the defending hex's
        // own terrain does not count.
        if (m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny) && GetTerrain(nx, ny) == KIND_BEACH)
            return true;
    }
    return false;
}

CStr CGameAIAssault::PerformAssault(CStr& result, CHexPair& hex)
{
    if (!AreOddsAcceptable()) {
        ResetAssault();
        result = "Assault cancelled";
        return result;
    }
    hex = m_assaultHex;
    result = ResolveAssault();
    if (GetHexSide(hex.GetX(), hex.GetY()) == m_turnRecord.m_side)
        UpdateOrdersFromHex(hex.GetX(), hex.GetY());
    return result;
}
