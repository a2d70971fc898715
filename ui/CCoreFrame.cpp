#include "CCoreFrame.h"

#include "ArtLayout.h"
#include "CBlankDialog.h"
#include "MaskedImages.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainStatusBar.h"
#include "CMapView.h"
#include "CPhaseDialog.h"
#include "CSoundCatalog.h"
#include "CSoundChooser.h"
#include "CSoundManager.h"
#include "FrameCommands.h"
#include "FrameLayout.h"
#include "MediaLayout.h"
#include "MessageBox.h"
#include "Vocabulary.h"

#include <QAction>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string>

CCoreFrame::CCoreFrame() : CFrameBase(nullptr), m_reportParent(this), m_savedReportParent(this)
{
    const QSettings settings;
    const auto folder = [&settings](const char* key) {
        return CStr(settings.value(QStringLiteral("Install/") + key, QString::fromLatin1(media::MEDIA_FOLDER)).toString().toLocal8Bit().constData());
    };
    m_soundsFolder = folder("sounds");
    m_backgroundFolder = folder("background");
    m_videosFolder = folder("videos");
    m_soundCatalog = std::make_unique<CSoundCatalog>(m_soundsFolder.GetText(), m_backgroundFolder.GetText());
    m_soundManager = std::make_unique<CSoundManager>(4, 1);
    m_soundChooser = std::make_unique<CSoundChooser>(*m_soundCatalog);
    m_game = std::make_unique<CGame>();
    m_game->SetOptionalRules(settings.value("Options/rules", 0).toUInt());
    m_mapView = std::make_unique<CMapView>(*m_game);
    m_infoWnd = std::make_unique<CHexInfoWnd>(*m_game, *m_mapView);
    m_infoWnd->SetSelectionCallback(MakeMemberCallback(this, &CCoreFrame::OnInfoSelectionChanged));
    m_phaseDialog = std::make_unique<CPhaseDialog>(this, *m_game);
    m_phaseDialog->SetLineCallback(MakeMemberCallback(this, &CCoreFrame::OnPhaseReportLineSelected));

    for (int i = 0; i < frame::COMMAND_COUNT; ++i) {
        const frame::CCommand& command = frame::COMMANDS[i];
        // Its keys are the window's accelerators, not the item's shortcuts.
        QAction* action = AddCommand(command.id, command.text, nullptr, command.tip);
        action->setIconVisibleInMenu(false);
    }
    BindCommand(frame::ID_LAST_COMMAND_REPORT, [this] { OnLastCommandReport(); });
    BindCommand(frame::ID_CONTINUOUS_MODE, [this] { OnContinuousMode(); });
    BindCommand(
        frame::ID_TOGGLE_MOVE_FIRE, [this] { OnToggleMoveFire(); }, {},
        [this] {
            m_mapView->SelectCursor(m_moveMode ? 0 : 1);
            return !m_moveMode;
        });
    BindCommand(frame::ID_HIDDEN_SWITCH, [this] { OnHiddenSwitch(); });
}

CCoreFrame::~CCoreFrame()
{
    m_closing = true; // what the deletion below sends lays nothing out
    // The map view goes before the game state it reads; the toolbar and
    // the status bar go with the window.
    m_mapView.reset();
    m_infoWnd.reset();
    m_game.reset();
    m_soundChooser.reset();
    m_soundCatalog.reset();
    m_soundManager.reset(); // stops its thread and its sounds
    m_phaseDialog.reset();
    m_backdrop.reset();
}

int CCoreFrame::OnCreate()
{
    if (CFrameBase::OnCreate() == -1)
        return -1;
    if (!m_mapView->Create(this)) {
        SetCreateError("the map window could not be created");
        return -1;
    }
    AddKeySource(m_mapView.get());
    AddKeySource(m_mapView->viewport());
    LoadOptions();
    CreateStatusBar();
    CreateToolBar();
    if (!m_infoWnd->Create(this)) {
        SetCreateError("the hex information window could not be created");
        return -1;
    }
    AddKeySource(m_infoWnd.get());
    AddKeySource(m_infoWnd->viewport());
    CreateMenu();
    UpdateAIMenuTexts();
    CreateLayerDialogs();
    if (m_options.introduction)
        PlayIntroduction();
    // Opens the sound device and starts the sound thread.
    m_soundManager->Create();
    UpdateCommands();
    return 0;
}

void CCoreFrame::CreateStatusBar()
{
    m_statusBar = new CMainStatusBar(m_mapView->GetMaskedSymbols(), this);
    setStatusBar(m_statusBar);
}

void CCoreFrame::CreateToolBar()
{
    const QScreen* shown = screen();
    m_toolBarStrip = ChooseToolbarStrip(shown ? shown->geometry().width() : 0, m_options.completeToolbar);
    std::vector<int> buttons = GetToolbarButtons(m_toolBarStrip);
    // The strips carry "Next" as the phase's; an unphased game's is the turn's.
    if (!m_game->IsPhased())
        std::replace(buttons.begin(), buttons.end(), int(frame::ID_NEXT_PHASE), int(frame::ID_NEXT_TURN));
    const std::string strip = "Resources/Toolbar" + std::to_string(m_toolBarStrip) + ".bmp";
    m_toolBar.SetButtons(std::move(buttons), strip.c_str());
    if (QAction* phase = GetCommand(frame::ID_NEXT_PHASE); phase && !phase->icon().isNull())
        GetCommand(frame::ID_NEXT_TURN)->setIcon(phase->icon());
    else if (QAction* turn = GetCommand(frame::ID_NEXT_TURN); turn && !turn->icon().isNull())
        GetCommand(frame::ID_NEXT_PHASE)->setIcon(turn->icon());
    UpdateToolBarWrapping(GetClientRect().width());
}

void CCoreFrame::UpdateToolBarWrapping(int width)
{
    m_toolBar.Update(width);
}

void CCoreFrame::RebuildToolBar()
{
    CreateToolBar();
    LayOut();
}

void CCoreFrame::CreateMenu()
{
    std::map<std::pair<int, std::string>, QMenu*> submenus;
    for (int menu = 0; menu < frame::MENU_COUNT; ++menu) {
        m_menus[menu] = menuBar()->addMenu(QString::fromLatin1(frame::MENU_TITLES[menu]));
        connect(m_menus[menu], &QMenu::aboutToShow, this, [this] { UpdateCommands(); });
    }
    for (int i = 0; i < frame::COMMAND_COUNT; ++i) {
        const frame::CCommand& command = frame::COMMANDS[i];
        if (command.menu == frame::MENU_NONE)
            continue;
        QMenu* menu = m_menus[command.menu];
        if (command.submenu) {
            QMenu*& submenu = submenus[{command.menu, command.submenu}];
            if (!submenu)
                submenu = menu->addMenu(QString::fromLatin1(command.submenu));
            menu = submenu;
        }
        menu->addAction(GetCommand(command.id));
    }
}

void CCoreFrame::UpdateAIMenuTexts()
{
    static const char* const kinds[3] = {" (Manual)", " (Automatic)", " (Automatic with Fog-of-War)"};
    for (int side = 0; side < 2; ++side)
        for (int kind = 0; kind < 3; ++kind)
            if (QAction* item = GetCommand(frame::ID_AI_SIDE0_MANUAL + 3 * side + kind))
                item->setText(QString::fromLatin1(GetSideName(side)) + QString::fromLatin1(kinds[kind]));
    menuBar()->update();
}

QRect CCoreFrame::GetMapArea() const
{
    return m_mapView->geometry().translated(0, -GetClientRect().top());
}

void CCoreFrame::OnSize(ESizeType type, int width, int height)
{
    CFrameBase::OnSize(type, width, height);
    if (m_closing)
        return;
    if (type == SIZE_MINIMISED) {
        if (!m_minimised)
            StopBackgroundTrack();
        m_minimised = true;
        return;
    }
    UpdateToolBarWrapping(width);
    LayOut();
    if (m_minimised) {
        m_minimised = false;
        PlayRandomBackgroundTrack(); // the window was restored
    }
}

void CCoreFrame::LayOut()
{
    if (!m_statusBar || m_closing)
        return; // not created yet, or going
    // Qt has placed the menu, the toolbar rows and the status bar; when
    // the rows change it places them anew and the frame lays out again.
    const QRect client = GetClientRect();
    int top = 0;
    for (const QToolBar* row : m_toolBar.GetRows())
        top = std::max(top, row->geometry().bottom() + 1 - client.top());
    const CFrameLayout placed =
        ComputeFrameLayout(client.width(), client.height(), top, m_statusBar->height(), m_infoWnd->GetPosition(),
                           m_fullScreenMap);
    m_mapView->setGeometry(placed.map.translated(0, client.top()));
    m_infoArea = placed.info;
    m_infoShown = placed.infoShown;
    m_infoWnd->setGeometry(placed.info.translated(0, client.top()));
    m_infoWnd->setVisible(placed.infoShown);
}

void CCoreFrame::ToggleFullScreenMap()
{
    m_fullScreenMap = !m_fullScreenMap;
    LayOut();
}

void CCoreFrame::SetInfoAreaPosition(int position)
{
    m_infoWnd->SetPosition(static_cast<EInfoAreaPosition>(position));
    LayOut();
}

void CCoreFrame::showEvent(QShowEvent* event)
{
    CFrameBase::showEvent(event);
    if (m_firstPaintPending)
        QTimer::singleShot(0, this, [this] { OnFirstPaint(); });
}

void CCoreFrame::OnFirstPaint()
{
    if (!m_firstPaintPending)
        return;
    m_firstPaintPending = false;
    OnStartup();
}

bool CCoreFrame::OnKeyDown(int key, bool repeat)
{
    if (CFrameBase::OnKeyDown(key, repeat))
        return true;
    switch (key) {
    case Qt::Key_Shift:
        if (!repeat)
            m_mapView->ShowLabels(true);
        return true;
    case Qt::Key_Left:
        m_mapView->ScrollLineLeft();
        return true;
    case Qt::Key_Up:
        m_mapView->ScrollLineUp();
        return true;
    case Qt::Key_Right:
        m_mapView->ScrollLineRight();
        return true;
    case Qt::Key_Down:
        m_mapView->ScrollLineDown();
        return true;
    default:
        return false;
    }
}

bool CCoreFrame::OnKeyUp(int key, bool repeat)
{
    if (CFrameBase::OnKeyUp(key, repeat))
        return true;
    if (key != Qt::Key_Shift)
        return false;
    if (!repeat)
        m_mapView->ShowLabels(false);
    return true;
}

void CCoreFrame::OnDestroy()
{
    SaveOptions();
    DestroyLayerDialogs();
    CFrameBase::OnDestroy();
}

void CCoreFrame::OnContinuousMode()
{
    if (!m_hiddenSwitch)
        return;
    m_continuousMode = !m_continuousMode;
    ShowMessageBox(this, m_continuousMode ? "Continuous mode on" : "Continuous mode off", "Continuous Mode");
}

void CCoreFrame::OnToggleMoveFire()
{
    m_moveMode = !m_moveMode;
}

void CCoreFrame::OnHiddenSwitch()
{
    m_hiddenSwitch = true;
}

void CCoreFrame::ResetCommandState() {}

void CCoreFrame::CreateLayerDialogs() {}

void CCoreFrame::DestroyLayerDialogs() {}

bool CCoreFrame::OnStartup()
{
    return true;
}

CStr CCoreFrame::GetStatusText()
{
    return m_game->TurnText();
}

bool CCoreFrame::AdvanceTurn(bool)
{
    return true;
}

void CCoreFrame::ToggleUnitIcons()
{
    m_mapView->SetGraphicalUnitIcons(!m_mapView->AreGraphicalUnitIcons());
}

bool CCoreFrame::IsLocalControl()
{
    return true;
}

bool CCoreFrame::BeginPhase()
{
    return true;
}
