// The core frame's services to the layers: the status line, the hot spot
// and its redraws, the click mode, the selection callback and the start of
// a game.

#include "Beep.h"
#include "CBusyCursor.h"
#include "CCoreFrame.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "StackPositions.h"
#include "Vocabulary.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

// Keeps the map view, the hex information window, the status bar and the game in step for the
// layers above. Hot spot moves go to the view and the window together, and a selection made in the
// window comes back through OnInfoSelectionChanged, which passes it to the view and renews the
// highlight and the shading. Selections travel as 0-based list indices and become 1-based stack
// positions when the game is asked about units. For a new battle PrepareNewGame empties the old
// state, and OnGameStarted sets up the display from the game's data.
void CCoreFrame::SetStatusText(const char* text)
{
    m_statusBar->SetMessageText(QString::fromLatin1(text));
}

void CCoreFrame::ShowStatusMessage(const char* text)
{
    SetStatusText(text);
    if (m_mapView->IsBeepOnError())
        SystemBeep();
}

void CCoreFrame::RefreshStatusBar()
{
    // The text comes from the virtual GetStatusText, so a refresh overwrites whatever
    // ShowStatusMessage put there.
    SetStatusText(GetStatusText().GetText());
    const CParameterData& parameters = m_game->m_parameters;
    CDayBarState day;
    day.hour = m_game->m_turnRecord.m_date.m_hour;
    day.turnHours = m_game->IsDaylight() ? parameters.m_dayTurnHours : parameters.m_nightTurnHours;
    day.dawnHour = parameters.m_dawnHour;
    day.duskHour = parameters.m_duskHour;
    // Twilight lasts as long as one day turn; 0 stands for a scenario without dawn and dusk.
    day.twilightHours = parameters.m_hasDawnAndDusk ? parameters.m_dayTurnHours : 0;
    m_statusBar->SetDayBar(day);
}

void CCoreFrame::ClearBlockedHexMarker()
{
    RefreshStatusBar();
    // The hex is copied before the reset, which forgets it, and redrawn after it, so that the
    // marker is gone by the time the hex is painted. Without a hex on the map there is nothing to
    // redraw.
    const CHexPair blocked = CGameLineOfSight::GetBlockedHex();
    CGameLineOfSight::ResetBlockedHex();
    if (m_game->m_map.IsOnMap(blocked.GetX(), blocked.GetY()))
        RedrawHex(blocked.GetX(), blocked.GetY());
}

void CCoreFrame::ClearMovementUndo()
{
    CHexList hexes;
    // The hexes must be listed before ForgetUndo drops the record they come from, and redrawn
    // after it, so that they are painted without their undo state.
    m_game->ListUndoHexes(hexes);
    m_game->ForgetUndo();
    m_mapView->RedrawHexList(hexes);
}

void CCoreFrame::RedrawHex(int x, int y)
{
    // The hot spot's hex is also the one whose stack selection the view holds, so that selection
    // is cleared before drawing and the information window refreshed after it. Other hexes need
    // neither.
    const bool hotSpot = x == m_mapView->GetHotSpotX() && y == m_mapView->GetHotSpotY();
    if (hotSpot)
        m_mapView->ClearStackSelection();
    m_mapView->RedrawHex(x, y);
    if (hotSpot)
        m_infoWnd->Refresh();
}

void CCoreFrame::RedrawHotSpot()
{
    m_mapView->ClearStackSelection();
    m_mapView->RedrawHex(m_mapView->GetHotSpotX(), m_mapView->GetHotSpotY());
    m_infoWnd->Refresh();
}

void CCoreFrame::RedrawAroundHex(int x, int y)
{
    m_mapView->RedrawAroundHex(x, y);
}

void CCoreFrame::MoveHotSpot(int x, int y)
{
    m_mapView->MoveHotSpot(x, y);
    m_infoWnd->ShowHex(x, y);
}

void CCoreFrame::MoveHotSpotIfChanged(int x, int y)
{
    if (x != m_mapView->GetHotSpotX() || y != m_mapView->GetHotSpotY())
        MoveHotSpot(x, y);
}

void CCoreFrame::SyncInfoToHotSpot()
{
    const int x = m_mapView->GetHotSpotX();
    const int y = m_mapView->GetHotSpotY();
    if (x != m_infoWnd->GetShownX() || y != m_infoWnd->GetShownY())
        m_infoWnd->ShowHex(x, y);
}

void CCoreFrame::GoToHex(int x, int y, bool centre)
{
    if (!m_game->m_map.IsOnMap(x, y))
        return;
    MoveHotSpotIfChanged(x, y);
    // repaint paints at once instead of waiting for the event loop, so the frame is up to date
    // before the view scrolls.
    repaint();
    m_mapView->BringHexIntoView(x, y, centre);
}

void CCoreFrame::SetHotSpotAndScroll(int x, int y, bool centre)
{
    MoveHotSpot(x, y);
    m_mapView->BringHexIntoView(x, y, centre);
}

void CCoreFrame::SetHotSpotWithSelection(int x, int y, const int* indices, int count)
{
    // The view takes at most STACK_SELECTION_SIZE indices, hence the cut; the information window
    // gets the full count.
    m_mapView->SetHotSpotAndSelection(x, y, indices, std::min(count, int(CCounters3DView::STACK_SELECTION_SIZE)));
    m_infoWnd->ShowHexWithSelection(x, y, indices, count);
}

void CCoreFrame::SetHotSpotWithSelectionAndScroll(int x, int y, const int* indices, int count, bool centre)
{
    SetHotSpotWithSelection(x, y, indices, count);
    m_mapView->BringHexIntoView(x, y, centre);
}

void CCoreFrame::RedrawAfterFire(int firingX, int firingY, int targetX, int targetY)
{
    m_game->ForgetLastFire();
    if (m_game->IsPhased())
        m_infoWnd->SelectAllUnits(false);
    else
        m_infoWnd->Refresh();
    m_mapView->RedrawHexSpan(firingX, firingY, targetX, targetY);
    m_mapView->RedrawHex(firingX, firingY);
    m_mapView->RedrawAroundHex(targetX, targetY);
}

void CCoreFrame::MarkChangedAndMoveHotSpot(int x, int y)
{
    // The virtual SetModifiedFlag is called, not SetFileChanged, so that a layer's override can
    // refuse the change.
    SetModifiedFlag(true);
    RedrawAroundHex(x, y);
    MoveHotSpot(x, y);
}

void CCoreFrame::CancelPendingAssault()
{
    // The target is a copy, since after ResetAssault the game can no longer name the hex to
    // redraw.
    const CHexPair target = m_game->GetDefendingHex();
    if (target.IsNone())
        return;
    m_game->ResetAssault();
    RedrawHotSpot();
    RedrawAroundHex(target.GetX(), target.GetY());
}

void CCoreFrame::SelectAllUnitsInHex()
{
    m_infoWnd->SelectAllUnits(true);
}

void CCoreFrame::HighlightOrganization(const CObNode* organization)
{
    m_mapView->HighlightOrganization(organization);
    m_infoWnd->SetHighlightedOrganization(organization);
}

// The caller's array needs room for MAX_SELECTION entries. Off the map the unit count is 0, so
// each index is dropped and the answer is 0. In a hex of three units the indices 0, 2 and 5 lose
// the 5, and the remaining two are converted in place.
int CCoreFrame::GetSelectedStackPositions(int x, int y, int* positions) const
{
    int indices[CHexInfoWnd::MAX_SELECTION];
    const int selected = GetSelectedIndices(indices);
    const int units = m_game->m_map.IsOnMap(x, y) ? m_game->GetStackAt(x, y).GetCount() : 0;
    int count = 0;
    for (int i = 0; i < selected; ++i)
        if (indices[i] < units)
            positions[count++] = indices[i];
    SelectionToStackPositions(positions, count);
    return count;
}

void CCoreFrame::SetClickMode(bool move)
{
    // Only one earlier mode is kept. From move mode, one call with false and a restore give move
    // again, but two calls with false and a restore leave fire.
    m_previousMoveMode = m_moveMode;
    m_moveMode = move;
}

void CCoreFrame::RestoreClickMode()
{
    m_moveMode = m_previousMoveMode;
}

bool CCoreFrame::IsMoveMode() const
{
    // The keyboard is asked for its present state, not for that of the last event handled. The
    // inequality then inverts the mode: move with Ctrl held gives false, fire with Ctrl held gives
    // true.
    const bool ctrl = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    return m_moveMode != ctrl;
}

const CPlacedUnit* CCoreFrame::GetShownUnit(int index) const
{
    const int x = m_infoWnd->GetShownX();
    const int y = m_infoWnd->GetShownY();
    if (!m_game->m_map.IsOnMap(x, y))
        return nullptr;
    // List indices start at 0 and stack positions at 1, so index 0 asks for position 1. An entry
    // without m_unit counts as none, which lets callers use m_unit once the result is not null.
    const CPlacedUnit* unit = m_game->GetStackUnit(x, y, index + 1);
    return unit && unit->m_unit ? unit : nullptr;
}

int CCoreFrame::GetSelectedIndices(int* indices) const
{
    return m_infoWnd->GetSelection().GetSelectedItems(indices, CHexInfoWnd::MAX_SELECTION);
}

void CCoreFrame::OnInfoSelectionChanged()
{
    if (!m_selectionCallbackOn)
        return;
    int indices[CHexInfoWnd::MAX_SELECTION];
    // The inner call fills the array while the arguments are being evaluated, so it is complete
    // when SetStackSelection starts.
    m_mapView->SetStackSelection(indices, GetSelectedIndices(indices));
    const int kind = m_mapView->GetHighlightKind();
    if (kind == HIGHLIGHT_ORGANIZATION || kind == HIGHLIGHT_INDIRECT_FIRE_SPOTTERS)
        HighlightSelectedOrganization();
    ShadeForSelection();
    m_statusBar->SetHexText(m_mapView->GetHotSpotX(), m_mapView->GetHotSpotY());
}

void CCoreFrame::ShadeForSelection()
{
    switch (m_mapView->GetShadeMode()) {
    case SHADE_COMMAND_RANGE:
        ShadeCommandRangeOfSelection();
        break;
    case SHADE_TARGET_HEXES:
    case SHADE_MAXIMUM_RANGE:
        ShadeRangeOfSelection();
        break;
    case SHADE_REACHABLE_HEXES:
        ShowReachableHexes();
        break;
    default:
        break;
    }
}

void CCoreFrame::HighlightSelectedOrganization()
{
    int indices[CHexInfoWnd::MAX_SELECTION];
    // Only the first selected entry counts. With nothing selected the present highlight is left as
    // it is.
    const CPlacedUnit* unit = GetSelectedIndices(indices) > 0 ? GetShownUnit(indices[0]) : nullptr;
    if (!unit)
        return;
    // The highlight is cleared for a hidden side, as it would give away which units belong
    // together.
    if (m_game->IsSideHiddenAi(GetNationalitySide(unit->GetNationality()))) {
        HighlightOrganization(nullptr);
        return;
    }
    // In the indirect fire case a unit without that ability changes nothing, so the earlier
    // highlight stays.
    if (m_mapView->GetHighlightKind() == HIGHLIGHT_ORGANIZATION)
        HighlightOrganization(unit->m_unit->m_parent);
    else if (unit->m_unit->HasAbility(ABILITY_INDIRECT_FIRE))
        HighlightOrganization(m_game->GetCommandingOrganization(*unit, false));
}

void CCoreFrame::ShadeCommandRangeOfSelection()
{
    ShadeSelection(true);
}

void CCoreFrame::ShadeRangeOfSelection()
{
    ShadeSelection(false);
}

// The first entry that qualifies becomes the shade unit and ends the search. With an ordinary unit
// selected ahead of a headquarters, the command range takes the headquarters and the plain range
// takes the ordinary unit.
void CCoreFrame::ShadeSelection(bool headquartersOnly)
{
    int indices[CHexInfoWnd::MAX_SELECTION];
    const int count = GetSelectedIndices(indices);
    for (int i = 0; i < count; ++i) {
        const CPlacedUnit* unit = GetShownUnit(indices[i]);
        if (!unit || (headquartersOnly && !unit->m_unit->IsHQ()))
            continue;
        const int side = headquartersOnly ? GetNationalitySide(unit->GetNationality()) : unit->GetSide();
        if (m_game->IsSideHiddenAi(side)) {
            // Command shading is switched off here, so that a hidden headquarters does not show
            // its range.
            if (headquartersOnly)
                m_mapView->SetShadeMode(SHADE_NONE);
            continue;
        }
        m_mapView->SetShadeUnit(*unit, m_infoWnd->GetShownX(), m_infoWnd->GetShownY());
        return;
    }
    m_mapView->RedrawView(false);
}

void CCoreFrame::ShowReachableHexes()
{
    const int x = m_mapView->GetHotSpotX();
    const int y = m_mapView->GetHotSpotY();
    int positions[CHexInfoWnd::MAX_SELECTION];
    const int count = GetSelectedStackPositions(x, y, positions);
    // Returning before the list is cleared keeps the hexes found earlier when nothing is selected.
    if (count == 0)
        return;
    CBusyCursor busy;
    m_reachableHexes.Clear();
    // For a hidden side the search is skipped but the empty list still goes to the view, which
    // replaces the hexes shown before.
    if (!m_game->IsSideHiddenAi(m_game->GetHexSide(x, y)))
        m_game->FindReachableHexes(x, y, positions, count, m_reachableHexes);
    CHexList hexes;
    // The view gets the coordinates only; the full records stay in m_reachableHexes, because
    // GetPathToReachableHex works from them.
    for (const CHexRecord& record : m_reachableHexes)
        hexes.Append(CHexPair(record.x, record.y));
    m_mapView->SetReachableHexes(hexes);
}

bool CCoreFrame::GetPathToReachableHex(CHexList& path, int fromX, int fromY, int toX, int toY) const
{
    m_game->GetPathToReachableHex(m_reachableHexes, path, fromX, fromY, toX, toY);
    return path.IsEmpty();
}

void CCoreFrame::PrepareNewGame()
{
    // The battle is emptied first, so the title, the status line and the redraws below all read
    // the cleared game.
    m_game->ClearBattle();
    SetFileChanged(false);
    ClearBlockedHexMarker();
    ClearMovementUndo();
    ResetCommandState();
    if (m_mapView->GetShadeMode() != SHADE_NONE)
        m_mapView->SetShadeMode(SHADE_NONE);
    m_mapView->RedrawAll();
    setWindowTitle(QString::fromLatin1(m_game->m_title.GetText()));
    RefreshStatusBar();
    RedrawHotSpot();
}

bool CCoreFrame::OnGameStarted()
{
    ClearBlockedHexMarker();
    UpdateTurnMenu();
    m_mapView->SetGroundCondition(m_game->m_groundCondition, false);
    m_mapView->ResetView();
    m_reachableHexes.Clear(); // as the view's: hexes of the battle before
    m_infoWnd->ResetForScenario();
    ResetCommandState();
    setWindowTitle(QString::fromLatin1(m_game->m_title.GetText()));
    RefreshStatusBar();
    RedrawHotSpot();
    // The view opens centred on the mean hex of all units.
    const CHexPair centre = m_game->GetUnitsCentreHex(nullptr);
    GoToHex(centre.GetX(), centre.GetY(), true);
    // GoToHex updates the information window only when the hot spot moves. If the centre hex
    // already is the hot spot, or lies off the map, this call brings the window to it.
    SyncInfoToHotSpot();
    return true;
}

void CCoreFrame::UpdateTurnMenu()
{
    const bool phased = m_game->IsPhased();
    QAction* next = GetCommand(phased ? frame::ID_NEXT_PHASE : frame::ID_NEXT_TURN);
    QAction* other = GetCommand(phased ? frame::ID_NEXT_TURN : frame::ID_NEXT_PHASE);
    QMenu* menu = m_menus[frame::MENU_TURN];
    menu->setTitle(QString::fromLatin1(phased ? "Phase" : "Turn"));
    if (menu->actions().contains(other)) {
        // The old item marks the place, so the new one is inserted before it is removed. Once
        // swapped, the menu no longer holds the old item and a repeated call changes nothing.
        menu->insertAction(other, next);
        menu->removeAction(other);
    }
    const int from = phased ? frame::ID_NEXT_TURN : frame::ID_NEXT_PHASE;
    const int to = phased ? frame::ID_NEXT_PHASE : frame::ID_NEXT_TURN;
    // Rows are wrapped again only when a button was really exchanged, as the new one may differ in
    // width.
    if (m_toolBar.ReplaceButton(from, to))
        UpdateToolBarWrapping(GetClientRect().width());
    menuBar()->update();
}
