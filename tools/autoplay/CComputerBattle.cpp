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
    m_text << "== " << m_game.TurnText() << '\n';
    Report("Turn Report", report);
    ResolveStrategyDecisions();
    return true;
}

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
    CPhaseRecord record{turn.m_turn, turn.m_side, turn.m_phase, 0};
    int step = AI_STEP_FIRE_FIRST;
    SetStartStepForPhase(step, phased, turn.m_phase);
    while (record.actions < MAX_PHASE_ACTIONS) {
        if (RunStep(step))
            ++record.actions;
        else if (!AdvanceAIStep(step, phased))
            break;
    }
    m_phases.push_back(record);
    return record.actions;
}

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
    CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
    m_game.ReportPhaseStart(report, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
    Report("Phase Report", report);
    ResolveStrategyDecisions();
}

void CComputerBattle::ResolveStrategyDecisions()
{
    // Each due decision point of the side to move, with an option drawn
    // uniformly.
    while (CStrategyDecisionList::Node* decision = m_game.FindDueStrategyDecision()) {
        const int options = decision->value.m_options.GetCount();
        int chosen = static_cast<int>(Random() * options);
        const CStrategyOptionList::Node* option = decision->value.m_options.GetHead();
        for (; chosen > 0 && option; --chosen)
            option = option->next;
        CIntList arrived;
        if (option) {
            m_text << "Strategy decision: " << option->value.m_name << '\n';
            m_game.ApplyStrategyDecision(decision, option->value, arrived);
        } else {
            m_game.ApplyStrategyDecision(decision, CStrategyOption(), arrived);
        }
    }
}

bool CComputerBattle::RunStep(int step)
{
    if (const int mode = GetAIStepFireMode(step); mode >= 0)
        return RunFireStep(mode);
    if (step == AI_STEP_AIR)
        return RunAirStep();
    if (step == AI_STEP_ASSAULT)
        return RunAssaultStep();
    return RunMovementStep();
}

bool CComputerBattle::RunMovementStep()
{
    CHexList path;
    int selection[CGame::MAX_SELECTION] = {};
    int count = 0;
    CHexList redraw;
    int group = 0;
    CHexDirection direction = CHexDirection::NONE;
    const CStr text = m_game.MoveStep(path, selection, count, redraw, group, direction);
    if (text.IsEmpty())
        return false;
    Report("A/I Movement", text);
    if (!path.IsEmpty()) {
        const CHexPair hex = path.GetTail()->value;
        ReactToMove(selection, count, hex.GetX(), hex.GetY());
    }
    return true;
}

void CComputerBattle::ReactToMove(int* selection, int& count, int x, int y)
{
    if (m_game.IsMineAttackDue(selection, count, x, y))
        Report("Mine Attack Report", m_game.ResolveMineAttack(selection, count, x, y));
    if (m_game.IsReactionFirePending())
        ReportReactionFire(true);
    m_game.ClearOverflightMarks(x, y);
    if (m_game.IsInterdictionPending())
        Report("Interdiction Report", m_game.ResolveInterdiction(x, y));
    if (m_game.IsDeceptionPending())
        Report("Deception Message", m_game.ApplyDeceptionDisruption(selection, count, x, y));
}

void CComputerBattle::CheckReactionFire(int x, int y, bool movement)
{
    if (m_game.SelectReactionFire(x, y, movement))
        ReportReactionFire(movement);
    m_game.ClearOverflightMarks(x, y);
}

void CComputerBattle::ReportReactionFire(bool movement)
{
    do {
        const CHexPair target = m_game.GetTargetHex();
        Report("Fire Report", m_game.ResolveReactionFire());
        if (!m_game.SelectReactionFire(target.GetX(), target.GetY(), movement))
            break;
    } while (true);
}

bool CComputerBattle::RunFireStep(int mode)
{
    CStr report;
    CHexPair firing, target;
    int position = 0;
    bool helicopter = false;
    const CStr text = m_game.ChooseFire(report, firing, target, position, helicopter, mode);
    if (text.IsEmpty())
        return false;
    Report("A/I Fire", text);
    CStr result;
    CHexPair fired, hit;
    Report("Fire Report", m_game.PerformFire(result, fired, hit));
    CheckReactionFire(firing.GetX(), firing.GetY(), false);
    return true;
}

bool CComputerBattle::RunAirStep()
{
    CStr report;
    CHexPair target;
    int airNumber = 0;
    const CStr text = m_game.ChooseAirMission(report, target, airNumber);
    if (text.IsEmpty())
        return false;
    Report("A/I Air Mission", text);
    CPlacedUnit* airUnit = m_game.GetAirUnit(airNumber);
    if (!airUnit || !airUnit->m_unit)
        return true;
    airUnit->SetStatus(FLOWN | ACTIVE);
    if (airUnit->m_unit->HasAbility(ABILITY_SINGLE_USE))
        airUnit->SetStatus(FIXED);
    bool byAir = false;
    if (m_game.IsAirMissionIntercepted(byAir, target.GetX(), target.GetY(), airUnit->m_unit->HasAbility(ABILITY_JET))) {
        Report("A/I Air Mission", byAir ? "Air mission intercepted by enemy air units\n"
                                         : "Air mission intercepted by enemy SAM units\n");
        return true;
    }
    CheckAntiAircraftFire(*airUnit, target.GetX(), target.GetY());
    CStr result;
    CHexPair hex;
    CHexList changed;
    Report("Air Mission Report", m_game.PerformAirMission(result, hex, changed));
    CheckReactionFire(target.GetX(), target.GetY(), false);
    return true;
}

void CComputerBattle::CheckAntiAircraftFire(CPlacedUnit& airUnit, int x, int y)
{
    const bool heavy = airUnit.m_unit->IsHeavyBomberOrRecon();
    if (!m_game.SelectAntiAircraftFire(x, y, heavy))
        return;
    CStr report;
    do {
        const CHexPair target = m_game.GetTargetHex();
        report += m_game.ResolveAntiAircraftFire(airUnit);
        if (airUnit.m_strength <= 0 || !m_game.SelectAntiAircraftFire(target.GetX(), target.GetY(), heavy))
            break;
    } while (true);
    m_game.ClearAntiAircraftMarks(x, y);
    Report("AA Report", report);
}

bool CComputerBattle::RunAssaultStep()
{
    CStr report;
    CHexPair hex;
    const CStr text = m_game.ChooseAssault(report, hex);
    if (text.IsEmpty())
        return false;
    Report("A/I Assault", text);
    if (m_game.m_map.IsOnMap(hex.GetX(), hex.GetY())) {
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            if (m_game.m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny)
                && m_game.HasUnitsCommittedToAssault(nx, ny))
                CheckReactionFire(nx, ny, false);
        }
    }
    CStr result;
    CHexPair taken;
    Report("Assault Report", m_game.PerformAssault(result, taken));
    return true;
}

void CComputerBattle::Report(const char* caption, const CStr& text)
{
    const CStr shown = StripDetails(ResolveChoices(text.GetText(), true).GetText(), false);
    if (shown.IsEmpty())
        return;
    m_text << "-- " << caption << '\n' << shown;
    // Status texts end without a line end.
    if (shown.GetText()[shown.GetLength() - 1] != '\n')
        m_text << '\n';
}
