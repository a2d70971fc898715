#pragma once

#include "CCommandFrame.h"

// Layer 10 of the main frame: the Assault menu and the assault built by a
// click on the map. The assault itself is built on the game state in steps
// (the defending hex, the attackers one by one, the odds, the resolution);
// the layer checks control, keeps the map's target marker in step, shows
// the rules' texts and sends the result to the other players.
class CAssaultFrame : public CCommandFrame {
    Q_OBJECT

public:
    CAssaultFrame();
    ~CAssaultFrame() override;

    // What a right click or a drag on the map chose: in the Assault Phase
    // the target becomes the hex to be assaulted; otherwise the selected
    // units assault it.
    virtual void SelectAssaultHex(int x, int y);
    virtual void AssaultHex(int x, int y);

    void OnBeginAssault();
    void BeginAssaultAt(int x, int y);
    void OnCancelAssault();
    void OnAddToAssault();
    // The selected units of the hot spot assault the target hex, one by
    // one; the "Assault Status" box tells how it went.
    void AssaultByClick(int targetX, int targetY);
    void OnResolveAssault();
    void OnShowOdds();

private:
    // Local control, else the refusal on the status line.
    bool CheckLocalControl(const char* refusal);
    // The target chosen (kept when it already is the defending hex) and
    // each unit committed by itself; answers the refusals, one a line, and
    // the odds when any unit was added. A target new to this call is
    // dropped again when none was.
    CStr BuildAssault(CUnitSelection& units, int targetX, int targetY, bool& added);
};
