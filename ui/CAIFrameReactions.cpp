// The enemy's reactions and their reports.

#include "CAIFrame.h"

#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CKeptUnits.h"
#include "CMapView.h"
#include "CObUnit.h"
#include "CommandReportText.h"
#include "MessageBox.h"
#include "StackPositions.h"

#include <algorithm>

namespace {
// Only heavy anti-aircraft units fire at heavy bombers and reconnaissance.
bool IsHeavyAirUnit(const CPlacedUnit& airUnit)
{
    return airUnit.m_unit && airUnit.m_unit->IsHeavyBomberOrRecon();
}
}

bool CAIFrame::CheckReactionFire(int x, int y, bool movement)
{
    return GetGame().CheckReactionFire(x, y, movement, *this);
}

// Expects a shot to be selected already: each pass reads firing and target hex from the game,
// resolves that one shot and reports it. The next shot is then selected against the same target
// hex, until there is none.
void CAIFrame::ReportReactionFire(bool movement)
{
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    CHexPair target;
    do {
        // The selection is kept as units rather than stack positions, because the fire may change
        // the stack before SelectKeptUnitsAt looks them up again.
        const CKeptUnits selected = KeepInfoSelection();
        const CHexPair firing = game.GetFiringHex();
        target = game.GetTargetHex();
        const int fx = firing.GetX();
        const int fy = firing.GetY();
        const int tx = target.GetX();
        const int ty = target.GetY();
        // Firer, marker and helicopter are read before the shot is resolved, since SendFire needs
        // them afterwards as they were when it was fired.
        const int firer = game.GetFiringPosition();
        const int marker = game.GetLastFire().target.GetValue();
        const bool helicopter = game.IsTargetFlyingHelicopter();

        view.RedrawHex(fx, fy);
        if (helicopter)
            AnimateAirStrikeFromStack(fx, fy, firer, tx, ty);
        else
            AnimateFireFromStack(fx, fy, firer, tx, ty);
        // The flag is noted before the shot so that the whole map is redrawn only when this shot
        // makes the rubble; a hex that was rubble already does not cause it.
        const bool rubble = game.TestHexFlags(tx, ty, HEX_RUBBLE);
        const CStr report = game.ResolveReactionFire();
        if (!rubble && game.TestHexFlags(tx, ty, HEX_RUBBLE))
            view.RedrawAll();
        // With nobody left in the target hex there is no stack whose reachable hexes could be
        // shaded.
        if (view.GetShadeMode() == SHADE_REACHABLE_HEXES && !game.IsHexOccupied(tx, ty))
            view.SetShadeMode(SHADE_NONE);
        SelectKeptUnitsAt(selected, tx, ty);
        RedrawAfterFire(fx, fy, tx, ty);
        SendFire(firer, fx, fy, marker, tx, ty, helicopter);
        ShowActingReport(report, "Fire Report");
        SendOpponentReport(report);
        // A move that has drawn fire can no longer be taken back.
        ClearMovementUndo();
    } while (game.SelectReactionFire(target.GetX(), target.GetY(), movement));
}

// Returns whether the air unit was fired at. The sound is played either way, and a successful
// selection leaves the first shot ready for ReportAntiAircraftFire.
bool CAIFrame::CheckAntiAircraftFire(CStackNode* airUnit, int x, int y)
{
    PlayAirUnitSound(airUnit->value);
    if (!GetGame().SelectAntiAircraftFire(x, y, IsHeavyAirUnit(airUnit->value)))
        return false;
    ReportAntiAircraftFire(airUnit);
    return true;
}

// Unlike reaction fire, which shows a box for each shot, this gathers the text of all shots and
// shows it once. Firing stops when the air unit has no strength left or no further shot can be
// selected, so with three shots possible and the unit destroyed by the second, the third is never
// selected.
void CAIFrame::ReportAntiAircraftFire(CStackNode* airUnit)
{
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    const bool heavy = IsHeavyAirUnit(airUnit->value);
    CStr report;
    CHexPair target;
    do {
        const CHexPair firing = game.GetFiringHex();
        target = game.GetTargetHex();
        const int firer = game.GetFiringPosition();
        view.RedrawHex(firing.GetX(), firing.GetY());
        AnimateAirStrikeFromStack(firing.GetX(), firing.GetY(), firer, target.GetX(), target.GetY());
        report += game.ResolveAntiAircraftFire(airUnit->value);
        RedrawAfterFire(firing.GetX(), firing.GetY(), target.GetX(), target.GetY());
        SendFire(firer, firing.GetX(), firing.GetY(), CHexDirection::NONE, target.GetX(), target.GetY(), true);
    } while (airUnit->value.m_strength > 0 && game.SelectAntiAircraftFire(target.GetX(), target.GetY(), heavy));
    // The marks go only after the last shot, at the target hex of that shot.
    game.ClearAntiAircraftMarks(target.GetX(), target.GetY());
    ShowActingReport(report, "AA Report");
    SendOpponentReport(report);
}

bool CAIFrame::CheckMineAttack(int* positions, int& count, int x, int y)
{
    // The map test comes first, so the game is not asked about a hex off the map.
    if (!GetGame().m_map.IsOnMap(x, y) || !GetGame().IsMineAttackDue(positions, count, x, y))
        return false;
    ReportMineAttack(positions, count, x, y);
    return true;
}

void CAIFrame::ReportMineAttack(int* positions, int& count, int x, int y)
{
    CGame& game = GetGame();
    // Read before the attack is resolved, so the report depends on what the enemy knew beforehand.
    const bool identified = game.GetEnemySpotLevel(x, y) == SPOT_IDENTIFIED;
    const int side = game.m_turnRecord.m_side;
    ShowMineEffect(x, y, CHexDirection::NONE);
    const CStr report = game.ResolveMineAttack(positions, count, x, y);
    // Sent even when the report below is withheld; only the text and the selection depend on
    // visibility.
    SendMineAttack(x, y);
    // Where the side to move is hidden and its opponent has not identified
    // the hex, neither box nor record may tell where the hidden units stand.
    if (!game.IsSideHiddenAi(side) || identified) {
        // StackPositionsToSelection converts the array in place, so it works on a copy and the
        // caller keeps stack positions. The count must not exceed MAX_SELECTION.
        int indices[CHexInfoWnd::MAX_SELECTION];
        std::copy(positions, positions + count, indices);
        StackPositionsToSelection(indices, count);
        SetHotSpotWithSelection(x, y, indices, count);
        SendOpponentReport(report);
        ShowActingReport(report, "Mine Attack Report");
    }
    ClearMovementUndo();
    SetModifiedFlag(true);
}

bool CAIFrame::CheckInterdiction(int x, int y)
{
    if (!GetGame().CheckInterdiction(x, y))
        return false;
    ReportInterdiction(x, y);
    return true;
}

void CAIFrame::ReportInterdiction(int x, int y)
{
    CGame& game = GetGame();
    const CKeptUnits selected = KeepInfoSelection();
    ShowBombEffect(x, y, false);
    const CStr report = game.ResolveInterdiction(x, y);
    SendInterdiction(x, y);
    // Units lost to the bombing are no longer found, so the selection is rebuilt after the result,
    // not before.
    SelectKeptUnitsAt(selected, x, y);
    SendOpponentReport(report);
    ShowActingReport(report, "Interdiction Report");
    ClearMovementUndo();
    SetModifiedFlag(true);
}

bool CAIFrame::CheckDeception(const int* positions, int count, int x, int y)
{
    if (!GetGame().m_map.IsOnMap(x, y) || !GetGame().CheckDeception(positions, count, x, y))
        return false;
    ReportDeception(positions, count, x, y);
    return true;
}

void CAIFrame::ReportDeception(const int* positions, int count, int x, int y)
{
    const CStr text = GetGame().ApplyDeceptionDisruption(positions, count, x, y);
    RedrawHotSpot();
    CHexList hexes;
    hexes.Append(CHexPair(x, y));
    // The other side receives the new state of the hex but not the text, which is shown on this
    // screen alone.
    SendHexListStates(hexes);
    ShowMessageBox(this, text.GetText(), "Deception Message");
}

// Takes the units from the hex shown in the info window, which need not be the hex where the
// reaction takes place.
CKeptUnits CAIFrame::KeepInfoSelection()
{
    const int x = GetInfoWindow().GetShownX();
    const int y = GetInfoWindow().GetShownY();
    int positions[CHexInfoWnd::MAX_SELECTION];
    const int count = GetSelectedStackPositions(x, y, positions);
    return CKeptUnits(GetGame(), x, y, positions, count);
}

// Looks the kept units up in the stack at the given hex, so the right units are selected even if
// their positions differ from those they had when kept.
void CAIFrame::SelectKeptUnitsAt(const CKeptUnits& units, int x, int y)
{
    int indices[CHexInfoWnd::MAX_SELECTION];
    const int count = units.FindPositions(GetGame(), x, y, indices);
    StackPositionsToSelection(indices, count);
    SetHotSpotWithSelection(x, y, indices, count);
}

// One report holds the wording for both sides: ResolveChoices with true gives the acting side's
// text, and with false, in SendOpponentReport, the opponent's.
void CAIFrame::ShowActingReport(const CStr& report, const char* caption)
{
    ShowReport(ResolveChoices(report.GetText(), true).GetText(), caption);
}

void CAIFrame::SendOpponentReport(const CStr& report)
{
    SendReport(ResolveChoices(report.GetText(), false).GetText());
}
