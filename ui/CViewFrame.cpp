/*
 * The constructor ties each View menu id to an action and, for the switches and choices, to a
 * query of the current state, so the map view itself holds the settings and the menu reads them
 * back. Handlers then act on the map view, the highlight or the hot spot. The location and
 * organisation dialogs live from CreateLayerDialogs to DestroyLayerDialogs and report selections
 * through callbacks, while the find, coordinate and jump dialogs are built for one use and read
 * after they close.
 */
#include "CViewFrame.h"

#include "CBusyCursor.h"
#include "CFindDialog.h"
#include "CGame.h"
#include "CHexCoorDialog.h"
#include "CHexInfoWnd.h"
#include "CJumpDialog.h"
#include "CLocationDialog.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "COrgDialog.h"
#include "MessageBox.h"
#include "StackPositions.h"

namespace {
// ID_ORGANIZATION, ID_COMMANDED_UNITS and ID_INDIRECT_FIRE_SPOTTERS lie inside the highlight
// range: the range loop binds them, and OnHighlight singles them out.
enum : int {
    ID_UNITS_OFF = 801,
    ID_UNIT_BASES_OFF = 802,
    ID_OBJECTIVES = 803,
    ID_SUPPLY_SOURCES = 804,
    ID_LOCATIONS = 805,
    ID_FULL_SCREEN_MAP = 806,
    ID_MAP_CONTOURS = 807,
    ID_SHOW_ORGANIZATION = 808,
    ID_FIND_UNIT = 809,
    ID_JUMP_MAP = 810,
    ID_DIVISIONAL_MARKINGS = 811,
    ID_SPECIAL_MARKERS_ON_TOP = 812,
    ID_AI_ORDERS = 813,
    ID_LOCAL_SUPPLY_VALUES = 814,
    ID_AREA_BOUNDARIES = 815,
    ID_HEX_BY_COORDINATE = 816,
    ID_2D_ZOOM_OUT_VIEW = 817, // 817-820
    ID_SHADE_FIRST = 901,      // 901-908: shade mode id - 900
    ID_SHADE_LAST = 908,
    ID_HIGHLIGHT_FIRST = 1001, // 1001-1017: highlight kind id - 1001
    ID_HIGHLIGHT_LAST = 1017,
    ID_ORGANIZATION = 1009,
    ID_COMMANDED_UNITS = 1014,
    ID_INDIRECT_FIRE_SPOTTERS = 1017,
    ID_ZOOM_IN = 1701,
    ID_ZOOM_OUT = 1702,
    ID_NEXT_STACK = 1703,
};

// The view of each of 817-820.
constexpr EViewMode MENU_VIEWS[] = {VIEW_2D_ZOOM_OUT, VIEW_2D_NORMAL, VIEW_3D_NORMAL, VIEW_3D_ZOOM_OUT};
// The views from least to most magnified.
constexpr EViewMode MAGNIFICATION[] = {VIEW_2D_ZOOM_OUT, VIEW_2D_NORMAL, VIEW_3D_ZOOM_OUT, VIEW_3D_NORMAL};

// The index in MAGNIFICATION, so VIEW_3D_ZOOM_OUT gives 2. A mode missing from the table counts as
// step 0, the least magnified.
int MagnificationStep(EViewMode mode)
{
    for (int step = 0; step < 4; ++step)
        if (MAGNIFICATION[step] == mode)
            return step;
    return 0;
}
} // namespace

CViewFrame::CViewFrame()
{
    // The lambdas copy this pointer, so the map view must stay alive as long as these commands can
    // be run or queried.
    CMapView* map = &GetMapView();
    // This switch and the next are worded as "off", so both the query and the setter negate the
    // map view's state.
    BindSwitch(
        ID_UNITS_OFF, [map] { return !map->AreUnitsShown(); }, [map](bool off) { map->ShowUnits(!off); });
    BindSwitch(
        ID_UNIT_BASES_OFF, [map] { return !map->AreUnitBasesShown(); },
        [map](bool off) { map->ShowUnitBases(!off); });
    BindSwitch(
        ID_OBJECTIVES, [map] { return map->AreObjectivesShown(); }, [map](bool on) { map->ShowObjectives(on); });
    BindSwitch(
        ID_SUPPLY_SOURCES, [map] { return map->AreSupplySourcesShown(); },
        [map](bool on) { map->ShowSupplySources(on); });
    // The requested state is ignored because the action is itself a toggle.
    BindSwitch(
        ID_FULL_SCREEN_MAP, [this] { return IsFullScreenMap(); }, [this](bool) { ToggleFullScreenMap(); });
    BindSwitch(
        ID_MAP_CONTOURS, [map] { return map->AreContoursShown(); }, [map](bool on) { map->ShowContours(on); });
    BindSwitch(
        ID_DIVISIONAL_MARKINGS, [map] { return map->AreDivisionalMarkingsShown(); },
        [map](bool on) { map->ShowDivisionalMarkings(on); });
    BindSwitch(
        ID_SPECIAL_MARKERS_ON_TOP, [map] { return map->AreSpecialMarkersOnTop(); },
        [map](bool on) { map->SetSpecialMarkersOnTop(on); });
    BindSwitch(
        ID_AI_ORDERS, [map] { return map->AreAIOrdersShown(); }, [map](bool on) { map->ShowAIOrders(on); });
    BindSwitch(
        ID_LOCAL_SUPPLY_VALUES, [map] { return map->AreLocalSupplyValuesShown(); },
        [map](bool on) { map->ShowLocalSupplyValues(on); });
    BindSwitch(
        ID_AREA_BOUNDARIES, [map] { return map->AreAreaBoundariesShown(); },
        [map](bool on) { map->ShowAreaBoundaries(on); });

    for (int i = 0; i < 4; ++i) {
        // A copy for each pass, captured by value: id 819 has i = 2 and keeps VIEW_3D_NORMAL after
        // the loop has ended.
        const EViewMode mode = MENU_VIEWS[i];
        BindCommand(
            ID_2D_ZOOM_OUT_VIEW + i, [this, mode] { SetViewMode(mode); }, {},
            [map, mode] { return map->GetViewMode() == mode; });
    }
    BindCommand(ID_ZOOM_IN, [this] { OnZoomIn(); });
    BindCommand(ID_ZOOM_OUT, [this] { OnZoomOut(); });

    for (int id = ID_SHADE_FIRST; id <= ID_SHADE_LAST; ++id)
        BindCommand(
            id, [this, id] { OnShade(id); }, {}, [map, id] { return map->GetShadeMode() == id - 900; });
    // Ids in the range without a command are skipped. Alt is read inside the lambda, when the
    // command runs, not while it is being bound.
    for (int id = ID_HIGHLIGHT_FIRST; id <= ID_HIGHLIGHT_LAST; ++id)
        if (frame::FindCommand(id))
            BindCommand(
                id, [this, id] { OnHighlight(id, IsAltHeld()); }, {},
                [map, id] { return map->GetHighlightKind() == id - ID_HIGHLIGHT_FIRST; });

    BindCommand(ID_NEXT_STACK, [this] { OnNextStack(IsAltHeld()); });
    BindCommand(ID_LOCATIONS, [this] { OnLocations(); });
    BindCommand(ID_SHOW_ORGANIZATION, [this] { OnShowOrganization(); });
    BindCommand(ID_FIND_UNIT, [this] { OnFindUnit(); });
    BindCommand(ID_JUMP_MAP, [this] { OnJumpMap(); });
    BindCommand(ID_HEX_BY_COORDINATE, [this] { OnHexByCoordinate(); });
}

CViewFrame::~CViewFrame() = default;

void CViewFrame::CreateLayerDialogs()
{
    // The base layer is set up first and torn down last, so this layer's dialogs exist only while
    // the base's do.
    CAssaultFrame::CreateLayerDialogs();
    m_locationDialog = std::make_unique<CLocationDialog>(this, GetGame());
    m_locationDialog->SetSelectionCallback(MakeMemberCallback(this, &CViewFrame::OnLocationChosen));
    m_orgDialog = std::make_unique<COrgDialog>(this, GetGame());
    m_orgDialog->SetSelectionCallback(MakeMemberCallback(this, &CViewFrame::OnOrganizationChosen));
}

void CViewFrame::DestroyLayerDialogs()
{
    m_orgDialog.reset();
    m_locationDialog.reset();
    CAssaultFrame::DestroyLayerDialogs();
}

int CViewFrame::OnCreate()
{
    // A failed base creation is passed on before the map view is given a mode.
    if (CAssaultFrame::OnCreate() == -1)
        return -1;
    SetViewMode(GetOptions().initialView);
    return 0;
}

void CViewFrame::SetViewMode(EViewMode mode)
{
    // repaint() paints at once, where update() would only queue it, so the window is drawn before
    // the mode changes.
    repaint();
    GetMapView().ChangeViewMode(mode, IsAltHeld());
}

void CViewFrame::OnZoomIn()
{
    const int step = MagnificationStep(GetMapView().GetViewMode());
    if (step < 3)
        SetViewMode(MAGNIFICATION[step + 1]);
}

void CViewFrame::OnZoomOut()
{
    const int step = MagnificationStep(GetMapView().GetViewMode());
    if (step > 0)
        SetViewMode(MAGNIFICATION[step - 1]);
}

void CViewFrame::OnShade(int id)
{
    // Id 903 gives mode 3. The mode is set first, since ShadeForSelection works from the new one.
    GetMapView().SetShadeMode(id - 900);
    ShadeForSelection();
}

void CViewFrame::OnHighlight(int id, bool alt)
{
    CMapView& map = GetMapView();
    const int kind = id - ID_HIGHLIGHT_FIRST;
    const CObNode* highlighted = map.GetHighlightedOrganization();
    if (id == ID_ORGANIZATION || id == ID_INDIRECT_FIRE_SPOTTERS) {
        // Choosing the kind already in force acts on the present highlight: plain it is removed,
        // with Alt it climbs to the parent organisation. Otherwise the kind is set first and the
        // selection's organisation highlighted under it.
        if (highlighted && kind == map.GetHighlightKind()) {
            // Above a top-level organisation there is nothing to step up to.
            HighlightOrganization(alt ? highlighted->m_parent : nullptr);
            return;
        }
        map.SetHighlightKind(kind);
        HighlightSelectedOrganization();
        return;
    }
    // This command is a toggle: a second use switches the highlight off.
    if (id == ID_COMMANDED_UNITS) {
        if (map.GetHighlightKind() == HIGHLIGHT_COMMANDED)
            map.SetHighlightKind(HIGHLIGHT_NONE);
        else
            HighlightControlledOrganizations();
        return;
    }
    // An organisation highlight is dropped before the new kind is set, so the chosen kind is the
    // last one applied.
    if (highlighted)
        HighlightOrganization(nullptr);
    map.SetHighlightKind(kind);
}

void CViewFrame::OnNextStack(bool alt)
{
    if (!IsLocalControl()) {
        ShowStatusMessage("Cannot advance to next stack under Remote Control");
        return;
    }
    CGame& game = GetGame();
    if (game.IsSideHiddenAi(game.m_turnRecord.m_side)) {
        ShowStatusMessage("Next Stack may not be used when FOW is in effect");
        return;
    }
    CBusyCursor busy;
    ClearBlockedHexMarker();
    ClearMovementUndo();
    // Kept from before the search, so that the old target hex can be redrawn below if the
    // defending hex has changed by then.
    const CHexPair target = game.GetDefendingHex();
    const bool movementOnly = IsMoveMode();
    // Both live outside the loop, so that with Alt each search receives what the previous one left
    // in them.
    int position = 0;
    int found = 0;
    CHexPair hex;
    for (;;) {
        hex = alt ? game.FindNextActiveStack(movementOnly, &position, &found)
                  : game.FindNextActiveStack(movementOnly, nullptr, nullptr);
        if (hex.IsNone())
            break;
        // The conversion overwrites its argument, so it works on a copy; position keeps its
        // selection form for the next search and for the final selection.
        int stackPosition = position;
        SelectionToStackPositions(&stackPosition, 1);
        // A stack the local player cannot control is passed over and the search goes on, until one
        // qualifies or no hex is returned.
        if (alt ? CanControlUnits(&stackPosition, 1, hex.GetX(), hex.GetY())
                : HexHasControlledUnit(hex.GetX(), hex.GetY()))
            break;
    }
    if (game.GetDefendingHex() != target)
        RedrawAroundHex(target.GetX(), target.GetY());
    if (hex.IsNone()) {
        // Restored before the modal message, as the busy cursor would otherwise last until the
        // function returns.
        busy.Restore();
        ShowMessageBox(this, "All units have been considered", "Next Stack Dialog");
    } else if (alt) {
        SetHotSpotWithSelectionAndScroll(hex.GetX(), hex.GetY(), &position, 1, false);
    } else {
        GoToHex(hex.GetX(), hex.GetY(), false);
    }
}

void CViewFrame::OnOrganizationChosen()
{
    HighlightOrganization(m_orgDialog->GetCurrentOrganization());
}

void CViewFrame::OnLocationChosen()
{
    const CHexPair hex = m_locationDialog->GetChosenHex();
    GoToHex(hex.GetX(), hex.GetY(), false);
}

void CViewFrame::OnLocations()
{
    GetMapView().ShowLabels(true);
    m_locationDialog->exec();
    GetMapView().ShowLabels(false);
}

void CViewFrame::OnShowOrganization()
{
    GetMapView().SetHighlightKind(HIGHLIGHT_NONE);
    const bool chosen = m_orgDialog->exec() == QDialog::Accepted;
    // Cancel passes null, which also removes a highlight that OnOrganizationChosen set while the
    // dialog was open.
    HighlightOrganization(chosen ? m_orgDialog->GetCurrentOrganization() : nullptr);
}

void CViewFrame::OnFindUnit()
{
    CMapView& map = GetMapView();
    map.SetHighlightKind(HIGHLIGHT_NONE);
    CGame& game = GetGame();
    CFindDialog dialog(this, game);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CObNode* node = dialog.GetFoundNode();
    if (!node) {
        HighlightOrganization(nullptr);
        ShowMessageBox(this, "Unable to find string in order-of-battle", "Find Error", MESSAGE_OK, ICON_WARNING);
        return;
    }
    // Tested before units and organisations part ways, so neither kind of find gives away a hidden
    // side.
    if (game.IsSideHiddenAi(GetNationalitySide(node->m_nationality))) {
        HighlightOrganization(nullptr);
        ShowMessageBox(this, "Cannot attempt to find units under Extreme FOW", "Find FOW");
        return;
    }
    if (!node->IsUnit()) {
        HighlightOrganization(node);
        return;
    }
    int x = -1;
    int y = -1;
    // The position counts from 1, with 0 for not found, while SelectUnit counts from 0: position 3
    // selects index 2.
    const int position = game.FindUnitHex(node->AsUnit(), x, y);
    if (position == 0) {
        ShowMessageBox(this, "Unable to find selected unit on map", "Find Error", MESSAGE_OK, ICON_WARNING);
        return;
    }
    if (!game.IsHexOccupied(x, y)) {
        ShowMessageBox(this, "Unit is not visible at this time", "Find FOW");
        return;
    }
    map.MoveHotSpot(x, y);
    map.BringHexIntoView(x, y, false);
    // The info window has to show the hex before a unit in it can be selected.
    GetInfoWindow().ShowHex(x, y);
    GetInfoWindow().SelectUnit(position - 1);
}

void CViewFrame::OnHexByCoordinate()
{
    CMapView& map = GetMapView();
    CHexCoorDialog dialog(this, map.GetHotSpotX(), map.GetHotSpotY());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Typed coordinates are checked against the map first; those outside it leave the hot spot
    // where it was.
    if (GetGame().m_map.IsOnMap(dialog.GetX(), dialog.GetY()))
        GoToHex(dialog.GetX(), dialog.GetY(), true);
    else
        ShowStatusMessage("Invalid hex coordinate");
}

void CViewFrame::OnJumpMap()
{
    CJumpDialog dialog(this, GetMapView());
    if (dialog.exec() != QDialog::Accepted)
        return;
    repaint();
    GetMapView().JumpToMapPoint(dialog.GetChosenPoint());
    // The jump goes straight to the map view, so the info window is brought into line afterwards.
    SyncInfoToHotSpot();
}
