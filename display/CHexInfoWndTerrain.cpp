// The terrain panel of the hex information window: the terrain lines, and
// with the right button held the hexside panel.
#include "CHexInfoWnd.h"

#include "CGame.h"
#include "CPenObject.h"
#include "CSurfaceDC.h"
#include "HexInfoStyle.h"

using namespace hexinfo;

namespace {

// Builds the terrain panel as pairs of left and right texts, and the hexside panel as labels set
// around a drawn hexagon. The Get and Add methods read the game for the hex at m_x, m_y and only
// collect text; the Draw methods turn that into positions. What the player may not know is
// filtered while collecting, through IsSideHidden and the visibility tests, so the drawing code
// needs no such checks. The Add methods append in the order they are called, which fixes the order
// of the rows.
constexpr int kLineLeft = 7;
constexpr int kLineRight = 116;
constexpr int kLinesTop = 5;

// Label offsets from the panel's centre, by direction index.
constexpr CPixelPoint kOuterRing[6] = {{0, -48}, {34, -24}, {34, 24}, {0, 48}, {-34, 24}, {-34, -24}};
// Uses the same direction order as the outer ring, Up first and then clockwise, since y grows
// downwards. One directionIndex therefore serves both tables, and they must be changed together.
constexpr CPixelPoint kInnerRing[6] = {{0, -36}, {19, -12}, {19, 12}, {0, 36}, {-19, 12}, {-19, -12}};
// Six corners with the first repeated at the end, so that the polyline closes. The outline is 70
// pixels wide and 60 high.
constexpr CPixelPoint kHexagon[7] = {{-17, -30}, {17, -30}, {35, 0}, {17, 30}, {-17, 30}, {-35, 0}, {-17, -30}};

bool IsOuterRingLayer(int layer)
{
    // Compares ranges of layer numbers, so it depends on the order in which the layer constants
    // are declared. Layers outside both ranges are labelled on the inner ring.
    return (layer >= HEXSIDE_TRAIL && layer <= HEXSIDE_RAIL) || (layer >= HEXSIDE_FORD && layer <= HEXSIDE_HVY_BRIDGE);
}

} // namespace

std::vector<CInfoLine> CHexInfoWnd::GetTerrainLines() const
{
    // Entries go in twos, the left text and then the right one. Each branch must add an even
    // number, with "" for a missing value, or the rows after it change sides.
    std::vector<CInfoLine> lines;
    if (!IsShownHexOnMap())
        return lines;
    const CGame& game = m_game;
    const int x = m_x;
    const int y = m_y;
    // This is the terrain in force in the game, which can differ from the one stored in the map.
    // Both are used below.
    const int terrain = game.GetTerrain(x, y);
    if (game.TestHexFlags(x, y, HEX_IMPASSABLE)) {
        lines.push_back({"IMPASSIBLE", WHITE});
        lines.push_back({"", WHITE});
    } else {
        // The first matching case names the hex: rubble hides a pontoon, a pontoon hides a bridge,
        // and damage hides wiring. Brackets show the map's own terrain where the game's terrain
        // now differs from it.
        std::string name;
        if (game.TestHexFlags(x, y, HEX_RUBBLE))
            name = game.TestHexFlags(x, y, HEX_RUBBLE_CLEARED) ? "Rubble" : "RUBBLE";
        else if (game.HasBridgedWaterAdjacent(x, y))
            name = "Pontoon";
        else if (game.m_map.IsWaterHexWithRoadAcross(x, y))
            name = game.TestHexFlags(x, y, HEX_BRIDGE_DAMAGED) ? "DAMAGED"
                 : game.TestHexFlags(x, y, HEX_BRIDGE_WIRED)   ? "WIRED"
                                                                : "Bridge";
        else if (terrain != game.m_map.GetTerrain(x, y))
            name = std::string("[ ") + GetTerrainName(game.m_map.GetTerrain(x, y)) + " ]";
        else
            name = GetTerrainName(terrain);
        lines.push_back({name, WHITE});
        // The percentage follows the terrain in force, even when the name above it is the map's in
        // brackets.
        lines.push_back({Number(game.m_parameters.m_terrainCombatModifier[terrain]) + "%", WHITE});
    }
    lines.push_back({"Elevation", WHITE});
    lines.push_back({Number(game.m_map.GetElevation(x, y)) + "m", WHITE});
    lines.push_back({"Visibility", WHITE});
    lines.push_back({Number(game.GetVisibilityRange()) + " " + m_distanceUnit, WHITE});
    // A local value replaces the general supply row, but only if it is non-zero and the side in
    // the turn record is not hidden. Otherwise both sides' levels are shown.
    const int local = game.GetHexSupplyValue(x, y);
    if (local != 0 && !IsSideHidden(game.m_turnRecord.m_side)) {
        lines.push_back({"Local Supply", HIGHLIGHT});
        lines.push_back({Number(local), HIGHLIGHT});
    } else {
        std::string supply;
        for (int side = 0; side < 2; ++side) {
            if (side == 1)
                supply += "/";
            supply += IsSideHidden(side) ? "??" : Number(game.m_supplyLevel[side]);
        }
        lines.push_back({"Supply", WHITE});
        lines.push_back({IsSideHidden(0) && IsSideHidden(1) ? "" : supply, WHITE});
    }
    AddObjectiveLines(lines);
    AddSupplySourceLines(lines);
    // Chemicals, barriers and fortifications are listed only for a hex the player can see; the
    // objective and supply source rows above do not depend on this.
    if (game.IsHexVisibleToPlayer(x, y))
        AddHexStateLines(lines);
    return lines;
}

void CHexInfoWnd::AddObjectiveLines(std::vector<CInfoLine>& lines) const
{
    const CObjective& objective = m_game.m_objectives.At(m_x, m_y);
    // Zero means there is no objective here, and no row is added.
    if (objective.m_value == 0)
        return;
    std::string value;
    // A positive value is the points themselves. A negative one carries them in its hundreds: -501
    // becomes (501 - 1) / 100 = 5 points, and the integer division drops the rest. Only this
    // negative form is withheld, as "?", when the owner's side is hidden.
    if (objective.m_value > 0)
        value = Number(objective.m_value) + "pts";
    else if (IsSideHidden(GetNationalitySide(objective.m_owner)))
        value = "?";
    else
        value = Number((-objective.m_value - 1) / 100) + "pts";
    lines.push_back({"Objective", HIGHLIGHT});
    lines.push_back({value, HIGHLIGHT});
}

void CHexInfoWnd::AddSupplySourceLines(std::vector<CInfoLine>& lines) const
{
    const CHexSideValue& source = m_game.m_supplySources.At(m_x, m_y);
    // A side other than 0 or 1 marks a hex without a source. This test must come first, as the
    // side is then used to look up its visibility and name.
    if ((source.m_side != 0 && source.m_side != 1) || IsSideHidden(source.m_side))
        return;
    const std::string sideName = GetSideName(source.m_side);
    const std::string name = sideName.substr(0, 8);
    std::string value;
    // Under this rule the amount is not printed; brackets around the name show that it is 0.
    // Without the rule the amount follows the name in parentheses.
    if (m_game.HasOptionalRule(RULE_EXPLICIT_SUPPLY))
        value = source.m_value != 0 ? name : "[" + name + "]";
    else
        value = name + " (" + Number(source.m_value) + ")";
    // The shorter label makes room for a longer name. A side name of nine letters is cut to eight
    // and stands beside "Src".
    lines.push_back({sideName.size() > 6 ? "Src" : "Source", HIGHLIGHT});
    lines.push_back({value, HIGHLIGHT});
}

void CHexInfoWnd::AddHexStateLines(std::vector<CInfoLine>& lines) const
{
    const CGame& game = m_game;
    const auto has = [&](unsigned flag) { return game.TestHexFlags(m_x, m_y, flag); };
    // Picks between two spellings of one text: lower case when the flag is set, capitals when it
    // is not.
    const auto known = [&](unsigned flag, const char* lower, const char* upper) {
        return has(flag) ? lower : upper;
    };
    if (has(HEX_CHEMICALS)) {
        lines.push_back({"CHEMICALS", HIGHLIGHT});
        lines.push_back({"", HIGHLIGHT});
    }
    // At most one barrier is named, obstacles before mines and the lowest mine flag first. The
    // mines flag decides the spelling for obstacles as well.
    const char* barrier = has(HEX_OBSTACLES) ? known(HEX_MINES_KNOWN, "Obstacles", "OBSTACLES")
                        : has(HEX_MINES_1)   ? known(HEX_MINES_KNOWN, "Mines x 1", "MINES x 1")
                        : has(HEX_MINES_2)   ? known(HEX_MINES_KNOWN, "Mines x 2", "MINES x 2")
                        : has(HEX_MINES_3)   ? known(HEX_MINES_KNOWN, "Mines x 3", "MINES x 3")
                                             : nullptr;
    if (barrier) {
        lines.push_back({barrier, HIGHLIGHT});
        lines.push_back({"", HIGHLIGHT});
    }
    const CParameterData& p = game.m_parameters;
    // Adds the name and value as one pair, so each case below stays a single call and the spelling
    // rule is kept in one place.
    const auto fortification = [&](const char* lower, const char* upper, const std::string& value) {
        lines.push_back({known(HEX_FORTIFICATION_KNOWN, lower, upper), HIGHLIGHT});
        lines.push_back({value, HIGHLIGHT});
    };
    // Only the first match is shown. The improved position asks the game for its modifier, while
    // the others read the parameters directly. Bunkers and pillboxes add a defence figure:
    // modifier -40 and defence 2 read "-40%+2".
    if (has(HEX_IMPROVED))
        fortification("Improved", "IMPROVED", Number(game.GetImprovedModifier()) + "%");
    else if (has(HEX_TRENCH))
        fortification("Trench", "TRENCH", Number(p.m_trenchModifier) + "%");
    else if (has(HEX_BUNKER))
        fortification("Bunker", "BUNKER", Number(p.m_bunkerModifier) + "%+" + Number(p.m_bunkerDefense));
    else if (has(HEX_PILLBOX))
        fortification("Pillbox", "PILLBOX", Number(p.m_pillboxModifier) + "%+" + Number(p.m_pillboxDefense));
}

void CHexInfoWnd::DrawTerrainLines(const CPixelRect& textArea)
{
    const int h = IsVertical() ? 13 : 14;
    const std::vector<CInfoLine> lines = GetTerrainLines();
    for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
        // Two entries share a row, so n / 2 is the row and the parity of n picks the side. With
        // rows 14 high, entry 5 is the right text of row 2, 33 pixels below the area's top.
        const int top = textArea.top + kLinesTop + h * (n / 2);
        const CPixelRect rect{textArea.left + kLineLeft, top, textArea.left + kLineRight, top + h};
        const unsigned align = n % 2 == 0 ? FORMAT_LEFT : FORMAT_RIGHT;
        WriteText(lines[n].text, rect, align | FORMAT_VCENTRE | FORMAT_SINGLE_LINE, m_terrainFont, lines[n].colour,
                  true);
    }
}

std::string CHexInfoWnd::GetStackingText() const
{
    // Both tests must pass before a number is given, as the stacking would reveal how much stands
    // in the hex.
    if (!AreUnitsVisible() || IsSideHidden(m_game.GetHexSide(m_x, m_y)))
        return "";
    const std::string stacking = Number(m_game.GetHexStacking(m_x, m_y, true));
    // An "X" after the number marks a hex that is not within road stacking: 12 becomes "12X".
    return m_game.IsWithinRoadStacking(m_x, m_y) ? stacking : stacking + "X";
}

std::vector<CHexsideLabel> CHexInfoWnd::GetHexsideLabels() const
{
    std::vector<CHexsideLabel> labels;
    if (!IsShownHexOnMap())
        return labels;
    const CGame& game = m_game;
    const int x = m_x;
    const int y = m_y;
    // One mask of damaged sides serves both passes below: for ditches in the first and for bridge
    // layers in the second.
    const CHexDirection damaged = game.m_damagedHexsides.At(x, y);
    // Collects the sides that the first pass labels on the outer ring. The second pass reads it,
    // so the order of the two loops matters.
    CHexDirection labelledOuter;
    for (int i = 0; i < 6; ++i) {
        const CHexDirection d = DirectionFromIndex(i);
        int nx = 0;
        int ny = 0;
        // A side without a neighbour on the map can have no unit bridge to test, so this pass
        // skips it.
        if (!game.m_map.GetNeighbour(d, x, y, nx, ny))
            continue;
        const char* text = nullptr;
        // A unit bridge is shown only while one of the two hexes is occupied. It takes precedence
        // over a ditch on the same side.
        if (game.HasUnitBridge(x, y, nx, ny) && (game.IsHexOccupied(x, y) || game.IsHexOccupied(nx, ny)))
            text = "Eng Bridge";
        else if (game.m_antiTankDitches.At(x, y).Contains(d.GetValue()))
            text = damaged.Contains(d.GetValue()) ? "Damaged" : "Ditch";
        if (text) {
            labels.push_back({i, true, text});
            labelledOuter.Add(d.GetValue());
        }
    }
    // Tells whether one side carries any layer from first to last, both included. It lets a layer
    // give way to others on the same side.
    const auto anyLayer = [&](int first, int last, int bit) {
        for (int layer = first; layer <= last; ++layer)
            if (game.GetHexsideMask(x, y, layer).Contains(bit))
                return true;
        return false;
    };
    for (int layer = 0; layer < HEXSIDE_LAYER_COUNT; ++layer) {
        const CHexDirection sides = game.GetHexsideMask(x, y, layer);
        for (int i = 0; i < 6; ++i) {
            const int bit = DirectionFromIndex(i).GetValue();
            if (!sides.Contains(bit))
                continue;
            const bool outer = IsOuterRingLayer(layer);
            // A ford or bridge on the side speaks for the road crossing it, so the road gets no
            // label of its own.
            if (IsRoadLayer(layer) && anyLayer(HEXSIDE_FORD, HEXSIDE_HVY_BRIDGE, bit))
                continue;
            // Likewise, layers from stream to river give way to those from dune to cliff.
            if (layer >= HEXSIDE_STREAM && layer <= HEXSIDE_RIVER && anyLayer(HEXSIDE_DUNE, HEXSIDE_CLIFF, bit))
                continue;
            // The side already has a bridge or ditch label in this spot, and a second text would
            // be written over it.
            if (outer && labelledOuter.Contains(bit))
                continue;
            std::string text = GetHexsideName(layer);
            // The rail flag belongs to the whole hex, so each rail side that gets a label reads
            // "RAIL OUT". Bridge damage is kept per side and changes just that label.
            if (layer == HEXSIDE_RAIL && game.TestHexFlags(x, y, HEX_RAIL_OUT))
                text = "RAIL OUT";
            else if (layer >= HEXSIDE_LT_BRIDGE && layer <= HEXSIDE_HVY_BRIDGE && damaged.Contains(bit))
                text = "Damaged";
            labels.push_back({i, outer, text});
        }
    }
    return labels;
}

void CHexInfoWnd::DrawHexsidePanel(const CPixelRect& textArea)
{
    const int cx = (textArea.left + textArea.right) / 2;
    const int cy = (textArea.top + textArea.bottom) / 2;
    {
        // Declared before the drawing context, so it is destroyed after it. The earlier pen is
        // selected back before the block ends, so the context never keeps a pen that is gone.
        const CPenObject pen(PEN_SOLID, 2, BLACK);
        CSurfaceDC dc(*this, true);
        const CPenObject* previous = dc->SelectPen(&pen);
        CPixelPoint points[7];
        for (int i = 0; i < 7; ++i)
            points[i] = {cx + kHexagon[i].x, cy + kHexagon[i].y};
        dc->Polyline(points, 7);
        dc->SelectPen(previous);
    }
    const unsigned centred = FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE | FORMAT_NO_CLIP;
    // Makes a box of 80 by 14 pixels around a point. Centring the text in it puts its middle on
    // the point whatever its length.
    const auto at = [&](CPixelPoint p) { return CPixelRect{p.x - 40, p.y - 7, p.x + 40, p.y + 7}; };
    WriteText(GetStackingText(), at({cx, cy}), centred, m_dataFont, WHITE, false);
    for (const CHexsideLabel& label : GetHexsideLabels()) {
        // An offset from the panel's centre, copied because it may be changed below. In the
        // vertical layout the outer Up label goes from -48 to -46 and the inner one from -36 to
        // -35; Down mirrors this.
        CPixelPoint offset = (label.outer ? kOuterRing : kInnerRing)[label.directionIndex];
        // The column is narrow: the Up and Down labels move inwards a little.
        if (IsVertical() && (label.directionIndex == 0 || label.directionIndex == 3))
            offset.y += (label.directionIndex == 0 ? 1 : -1) * (label.outer ? 2 : 1);
        WriteText(label.text, at({cx + offset.x, cy + offset.y}), centred, m_dataFont, WHITE, false);
    }
}
