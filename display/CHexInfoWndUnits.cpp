// The unit boxes of the hex information window: picture, name, the four
// value lines and the status lines, and the box of a detected stack.
#include "CHexInfoWnd.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CGame.h"
#include "CMapView.h"
#include "CObOrganization.h"
#include "HexInfoStyle.h"

using namespace hexinfo;

namespace {

// Turns one placed unit into a box: each Get method decides a text and its colour, and the Draw
// methods place the results from m_origin. IsSideHidden is consulted in nearly every text method,
// so a hidden side's unit yields vague words instead of figures. DrawUnitBox sets the order, from
// the background through picture and name to the value and status lines, and hands over to the
// organisation panel while the right button is held. DrawUnknownBox builds the reduced box from
// the hex alone, without a unit.
constexpr int kNamePlateTop = 60;
constexpr int kTextDrop = 3; // a plate's text sits this much lower
constexpr int kLineInset = 8;
constexpr int kFirstLineTop = 80;
// Lies 17 pixels below the first line while a line is 18 high, so the two rectangles overlap by
// one pixel.
constexpr int kSecondLineTop = 97;
constexpr int kLineHeight = 18;
// Indexed by the order in which status lines are added. The first goes at 25, the second below it
// at 41, and the third above both at 9.
constexpr int kStatusSlotTops[CHexInfoWnd::STATUS_SLOTS] = {25, 41, 9};
constexpr int kStatusSlotHeight = 20;
constexpr int kSymbolSize = 32;
constexpr int kMarkInset = 5;
// Clearing or laying mines is held up while the unit is in any of these.
constexpr unsigned kHeldUpStatus = BROKEN | RAIL_MODE | DIGGING_IN | TRAVEL_MODE | DISRUPTED;

} // namespace

std::string CHexInfoWnd::GetUnitBoxName(const CPlacedUnit& unit) const
{
    // The name has three degrees of detail. A side that is not hidden gives the unit's full name.
    // A hidden unit gives its formation if the zone of control test for its side holds in this
    // hex, and otherwise nothing.
    const int side = unit.GetSide();
    if (!IsSideHidden(side))
        return m_game.GetPlacedUnitName(unit).GetText();
    if (m_game.IsInEnemyZoc(m_x, m_y, side))
        return GetFormationName(unit.m_unit).GetText();
    return "Unknown";
}

CInfoLine CHexInfoWnd::GetStrengthLine(const CPlacedUnit& unit) const
{
    const int strength = unit.m_strength;
    const int targetClass = unit.GetTargetClass();
    // For a hidden side only a mark for the rough size is shown, and the noun is asked for in its
    // hidden form. The exact strength and the percentage stay out.
    if (IsSideHidden(unit.GetSide()))
        return {std::string(GetStrengthMagnitudeMark(strength)) + " " + GetStrengthNoun(targetClass, strength, true),
                WHITE};
    const std::string text = Number(strength) + " " + GetStrengthNoun(targetClass, strength, false);
    // Supply units show their amount without a percentage and stay white.
    if (unit.m_unit && unit.m_unit->m_type == SUP)
        return {text, WHITE};
    const int full = unit.GetFullStrength();
    // Full strength can be 0, and the test avoids dividing by it. The division rounds down: 45 of
    // 60 gives 75%, and 2 of 3 gives 66%.
    const int percent = full == 0 ? 0 : strength * 100 / full;
    return {text + " (" + Number(percent) + "%)", strength < full ? YELLOW : WHITE};
}

CInfoLine CHexInfoWnd::GetMoraleLine(const CPlacedUnit& unit) const
{
    // The record is needed too, because the colour compares the present morale with the quality
    // stored there.
    if (IsSideHidden(unit.GetSide()) || !unit.m_unit)
        return {"Morale ?", WHITE};
    const int morale = GetMoraleValue(unit);
    const std::string text = morale == 0 ? "No Morale" : Pair("Morale", GetQualityLetter(morale));
    // Yellow marks any difference from the record's quality, for better or worse.
    return {text, morale != unit.m_unit->m_quality ? YELLOW : WHITE};
}

CInfoLine CHexInfoWnd::GetFatigueLine(const CPlacedUnit& unit) const
{
    if (IsSideHidden(unit.GetSide()))
        return {"Fatigue ?", WHITE};
    const std::string text = unit.m_fatigue >= CPlacedUnit::MAX_FATIGUE ? "Max Fatigue" : Pair("Fatigue", Number(unit.m_fatigue));
    // No fatigue is white and leaves before the table is used, so green already means some
    // fatigue.
    if (unit.m_fatigue == 0)
        return {text, WHITE};
    const ColourRef levels[] = {GREEN, YELLOW, ORANGE};
    // GetFatigueLevel is used as an index without a check and must return 0, 1 or 2.
    return {text, levels[GetFatigueLevel(unit)]};
}

CInfoLine CHexInfoWnd::GetMovementLine(const CPlacedUnit& unit) const
{
    CInfoLine line;
    // The tests run from special to general. A phase line replaces all the rest, then comes a
    // committed assault, then the hidden case. The assault mark is tested before hiding, so
    // "Attacking" also appears for a hidden side.
    if (GetPhaseLine(unit, line))
        return line;
    if (unit.m_marks & MARK_COMMITTED_TO_ASSAULT)
        return {"Attacking", YELLOW};
    if (IsSideHidden(unit.GetSide()) || !unit.m_unit)
        return {"Movement ?", WHITE};
    // From here on the unit has a record and its side may be seen, which the tests above have
    // settled.
    const int allowance = m_game.GetMovementAllowance(unit);
    const int used = unit.m_movementUsed;
    // Movement is shown in a phased game, when there is an allowance, or when the unit has no
    // attack factors. What remains is an armed unit without movement in an unphased game, for
    // which the ability to fire is the useful figure.
    if (m_game.IsPhased() || allowance > 0 || !unit.m_unit->HasAttackFactors()) {
        const int left = allowance - used;
        // Overspent movement is printed as 0, while the colour below still works from the negative
        // number.
        const std::string value = Number(std::max(0, left));
        line.text = Pair("Movement", unit.HasStatus(SAVED_MOVEMENT_COSTS) ? "[" + value + "]" : value);
        // With an allowance of 12, less than 4 left is orange, 4 to 7 yellow, 8 to 11 green and an
        // unused 12 white. An allowance of 0 with nothing used is orange, as used equals
        // allowance.
        line.colour = left < 0 || used == allowance || left < allowance / 3 ? ORANGE
                    : left < 2 * allowance / 3                             ? YELLOW
                    : used > 0                                             ? GREEN
                                                                           : WHITE;
    } else {
        line = FormatFireLine(unit);
    }
    // The suffix goes on the movement and the fire text alike. Rail mode wins if both bits are
    // set.
    if (unit.HasStatus(RAIL_MODE))
        line.text += " R";
    else if (unit.HasStatus(TRAVEL_MODE))
        line.text += " T";
    return line;
}

bool CHexInfoWnd::GetPhaseLine(const CPlacedUnit& unit, CInfoLine& line) const
{
    // Applies only under the manual fire rule and to units of the side in the turn record. False
    // means that line was left untouched and the caller must go on to its other cases.
    if (!m_game.HasOptionalRule(RULE_MANUAL_DEFENSIVE_FIRE) || unit.GetSide() != m_game.m_turnRecord.m_side
        || !unit.m_unit)
        return false;
    switch (m_game.m_turnRecord.m_phase) {
    case PHASE_DEFENSIVE_FIRE:
    case PHASE_OFFENSIVE_FIRE:
        // Having fired is tested before the ability to fire, so such a unit reads "Has Fired" and
        // not "Cannot Fire". A unit that may still fire shows whether it has moved.
        if (unit.HasStatus(FIRED))
            line = {"Has Fired", YELLOW};
        else if (m_game.CanUnitFire(unit, false))
            line = {unit.m_movementUsed != 0 ? "Has Moved" : "Not Fired", WHITE};
        else
            line = {"Cannot Fire", WHITE};
        return true;
    case PHASE_ASSAULT:
        // The mark is tested here as well, because the caller's own test is not reached once this
        // method returns true.
        if (unit.m_marks & MARK_COMMITTED_TO_ASSAULT)
            line = {"Attacking", YELLOW};
        else if (unit.HasStatus(ASSAULTED))
            line = {"Has Assaulted", YELLOW};
        else if (m_game.CanUnitAssault(unit))
            line = {"Not Assaulted", WHITE};
        else
            line = {"Cannot Assault", WHITE};
        return true;
    default:
        return false;
    }
}

CInfoLine CHexInfoWnd::FormatFireLine(const CPlacedUnit& unit) const
{
    const int used = unit.m_movementUsed;
    const std::string text = Pair("Fire Ability", Number(m_game.GetAllowanceForFireCost(unit) - used));
    // Orange means the fire cost cannot be met. Green means it can, although some movement has
    // been spent.
    const ColourRef colour = !m_game.CanAffordFireCost(unit) ? ORANGE : used > 0 ? GREEN : WHITE;
    return {text, colour};
}

std::vector<CInfoLine> CHexInfoWnd::GetStatusLines(const CPlacedUnit& unit) const
{
    std::vector<CInfoLine> lines;
    // Lines beyond STATUS_SLOTS are dropped silently, so the order of the tests below is their
    // priority. With three slots, a unit that is captured, broken and disrupted shows no "
    // ISOLATED ". A new status must be placed with this in mind.
    const auto add = [&lines](const std::string& text, ColourRef colour) {
        if (static_cast<int>(lines.size()) < STATUS_SLOTS)
            lines.push_back({text, colour});
    };
    const auto has = [&unit](unsigned bits) { return unit.HasStatus(bits); };
    const bool hidden = IsSideHidden(unit.GetSide());
    const CObUnit* record = unit.m_unit;
    if (has(CAPTURED))
        add(" CAPTURED ", BLACK);
    if (has(FIXED_FACING))
        add(std::string(" Facing ") + GetDirectionName(unit.m_facing).GetText() + " ", BLACK);
    if (has(BROKEN))
        add(" BROKEN ", STATUS_RED);
    if (has(DISRUPTED))
        add(" DISRUPTED ", STATUS_RED);
    if (has(DEPLOYING))
        add(" Deploying ", BLACK);
    if (has(ON_FOOT))
        add(" On Foot ", BLACK);
    if (has(BUILDING_BRIDGE))
        add(" Bridge Ops ", BLACK);
    if (has(MAINTAINING_BRIDGE))
        add(" Has Bridge ", BLACK);
    if (has(DIGGING_IN))
        add(" Digging-In ", BLACK);
    // Shared by the clearing and mine laying lines; orange shows that the work is held up.
    const ColourRef works = has(kHeldUpStatus) ? STATUS_ORANGE : BLACK;
    if (has(CLEARING)) {
        // The unit only knows that it is clearing; the hex tells what. Obstacles come before
        // mines, and rubble is assumed when neither is there.
        if (m_game.TestHexFlags(m_x, m_y, HEX_OBSTACLES))
            add(" Clearing Obstacles ", works);
        else if (m_game.TestHexFlags(m_x, m_y, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3))
            add(" Clearing Mines ", works);
        else
            add(" Clearing Rubble ", works);
    }
    if (has(LAYING_MINES))
        add(" Laying Mines ", works);
    // Supply troubles are reported only for a side that is not hidden, and the type test needs the
    // record.
    if (!hidden && record) {
        // A supply unit in rail or travel mode is reported as unavailable, and its ammunition and
        // fuel bits are then not looked at.
        if (record->m_type == SUP && has(RAIL_MODE | TRAVEL_MODE)) {
            add(" UNAVAILABLE ", STATUS_ORANGE);
        } else if (has(LOW_AMMO)) {
            // The low ammunition bit reads differently by type: out of command for a headquarters,
            // unavailable for artillery. Only artillery gets low fuel as a second line here. Other
            // units join both into one text and so use a single slot.
            if (record->m_type == HQ) {
                add(" OUT OF COMMAND ", STATUS_ORANGE);
            } else if (m_game.IsArtilleryUnit(unit)) {
                add(" UNAVAILABLE ", STATUS_ORANGE);
                if (has(LOW_FUEL))
                    add(" LOW FUEL ", STATUS_ORANGE);
            } else {
                add(has(LOW_FUEL) ? " LOW AMMO/FUEL " : " LOW AMMO ", STATUS_ORANGE);
            }
        } else if (has(LOW_FUEL)) {
            add(" LOW FUEL ", STATUS_ORANGE);
        }
    }
    if (!hidden && has(FIXED))
        add(" FIXED ", STATUS_ORANGE);
    // Shown for a hidden side too, unlike the fixed, stockpiled and setup lines around it.
    if (has(ISOLATED))
        add(" ISOLATED ", STATUS_RED);
    if (!hidden && has(STOCKPILED))
        add(" Stockpiled ", BLACK);
    if (!hidden && has(SETTING_UP)) {
        // The same bit means boats for an engineer unit and a pending setup for others.
        if (record && record->m_type == ENG)
            add(" Has Boats ", BLACK);
        else
            add(" Setup Required ", STATUS_ORANGE);
    }
    return lines;
}

// Drawing.

void CHexInfoWnd::DrawBoxPicture(int nationality, bool selected)
{
    // The nationality indexes the array of box pictures, so a value outside it must stop here; the
    // box is then left without a background.
    if (nationality < 0 || nationality >= NATIONALITY_COUNT)
        return;
    // Each sheet holds two pictures side by side, the selected one starting one box width in.
    Blit(m_unitBoxes[nationality].get(), m_origin.x, m_origin.y, {selected ? m_boxWidth : 0, 0},
         {m_boxWidth, m_boxHeight});
}

void CHexInfoWnd::DrawNamePlate(int left, int top, const std::string& name, ColourRef colour)
{
    const CPixelSize plate = m_namePlate ? CPixelSize{m_namePlate->GetWidth(), m_namePlate->GetHeight()}
                                         : CPixelSize{art::INFO_UNIT_NAME.width, art::INFO_UNIT_NAME.height};
    Blit(m_namePlate.get(), left, top);
    // A long name runs on past the plate's ends rather than losing them.
    WriteText(name, CPixelRect::FromSize(left, top + kTextDrop, plate.width, plate.height),
              FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE | FORMAT_NO_CLIP, m_labelFont, colour, false);
}

void CHexInfoWnd::DrawUnitBox(const CPlacedUnit& unit, int position)
{
    // The background comes first because both kinds of content are drawn over it. A hidden unit
    // keeps its normal box even with the right button held.
    DrawBoxPicture(unit.GetNationality(), m_selection.IsSelected(position));
    if (m_rightHeld && !IsSideHidden(unit.GetSide())) {
        DrawOrganizationPanel(unit);
        return;
    }
    const int x = m_origin.x;
    const int y = m_origin.y;
    DrawFlagAndSpottedMark(unit);
    // Centred across the box and set at its top. A unit without a picture just leaves the space
    // empty.
    if (const CBitmapSurface* picture = m_pictures.Find(unit.m_unit))
        Blit(picture, x + (m_boxWidth - picture->GetWidth()) / 2, y);
    const int plateWidth = m_namePlate ? m_namePlate->GetWidth() : art::INFO_UNIT_NAME.width;
    DrawNamePlate(x + (m_boxWidth - plateWidth) / 2, y + kNamePlateTop, GetUnitBoxName(unit), WHITE);
    DrawUnitLines(unit);
    // Comes last, since the status slots lie over the area of the picture and would otherwise be
    // covered by it.
    DrawStatusLines(unit);
}

void CHexInfoWnd::DrawFlagAndSpottedMark(const CPlacedUnit& unit)
{
    const int side = unit.GetSide();
    // Normally side 1 has its flag at the right; m_sidePlacement turns this round so that side 0
    // has it. The spotted mark takes the opposite corner, so the two never compete for one place.
    const bool flagRight = m_sidePlacement ? side == 0 : side == 1;
    const int left = m_origin.x + kMarkInset;
    const int right = m_origin.x + m_boxWidth - kMarkInset - kSymbolSize;
    const int top = m_origin.y + kMarkInset;
    // Headquarters, captured units and units without a record carry no flag, but they can still
    // get the spotted mark.
    if (unit.m_unit && !unit.m_unit->IsHQ() && !unit.HasStatus(CAPTURED)) {
        const CBitmapSurface* nation = m_mapView.GetNationSheet(unit.GetNationality(), VIEW_2D_NORMAL);
        const CPixelPoint flag{art::CellX(art::NATION_SYMBOLS_2D, art::NATION_FLAG), 0};
        Blit(nation, flagRight ? right : left, top, flag, {kSymbolSize, kSymbolSize});
    }
    if (m_game.GetEnemySpotLevel(m_x, m_y) == SPOT_IDENTIFIED) {
        const CBitmapSurface* symbols = m_mapView.GetSheets().Get(SHEET_2D_SYMBOLS, false);
        // The mark's number is split into column and row of the symbol sheet. With 5 columns,
        // number 7 would be column 2 in row 1.
        const CPixelPoint mark{art::CellX(art::SYMBOLS_2D_LARGE, art::MARK2D_SPOTTED % art::SYMBOL_COLUMNS),
                               art::CellY(art::SYMBOLS_2D_LARGE, art::MARK2D_SPOTTED / art::SYMBOL_COLUMNS)};
        Blit(symbols, flagRight ? left : right, top, mark, {kSymbolSize, kSymbolSize});
    }
}

void CHexInfoWnd::DrawUnitLines(const CPlacedUnit& unit)
{
    const int x = m_origin.x;
    const int y = m_origin.y;
    const unsigned format = FORMAT_VCENTRE | FORMAT_SINGLE_LINE;
    // Each rectangle is shared by two texts, one aligned left and one right: strength and morale
    // above, movement and fatigue below. Long texts in one row can therefore meet in the middle.
    const CPixelRect first{x + kLineInset, y + kFirstLineTop, x + m_boxWidth - kLineInset,
                           y + kFirstLineTop + kLineHeight};
    const CPixelRect second{x + kLineInset, y + kSecondLineTop, x + m_boxWidth - kLineInset,
                            y + kSecondLineTop + kLineHeight};
    const CInfoLine strength = GetStrengthLine(unit);
    const CInfoLine morale = GetMoraleLine(unit);
    const CInfoLine movement = GetMovementLine(unit);
    const CInfoLine fatigue = GetFatigueLine(unit);
    WriteText(strength.text, first, format | FORMAT_LEFT, m_boxFont, strength.colour, true);
    WriteText(morale.text, first, format | FORMAT_RIGHT, m_boxFont, morale.colour, true);
    WriteText(movement.text, second, format | FORMAT_LEFT, m_boxFont, movement.colour, true);
    WriteText(fatigue.text, second, format | FORMAT_RIGHT, m_boxFont, fatigue.colour, true);
}

void CHexInfoWnd::DrawStatusLines(const CPlacedUnit& unit)
{
    const std::vector<CInfoLine> lines = GetStatusLines(unit);
    const ColourRef back = STATUS_BACK;
    // The slot tops are indexed without a check, which holds because GetStatusLines never returns
    // more than STATUS_SLOTS lines.
    for (int slot = 0; slot < static_cast<int>(lines.size()); ++slot) {
        const CPixelRect rect =
            CPixelRect::FromSize(m_origin.x, m_origin.y + kStatusSlotTops[slot], m_boxWidth, kStatusSlotHeight);
        WriteText(lines[slot].text, rect, FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE, m_boxFont,
                  lines[slot].colour, false, &back);
    }
}

void CHexInfoWnd::DrawUnknownBox()
{
    DrawBoxPicture(m_game.GetTopUnitNationality(m_x, m_y), false);
    const int side = m_game.GetHexSide(m_x, m_y);
    // The picture holds one half for each side, so a hex side other than 0 or 1 has none to show.
    // In a sheet 200 wide, side 1 is copied from x = 100.
    if (m_unknown && (side == 0 || side == 1)) {
        const int half = m_unknown->GetWidth() / 2;
        Blit(m_unknown.get(), m_origin.x + (m_boxWidth - half) / 2, m_origin.y, {side * half, 0},
             {half, m_unknown->GetHeight()});
    }
    const int plateWidth = m_namePlate ? m_namePlate->GetWidth() : art::INFO_UNIT_NAME.width;
    DrawNamePlate(m_origin.x + (m_boxWidth - plateWidth) / 2, m_origin.y + kNamePlateTop, "Unknown", WHITE);
}
