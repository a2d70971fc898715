/*
 * Drives a CGame through a whole battle and prints the reports. Start has to succeed before Play,
 * which alternates RunSteps with the game's phase advance and BeginPhase. Within a phase, the game
 * chooses an action and keeps it as its own state, and the matching Perform method then carries it
 * out. This object passes itself to the game for reactions, so the game calls back into the
 * private report methods in the middle of an action.
 */
#include "CComputerBattle.h"

#include "AIStepTable.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CommandReportText.h"
#include "GameFlags.h"

#include <algorithm>
#include <ostream>

namespace {

// As the game's start-up sets it.
constexpr double kReactionFireFactor = 1.5;

} // namespace

// Both references are kept, so the game and the stream must outlive this object.
CComputerBattle::CComputerBattle(CGame& game, std::ostream& text) : m_game(game), m_text(text)
{
    m_game.m_reactionFireFactor = kReactionFireFactor;
}

bool CComputerBattle::Start(std::istream& scenario, unsigned int optionalRules)
{
    const int computerRun[2] = {1, 1};
    const bool aiFog[2] = {false, false};
    CStr report;
    if (!m_game.StartScenario(scenario, computerRun, aiFog, optionalRules, report))
        return false;
    // The first phase is opened here, which is why Play goes straight to RunSteps and calls
    // BeginPhase only after an advance.
    m_text << "== " << m_game.TurnText() << '\n';
    Report("Turn Report", report);
    ResolveStrategyDecisions();
    return true;
}

// The callback runs after the phase's strategy decisions have been applied and before its first
// action.
void CComputerBattle::Play(const std::function<void(const CGame&)>& atPhaseStart)
{
    for (;;) {
        if (atPhaseStart)
            atPhaseStart(m_game);
        RunSteps();
        if (!m_game.AdvancePhase())
            break;
        BeginPhase();
    }
    m_text << "== The battle is over\n";
}

int CComputerBattle::RunSteps()
{
    const bool phased = m_game.IsPhased();
    const CTurnRecord& turn = m_game.m_turnRecord;
    // The turn, side and phase are copied before any step runs; only the action count changes
    // afterwards.
    CPhaseRecord record{turn.m_turn, turn.m_side, turn.m_phase, 0};
    int step = AI_STEP_FIRE_FIRST;
    SetStartStepForPhase(step, phased, turn.m_phase);
    // A step that acted is tried again, and the next step comes only when it finds nothing. A step
    // with three actions is thus run four times and adds three to the count.
    while (record.actions < MAX_PHASE_ACTIONS) {
        if (RunStep(step))
            ++record.actions;
        else if (!AdvanceAIStep(step, phased))
            break;
    }
    m_phases.push_back(record);
    return record.actions;
}

// Zero when no phase has been played.
int CComputerBattle::GetMostPhaseActions() const
{
    int most = 0;
    for (const CPhaseRecord& phase : m_phases)
        most = std::max(most, phase.actions);
    return most;
}

void CComputerBattle::BeginPhase()
{
    m_text << "== " << m_game.TurnText() << '\n';
    CStr report;
    CHexList changed;
    // Filled by the call below but not used, as only the report text is printed.
    CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
    m_game.ReportPhaseStart(report, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
    Report("Phase Report", report);
    ResolveStrategyDecisions();
}

void CComputerBattle::ResolveStrategyDecisions()
{
    // Each pass looks for a due decision afresh, so the loop ends only when applying a decision
    // makes it no longer due.
    while (CStrategyDecisionList::Node* decision = m_game.FindDueStrategyDecision()) {
        const int options = decision->value.m_options.GetCount();
        // With three options a draw of 0.7 gives 2, and the walk below moves two nodes on from the
        // head to the third option.
        int chosen = static_cast<int>(Random() * options);
        const CStrategyOptionList::Node* option = decision->value.m_options.GetHead();
        for (; chosen > 0 && option; --chosen)
            option = option->next;
        CIntList arrived;
        // A decision without options has no head node; it is applied with an empty option so that
        // it is still dealt with.
        if (option) {
            m_text << "Strategy decision: " << option->value.m_name << '\n';
            m_game.ApplyStrategyDecision(decision, option->value, arrived);
        } else {
            m_game.ApplyStrategyDecision(decision, CStrategyOption(), arrived);
        }
    }
}

// The three kinds of action meet enemy fire at different times: a move inside ReactToAIMove, an
// assault before it is resolved, and fire or an air mission afterwards. True means an action was
// chosen, even if its air mission was then not launched or was intercepted.
bool CComputerBattle::RunStep(int step)
{
    CAIAction action;
    // An empty text is the game's sign that this step has no action left.
    if (m_game.ChooseAIAction(step, action).IsEmpty())
        return false;
    if (IsAIMovementStep(step)) {
        Report("A/I Movement", action.text);
        m_game.ReactToAIMove(action, *this);
    } else if (step == AI_STEP_AIR) {
        Report("A/I Air Mission", action.text);
        PerformAirMission(action);
    } else if (step == AI_STEP_ASSAULT) {
        Report("A/I Assault", action.text);
        PerformAssault(action);
    } else {
        Report("A/I Fire", action.text);
        PerformFire();
    }
    // After every action but an assault the enemy may fire at its hex.
    if (!IsAIMovementStep(step) && step != AI_STEP_ASSAULT)
        m_game.CheckReactionFire(action.actionHex.GetX(), action.actionHex.GetY(), false, *this);
    return true;
}

void CComputerBattle::PerformFire()
{
    CStr result;
    CHexPair fired, hit;
    Report("Fire Report", m_game.PerformFire(result, fired, hit));
}

// A mission that is not launched prints nothing more, and an interception text ends it. Otherwise
// anti-aircraft fire comes first, as it can lower the unit's strength before the mission is
// resolved.
void CComputerBattle::PerformAirMission(const CAIAction& mission)
{
    CStr interception;
    bool byAir = false;
    if (!m_game.LaunchAirMission(interception, byAir))
        return;
    if (!interception.IsEmpty()) {
        Report("A/I Air Mission", interception);
        return;
    }
    CheckAntiAircraftFire(*m_game.GetAirUnit(mission.unitNumber), mission.actionHex.GetX(), mission.actionHex.GetY());
    CStr result;
    CHexPair hex;
    CHexList changed;
    Report("Air Mission Report", m_game.PerformAirMission(result, hex, changed));
}

void CComputerBattle::CheckAntiAircraftFire(CPlacedUnit& airUnit, int x, int y)
{
    const bool heavy = airUnit.m_unit->IsHeavyBomberOrRecon();
    if (!m_game.SelectAntiAircraftFire(x, y, heavy))
        return;
    CStr report;
    do {
        // Read before the shot is resolved, because the next selection has to be made for this
        // same target. The shots are joined into one report, and the loop ends when the air unit
        // has no strength left or nothing more can fire.
        const CHexPair target = m_game.GetTargetHex();
        report += m_game.ResolveAntiAircraftFire(airUnit);
        if (airUnit.m_strength <= 0 || !m_game.SelectAntiAircraftFire(target.GetX(), target.GetY(), heavy))
            break;
    } while (true);
    m_game.ClearAntiAircraftMarks(x, y);
    Report("AA Report", report);
}

void CComputerBattle::PerformAssault(const CAIAction& assault)
{
    // Every assaulting hex goes through the reaction fire check before the assault is resolved.
    for (const CHexPair& hex : m_game.ListAssaultingHexes(assault.actionHex))
        m_game.CheckReactionFire(hex.GetX(), hex.GetY(), false, *this);
    CStr result;
    CHexPair taken;
    Report("Assault Report", m_game.PerformAssault(result, taken));
}

void CComputerBattle::ReportMineAttack(int* positions, int& count, int x, int y)
{
    Report("Mine Attack Report", m_game.ResolveMineAttack(positions, count, x, y));
}

// The game must have selected the first reaction fire before this call, since the loop resolves
// before it selects. It then goes on with the same target hex until no further fire is found.
void CComputerBattle::ReportReactionFire(bool movement)
{
    CHexPair target;
    do {
        target = m_game.GetTargetHex();
        Report("Fire Report", m_game.ResolveReactionFire());
    } while (m_game.SelectReactionFire(target.GetX(), target.GetY(), movement));
}

void CComputerBattle::ReportInterdiction(int x, int y)
{
    Report("Interdiction Report", m_game.ResolveInterdiction(x, y));
}

void CComputerBattle::ReportDeception(const int* positions, int count, int x, int y)
{
    Report("Deception Message", m_game.ApplyDeceptionDisruption(positions, count, x, y));
}

void CComputerBattle::Report(const char* caption, const CStr& text)
{
    // Choices are resolved before details are stripped. If nothing remains, the caption is left
    // out too, and the test also keeps the last-character lookup below within the text.
    const CStr shown = StripDetails(ResolveChoices(text.GetText(), true).GetText(), false);
    if (shown.IsEmpty())
        return;
    m_text << "-- " << caption << '\n' << shown;
    // Status texts end without a line end.
    if (shown.GetText()[shown.GetLength() - 1] != '\n')
        m_text << '\n';
}
