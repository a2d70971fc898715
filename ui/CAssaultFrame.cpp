/*
 * Turns the assault commands and map clicks into calls on the game, which holds the assault itself
 * between commands. The usual path is to select the defending hex, add attackers, look at the odds
 * and then resolve; AssaultByClick does the first three in one go. The game's select, add and
 * validate calls answer with a refusal text, and an empty text means success. Only after success
 * does the frame redraw, mark the game as changed or check for reaction fire.
 */
#include "CAssaultFrame.h"

#include "CGame.h"
#include "CMapView.h"
#include "CommandReportText.h"
#include "MessageBox.h"

#include <sstream>

namespace {
constexpr int ID_BEGIN_ASSAULT = 501;
constexpr int ID_CANCEL_ASSAULT = 502;
constexpr int ID_ADD_TO_ASSAULT = 503;
constexpr int ID_RESOLVE_ASSAULT = 504;
constexpr int ID_SHOW_ODDS = 505;
}

CAssaultFrame::CAssaultFrame()
{
    BindCommand(ID_BEGIN_ASSAULT, [this] { OnBeginAssault(); });
    BindCommand(ID_CANCEL_ASSAULT, [this] { OnCancelAssault(); });
    BindCommand(ID_ADD_TO_ASSAULT, [this] { OnAddToAssault(); });
    BindCommand(ID_RESOLVE_ASSAULT, [this] { OnResolveAssault(); });
    BindCommand(ID_SHOW_ODDS, [this] { OnShowOdds(); });
}

CAssaultFrame::~CAssaultFrame() = default;

void CAssaultFrame::SelectAssaultHex(int x, int y)
{
    BeginAssaultAt(x, y);
}

void CAssaultFrame::AssaultHex(int x, int y)
{
    AssaultByClick(x, y);
}

bool CAssaultFrame::CheckLocalControl(const char* refusal)
{
    if (IsLocalControl())
        return true;
    ShowStatusMessage(refusal);
    return false;
}

void CAssaultFrame::OnBeginAssault()
{
    BeginAssaultAt(GetMapView().GetHotSpotX(), GetMapView().GetHotSpotY());
}

void CAssaultFrame::BeginAssaultAt(int x, int y)
{
    if (!CheckLocalControl("Cannot begin assault when under Remote Control"))
        return;
    CGame& game = GetGame();
    // Read before the selection replaces it, so that the area around the old target can be redrawn
    // as well.
    const CHexPair previous = game.GetDefendingHex();
    const CStr refusal = game.SelectDefendingHex(x, y);
    if (!refusal.IsEmpty()) {
        ShowStatusMessage(refusal.GetText());
        return;
    }
    if (!previous.IsNone())
        RedrawAroundHex(previous.GetX(), previous.GetY());
    GetMapView().ShowAssaultTarget(true);
    MoveHotSpot(x, y);
}

void CAssaultFrame::OnCancelAssault()
{
    if (CheckLocalControl("Cannot clear assault when under Remote Control"))
        CancelPendingAssault();
}

void CAssaultFrame::OnAddToAssault()
{
    CUnitSelection units;
    // Control is checked first, and only then is the selection read into units.
    if (!CheckLocalControl("Cannot add to assault when under Remote Control") || !ReadControlledSelection(units))
        return;
    const CStr refusal = GetGame().AddAttackingUnits(units.x, units.y, units.positions, units.count);
    if (!refusal.IsEmpty()) {
        ShowStatusMessage(refusal.GetText());
        return;
    }
    RedrawHotSpot();
    SetModifiedFlag(true);
    // Comes last, when the units have already joined the assault and the hex is redrawn.
    CheckReactionFire(units.x, units.y, false);
}

void CAssaultFrame::AssaultByClick(int targetX, int targetY)
{
    ClearBlockedHexMarker();
    CUnitSelection units;
    if (!ReadControlledSelection(units))
        return;
    bool added = false;
    const CStr text = BuildAssault(units, targetX, targetY, added);
    if (added) {
        GetMapView().ShowAssaultTarget(true);
        RedrawHotSpot();
        RedrawAroundHex(units.x, units.y);
        SetModifiedFlag(true);
    }
    // Shown whether or not units joined, since the text carries the refusals too. The reaction
    // fire check waits until after this box and is made only if at least one unit joined.
    ShowMessageBox(this, text.GetText(), "Assault Status");
    if (added)
        CheckReactionFire(units.x, units.y, false);
}

CStr CAssaultFrame::BuildAssault(CUnitSelection& units, int targetX, int targetY, bool& added)
{
    CGame& game = GetGame();
    // Cleared first, so an early return with a refusal leaves the caller with false.
    added = false;
    const CHexPair previous = game.GetDefendingHex();
    // Clicking the current target again skips the selection, so units from another hex can be
    // added to the assault under way.
    if (previous != CHexPair(targetX, targetY)) {
        const CStr refusal = game.SelectDefendingHex(targetX, targetY);
        if (!refusal.IsEmpty())
            return refusal;
        if (!previous.IsNone())
            RedrawAroundHex(previous.GetX(), previous.GetY());
    }
    std::ostringstream text;
    if (!CanControlUnits(units.positions, units.count, units.x, units.y)) {
        text << "Units are not under your command";
    } else if (units.count == 0) {
        // Nothing to commit: the rules' own refusal rather than an empty box.
        text << game.AddAttackingUnits(units.x, units.y, units.positions, 0).GetText() << '\n';
    } else {
        // Each unit is passed alone, so one refusal does not hold back the others: of three units
        // with the second refused, two join, and the text holds one refusal followed by the odds.
        for (int i = 0; i < units.count; ++i) {
            const CStr refusal = game.AddAttackingUnits(units.x, units.y, &units.positions[i], 1);
            if (refusal.IsEmpty())
                added = true;
            else
                text << refusal.GetText() << '\n';
        }
    }
    // The reset runs only if there was no defending hex before this call. If an earlier target was
    // set, the assault is left standing even though no unit joined.
    if (added)
        text << game.GetAssaultOddsText().GetText();
    else if (previous.IsNone())
        game.ResetAssault();
    return CStr(text);
}

void CAssaultFrame::OnResolveAssault()
{
    if (!CheckLocalControl("Cannot resolve assault when under Remote Control"))
        return;
    ClearBlockedHexMarker();
    CGame& game = GetGame();
    // Checked before the marker is hidden or anything is resolved, so a refusal leaves the assault
    // as it was.
    const CStr refusal = game.ValidateAssault();
    if (!refusal.IsEmpty()) {
        ShowStatusMessage(refusal.GetText());
        return;
    }
    // The coordinates are taken before the resolution and used by the steps after it: effect, hot
    // spot and sending.
    const CHexPair target = game.GetDefendingHex();
    const int x = target.GetX();
    const int y = target.GetY();
    GetMapView().ShowAssaultTarget(false);
    GetMapView().RedrawHex(x, y);
    const CStr result = game.ResolveAssault();
    ShowAssaultEffect(x, y);
    MarkChangedAndMoveHotSpot(x, y);
    SendAssault(x, y);
    // The same result is turned into two texts, one with the flag false to send and one with it
    // true to show here.
    SendReport(ResolveChoices(result.GetText(), false).GetText());
    ShowReport(ResolveChoices(result.GetText(), true).GetText(), "Assault Results");
}

void CAssaultFrame::OnShowOdds()
{
    ShowMessageBox(this, GetGame().GetAssaultOddsText().GetText(), "Assault Odds");
}
