/*
 * Holds the unit layer's symbol sheets, display switches and highlighting, and answers questions
 * about a hex from the game's data. OnCreate loads a sheet for each view mode and nationality, and
 * GetNationSheet picks one by the current mode. The setters store a choice and redraw where it
 * shows. One highlight kind is active at a time, with its own organization, firing unit or lists
 * beside it, and IsUnitHighlighted tests each unit against them. These hold pointers into the
 * game's unit tree, so ResetView forgets them.
 */
#include "CUnits2DView.h"

#include "CBitmapSurface.h"
#include "CGame.h"
#include "CObOrganization.h"
#include "GameFlags.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace {
// The nation sheet file of each view mode, in EViewMode order.
constexpr const char* kNationSheetFiles[CUnits2DView::NATION_SHEET_KINDS] = {
    "3DSymbols100.bmp", "2DSymbolsLg.bmp", "2DSymbolsSm.bmp", "3DSymbols50.bmp"};
constexpr int kSmallFontHeight = 10;

}

std::unique_ptr<CBitmapSurface> CUnits2DView::LoadKeyedSheet(const std::string& path)
{
    std::error_code error;
    // The error_code form reports a failed file check as false instead of throwing, so a missing
    // or unreadable path simply gives null.
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    auto sheet = std::make_unique<CBitmapSurface>(path.c_str());
    sheet->SetColourKeyFromFirstPixel();
    return sheet;
}

std::unique_ptr<CBitmapSurface> CUnits2DView::LoadNationSheet(int nationality, const char* fileName)
{
    return LoadKeyedSheet(std::string(GetNationalityToken(nationality)) + "/" + fileName);
}

CUnits2DView::CUnits2DView(const CGame& game, QWidget* parent)
    : CMouseView(game.m_map, parent), m_game(game), m_smallFont("Small Font", kSmallFontHeight, kWeightNormal)
{
}

CUnits2DView::~CUnits2DView() = default;

int CUnits2DView::OnCreate()
{
    // A failure in the base class ends creation before any sheet is loaded.
    if (CMouseView::OnCreate() == -1)
        return -1;
    for (int kind = 0; kind < NATION_SHEET_KINDS; ++kind)
        for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality)
            m_nationSheets[kind][nationality] = LoadNationSheet(nationality, kNationSheetFiles[kind]);
    // Missing sheets do not fail creation; their slots stay null, and callers of GetNationSheet
    // must expect that.
    return 0;
}

const CBitmapSurface* CUnits2DView::GetNationSheet(int nationality) const
{
    return GetNationSheet(nationality, GetViewMode());
}

const CBitmapSurface* CUnits2DView::GetNationSheet(int nationality, EViewMode mode) const
{
    if (nationality < 0 || nationality >= NATIONALITY_COUNT)
        return nullptr;
    // The mode is used directly as the first index, so the order of the file names must follow
    // EViewMode.
    return m_nationSheets[mode][nationality].get();
}

void CUnits2DView::SetOptionAndRedraw(bool& option, bool on)
{
    // The option is a reference to the member itself, set before the redraw so that the new
    // picture already follows it.
    option = on;
    RedrawView(false);
}

void CUnits2DView::ShowUnits(bool on)
{
    SetOptionAndRedraw(m_unitsShown, on);
}

void CUnits2DView::ShowObjectives(bool on)
{
    SetOptionAndRedraw(m_objectivesShown, on);
}

void CUnits2DView::ShowDivisionalMarkings(bool on)
{
    SetOptionAndRedraw(m_divisionalMarkings, on);
}

void CUnits2DView::ShowSupplySources(bool on)
{
    SetOptionAndRedraw(m_supplySourcesShown, on);
}

void CUnits2DView::ShowAIOrders(bool on)
{
    SetOptionAndRedraw(m_aiOrdersShown, on);
}

void CUnits2DView::ShowLocalSupplyValues(bool on)
{
    SetOptionAndRedraw(m_localSupplyValues, on);
}

void CUnits2DView::SetGraphicalUnitIcons(bool on)
{
    m_graphicalIcons = on;
    // The choice is stored in every mode but changes only the 2D picture, so a 3D view is not
    // redrawn for it.
    if (!Is3DView(GetViewMode()))
        RedrawView(false);
}

void CUnits2DView::SetSpecialMarkersOnTop(bool on)
{
    m_specialMarkersOnTop = on;
    if (!Is3DView(GetViewMode()))
        RedrawView(false);
}

void CUnits2DView::SetAlternativeHighlighting(bool on)
{
    m_alternativeHighlighting = on;
    // With no highlight kind active, the choice is merely kept for the next one.
    if (m_highlightKind != HIGHLIGHT_NONE)
        RedrawView(false);
}

void CUnits2DView::SetHighlightKind(int kind)
{
    // Choosing the active kind again switches it off, so the same command works as a toggle.
    m_highlightKind = kind == m_highlightKind ? HIGHLIGHT_NONE : kind;
    m_highlightedOrganization = nullptr;
    // These two kinds have nothing to show until an organization is picked; HighlightOrganization
    // then does the redraw.
    if (m_highlightKind != HIGHLIGHT_ORGANIZATION && m_highlightKind != HIGHLIGHT_INDIRECT_FIRE_SPOTTERS)
        RedrawView(false);
}

void CUnits2DView::HighlightOrganization(const CObNode* node)
{
    // A null node ends highlighting altogether, whichever kind was active.
    if (!node) {
        m_highlightKind = HIGHLIGHT_NONE;
        m_highlightedOrganization = nullptr;
        RedrawView(false);
        return;
    }
    if (node == m_highlightedOrganization)
        return;
    // The spotter kind survives a change of organization; any other kind gives way to plain
    // organization highlighting.
    if (m_highlightKind != HIGHLIGHT_ORGANIZATION && m_highlightKind != HIGHLIGHT_INDIRECT_FIRE_SPOTTERS)
        m_highlightKind = HIGHLIGHT_ORGANIZATION;
    m_highlightedOrganization = node;
    RedrawView(false);
}

void CUnits2DView::HighlightFireTargets(const CPlacedUnit& unit, int x, int y)
{
    m_highlightKind = HIGHLIGHT_FIRE_TARGETS;
    m_fireTargetUnit = unit;
    m_fireTargetX = x;
    m_fireTargetY = y;
    RedrawView(false);
}

void CUnits2DView::HighlightCommandedUnits(const CObNodeRefList& localList, const CObNodeRefList& otherList)
{
    m_highlightKind = HIGHLIGHT_COMMANDED;
    // A caller may pass the member list itself to refresh the view, and it is then not assigned to
    // itself.
    if (&localList != &m_localOrganizations)
        m_localOrganizations = localList;
    if (&otherList != &m_otherOrganizations)
        m_otherOrganizations = otherList;
    RedrawView(false);
}

const CObNode* CUnits2DView::FindNearestListedOrganization(const CObNodeRefList& list, const CObNode* node)
{
    // Walking up from the node, the first listed one is the deepest.
    for (const CObNode* ancestor = node; ancestor; ancestor = ancestor->m_parent)
        for (const CObNode* listed : list)
            if (listed == ancestor)
                return listed;
    return nullptr;
}

void CUnits2DView::ForgetHighlightedUnits()
{
    // Kinds that depend on a remembered unit or organization are switched off with it. Kinds that
    // judge a unit by its own state, such as isolated or disrupted, stay active.
    if (m_highlightedOrganization || m_highlightKind == HIGHLIGHT_FIRE_TARGETS ||
        m_highlightKind == HIGHLIGHT_COMMANDED || m_highlightKind == HIGHLIGHT_ORGANIZATION ||
        m_highlightKind == HIGHLIGHT_INDIRECT_FIRE_SPOTTERS)
        m_highlightKind = HIGHLIGHT_NONE;
    m_highlightedOrganization = nullptr;
    m_fireTargetUnit = CPlacedUnit();
    m_fireTargetX = m_fireTargetY = -1;
    m_localOrganizations.Clear();
    m_otherOrganizations.Clear();
}

void CUnits2DView::ResetView()
{
    // Done before the base class resets, so nothing it triggers can meet the old unit pointers.
    ForgetHighlightedUnits();
    CMouseView::ResetView();
}

bool CUnits2DView::IsSideHidden(int side) const
{
    // The side is checked before the game is asked, so a value other than 0 or 1 counts as not
    // hidden.
    return (side == 0 || side == 1) && m_game.IsSideHiddenAi(side);
}

bool CUnits2DView::IsUnitHighlighted(const CPlacedUnit& unit, int x, int y) const
{
    const CObUnit* record = unit.m_unit;
    if (!record)
        return false;
    // Kinds that would give away strength, fatigue, supply or organization of a hidden side
    // require this; others, such as isolated or headquarters, do not.
    const bool known = !IsSideHidden(unit.GetSide());
    switch (m_highlightKind) {
    // Even without a chosen kind, units committed to an assault stand out.
    case HIGHLIGHT_NONE: return (unit.m_marks & MARK_COMMITTED_TO_ASSAULT) != 0;
    // Judges the hex, not the unit, so the whole stack there is highlighted alike.
    case HIGHLIGHT_SPOTTED: return m_game.GetEnemySpotLevel(x, y) == SPOT_IDENTIFIED;
    case HIGHLIGHT_USING_MOVEMENT_POINTS: return unit.m_movementUsed != 0;
    case HIGHLIGHT_DISRUPTED_OR_BROKEN: return unit.HasStatus(DISRUPTED | BROKEN);
    case HIGHLIGHT_HEADQUARTERS: return record->IsHQ();
    case HIGHLIGHT_ENGINEERS:
        return known &&
               (record->m_type == ENG || record->HasAbility(ABILITY_MINE_CLEARING) ||
                record->HasAbility(ABILITY_BRIDGE_ENGINEER));
    case HIGHLIGHT_NON_FULL_STRENGTH: return known && unit.m_strength != unit.GetFullStrength();
    case HIGHLIGHT_FIXED: return known && unit.HasStatus(FIXED);
    case HIGHLIGHT_ISOLATED: return unit.HasStatus(ISOLATED);
    case HIGHLIGHT_ORGANIZATION:
    case HIGHLIGHT_INDIRECT_FIRE_SPOTTERS:
        return known && m_highlightedOrganization && m_highlightedOrganization->IsAncestorOf(record);
    case HIGHLIGHT_LOW_AMMO_OR_FUEL: return known && unit.HasStatus(LOW_AMMO | LOW_FUEL);
    case HIGHLIGHT_HIGH_FATIGUE: return known && GetFatigueLevel(unit) == 2;
    case HIGHLIGHT_DETACHED: return known && unit.HasStatus(DETACHED);
    case HIGHLIGHT_FIRE_TARGETS:
        // Without a remembered firing unit nothing is a target, and the game is not asked.
        return m_fireTargetUnit.m_unit &&
               m_game.CanUnitFireAtUnit(m_fireTargetUnit, m_fireTargetX, m_fireTargetY, unit, x, y, false);
    case HIGHLIGHT_COMMANDED: {
        const CObNode* local = FindNearestListedOrganization(m_localOrganizations, record);
        const CObNode* other = FindNearestListedOrganization(m_otherOrganizations, record);
        // The deepest listed organization decides. With a corps in the other list and one of its
        // divisions in the local list, the division's units are highlighted and the rest of the
        // corps is not.
        return local && (!other || other->IsAncestorOf(local));
    }
    case HIGHLIGHT_ROAD_STACKING_LIMITS: return known && !m_game.IsWithinRoadStacking(x, y);
    case HIGHLIGHT_SINGLE_USE: return record->HasAbility(ABILITY_SINGLE_USE);
    default: return false;
    }
}

ColourRef CUnits2DView::GetOrganizationColour(const char* name)
{
    // The name's bytes count as signed, as the colours have always been
    // made; the sum is kept unsigned so that bytes above 127 give colours
    // too.
    std::uint32_t a = 0;
    // Each byte is combined with its successor, the last one with the terminating zero, so reading
    // c[1] never passes the end of the string.
    for (const char* c = name; *c; ++c) {
        const int ch = static_cast<signed char>(c[0]);
        const int next = static_cast<signed char>(c[1]);
        a ^= static_cast<std::uint32_t>(ch + 36 * next);
    }
    // Three base-6 digits give levels from 0 to 5. The name "A" makes 65, which splits into 1, 4
    // and 5 and gives the colour (51, 204, 255).
    int r = static_cast<int>((a / 36) % 6);
    int g = static_cast<int>((a / 6) % 6);
    int b = static_cast<int>(a % 6);
    // Dark results are lifted by one level each: 0, 0, 1 becomes 1, 1, 2. No level can pass 5, as
    // none is above 3 here. An empty name ends as the dark grey (51, 51, 51).
    if (r + g + b <= 3) {
        ++r;
        ++g;
        ++b;
    }
    return MakeColour(51 * r, 51 * g, 51 * b);
}

bool CUnits2DView::IsGameHex(int x, int y) const
{
    // Guards the hex queries below, which all test it first so that none reads the game's arrays
    // outside their bounds.
    return m_game.m_hexFlags.Contains(x, y) && m_game.m_stacks.Contains(x, y);
}

bool CUnits2DView::IsTrenchShown(int x, int y) const
{
    // Trenches also need the hex to be visible to the player, unlike the damage and rubble
    // queries.
    return IsGameHex(x, y) && m_game.TestHexFlags(x, y, HEX_TRENCH) && m_game.IsHexVisibleToPlayer(x, y);
}

bool CUnits2DView::IsRailDamaged(int x, int y) const
{
    return IsGameHex(x, y) && m_game.TestHexFlags(x, y, HEX_RAIL_OUT);
}

bool CUnits2DView::IsHexsideDamaged(int x, int y, CHexDirection direction) const
{
    // Damage is stored per hexside, so one hex can have several damaged sides, and the direction's
    // value selects among them.
    return IsGameHex(x, y) && m_game.m_damagedHexsides.At(x, y).Contains(direction.GetValue());
}

CHexDirection CUnits2DView::GetDitchHexsides(int x, int y) const
{
    // A hex outside the game gives a default direction value in place of a stored one.
    return IsGameHex(x, y) ? m_game.m_antiTankDitches.At(x, y) : CHexDirection();
}

bool CUnits2DView::IsBridgeDamaged(int x, int y) const
{
    return IsGameHex(x, y) && m_game.TestHexFlags(x, y, HEX_BRIDGE_DAMAGED);
}

bool CUnits2DView::IsRubble(int x, int y) const
{
    return IsGameHex(x, y) && m_game.TestHexFlags(x, y, HEX_RUBBLE);
}
