#pragma once

#include "CInfoFrame.h"
#include "CStr.h"

#include <memory>

class CSoundPictureDialog;

// Layer 8 of the main frame: the Turn menu. Next advances the phase or the
// player turn: it asks what must be asked first, saves the battle, starts
// the next phase with its report, resolves the strategy decisions that
// fall due and ends the scenario with the victory picture.
class CTurnFrame : public CInfoFrame {
    Q_OBJECT

public:
    CTurnFrame();
    ~CTurnFrame() override;

    // Commands 201 and 202.
    void OnNext();

    bool AdvanceTurn(bool fromUser) override;
    bool BeginPhase() override;
    bool OnGameStarted() override;

    // The questions before an advance; false when the player cancelled.
    bool ConfirmAdvance();
    // Auto Save and the clean-up before the game state advances.
    void PrepareAdvance();
    // The click mode of the phase, the command report, the strategy
    // decisions; false when the report was not closed with OK.
    bool ShowPhaseReport(const char* report);
    void ResolveStrategyDecisions();
    void EndScenario();
    void EndPbemLocalControl();
    void ShowVictoryPicture();

    // The picture of the last victory shown, and its file; none before.
    const CSoundPictureDialog* GetVictoryPicture() const { return m_victoryPicture.get(); }
    const CStr& GetVictoryPictureFile() const { return m_victoryPictureFile; }

private:
    // Move in the Movement and Assault Phases (and unphased), fire in the
    // fire phases.
    void SetClickModeOfPhase();

    std::unique_ptr<CSoundPictureDialog> m_victoryPicture;
    CStr m_victoryPictureFile;
};
