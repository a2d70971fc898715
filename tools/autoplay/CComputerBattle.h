#pragma once

#include "CGame.h"

#include <functional>
#include <iosfwd>
#include <vector>

// A battle played by the computer on both sides without a window: each
// phase starts as the turn layer starts it, the steps of the computer's
// step table run until none finds an action, each action is performed as
// the computer's frame layer performs it, with the reactions the game state
// resolves after it, and the game advances until it is over. What the
// players would read goes to the text stream.
class CComputerBattle : private CReactionReports {
public:
    // A phase ends after this many actions even if the computer would go on.
    static constexpr int MAX_PHASE_ACTIONS = 20000;

    // The actions of one phase played.
    struct CPhaseRecord {
        int turn;
        int side;
        int phase;
        int actions;
    };

    // The game's reaction fire as the game's start-up sets it.
    CComputerBattle(CGame& game, std::ostream& text);

    // Starts the scenario with both sides computer-run and without fog of
    // war, as the game's start-up and its start options leave it.
    bool Start(std::istream& scenario, unsigned int optionalRules);
    // Every phase to the end of the game; the callback, when given, sees
    // the game at each phase start (the first included).
    void Play(const std::function<void(const CGame&)>& atPhaseStart = {});
    // The phase-start report of the side to move with its strategy
    // decisions.
    void BeginPhase();
    // Every step of the phase until none acts; answers the actions.
    int RunSteps();
    // Each due strategy decision of the side to move, with an option drawn
    // uniformly.
    void ResolveStrategyDecisions();

    const std::vector<CPhaseRecord>& GetPhases() const { return m_phases; }
    int GetMostPhaseActions() const;

private:
    // One action of the step, performed; false when the step has none.
    bool RunStep(int step);
    void PerformFire();
    void PerformAirMission(const CAIAction& mission);
    void PerformAssault(const CAIAction& assault);
    void CheckAntiAircraftFire(CPlacedUnit& airUnit, int x, int y);
    // The reactions' reports.
    void ReportMineAttack(int* positions, int& count, int x, int y) override;
    void ReportReactionFire(bool movement) override;
    void ReportInterdiction(int x, int y) override;
    void ReportDeception(const int* positions, int count, int x, int y) override;
    // The acting side's form of the report under its caption.
    void Report(const char* caption, const CStr& text);

    CGame& m_game;
    std::ostream& m_text;
    std::vector<CPhaseRecord> m_phases;
};
