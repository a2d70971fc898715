#pragma once

#include "CFrameBase.h"
#include "CHexDirection.h"
#include "CHexPair.h"
#include "CHexRecord.h"
#include "CToolBarRows.h"
#include "EViewMode.h"
#include "FrameCommands.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBlankDialog;
class CGame;
class CHexInfoWnd;
class CMainStatusBar;
class CMapView;
class CObNode;
class CPlacedUnit;
class CReinforcementGroup;
class CPhaseDialog;
class CSoundCatalog;
class CSoundChooser;
class CSoundManager;
class QMenu;
class QToolBar;

// The settings the frame keeps ("Options" values; the map view and the hex
// information window keep the others).
struct CFrameOptions {
    bool introduction = true;      // "intro"
    bool promptForScenario = true; // "prompt"
    bool soundEffects = true;      // "sound"
    bool backgroundSound = true;   // "background"
    bool autoSave = true;          // "save"
    bool lastView = false;         // "last": "initial" saved from the view shown at exit
    EViewMode initialView = VIEW_2D_NORMAL; // "initial"
    bool completeToolbar = false;  // "complete"
    bool pbemEncryption = false;   // "encrypt"
    bool pbemNoFileSave = false;   // "nosave"
    bool askBeforeAdvancing = false; // "ask"
};

// The second layer of the main frame. It owns what lives as long as the
// main window: the game state, the map view, the status bar, the toolbar
// and the menu. It builds them in its constructor, creates their windows in
// OnCreate, lays them out in OnSize, starts the program at the first paint
// and handles the keys and the few commands that belong to no menu. The
// layers above add one menu each and reach the shared objects through it.
class CCoreFrame : public CFrameBase {
    Q_OBJECT

public:
    CCoreFrame();
    ~CCoreFrame() override;

    CGame& GetGame() { return *m_game; }
    const CGame& GetGame() const { return *m_game; }
    const CSoundCatalog& GetSoundCatalog() const { return *m_soundCatalog; }
    CSoundManager& GetSoundManager() { return *m_soundManager; }
    // The folders of the sound effects, the background tracks and the
    // videos: the "Install" settings, "Media" by default.
    const CStr& GetSoundsFolder() const { return m_soundsFolder; }
    const CStr& GetBackgroundFolder() const { return m_backgroundFolder; }
    const CStr& GetVideosFolder() const { return m_videosFolder; }
    CMapView& GetMapView() { return *m_mapView; }
    CHexInfoWnd& GetInfoWindow() { return *m_infoWnd; }
    CMainStatusBar& GetStatusBar() { return *m_statusBar; }
    QMenu* GetMenu(int menu) const { return m_menus[menu]; }
    // The toolbar's rows, top first.
    const std::vector<QToolBar*>& GetToolBarRows() const { return m_toolBar.GetRows(); }
    int GetToolBarStrip() const { return m_toolBarStrip; }

    bool IsContinuousMode() const { return m_continuousMode; }
    bool IsHiddenSwitchOn() const { return m_hiddenSwitch; }
    bool IsFullScreenMap() const { return m_fullScreenMap; }
    bool IsMinimised() const { return m_minimised; }
    CFrameOptions& GetOptions() { return m_options; }
    const CFrameOptions& GetOptions() const { return m_options; }
    // The map view's place, and the hex information area's, as last laid out.
    QRect GetMapArea() const;
    QRect GetInfoArea() const { return m_infoArea; }
    bool IsInfoAreaShown() const { return m_infoShown; }

    void CreateStatusBar();
    void CreateToolBar();
    void RebuildToolBar();
    void UpdateToolBarWrapping(int width);
    void ToggleFullScreenMap();
    // Docks the hex information window (0 left, 1 right, 2 top, 3 bottom).
    void SetInfoAreaPosition(int position);
    void UpdateAIMenuTexts();

    // The "Options" settings into the frame, the map view and the hex
    // information window, and back.
    void LoadOptions();
    void SaveOptions();

    // Virtual operations of the layers, in chain order.
    virtual void ResetCommandState();
    virtual void PrepareNewGame();
    virtual bool OnGameStarted();
    virtual void CreateLayerDialogs();
    virtual void DestroyLayerDialogs();
    virtual CStr GetStatusText();
    // fromUser: the local player asked (not a record or the computer).
    virtual bool AdvanceTurn(bool fromUser);
    virtual void ToggleUnitIcons();
    virtual bool IsLocalControl();
    virtual bool OnStartup();
    virtual bool BeginPhase();
    // The battle changed (or was saved); the Mode layer keeps a network
    // caller's battle from ever counting as changed.
    virtual void SetModifiedFlag(bool changed) { SetFileChanged(changed); }

    // Status line and markers.
    void SetStatusText(const char* text);
    // A refusal: the text, and a beep with Beep on Error.
    void ShowStatusMessage(const char* text);
    void RefreshStatusBar();
    void ClearBlockedHexMarker();
    void ClearMovementUndo();

    // Hot spot and redraws.
    void RedrawHex(int x, int y);
    void RedrawHotSpot();
    void RedrawAroundHex(int x, int y);
    void MoveHotSpot(int x, int y);
    void MoveHotSpotIfChanged(int x, int y);
    void SyncInfoToHotSpot();
    // Hexes off the map are not gone to.
    void GoToHex(int x, int y, bool centre);
    void SetHotSpotAndScroll(int x, int y, bool centre);
    // The selection is of list indices (0 the top unit).
    void SetHotSpotWithSelection(int x, int y, const int* positions, int count);
    void SetHotSpotWithSelectionAndScroll(int x, int y, const int* positions, int count, bool centre);
    void RedrawAfterFire(int firingX, int firingY, int targetX, int targetY);
    void MarkChangedAndMoveHotSpot(int x, int y);
    void CancelPendingAssault();
    void SelectAllUnitsInHex();
    void HighlightOrganization(const CObNode* organization);

    // The units selected in the hex information window as 1-based stack
    // positions of the hex (at most CHexInfoWnd::MAX_SELECTION); a selected
    // entry naming no unit of the hex is left out. Answers the count.
    int GetSelectedStackPositions(int x, int y, int* positions) const;

    // Click mode: true move, false fire.
    void SetClickMode(bool move);
    void RestoreClickMode();
    // The mode, inverted while Ctrl is held down.
    bool IsMoveMode() const;

    // The hex information window's selection changed.
    void OnInfoSelectionChanged();
    // While off, OnInfoSelectionChanged does nothing.
    void SetSelectionCallbackOn(bool on) { m_selectionCallbackOn = on; }
    // Of the first selected unit: its organisation highlighted (kind 8), or
    // for indirect fire its commanding one (kind 16); none of a hidden side.
    void HighlightSelectedOrganization();
    // The first selected headquarters (or any unit) of a side not hidden is
    // the shade unit; without one the view is redrawn as it is.
    void ShadeCommandRangeOfSelection();
    void ShadeRangeOfSelection();
    void ShowReachableHexes();
    // What the current shade mode needs of the selection: one of the three
    // above, or nothing.
    void ShadeForSelection();
    const CHexRecordList& GetReachableHexes() const { return m_reachableHexes; }
    // The path to one of the reachable hexes; true when it is empty.
    bool GetPathToReachableHex(CHexList& path, int fromX, int fromY, int toX, int toY) const;
    // Turn or phase: the Turn menu's title, its item and the toolbar button.
    void UpdateTurnMenu();

    // Reports. A report box is modal, shown with the report settings; a
    // delay of 0 shows none.
    void ShowReport(const char* text, const char* caption = "");
    // One saved copy: a second push before a pop loses the first.
    void PushReportSettings(QWidget* parent, bool continuous, int delay);
    void PopReportSettings();
    void SetReportDelay(int delay);
    void RestoreReportDelay();
    QWidget* GetReportParent() const { return m_reportParent; }
    bool IsContinuousAction() const { return m_continuousAction; }
    void SetContinuousAction(bool on) { m_continuousAction = on; }
    int GetReportDelay() const { return m_reportDelay; }
    // The command report of a side in the phase dialog; true when the user
    // pressed OK, or nothing was to be shown (continuous mode, a side hidden
    // by the computer's fog of war).
    bool ShowCommandReport(const char* text, int side);
    CPhaseDialog& GetPhaseDialog() { return *m_phaseDialog; }
    // The phase dialog's line callback: the map goes to the line's hex.
    void OnPhaseReportLineSelected();

    // Sounds, the background track and combat animations. Every effect
    // sound plays only with Sound Effects on, the track only with Background
    // Sound on.
    static std::string JoinPath(const char* folder, const char* file);
    void PlayEffectSound(const char* file);
    void PlayBackgroundTrack(const char* file);
    void PlayRandomBackgroundTrack();
    void StopBackgroundTrack();
    // The track has ended (message 0x3B9); wParam 1: it played out.
    void OnBackgroundTrackDone(std::intptr_t wParam);
    int GetBackgroundTrack() const { return m_backgroundTrack; }
    CSoundChooser& GetSoundChooser() { return *m_soundChooser; }
    void PlayWeaponSound(int weaponClass, bool firing);
    void PlayRandomMineSound();
    void PlayRandomAssaultSound();
    void PlayBombSound(bool carpet);
    void PlayInterceptionSound(bool byAirUnits);
    void PlayAirUnitSound(const CPlacedUnit& airUnit);
    void PlayArrivalSound(const CReinforcementGroup& group);
    void AnimateFire(const CPlacedUnit& firer, int x, int y, int targetX, int targetY);
    void AnimateAirStrike(const CPlacedUnit& airUnit, int x, int y, int targetX, int targetY);
    // The unit at the 1-based stack position of the hex (0 the last); a
    // position naming no unit animates nothing.
    void AnimateFireFromStack(int x, int y, int position, int targetX, int targetY);
    void AnimateAirStrikeFromStack(int x, int y, int position, int targetX, int targetY);
    void ShowAssaultEffect(int x, int y);
    void ShowMineEffect(int x, int y, CHexDirection hexside);
    void ShowBombEffect(int x, int y, bool carpet);
    // The full-screen videos on the black backdrop.
    void PlayIntroduction();
    void PlayNuclearEnding();
    bool HasBackdrop() const { return m_backdrop != nullptr; }

    // Commands.
    void OnLastCommandReport();
    void OnContinuousMode();
    void OnToggleMoveFire();
    void OnHiddenSwitch();

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnSize(ESizeType type, int width, int height) override;
    bool OnKeyDown(int key, bool repeat) override;
    bool OnKeyUp(int key, bool repeat) override;
    void showEvent(QShowEvent* event) override;
    // The sound manager's notifications.
    void customEvent(QEvent* event) override;

private:
    void CreateMenu();
    void LayOut();
    void OnFirstPaint();
    // The selected list indices of the hex information window (at most
    // CHexInfoWnd::MAX_SELECTION); answers the count.
    int GetSelectedIndices(int* indices) const;
    // The unit of the hex information window at a list index; null for none.
    const CPlacedUnit* GetShownUnit(int index) const;
    void ShadeSelection(bool headquartersOnly);

    QMenu* m_menus[frame::MENU_COUNT] = {};
    std::unique_ptr<CSoundCatalog> m_soundCatalog;
    std::unique_ptr<CPhaseDialog> m_phaseDialog;
    bool m_moveMode = true;
    bool m_previousMoveMode = true;
    CHexRecordList m_reachableHexes;
    std::unique_ptr<CGame> m_game;
    CStr m_soundsFolder;
    CStr m_backgroundFolder;
    CStr m_videosFolder;
    std::unique_ptr<CMapView> m_mapView;
    std::unique_ptr<CHexInfoWnd> m_infoWnd;
    CToolBarRows m_toolBar{*this, [this](int id) { return GetCommand(id); }};
    int m_toolBarStrip = 0;
    std::unique_ptr<CSoundManager> m_soundManager;
    std::unique_ptr<CSoundChooser> m_soundChooser;
    int m_backgroundTrack = 0; // the track's sound id, 0 none
    std::unique_ptr<CBlankDialog> m_backdrop;
    CMainStatusBar* m_statusBar = nullptr; // a child of the frame
    CFrameOptions m_options;
    bool m_fullScreenMap = false;
    bool m_continuousMode = false;
    QWidget* m_reportParent;
    QWidget* m_savedReportParent;
    bool m_continuousAction = false;
    bool m_savedContinuousAction = false;
    int m_reportDelay = 1500; // ms
    int m_savedReportDelay = 1500;
    bool m_minimised = false;
    bool m_selectionCallbackOn = true;
    bool m_hiddenSwitch = false;
    QRect m_infoArea;
    bool m_infoShown = false;
    bool m_firstPaintPending = true; // OnStartup has not run yet
    bool m_closing = false;          // the destructor runs
};
