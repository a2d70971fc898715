// Fire of the selected units and of the artillery dialog's battery: the
// kind of fire, the target unit, one fire or repeated fire with Alt.

#include "CCommandFrame.h"

#include "CAltFireDialog.h"
#include "CArtDialog.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "CRandom.h"
#include "CTargetDialog.h"

#include <cmath>
#include <vector>

namespace {
bool IsIdentified(const CGame& game, int x, int y)
{
    return game.GetEnemySpotLevel(x, y) == SPOT_IDENTIFIED;
}

// A target the firing side has not identified: any unit of the hex.
int RandomTargetPosition(const CGame& game, int x, int y)
{
    return static_cast<int>(std::floor(Random() * game.CountUnitsInHex(x, y))) + 1;
}

int UnitIdAt(const CGame& game, int x, int y, int position)
{
    const CPlacedUnit* unit = game.GetStackUnit(x, y, position);
    return unit && unit->m_unit ? unit->m_unit->m_id : -1;
}
}

void CCommandFrame::FireSelectedUnitsAt(int x, int y)
{
    FireFromHotSpot(x, y);
}

void CCommandFrame::FireFromHotSpot(int targetX, int targetY)
{
    ClearBlockedHexMarker();
    ClearMovementUndo();
    const int x = GetMapView().GetHotSpotX();
    const int y = GetMapView().GetHotSpotY();
    int positions[CHexInfoWnd::MAX_SELECTION];
    const int count = GetSelectedStackPositions(x, y, positions);
    if (PrepareFire(positions, count, x, y, targetX, targetY))
        ExecuteFire(positions, count, x, y, targetX, targetY);
}

void CCommandFrame::FireArtilleryUnit(int unitId, int x, int y, int targetX, int targetY)
{
    ClearBlockedHexMarker();
    ClearMovementUndo();
    CGame& game = GetGame();
    const CStackNode* battery = game.FindUnitInHex(x, y, unitId);
    if (!battery)
        return;
    int position = 1;
    for (const CStackNode* node = game.GetStackAt(x, y).GetHead(); node != battery; node = node->next)
        ++position;
    if (!PrepareFire(&position, 1, x, y, targetX, targetY))
        return;
    PushReportSettings(m_artDialog.get(), false, GetReportDelay());
    const int index = position - 1;
    SetHotSpotWithSelection(x, y, &index, 1);
    ExecuteFire(&position, 1, x, y, targetX, targetY);
    PopReportSettings();
    m_artDialog->RefreshAfterFire();
}

bool CCommandFrame::PrepareFire(const int* positions, int count, int x, int y, int targetX, int targetY)
{
    if (!CanControlUnits(positions, count, x, y)) {
        ShowStatusMessage("Units are not under your command");
        return false;
    }
    if (!ChooseAlternateFire(positions, count, x, y))
        return false;
    CGame& game = GetGame();
    const CStr refusal =
        game.ValidateFireSelection(positions, count, x, y, targetX, targetY, m_alternateFireKind);
    if (refusal.IsEmpty())
        return true;
    ShowStatusMessage(refusal.GetText());
    const CHexPair blocked = CGameLineOfSight::GetBlockedHex();
    if (game.m_map.IsOnMap(blocked.GetX(), blocked.GetY()))
        GetMapView().RedrawHex(blocked.GetX(), blocked.GetY());
    return false;
}

bool CCommandFrame::ChooseAlternateFire(const int* positions, int count, int x, int y)
{
    m_alternateFireKind = FIRE_NORMAL;
    if (!m_useAlternateFire || !GetGame().HasAlternateFireUnits(x, y, positions, count))
        return true;
    CAltFireDialog dialog(this, GetGame(), x, y, positions, count);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_alternateFireKind = dialog.GetKind();
    return true;
}

void CCommandFrame::ExecuteFire(const int* positions, int count, int x, int y, int targetX, int targetY)
{
    SetModifiedFlag(true);
    GetMapView().RedrawHex(x, y);
    const bool repeat = IsAltHeld();
    const int target = ChooseTargetForStack(positions, count, x, y, targetX, targetY);
    if (target == 0)
        return;
    if (repeat)
        RepeatFire(positions, count, x, y, target, targetX, targetY);
    else
        FireOnce(positions, count, x, y, target, targetX, targetY);
}

int CCommandFrame::ChooseTargetForStack(const int* positions, int count, int x, int y, int targetX, int targetY)
{
    const CGame& game = GetGame();
    if (!IsIdentified(game, targetX, targetY))
        return RandomTargetPosition(game, targetX, targetY);
    if (!game.NeedsTargetChoiceForStack(positions, count, x, y, targetX, targetY, m_alternateFireKind))
        return 1;
    CTargetDialog dialog(this, game, positions, count, x, y, targetX, targetY, GetMapView().GetMaskedSymbols());
    return AskTargetPosition(dialog);
}

int CCommandFrame::ChooseTargetForAirStrike(const CPlacedUnit& airUnit, int x, int y)
{
    const CGame& game = GetGame();
    if (!IsIdentified(game, x, y))
        return RandomTargetPosition(game, x, y);
    if (!game.NeedsTargetChoiceForUnit(airUnit, x, y))
        return 1;
    CTargetDialog dialog(this, game, x, y, GetMapView().GetMaskedSymbols());
    return AskTargetPosition(dialog);
}

int CCommandFrame::AskTargetPosition(CTargetDialog& dialog)
{
    ApplyUnitIcons(dialog.GetList());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    repaint();
    return accepted ? dialog.GetTargetPosition() : 0;
}

int CCommandFrame::FirstNonHQSelected(const int* positions, int count, int x, int y)
{
    const CGame& game = GetGame();
    for (int i = 0; i < count; ++i) {
        const CPlacedUnit* unit = game.GetStackUnit(x, y, positions[i]);
        if (unit && unit->m_unit && !unit->m_unit->IsHQ())
            return i;
    }
    return 0;
}

void CCommandFrame::FireOnce(const int* positions, int count, int x, int y, int targetPosition, int targetX,
                             int targetY)
{
    CGame& game = GetGame();
    CMapView& view = GetMapView();
    const CPlacedUnit* target = game.GetStackUnit(targetX, targetY, targetPosition);
    const int place = target ? target->GetPlaceInHex().GetValue() : int(CHexDirection::NONE);
    // Normal fire at a flying helicopter is anti-aircraft fire, and looks it.
    const bool antiAircraft = target && target->IsFlyingHelicopter() && m_alternateFireKind == FIRE_NORMAL;
    const int firer = count > 0 ? positions[FirstNonHQSelected(positions, count, x, y)] : 0;
    const bool identified = IsIdentified(game, targetX, targetY);
    game.SetLastFireFromSelection(positions, count, x, y, targetX, targetY, targetPosition);
    if (antiAircraft)
        AnimateAirStrikeFromStack(x, y, firer, targetX, targetY);
    else
        AnimateFireFromStack(x, y, firer, targetX, targetY);
    const bool rubble = game.TestHexFlags(targetX, targetY, HEX_RUBBLE);
    const CStr report = game.FireAtHex(x, y, targetX, targetY, positions, count, targetPosition, m_alternateFireKind);
    if (!rubble && game.TestHexFlags(targetX, targetY, HEX_RUBBLE))
        view.RedrawAll();
    RedrawAfterFire(x, y, targetX, targetY);
    SendFire(firer, x, y, place, targetX, targetY, antiAircraft);
    SendOpponentReport(report);
    if (identified)
        ShowActingReport(report, "Fire Report");
    else
        ShowReport("Fire on empty or unspotted hex", "Fire Report");
    CheckReactionFire(x, y, false);
}

void CCommandFrame::RepeatFire(const int* positions, int count, int x, int y, int targetPosition, int targetX,
                               int targetY)
{
    const CGame& game = GetGame();
    const int targetId = UnitIdAt(game, targetX, targetY, targetPosition);
    if (targetId < 0)
        return;
    std::vector<int> firerIds;
    for (int i = 0; i < count; ++i)
        firerIds.push_back(UnitIdAt(game, x, y, positions[i]));
    const auto unchanged = [&] {
        for (int i = 0; i < count; ++i)
            if (UnitIdAt(game, x, y, positions[i]) != firerIds[i])
                return false;
        return UnitIdAt(game, targetX, targetY, targetPosition) == targetId;
    };
    while (game.CanUnitsFireAtHex(positions, count, x, y, targetX, targetY, m_alternateFireKind, false)) {
        FireOnce(positions, count, x, y, targetPosition, targetX, targetY);
        if (!unchanged())
            break;
    }
}
