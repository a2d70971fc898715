#pragma once

#include "CFrameBase.h"
#include "FrameCommands.h"

#include <QImage>

#include <memory>
#include <vector>

class CGame;
class CHexInfoWnd;
class CMainStatusBar;
class CMapView;
class CSoundCatalog;
class CSoundManager;
class QMenu;
class QToolBar;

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
    const std::vector<QToolBar*>& GetToolBarRows() const { return m_toolBarRows; }
    int GetToolBarStrip() const { return m_toolBarStrip; }

    bool IsMoveMode() const { return m_moveMode; }
    bool IsContinuousMode() const { return m_continuousMode; }
    bool IsHiddenSwitchOn() const { return m_hiddenSwitch; }
    bool IsFullScreenMap() const { return m_fullScreenMap; }
    bool IsCompleteToolbar() const { return m_completeToolbar; }
    // The map view's place, and the hex information area's, as last laid out.
    QRect GetMapArea() const;
    QRect GetInfoArea() const { return m_infoArea; }
    bool IsInfoAreaShown() const { return m_infoShown; }

    void CreateStatusBar();
    void CreateToolBar();
    void RebuildToolBar();
    void UpdateToolBarWrapping(int width);
    void ToggleFullScreenMap();
    void SetCompleteToolbar(bool on) { m_completeToolbar = on; }
    // Docks the hex information window (0 left, 1 right, 2 top, 3 bottom).
    void SetInfoAreaPosition(int position);
    void UpdateAIMenuTexts();

    // Virtual operations of the layers, in chain order.
    virtual void ResetCommandState();
    virtual bool OnGameStarted();
    virtual void CreateLayerDialogs();
    virtual void DestroyLayerDialogs();
    virtual bool OnStartup();

    // The hex information window's selection changed.
    void OnInfoSelectionChanged();

    // Commands.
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

private:
    void CreateMenu();
    void RemoveToolBarRows();
    void LayOut();
    void OnFirstPaint();

    QMenu* m_menus[frame::MENU_COUNT] = {};
    std::unique_ptr<CSoundCatalog> m_soundCatalog;
    bool m_moveMode = true;
    bool m_previousMoveMode = true;
    std::unique_ptr<CGame> m_game;
    CStr m_soundsFolder;
    CStr m_backgroundFolder;
    CStr m_videosFolder;
    std::unique_ptr<CMapView> m_mapView;
    std::unique_ptr<CHexInfoWnd> m_infoWnd;
    std::vector<QToolBar*> m_toolBarRows; // children of the frame
    std::vector<int> m_toolBarButtons;
    std::vector<bool> m_toolBarWraps;
    int m_toolBarStrip = 0;
    QImage m_toolBarImages;
    std::unique_ptr<CSoundManager> m_soundManager;
    CMainStatusBar* m_statusBar = nullptr; // a child of the frame
    bool m_fullScreenMap = false;
    bool m_completeToolbar = false;
    bool m_continuousMode = false;
    bool m_minimised = false;
    bool m_hiddenSwitch = false;
    QRect m_infoArea;
    bool m_infoShown = false;
    bool m_firstPaintPending = true; // OnStartup has not run yet
    bool m_closing = false;          // the destructor runs
};
