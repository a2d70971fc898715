#pragma once

#include "CHexDirection.h"
#include "CHexInfoWnd.h"
#include "CTurnFrame.h"

#include <functional>

#include <memory>

class CArtDialog;
class CGame;
class CTargetDialog;
class CUnitListBox;

// Layer 9 of the main frame: the Command and Engineer menus and the keys
// that act on the selected units of the hot spot in place.
class CCommandFrame : public CTurnFrame {
    Q_OBJECT

public:
    CCommandFrame();
    ~CCommandFrame() override;

    // What a right click or a drag on the map chose (the target hex given):
    // the selected units move to it (a drag hex by hex; Alt makes it an A/I
    // order) or fire at it, or the artillery dialog's battery fires at it.
    // Hooks of the movement and fire commands, which do nothing until those
    // are built.
    virtual void MoveSelectedUnitsTo(int x, int y, bool hexByHex);
    virtual void FireSelectedUnitsAt(int x, int y);
    virtual bool IsBatterySelected();
    virtual void FireSelectedBatteryAt(int x, int y);

    void ResetCommandState() override;
    void CreateLayerDialogs() override;
    void DestroyLayerDialogs() override;
    void ToggleUnitIcons() override;
    // A dialog's unit list shows pictures or symbols as the map does.
    void ApplyUnitIcons(CUnitListBox& list);
    bool IsAlternateFireOn() const { return m_useAlternateFire; }

    // The commands with steps of their own; the others run through
    // RunCommand by id.
    void OnCombineBreakdown();
    void OnReconSpotting();
    void OnRemoveFromMap();
    void OnBridgeOperations();
    void OnDamageBridgeOrATDitch();
    void OnSelectionDialog();
    void OnUseAlternateFire();

    // Movement of the hot spot's selected units: one step to a hex (keypad,
    // right click) or hex by hex along a path (drag), each step followed by
    // the enemy's reactions, and the undo of the movement since the last
    // command that cannot be undone.
    void OnMoveKey(CHexDirection direction);
    void MoveOrIssueAIOrder(int x, int y);
    void MoveAlongPathOrIssueAIOrder(int x, int y);
    // Alt gives an A/I order toward the hex, else the units move there.
    void MoveOrOrder(int x, int y, const std::function<void(int, int)>& move);
    // True when the units moved and nothing reacted.
    bool MoveOneStep(int x, int y);
    void MoveAlongPath(int x, int y);
    void OnUndoLastMovement();

    // The artillery dialog (command 314) and its two callbacks.
    void OnArtilleryDialog();
    void OnArtillerySelection();
    void OnArtilleryFind();
    CArtDialog& GetArtDialog() const { return *m_artDialog; }

    // Fire of the hot spot's selected units, or of the artillery dialog's
    // battery (found in its hex by id), at a target hex. Selections are
    // 1-based stack positions of the firing hex.
    void FireFromHotSpot(int targetX, int targetY);
    void FireArtilleryUnit(int unitId, int x, int y, int targetX, int targetY);
    // The kind of fire, asked when Use Alternate Fire is on and a firer has
    // special ammunition; false when the player cancelled.
    bool ChooseAlternateFire(const int* positions, int count, int x, int y);
    void ExecuteFire(const int* positions, int count, int x, int y, int targetX, int targetY);
    // The target's 1-based stack position; 0 when the player cancelled.
    int ChooseTargetForStack(const int* positions, int count, int x, int y, int targetX, int targetY);
    void FireOnce(const int* positions, int count, int x, int y, int targetPosition, int targetX, int targetY);
    // Fire again and again while the firers may, as long as the firers and
    // the target stay where they were.
    void RepeatFire(const int* positions, int count, int x, int y, int targetPosition, int targetX, int targetY);
    // The index into the selection of the first unit that is not an HQ; 0
    // when all are.
    int FirstNonHQSelected(const int* positions, int count, int x, int y);
    int GetAlternateFireKind() const { return m_alternateFireKind; }

    // Air missions (command 315) at the hot spot, by the air unit's number
    // in the game state's air unit list.
    void OnAirMission();
    void FlyAirMission(int x, int y, int airNumber);
    void FlyAirRecon(int x, int y, int airNumber);
    void FlyAirStrike(int x, int y, int airNumber);
    int ChooseTargetForAirStrike(const CPlacedUnit& airUnit, int x, int y);
    void ReportAirMissionIntercepted(int airNumber, bool byAir);

    // An A/I order toward the hex for the organisation of the hot spot's
    // first selected unit, the highest below corps level, and for each of
    // its subordinates with an HQ that has none yet.
    void IssueAIOrder(int x, int y);

protected:
    int OnCreate() override;
    // Alt is held down as the command runs.
    virtual bool IsAltHeld() const;

    // The hot spot and its selected units as 1-based stack positions.
    struct CUnitSelection {
        int x = 0;
        int y = 0;
        int positions[CHexInfoWnd::MAX_SELECTION];
        int count = 0;
    };
    // The hot spot's selection; false, with the refusal, when some unit is
    // not under the player's command.
    bool ReadControlledSelection(CUnitSelection& units);

private:
    // What a unit command does once the game state accepted it.
    enum ESuccess { R1, R2, R3, R4, R5, R6, R7, R8, R9 };
    using UnitOperation = CStr (CGame::*)(int x, int y, const int* positions, int count);

    // Local control (else the refusal on the status line), then the
    // blocked-hex marker gone.
    bool BeginUnitCommand(const char* refusal);
    // The same, then the controlled selection.
    bool BeginUnitCommand(const char* refusal, CUnitSelection& units);
    void RunUnitCommand(const char* refusal, UnitOperation operation, ESuccess success);
    // A refusal to the status line, else the success actions; answers
    // whether the command succeeded.
    bool Finish(const CStr& result, ESuccess success, CUnitSelection& units);
    void OnSuccess(ESuccess success, CUnitSelection& units);

    // The artillery dialog leaves the screen: a click mode it set is undone.
    void HideArtilleryDialog();
    // Control of the firers, the kind of fire and the fire's checks (the
    // refusal on the status line, its blocked hex shown).
    bool PrepareFire(const int* positions, int count, int x, int y, int targetX, int targetY);
    // The dialog's target position after OK, else 0.
    int AskTargetPosition(CTargetDialog& dialog);
    // Flying marks, and the battle changed.
    void MarkAirUnitFlown(CPlacedUnit& airUnit);
    // The mission's interception, reported; true when it was intercepted.
    bool InterceptAirMission(int x, int y, int airNumber, const CPlacedUnit& airUnit);
    // The air unit flies over the target: marked flown, met by anti-aircraft
    // fire and sent; true when it has strength left.
    bool FlyOverTarget(int x, int y, int airNumber, CStackNode* airUnit);

    bool m_useAlternateFire = false;
    int m_alternateFireKind = 0; // EFireKind of the fire under way
    std::unique_ptr<CArtDialog> m_artDialog;
};
