/*
 * Carries the game from one phase to the next. OnNext sorts out who may advance and what must
 * happen first; AdvanceTurn then tidies up, moves the game state on and goes to BeginPhase or,
 * when no phase follows, to EndScenario. BeginPhase collects the events of the new phase, sends
 * them to the other players and ends in ShowPhaseReport, which settles due strategy decisions
 * before a computer side starts. Much of this depends on the local player's role: in control,
 * Commander, or one of several players.
 */
#include "CTurnFrame.h"

#include "CBusyCursor.h"
#include "CGame.h"
#include "CMapView.h"
#include "CMemberCallback.h"
#include "CRandom.h"
#include "CSoundPictureDialog.h"
#include "CViewStrategyDialog.h"
#include "MediaLayout.h"
#include "MessageBox.h"

#include <memory>

namespace {

// The pictures and sounds of the ending: side 0's victory, side 1's, a draw.
constexpr const char* kVictoryPictures[3] = {"avictory.bmp", "xvictory.bmp", "nvictory.bmp"};
// ShowVictoryPicture uses one index for both tables, so their orders must agree.
constexpr const char* kVictorySounds[3] = {media::SIDE0_VICTORY_SOUND, media::SIDE1_VICTORY_SOUND,
                                           media::DRAW_SOUND};

} // namespace

CTurnFrame::CTurnFrame()
{
    BindCommand(frame::ID_NEXT_PHASE, [this] { OnNext(); });
    BindCommand(frame::ID_NEXT_TURN, [this] { OnNext(); });
}

CTurnFrame::~CTurnFrame() = default;

// Each test that applies ends the call, so one press of Next does one thing: run the computer's
// steps, place reinforcements, carry on a current order, report this player done, or advance. The
// advance is reached only when none of the others applies.
void CTurnFrame::OnNext()
{
    if (!IsLocalControl() && !IsPbemAutomaticDefensiveFire()) {
        ShowStatusMessage("Cannot advance turn/phase while under Remote Control");
        return;
    }
    const CGame& game = GetGame();
    if (game.IsSideComputerRun(game.m_turnRecord.m_side) || IsPbemAutomaticDefensiveFire()) {
        RunAISteps();
        return;
    }
    // Reinforcements still to place are offered first; OK goes to place them.
    if (game.HasUnplacedReinforcements() && ShowArrivedDialog())
        return;
    // While there is a current order, Next starts the AI movement and the phase stays as it is.
    if (game.GetCurrentOrder()) {
        OnActivateAIMovement();
        return;
    }
    // One of several players of a side: done, and its Commander is told.
    if (GetSession() && !IsLocalCommander()) {
        SendTurnCompleted();
        return;
    }
    if (!ConfirmAdvance())
        return;
    AdvanceTurn(true);
}

bool CTurnFrame::ConfirmAdvance()
{
    // This warning does not depend on the Ask Before Advancing option, so a player can get two
    // questions in a row; cancelling either stops the advance.
    if (GetGame().IsSingleUseRemovalDue() &&
        ShowMessageBox(this, "Single Use units will be removed", "Single Use Unit Warning", MESSAGE_OK_CANCEL) ==
            ANSWER_CANCEL)
        return false;
    return !GetOptions().askBeforeAdvancing ||
           ShowMessageBox(this, "OK to advance to next turn/phase?", "Ask Before Advancing", MESSAGE_OK_CANCEL,
                          ICON_QUESTION) == ANSWER_OK;
}

bool CTurnFrame::AdvanceTurn(bool fromUser)
{
    // The base layer can refuse, and must be asked before anything here is saved, cleared or sent.
    if (!CInfoFrame::AdvanceTurn(fromUser))
        return false;
    // Runs before AdvancePhase, so the automatic save holds the battle as it stood at the end of
    // the old phase.
    PrepareAdvance();
    // Sent while the game state is still in the phase being ended.
    if (fromUser)
        SendEndOfPhase();
    if (GetGame().AdvancePhase())
        return BeginPhase();
    EndScenario();
    return false;
}

void CTurnFrame::PrepareAdvance()
{
    CGame& game = GetGame();
    // Only a side not run by the computer is saved, and not as MODE_CALLER, in a replay or with
    // saving disabled.
    if (GetOptions().autoSave && !game.IsSideComputerRun(game.m_turnRecord.m_side) &&
        GetPlayMode() != MODE_CALLER && !IsReplaying() && !IsSaveDisabled())
        SaveFile();
    ClearBlockedHexMarker();
    ClearMovementUndo();
    CancelPendingAssault();
    ResetCommandState();
}

bool CTurnFrame::BeginPhase()
{
    RestartTurnTimer();
    RefreshStatusBar();
    RedrawHotSpot();
    SetModifiedFlag(true);
    // The Commander of the side to move brings the phase in for everyone.
    if (!IsLocalCommander() && !IsPbemAutomaticDefensiveFire())
        return ShowPhaseReport("");
    // Paints at once instead of on return to the event loop, so the new phase is visible while its
    // start is worked out.
    repaint();
    CBusyCursor busy;
    CGame& game = GetGame();
    CStr report;
    CHexList changed;
    CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
    // Fills the report and one list per kind of event. The other players learn of them only
    // through the Send calls below, so a new kind of event needs its own call there.
    game.ReportPhaseStart(report, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
    ClearMovementUndo();
    if (GetMapView().GetGroundCondition() != game.m_groundCondition) {
        GetMapView().SetGroundCondition(game.m_groundCondition, false);
        RefreshStatusBar();
    }
    GetMapView().RedrawAll();
    RedrawHotSpot();
    SendHexListStates(changed);
    SendArrivedReinforcements(arrivals);
    SendReleases(releases);
    SendPendingWithdrawals(withdrawals);
    SendRestoredUnits(restored);
    SendAirUnitStates(airUnits);
    SendSupplyEvents(supplyEvents);
    SendWeather();
    // The normal cursor must be back before the report, which waits for the user.
    busy.Restore();
    SendSideReport(report.GetText());
    // A computer side is left out here, since ShowPhaseReport starts it.
    if (IsPbemAutomaticDefensiveFire() && !game.IsSideComputerRun(game.m_turnRecord.m_side))
        OnActivateAI();
    return ShowPhaseReport(report.GetText());
}

void CTurnFrame::SetClickModeOfPhase()
{
    const CGame& game = GetGame();
    const int phase = game.m_turnRecord.m_phase;
    // An unphased game takes this click mode at all times, a phased one only in movement and
    // assault.
    SetClickMode(!game.IsPhased() || phase == PHASE_MOVEMENT || phase == PHASE_ASSAULT);
}

bool CTurnFrame::ShowPhaseReport(const char* report)
{
    SetClickModeOfPhase();
    // In a mail game without local control, neither report, decisions nor computer start follow,
    // yet the phase counts as begun.
    if (GetPlayMode() == MODE_PBEM && !IsLocalControl() && !IsPbemAutomaticDefensiveFire())
        return true;
    if (IsLocalCommander() && !ShowCommandReport(report, GetGame().m_turnRecord.m_side))
        return false;
    // Comes before the computer starts, so its side moves with its decisions already applied.
    ResolveStrategyDecisions();
    StartAIIfComputerSide();
    return true;
}

bool CTurnFrame::OnGameStarted()
{
    if (!CInfoFrame::OnGameStarted())
        return false;
    SetClickModeOfPhase();
    PlayRandomBackgroundTrack();
    ResolveStrategyDecisions();
    return true;
}

void CTurnFrame::ResolveStrategyDecisions()
{
    CGame& game = GetGame();
    bool announced = false;
    // Several decisions can be due at once, and each pass settles one. ApplyStrategyDecision must
    // leave the decision no longer due, or the loop would meet it again for ever.
    while (CStrategyDecisionList::Node* due = game.FindDueStrategyDecision()) {
        // Counted before the decision is applied, while the node is still in the list: the third
        // entry gives 3.
        int index = 1; // its place in the list, for the other players
        for (auto* node = game.m_strategyDecisions.GetHead(); node != due; node = node->next)
            ++index;
        const CStrategyOptionList& options = due->value.m_options;
        const bool player = !game.IsSideComputerRun(game.m_turnRecord.m_side);
        // Without options nothing can be chosen: the decision is dropped.
        const CStrategyOption none;
        const CStrategyOption* option = &none;
        if (!options.IsEmpty() && player) {
            if (!IsLocalCommander())
                return; // the Commander's choice comes as a record
            if (!announced)
                ShowMessageBox(this, "Strategy decision time reached", "Strategy Decision Point");
            announced = true;
            // The dialog gets a bare pointer, so the callback is declared first and is destroyed
            // after the dialog.
            const std::unique_ptr<CMemberCallback> preview =
                MakeMemberCallback<CUnitsFrame>(this, &CUnitsFrame::OnOperationSelect);
            CViewStrategyDialog dialog(this, &due->value);
            dialog.SetCallback(preview.get());
            dialog.SetSymbols(GetMapView().GetMaskedSymbols());
            dialog.exec();
            // No option means the player left the choice open: the decision stays due and is
            // offered again at the next call.
            option = dialog.GetChosenOption();
            if (!option)
                return;
        } else if (!options.IsEmpty()) {
            auto* node = options.GetHead();
            // The product is cut to a whole number of steps from the head: 0.7 with 3 options is
            // 2.1, so 2 steps to the third. Random must stay below 1, or the walk would leave the
            // list.
            for (int chosen = static_cast<int>(Random() * options.GetCount()); chosen > 0; --chosen)
                node = node->next;
            option = &node->value;
        }
        CIntList arrived;
        game.ApplyStrategyDecision(due, *option, arrived);
        if (player && !arrived.IsEmpty())
            ShowMessageBox(this, "Reinforcements have arrived", "Strategy Decision Point");
        SendStrategyDecisionTaken(index);
        SendArrivedReinforcements(arrived);
    }
}

void CTurnFrame::EndScenario()
{
    SetCompleted(true);
    CGame& game = GetGame();
    game.SetSideManual(0);
    game.SetSideManual(1);
    GetMapView().RedrawAll();
    RedrawHotSpot();
    // Sudden death has its own ending in place of the time limit message and victory picture;
    // OnVictory follows either way.
    if (game.IsSuddenDeathReached()) {
        PlayNuclearEnding();
    } else {
        ShowMessageBox(this, "Time limit reached in scenario", "Command Report");
        ShowVictoryPicture();
    }
    OnVictory();
    EndPbemLocalControl();
}

void CTurnFrame::EndPbemLocalControl()
{
    // Speaks up only once local control has gone, and saves the battle as the player leaves it.
    if (IsLocalControl() || GetPlayMode() != MODE_PBEM || IsReplaying() || IsPbemAutomaticDefensiveFire())
        return;
    ShowMessageBox(this, "End of Play-By-E-Mail local control", "Play by E-Mail");
    SaveFile();
}

void CTurnFrame::ShowVictoryPicture()
{
    const int winner = GetGame().GetWinningSide();
    // A winner other than side 0 or 1 counts as a draw, entry 2 of the tables.
    const int ending = winner == 0 ? 0 : winner == 1 ? 1 : 2;
    m_victoryPictureFile = kVictoryPictures[ending];
    const bool withSound = GetOptions().soundEffects || GetOptions().backgroundSound;
    const std::string sound = withSound ? JoinPath(GetSoundsFolder().GetText(), kVictorySounds[ending]) : "";
    StopBackgroundTrack();
    // Assigning alone would build the new dialog before destroying the old one; this way the two
    // never exist together.
    m_victoryPicture.reset();
    m_victoryPicture = std::make_unique<CSoundPictureDialog>(sound.c_str(), m_victoryPictureFile.GetText(),
                                                             GetSoundManager(), 2000, this);
    // Returns at once without waiting for the user, so the dialog has to live on in the member.
    m_victoryPicture->show();
}
