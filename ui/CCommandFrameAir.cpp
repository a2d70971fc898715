// Air missions at the hot spot: recon and strike flights, their
// interception and the anti-aircraft fire they meet.

#include "CCommandFrame.h"

#include "CAirMissionDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "MessageBox.h"

void CCommandFrame::OnAirMission()
{
    ClearBlockedHexMarker();
    const int x = GetMapView().GetHotSpotX();
    const int y = GetMapView().GetHotSpotY();
    if (!IsLocalControl()) {
        ShowStatusMessage("Cannot call air mission while under Remote Control");
        return;
    }
    const CStr refusal = GetGame().CheckAirSupport();
    if (!refusal.IsEmpty()) {
        ShowStatusMessage(refusal.GetText());
        return;
    }
    CAirMissionDialog dialog(this, GetGame(), x, y, GetMapView().GetMaskedSymbols());
    if (dialog.exec() == QDialog::Accepted && dialog.GetAirNumber() != 0)
        FlyAirMission(x, y, dialog.GetAirNumber());
}

void CCommandFrame::FlyAirMission(int x, int y, int airNumber)
{
    const CPlacedUnit* airUnit = GetGame().GetAirUnit(airNumber);
    if (!airUnit || !airUnit->m_unit)
        return;
    if (!IsUnitControlled(airUnit->m_unit->m_parent)) {
        ShowStatusMessage("Units are not under your command");
        return;
    }
    if (airUnit->m_unit->m_type == RA)
        FlyAirRecon(x, y, airNumber);
    else
        FlyAirStrike(x, y, airNumber);
}

void CCommandFrame::FlyAirRecon(int x, int y, int airNumber)
{
    CGame& game = GetGame();
    CStackNode* node = game.GetAirUnitNode(airNumber);
    if (!node || !node->value.m_unit || InterceptAirMission(x, y, airNumber, node->value) ||
        !FlyOverTarget(x, y, airNumber, node))
        return;
    CHexList changed;
    game.PerformAirRecon(airNumber, x, y, changed);
    MoveHotSpot(x, y);
    GetMapView().RedrawHexList(changed);
}

void CCommandFrame::FlyAirStrike(int x, int y, int airNumber)
{
    CGame& game = GetGame();
    // A heavy bomber's target may drift; the strike goes to where it drifted.
    const CStr refusal = game.PrepareAirStrike(airNumber, x, y);
    if (!refusal.IsEmpty()) {
        ShowStatusMessage(refusal.GetText());
        return;
    }
    CStackNode* node = game.GetAirUnitNode(airNumber);
    if (!node || !node->value.m_unit)
        return;
    const bool carpet = node->value.m_unit->m_type == HBO;
    if (InterceptAirMission(x, y, airNumber, node->value))
        return;
    if (carpet)
        MoveHotSpot(x, y);
    const int target = ChooseTargetForAirStrike(node->value, x, y);
    if (target == 0 || !FlyOverTarget(x, y, airNumber, node))
        return;
    ShowBombEffect(x, y, carpet);
    const bool identified =
        game.GetEnemySpotLevel(x, y) == SPOT_IDENTIFIED || game.GetHexSide(x, y) == game.m_turnRecord.m_side;
    const bool rubble = game.TestHexFlags(x, y, HEX_RUBBLE);
    const CStr report = game.ResolveAirStrike(airNumber, x, y, target);
    if (!rubble && game.TestHexFlags(x, y, HEX_RUBBLE))
        GetMapView().RedrawAll();
    RedrawAroundHex(x, y);
    MoveHotSpot(x, y);
    SendHexAndNeighbourStates(x, y);
    SendOpponentReport(report);
    if (identified)
        ShowActingReport(report, "Air Mission Report");
    else
        ShowReport("Air strike on empty or unspotted hex", "Air Mission Report");
}

void CCommandFrame::ReportAirMissionIntercepted(int airNumber, bool byAir)
{
    CGame& game = GetGame();
    CPlacedUnit* airUnit = game.GetAirUnit(airNumber);
    if (!airUnit)
        return;
    MarkAirUnitFlown(*airUnit);
    const char* text;
    if (byAir) {
        SendAirUnitPlaced(-1, -1, airNumber, *airUnit);
        PlayInterceptionSound(true);
        text = "Air mission intercepted by enemy air units";
    } else {
        // One column and one row beyond the map: the receiver's SAM mark.
        SendAirUnitPlaced(game.m_map.GetWidth(), game.m_map.GetHeight(), airNumber, *airUnit);
        PlayInterceptionSound(false);
        text = "Air mission intercepted by enemy SAM units";
    }
    ShowMessageBox(this, text, "Air Mission Report");
    SendReport(text);
}

bool CCommandFrame::InterceptAirMission(int x, int y, int airNumber, const CPlacedUnit& airUnit)
{
    bool byAir = false;
    if (!GetGame().IsAirMissionIntercepted(byAir, x, y, airUnit.m_unit->HasAbility(ABILITY_JET)))
        return false;
    ReportAirMissionIntercepted(airNumber, byAir);
    return true;
}

bool CCommandFrame::FlyOverTarget(int x, int y, int airNumber, CStackNode* airUnit)
{
    MarkAirUnitFlown(airUnit->value);
    CheckAntiAircraftFire(airUnit, x, y);
    SendAirUnitPlaced(x, y, airNumber, airUnit->value);
    return airUnit->value.m_strength > 0;
}

void CCommandFrame::MarkAirUnitFlown(CPlacedUnit& airUnit)
{
    airUnit.SetStatus(FLOWN | ACTIVE);
    if (airUnit.m_unit && airUnit.m_unit->HasAbility(ABILITY_SINGLE_USE))
        airUnit.SetStatus(FIXED);
    SetModifiedFlag(true);
}
