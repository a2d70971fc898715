/*
 * Chooses, launches and flies the computer's air missions for the side to move. A choice draws an
 * air unit, then a target hex, and keeps both in m_airNumber and m_airTarget. Launch and
 * performance read those two fields, so a choice has to come first. The unit's type then decides
 * between recon and strike.
 */
#include "CGameAIAir.h"

#include "CHexMap.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "GameFlags.h"
#include "RecordText.h"

CGameAIAir::~CGameAIAir() = default;

CStr CGameAIAir::ChooseAirMission(CStr& report, CHexPair& target, int& airNumber)
{
    report = "";
    if (!IsAirSupportAvailable(false))
        return report;
    bool recon = false;
    const int number = ChooseAirUnit(recon);
    if (number == 0)
        return report;
    const CHexPair hex = ChooseTargetHex(number, recon);
    if (hex.IsNone())
        return report;
    // Set only once both draws have succeeded. An earlier return leaves these fields, target and
    // airNumber as they were, so the empty text is the sign that nothing was chosen.
    m_airNumber = number;
    m_airTarget = hex;
    target = hex;
    airNumber = number;
    report = "Air mission" + CHexMap::FormatHexLocation(hex.GetX(), hex.GetY());
    return report;
}

int CGameAIAir::ChooseAirUnit(bool& recon)
{
    const int side = m_turnRecord.m_side;
    CRandomChooser chooser;
    int chosen = 0;
    int replaced = 0;
    int number = 0;
    for (const CPlacedUnit& unit : m_airUnits) {
        // Skipped units count too, since the number is a position in the whole list.
        ++number;
        if (unit.GetSide() != side || !IsAirUnitAvailable(unit) || !chooser.Offer())
            continue;
        chosen = number;
        recon = unit.m_unit->m_type == RA;
        ++replaced;
    }
    // After one replacement the mission is dropped half the time, after three a quarter of the
    // time.
    if (chosen == 0 || Random() < 1.0 / (replaced + 1))
        return 0;
    return chosen;
}

CHexPair CGameAIAir::ChooseTargetHex(int airNumber, bool recon)
{
    CRandomChooser chooser;
    CHexPair chosen;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            // Copies, because the target test may move them while the loop must go on from its own
            // hex.
            int tx = x, ty = y;
            if (IsAirTarget(airNumber, tx, ty, recon) && chooser.Offer())
                chosen = CHexPair(tx, ty);
        }
    }
    return chosen;
}

bool CGameAIAir::IsAirTarget(int airNumber, int& x, int& y, bool recon)
{
    const int side = m_turnRecord.m_side;
    const int enemy = OtherSide(side);
    if (recon)
        return GetNationalitySide(m_objectives.At(x, y).m_owner) == enemy;
    // The strike preparation may move x and y, so the map check below has to come after it and
    // before the grid is read.
    if (GetHexSide(x, y) != enemy || AreAllFlyingHelicopters(x, y) || !TryPrepareAirStrike(airNumber, x, y))
        return false;
    return m_map.IsOnMap(x, y)
        && (m_spotLevels[side].At(x, y) != SPOT_UNSEEN || TestHexFlags(x, y, HEX_RECON_SPOTTED));
}

CStr CGameAIAir::PerformAirMission(CStr& result, CHexPair& hex, CHexList& changed)
{
    hex = m_airTarget;
    const CPlacedUnit* airUnit = m_airNumber > 0 ? GetAirUnit(m_airNumber) : nullptr;
    if (!airUnit)
        result = "";
    else if (airUnit->m_unit->m_type == RA)
        result = FlyRecon(m_airNumber, changed);
    else
        result = FlyStrike(m_airNumber);
    return result;
}

CStr CGameAIAir::FlyRecon(int airNumber, CHexList& changed)
{
    if (GetAirUnit(airNumber)->m_strength <= 0)
        return "Air recon mission cancelled";
    PerformAirRecon(airNumber, m_airTarget.GetX(), m_airTarget.GetY(), changed);
    return "Air recon mission performed";
}

CStr CGameAIAir::FlyStrike(int airNumber)
{
    const int x = m_airTarget.GetX(), y = m_airTarget.GetY();
    const int units = CountUnitsInHex(x, y);
    // With 3 units and a draw of 0.5, 1.5 is cut to 1 and the position is 2.
    const int position = static_cast<int>(Random() * units) + 1;
    // A hex emptied since the choice has no unit at any position.
    if (units == 0 || GetAirUnit(airNumber)->m_strength <= 0)
        return "Air strike mission cancelled";
    return ResolveAirStrike(airNumber, x, y, position);
}

bool CGameAIAir::LaunchAirMission(CStr& interception, bool& byAir)
{
    interception = "";
    byAir = false;
    CPlacedUnit* airUnit = GetAirUnit(m_airNumber);
    if (!airUnit || !airUnit->m_unit)
        return false;
    // Marked before the interception test, so an intercepted mission spends the unit too and still
    // returns true.
    airUnit->SetStatus(FLOWN | ACTIVE);
    if (airUnit->m_unit->HasAbility(ABILITY_SINGLE_USE))
        airUnit->SetStatus(FIXED);
    if (IsAirMissionIntercepted(byAir, m_airTarget.GetX(), m_airTarget.GetY(), airUnit->m_unit->HasAbility(ABILITY_JET)))
        interception = byAir ? "Air mission intercepted by enemy air units" : "Air mission intercepted by enemy SAM units";
    return true;
}
