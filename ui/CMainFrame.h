#pragma once

#include "CFileFrame.h"
#include "MapClickDispatch.h"

// The most derived layer of the main frame: the Help menu, the accelerators
// and icons, the program's activation, and the map view's four mouse
// callbacks turned into the frame's commands.
class CMainFrame : public CFileFrame {
    Q_OBJECT

public:
    CMainFrame(const char* startFileName, EStartMode startMode, bool openFlag);
    ~CMainFrame() override;

    // Help menu.
    void OnGeneralHelp();
    void OnUsersManual();
    void OnCampaignNotes();
    void OnParameterData();

    // The map view's callbacks.
    void OnMapClick();
    void OnMapDoubleClick();
    void OnMapRightClick();
    void OnMapDragEnd();

protected:
    int OnCreate() override;

private:
    // The facts a right click or a drag decides on, from the hot spot to
    // the map view's mouse hex.
    CMapClickFacts GatherClickFacts();
    void RunMapAction(EMapAction action, bool drag);
    // "ProgramAccel": a window shortcut for every key of the command table.
    void LoadAccelerators();
    void LoadIcons();
    void OnApplicationStateChanged(Qt::ApplicationState state);
};
