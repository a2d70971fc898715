/*
 * Turns mouse, keyboard and menu input at the main window into calls on the frame's commands. The
 * constructor binds the Help commands and gives the map view its four callbacks; OnCreate adds the
 * shortcuts and the window icon after the base layers have succeeded. A right click or a drag
 * takes three steps: GatherClickFacts reads the board, a chooser function turns the facts into an
 * EMapAction, and RunMapAction carries that out on the map view's mouse hex. Single and double
 * clicks act directly, without the chooser.
 */
#include "CMainFrame.h"

#include "ArtLayout.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CHelpWindow.h"
#include "CMapView.h"
#include "CParameterDataDialog.h"
#include "DialogHelp.h"
#include "FrameCommands.h"
#include "MaskedImages.h"

#include <QGuiApplication>
#include <QIcon>
#include <QShortcut>

#include <string>

namespace {

constexpr const char* USERS_MANUAL_FILE = "user.hlp";
constexpr const char* CAMPAIGN_NOTES_FILE = "notes.hlp";

enum : int {
    ID_GENERAL_HELP = 1601,
    ID_USERS_MANUAL = 1602,
    ID_PARAMETER_DATA = 1603,
    ID_CAMPAIGN_NOTES = 1604,
};

} // namespace

CMainFrame::CMainFrame(const char* startFileName, EStartMode startMode, bool openFlag)
    : CFileFrame(startFileName, startMode, openFlag)
{
    BindCommand(ID_GENERAL_HELP, [this] { OnGeneralHelp(); });
    BindCommand(ID_USERS_MANUAL, [this] { OnUsersManual(); });
    BindCommand(ID_CAMPAIGN_NOTES, [this] { OnCampaignNotes(); });
    BindCommand(ID_PARAMETER_DATA, [this] { OnParameterData(); });
    CMapView& map = GetMapView();
    map.SetClickCallback(MakeMemberCallback(this, &CMainFrame::OnMapClick));
    map.SetDoubleClickCallback(MakeMemberCallback(this, &CMainFrame::OnMapDoubleClick));
    map.SetRightClickCallback(MakeMemberCallback(this, &CMainFrame::OnMapRightClick));
    map.SetDragEndCallback(MakeMemberCallback(this, &CMainFrame::OnMapDragEnd));
    // With this as the context object, Qt drops the connection when the frame is destroyed, so the
    // lambda cannot run on a dead frame.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { OnApplicationStateChanged(state); });
}

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate()
{
    // A result of -1 means failure and is passed on before shortcuts or icons are made.
    if (CFileFrame::OnCreate() == -1)
        return -1;
    LoadAccelerators();
    LoadIcons();
    return 0;
}

void CMainFrame::LoadAccelerators()
{
    for (int i = 0; i < frame::COMMAND_COUNT; ++i) {
        const frame::CCommand& command = frame::COMMANDS[i];
        if (!command.keys)
            continue;
        // One entry may list several key sequences, and each gets its own shortcut for the same
        // command. The frame is the parent and so deletes them; the id is captured by value
        // because the lambda outlives the loop.
        for (const QKeySequence& keys : QKeySequence::listFromString(QString::fromLatin1(command.keys))) {
            auto* shortcut = new QShortcut(keys, this);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this, id = command.id] { RunCommand(id); });
        }
    }
}

void CMainFrame::LoadIcons()
{
    QIcon icon;
    for (const char* name : {"ProgramIcon_lg.bmp", "ProgramIcon_sm.bmp"}) {
        const QImage picture = ReadKeyedImage((std::string(art::RESOURCE_FOLDER) + name).c_str());
        // A picture that could not be read is skipped, so the icon still works with the other size
        // alone.
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    setWindowIcon(icon);
}

void CMainFrame::OnApplicationStateChanged(Qt::ApplicationState state)
{
    // Hidden and suspended count as inactive too, not just the loss of focus.
    GetMapView().SetAppInactive(state != Qt::ApplicationActive);
}

void CMainFrame::OnGeneralHelp()
{
    ShowHelp(this, GAME_HELP_FILE, HELP_FINDER);
}

void CMainFrame::OnUsersManual()
{
    ShowHelp(this, USERS_MANUAL_FILE, HELP_FINDER);
}

void CMainFrame::OnCampaignNotes()
{
    ShowHelp(this, CAMPAIGN_NOTES_FILE, HELP_CONTENTS);
}

// Compares the hot spot, where the acting units stand, with the hex under the mouse. The battery
// fact is not set here: OnMapRightClick adds it, and a drag goes without it.
CMapClickFacts CMainFrame::GatherClickFacts()
{
    const CGame& game = GetGame();
    const CMapView& map = GetMapView();
    const int x = map.GetHotSpotX(), y = map.GetHotSpotY();
    const int targetX = map.GetMouseHexX(), targetY = map.GetMouseHexY();
    CHexDirection between;
    between.SetBetween(x, y, targetX, targetY);
    CMapClickFacts facts;
    facts.adjacent = between.GetValue() != CHexDirection::NONE;
    facts.targetShowsUnits = game.IsHexShowingUnits(targetX, targetY);
    const int side = game.GetHexSide(x, y);
    // A negative side means the hot spot belongs to neither side. Testing it first keeps OtherSide
    // from being asked about such a value.
    facts.targetHeldByEnemy = side >= 0 && game.GetHexSide(targetX, targetY) == OtherSide(side);
    facts.targetVacatedByFire = game.TestHexFlags(targetX, targetY, HEX_VACATED_BY_FIRE);
    facts.localControl = IsLocalControl();
    facts.moveMode = IsMoveMode();
    facts.assaultPhase = game.m_turnRecord.m_phase == PHASE_ASSAULT;
    facts.unitsSelected = GetInfoWindow().GetSelection().GetSelectedCount() > 0;
    return facts;
}

void CMainFrame::OnMapClick()
{
    ClearBlockedHexMarker();
    ClearMovementUndo(); // a click ends the chance to undo the last move
    SyncInfoToHotSpot();
}

void CMainFrame::OnMapDoubleClick()
{
    if (!IsLocalControl()) {
        ShowStatusMessage("Cannot select units while under Remote Control");
        return;
    }
    SelectAllUnitsInHex();
}

void CMainFrame::OnMapRightClick()
{
    ClearBlockedHexMarker();
    CMapClickFacts facts = GatherClickFacts();
    // The battery is looked up only under local control; otherwise the fact is false.
    facts.batterySelected = facts.localControl && IsBatterySelected();
    RunMapAction(ChooseRightClickAction(facts), false);
}

void CMainFrame::OnMapDragEnd()
{
    RunMapAction(ChooseDragAction(GatherClickFacts()), true);
}

void CMainFrame::RunMapAction(EMapAction action, bool drag)
{
    // The same mouse hex the facts were gathered for, read again because the action carries no
    // position. The drag flag matters to moves alone.
    const int x = GetMapView().GetMouseHexX(), y = GetMapView().GetMouseHexY();
    switch (action) {
    case MAP_REFUSE_REMOTE:
        ShowStatusMessage("Invalid command while under Remote Control");
        break;
    case MAP_FIRE_BATTERY:
        FireSelectedBatteryAt(x, y);
        break;
    case MAP_SELECT_ASSAULT_HEX:
        SelectAssaultHex(x, y);
        break;
    case MAP_ASSAULT:
        AssaultHex(x, y);
        break;
    case MAP_MOVE:
        MoveSelectedUnitsTo(x, y, drag);
        break;
    case MAP_FIRE:
        FireSelectedUnitsAt(x, y);
        break;
    case MAP_MOVE_HOT_SPOT:
        MoveHotSpot(x, y);
        break;
    }
}

void CMainFrame::OnParameterData()
{
    // The dialog works on the address of the game's own parameters, not on a copy made here, and
    // exec blocks until it closes.
    CParameterDataDialog dialog(this, &GetGame().m_parameters);
    dialog.exec();
}
