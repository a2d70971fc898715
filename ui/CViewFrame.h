#pragma once

#include "CAssaultFrame.h"
#include "EViewMode.h"

#include <memory>

class CLocationDialog;
class COrgDialog;

// Layer 11 of the main frame: the View menu. Its commands switch settings
// of the map view and move the hot spot; none of them changes the battle.
class CViewFrame : public CAssaultFrame {
    Q_OBJECT

public:
    CViewFrame();
    ~CViewFrame() override;

    // Repaints, then the map view changes to the mode around the hot spot,
    // or around the window's centre while Alt is held.
    void SetViewMode(EViewMode mode);
    // One step up or down the magnification order; nothing at either end.
    void OnZoomIn();
    void OnZoomOut();
    // 901-908: the mode, then what the resulting mode needs.
    void OnShade(int id);
    // 1001-1017 but 1013; alt: Alt is held.
    void OnHighlight(int id, bool alt);
    // The next hex whose units the local player may use (alt: with its
    // next active unit selected), or the message that none is left.
    void OnNextStack(bool alt);
    // The navigation dialogs: 805, 808, 809, 810 and 816.
    void OnLocations();
    void OnShowOrganization();
    void OnFindUnit();
    void OnJumpMap();
    void OnHexByCoordinate();

    void CreateLayerDialogs() override;
    void DestroyLayerDialogs() override;

protected:
    // The map view starts in the initial view.
    int OnCreate() override;

private:
    // The persistent dialogs' selection callbacks.
    void OnOrganizationChosen();
    void OnLocationChosen();

    std::unique_ptr<CLocationDialog> m_locationDialog;
    std::unique_ptr<COrgDialog> m_orgDialog;
};
