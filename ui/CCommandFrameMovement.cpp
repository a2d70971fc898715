// Movement of the selected units by keys, clicks and drags, and its undo.

#include "CCommandFrame.h"

#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CKeptUnits.h"
#include "CMapView.h"
#include "StackPositions.h"

#include <algorithm>

void CCommandFrame::MoveSelectedUnitsTo(int x, int y, bool hexByHex)
{
    if (hexByHex)
        MoveAlongPathOrIssueAIOrder(x, y);
    else
        MoveOrIssueAIOrder(x, y);
}

void CCommandFrame::OnMoveKey(CHexDirection direction)
{
    ClearBlockedHexMarker();
    int x = 0;
    int y = 0;
    if (GetGame().m_map.GetNeighbour(direction, GetMapView().GetHotSpotX(), GetMapView().GetHotSpotY(), x, y))
        MoveOrIssueAIOrder(x, y);
}

void CCommandFrame::MoveOrIssueAIOrder(int x, int y)
{
    MoveOrOrder(x, y, [this](int tx, int ty) { MoveOneStep(tx, ty); });
}

void CCommandFrame::MoveAlongPathOrIssueAIOrder(int x, int y)
{
    MoveOrOrder(x, y, [this](int tx, int ty) { MoveAlongPath(tx, ty); });
}

void CCommandFrame::MoveOrOrder(int x, int y, const std::function<void(int, int)>& move)
{
    const bool alt = IsAltHeld();
    if (!IsLocalControl()) {
        ShowStatusMessage("Cannot move units while under Remote Control");
        return;
    }
    if (alt)
        IssueAIOrder(x, y);
    else
        move(x, y);
}

bool CCommandFrame::MoveOneStep(int x, int y)
{
    ClearBlockedHexMarker();
    CGame& game = GetGame();
    CUnitSelection movers;
    if (!ReadControlledSelection(movers))
        return false;
    const int sx = movers.x;
    const int sy = movers.y;
    const CStr result = game.MoveSelectedUnits(sx, sy, x, y, movers.positions, movers.count);
    if (!result.IsEmpty()) {
        RedrawAroundHex(sx, sy);
        ShowStatusMessage(result.GetText());
        return false;
    }
    SetModifiedFlag(true);
    int indices[CHexInfoWnd::MAX_SELECTION];
    std::copy(movers.positions, movers.positions + movers.count, indices);
    StackPositionsToSelection(indices, movers.count);
    SetHotSpotWithSelection(x, y, indices, movers.count);
    RedrawAroundHex(sx, sy);
    RedrawAroundHex(x, y);
    SendMove(sx, sy, x, y);

    // Every check runs; a reaction may eliminate or reorder the movers, who
    // are found again by id before the next that names them.
    const CKeptUnits kept(game, x, y, movers.positions, movers.count);
    bool reacted = CheckMineAttack(movers.positions, movers.count, x, y);
    reacted |= CheckReactionFire(x, y, true);
    reacted |= CheckInterdiction(x, y);
    movers.count = kept.FindPositions(game, x, y, movers.positions);
    reacted |= CheckDeception(movers.positions, movers.count, x, y);
    return !reacted;
}

void CCommandFrame::MoveAlongPath(int x, int y)
{
    ClearBlockedHexMarker();
    ClearMovementUndo();
    CUnitSelection units;
    if (!ReadControlledSelection(units))
        return;
    CMapView& view = GetMapView();
    const int sx = units.x;
    const int sy = units.y;
    CHexList path;
    const bool found =
        view.GetShadeMode() == SHADE_REACHABLE_HEXES
            ? !GetPathToReachableHex(path, sx, sy, x, y)
            : GetGame().FindStackPath(sx, sy, x, y, units.positions, units.count, path, false, true) == 0;
    if (!found) {
        ShowStatusMessage("There is no direct path to specified hex");
        return;
    }
    SetSelectionCallbackOn(false);
    for (const CHexPair& hex : path)
        if ((hex.GetX() != sx || hex.GetY() != sy) && !MoveOneStep(hex.GetX(), hex.GetY()))
            break;
    SetSelectionCallbackOn(true);
    if (view.GetShadeMode() != SHADE_NONE)
        OnInfoSelectionChanged();
}

void CCommandFrame::OnUndoLastMovement()
{
    CGame& game = GetGame();
    if (game.IsSideHiddenAi(OtherSide(game.m_turnRecord.m_side))) {
        ShowStatusMessage("No movement undo when FOW is in effect");
        return;
    }
    if (GetPlayMode() != MODE_NONE) {
        ShowStatusMessage("No movement undo when using modems");
        return;
    }
    CHexList hexes;
    game.ListUndoHexes(hexes);
    game.UndoLastMovement();
    game.ForgetUndo();
    GetMapView().RedrawHexList(hexes);
    MoveHotSpot(GetMapView().GetHotSpotX(), GetMapView().GetHotSpotY());
}
