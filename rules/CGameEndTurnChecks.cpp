/*
 * Runs the side to move through its end-of-turn bookkeeping: command, ammunition, recovery,
 * stockpiling, artillery set-up and fuel, adding report text and collecting the hexes that
 * changed. The command check fills the shared hex and HQ lists and settles the HQ marks that later
 * command tests read. The other checks pass a callback to one common walk over the side's units
 * and decide by supply, command or a set percentage. Under explicit supply a resupply spends
 * strength of a supply unit found through a cached reach search, and supply units spent to nothing
 * leave the map when the walk ends.
 */
#include "CGameEndTurnChecks.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CommandReportText.h"
#include "HexGeometry.h"

#include <algorithm>
#include <string>

namespace {

CStr Number(int n)
{
    return CStr(std::to_string(n).c_str());
}

// A unit line: four blanks, the name, the anchor.
CStr UnitLine(const CStr& name, int x, int y)
{
    return FormatItemLine(name.GetText(), CHexMap::FormatHexLocation(x, y).GetText());
}

// The count line of the units a check changed, then "out of" the units it
// looked at, a colon when it changed any, and the lines of those it changed;
// nothing when it looked at none.
CStr FormatCheckedText(int done, const char* singular, const char* plural, int checked, const CStr& lines)
{
    if (checked == 0)
        return "";
    CStr text = FormatCountLine(done, singular, plural);
    text += "out of " + Number(checked) + (checked == 1 ? " unit checked" : " units checked");
    text += done > 0 ? ":\n" : "\n";
    return text + lines;
}

bool IsNaval(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->m_movementClass == MOVEMENT_NAVAL;
}

// A placed unit with a null m_unit matches no type. Whatever enters m_hqs has passed this test,
// which is why FindCommandingHq and CheckHqChains read m_unit there without a check.
bool IsOfType(const CPlacedUnit& unit, int type)
{
    return unit.m_unit && unit.m_unit->m_type == type;
}

} // namespace

CGameEndTurnChecks::CGameEndTurnChecks()
{
    m_listedHexes.Resize(m_map.GetWidth(), m_map.GetHeight());
}

CGameEndTurnChecks::~CGameEndTurnChecks() = default;

bool CGameEndTurnChecks::LoadData()
{
    // m_hqs points at nodes of the stacks and the cached reaches describe the old map, so both go
    // before the load. The listing grid is sized again even when loading fails, since
    // ListChangedHex indexes it by map coordinates.
    m_hqs.Clear();
    m_reaches.clear();
    m_reachCount = 0;
    m_listedHexes.Resize(0, 0);
    const bool loaded = CGameSupplyTrace::LoadData();
    m_listedHexes.Resize(m_map.GetWidth(), m_map.GetHeight());
    return loaded;
}

CStr& CGameEndTurnChecks::RunEndTurnChecks(CStr& result, CHexList& changed)
{
    if (m_turnRecord.m_turn < 2)
        return result;
    // Zero means not yet listed in this run, which lets ListChangedHex append a hex once however
    // many checks touch it.
    m_listedHexes.Fill(0);
    // Nothing moves while the checks run: the reaches found stay true but
    // for the hexes that used-up supply units leave empty.
    m_reachCount = 0;
    m_running = true;
    // This check must come first: it calls ListSideUnits, and the later walks need those lists.
    // Recovery precedes stockpiling, so artillery freed of its disruption can stockpile at once.
    // Stockpiling precedes set-up, so artillery that finishes setting up in this run has to wait
    // for the next one.
    CheckHqChains(result, changed);
    CheckAmmunition(result, changed);
    CheckRecovery(result, changed);
    CheckStockpiling(result, changed);
    CheckArtillerySetUp(result, changed);
    if (!HasOptionalRule(RULE_NO_LOW_FUEL))
        CheckFuel(result, changed);
    // The lists' nodes and hexes are only sure while nothing else runs.
    m_hqs.Clear();
    m_sideHexes.clear();
    m_supplyHexes.clear();
    m_running = false;
    return result;
}

// Each reduction truncates, so their order matters: a base range of 3 is halved to 1 when
// disrupted, and travel mode then makes it 1 * 3 / 4 = 0, which IsInCommand takes as no command.
// The other way round it would be 2, then 1.
int CGameEndTurnChecks::GetCommandRange(const CPlacedUnit& hq) const
{
    if (hq.HasStatus(BROKEN))
        return 0;
    int range = GetBaseCommandRange(hq);
    if (hq.HasStatus(DISRUPTED))
        range /= 2;
    if (hq.HasStatus(TRAVEL_MODE))
        range = range * 3 / 4;
    return range;
}

// A soft range of 2 with quality F gives 2 - 3 = -1, which is raised to 0; a negative range would
// spoil the chance computed in IsInCommand.
int CGameEndTurnChecks::GetBaseCommandRange(const CPlacedUnit& unit)
{
    if (!unit.m_unit)
        return 0;
    // A tenth of the quality's combat modifier: F -3 .. A +2.
    return std::max(0, unit.m_unit->m_softRange + GetQualityModifier(unit.m_unit->m_quality) / 10);
}

// Command.

void CGameEndTurnChecks::ListSideUnits()
{
    m_hqs.Clear();
    m_sideHexes.clear();
    m_supplyHexes.clear();
    m_enemyHexes.clear();
    const int side = m_turnRecord.m_side;
    const int enemy = OtherSide(side);
    m_occupied.clear();
    ListOccupiedHexes(m_occupied);
    for (const CHexPair& hex : m_occupied) {
        const int holder = GetHexSide(hex.GetX(), hex.GetY());
        if (holder == enemy)
            m_enemyHexes.push_back(hex);
        if (holder != side)
            continue;
        m_sideHexes.push_back(hex);
        CStackList& stack = GetStackAt(hex.GetX(), hex.GetY());
        bool supply = false;
        for (CStackNode* node = stack.GetHead(); node; node = node->next) {
            // The entry points at the stack's own node, so it holds only while the HQ stays in
            // that stack. The checks remove used-up supply units and no others, which keeps the
            // list good for the run.
            if (IsOfType(node->value, HQ))
                m_hqs.Append({node, hex.GetX(), hex.GetY()});
            supply |= IsOfType(node->value, SUP);
        }
        if (supply)
            m_supplyHexes.push_back(hex);
    }
}

// Finds the lowest HQ over the unit, or null. A candidate's organisation must be an ancestor of
// the starting one, and it replaces the kept HQ when the kept organisation stands above it. With
// corps, division and regiment HQs over a unit, the regiment's wins in whatever order the list has
// them.
const CUnitRef* CGameEndTurnChecks::FindCommandingHq(const CPlacedUnit& unit) const
{
    if (!unit.m_unit)
        return nullptr;
    const CObNode* start = unit.m_unit->m_parent;
    // An HQ's parent is the organisation it leads, so its search starts one level higher;
    // otherwise it could turn up as its own commander.
    if (start && unit.m_unit->IsHQ())
        start = start->m_parent;
    if (!start)
        return nullptr;
    const CUnitRef* kept = nullptr;
    const CObNode* keptOrganisation = nullptr;
    for (const CUnitRef& ref : m_hqs) {
        const CObNode* organisation = ref.node->value.m_unit->m_parent;
        if (!organisation || !organisation->IsAncestorOf(start))
            continue;
        if (!kept || keptOrganisation->IsAncestorOf(organisation)) {
            kept = &ref;
            keptOrganisation = organisation;
        }
    }
    return kept;
}

// An HQ marked LOW_AMMO commands nobody. The deterministic form compares range with distance; the
// other rolls range / (range + distance), so a range of 6 gives 6 / 9, about 0.67, at distance 3,
// one half at distance 6 and still some chance beyond.
bool CGameEndTurnChecks::IsInCommand(const CPlacedUnit& unit, int x, int y, bool deterministic) const
{
    const CUnitRef* hq = FindCommandingHq(unit);
    if (!hq || hq->node->value.HasStatus(LOW_AMMO))
        return false;
    const int range = GetCommandRange(hq->node->value);
    // Leaving here also avoids 0 / 0 for a unit in the HQ's own hex.
    if (range == 0)
        return false;
    const int distance = HexDistance(x, y, hq->x, hq->y);
    if (deterministic)
        return range >= distance;
    return Random() < static_cast<double>(range) / (range + distance);
}

// Uses distance alone, with no roll and no look at the HQ's LOW_AMMO mark. A range of 0 still
// covers the HQ's own hex.
bool CGameEndTurnChecks::IsWithinCommandRange(const CPlacedUnit& unit, int x, int y) const
{
    const CUnitRef* hq = FindCommandingHq(unit);
    return hq && GetCommandRange(hq->node->value) >= HexDistance(x, y, hq->x, hq->y);
}

// Supply.

bool CGameEndTurnChecks::RollResupply(const CPlacedUnit& unit, int x, int y) const
{
    const int side = unit.GetSide();
    const int level = side == 0 || side == 1 ? m_supplyLevel[side] : 0;
    int percent = 0;
    // The first matching case wins, so a stockpiled HQ rolls at three quarters of the side's
    // level, not at all of it. At level 75 a naval unit has 75 / 2 = 37 percent, a stockpiled one
    // 225 / 4 = 56 and a plain HQ 75.
    if (IsNaval(unit))
        percent = level / 2;
    else if (unit.HasStatus(STOCKPILED))
        percent = level * 3 / 4;
    else if (IsOfType(unit, HQ))
        percent = level;
    else if (HasOptionalRule(RULE_EXPLICIT_SUPPLY))
        percent = 80;
    else
        percent = GetHexSupplyValue(x, y);
    return Random() < percent * 0.01;
}

// Under explicit supply this is more than a question: a true result means a supply unit has
// already been charged, so call it once per need and after any free roll. That branch looks at
// neither isolation nor the deterministic argument.
bool CGameEndTurnChecks::CanBeResupplied(CPlacedUnit& unit, int x, int y, bool deterministic)
{
    if (unit.IsFlyingHelicopter())
        return false;
    if (HasOptionalRule(RULE_EXPLICIT_SUPPLY))
        return ResupplyFromSupplyUnit(unit, x, y);
    return !unit.HasStatus(ISOLATED) && IsInCommand(unit, x, y, deterministic);
}

int CGameEndTurnChecks::GetSupplyReach(const CPlacedUnit& supply) const
{
    if (!supply.m_unit || supply.HasStatus(BROKEN))
        return 0;
    int range = supply.m_unit->m_softRange;
    if (supply.HasStatus(DISRUPTED))
        range /= 2;
    // SearchReach stores step numbers up to this range in bytes beside the UNREACHED marker, so
    // the cap bounds them.
    return std::clamp(range, 0, MAX_REACH);
}

bool CGameEndTurnChecks::ResupplyFromSupplyUnit(CPlacedUnit& unit, int x, int y)
{
    const int side = m_turnRecord.m_side;
    CPlacedUnit* chosen = nullptr;
    CHexPair chosenHex;
    CRandomChooser chooser;
    // The break lets a hex offer only its first eligible supply unit, so a hex with three of them
    // makes one offer, like a hex with one. Whenever the chooser accepts an offer, it replaces the
    // earlier choice.
    for (const CHexPair& hex : m_supplyHexes) {
        for (CPlacedUnit& supply : GetStackAt(hex.GetX(), hex.GetY())) {
            if (!IsOfType(supply, SUP) || IsUsedUp(supply) || supply.GetSide() != side
                || supply.HasStatus(TRAVEL_MODE | RAIL_MODE) || !ReachesHex(supply, hex.GetX(), hex.GetY(), x, y))
                continue;
            if (chooser.Offer()) {
                chosen = &supply;
                chosenHex = hex;
            }
            break;
        }
    }
    if (!chosen)
        return false;
    // Ten points of strength a draw for vehicles, a hundred for men, and
    // the rest by its chance.
    const int per = unit.GetTargetClass() != TARGET_MEN ? 10 : 100;
    // A vehicle unit of strength 25 draws 25 / 10 = 2, and the remaining 5 add a third point half
    // the time. A strength of 30 men draws 0, or 1 three times in ten. The draw is then cut to
    // what the supply unit has left, and the unit still counts as resupplied.
    int draw = unit.m_strength / per;
    if (unit.m_strength % per > Random() * per)
        ++draw;
    draw = std::min(draw, chosen->m_strength);
    chosen->m_strength -= draw;
    if (chosen->m_strength <= 0) {
        // The spent unit stays in its stack for now, because ForEachUnitOfSide may be iterating
        // over that same stack. IsUsedUp keeps it out of the searches until the walk is over.
        m_usedUpSupply.push_back(chosenHex);
        m_reachCount = 0; // its hex may be empty now
    }
    bool drawn = false;
    for (const CHexPair& hex : m_drawnSupplyHexes)
        drawn |= hex == chosenHex;
    if (!drawn)
        m_drawnSupplyHexes.Append(chosenHex);
    return true;
}

// The straight distance comes first, as no path can be shorter, and spares a search for hexes out
// of range. A unit stacked with the supply unit needs no path.
bool CGameEndTurnChecks::ReachesHex(const CPlacedUnit& supply, int sx, int sy, int x, int y)
{
    const int range = GetSupplyReach(supply);
    if (HexDistance(sx, sy, x, y) > range)
        return false;
    if (sx == x && sy == y)
        return true;
    return GetReachSteps(sx, sy, range).At(x, y) != UNREACHED;
}

// Reaches are cached by hex and range, since many units may ask about one supply hex. Setting
// m_reachCount to 0 drops the entries but keeps their grids for reuse. The returned reference is
// therefore good only until the next call, which may overwrite it.
const CHexGrid<unsigned char>& CGameEndTurnChecks::GetReachSteps(int sx, int sy, int range)
{
    // Outside a run the map may change between two questions.
    if (!m_running)
        m_reachCount = 0;
    const int cell = sx * m_map.GetHeight() + sy;
    for (int i = 0; i < m_reachCount; ++i)
        if (m_reaches[i].cell == cell && m_reaches[i].range == range)
            return m_reaches[i].steps;
    if (m_reachCount == static_cast<int>(m_reaches.size()))
        m_reaches.emplace_back();
    CSupplyReach& reach = m_reaches[m_reachCount++];
    reach.cell = cell;
    reach.range = range;
    SearchReach(sx, sy, range, reach.steps);
    return reach.steps;
}

void CGameEndTurnChecks::SearchReach(int sx, int sy, int range, CHexGrid<unsigned char>& steps)
{
    // Step by step out of the supply unit's hex over the square of its
    // range: a hex still unreached that supply may pass through, beside a
    // hex of the step before from which supply crosses into it, takes the
    // step.
    steps.Resize(m_map.GetWidth(), m_map.GetHeight());
    steps.Fill(UNREACHED);
    int x0, x1, y0, y1;
    m_map.GetClippedBox(sx, sy, range, x0, x1, y0, y1);
    // Supply units pass neither the enemy's hexes nor the empty hexes
    // beside them.
    const int boxHeight = y1 - y0 + 1;
    // One flag per hex of the box, column by column. For a box from (3, 2) to (7, 6) the height is
    // 5, and hex (4, 5) has index (4 - 3) * 5 + 5 - 2 = 8.
    m_closedHexes.assign((x1 - x0 + 1) * boxHeight, 0);
    const auto close = [&](int x, int y) {
        if (x >= x0 && x <= x1 && y >= y0 && y <= y1)
            m_closedHexes[(x - x0) * boxHeight + y - y0] = 1;
    };
    for (const CHexPair& hex : m_enemyHexes) {
        const int ex = hex.GetX();
        const int ey = hex.GetY();
        // An enemy one hex outside the box still counts, because its neighbours can lie inside.
        if (ex < x0 - 1 || ex > x1 + 1 || ey < y0 - 1 || ey > y1 + 1)
            continue;
        close(ex, ey);
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx, ny;
            // A live unit beside the enemy keeps its hex open to supply, but a used-up supply unit
            // does not. That is why the cached reaches are dropped when one runs out.
            if (m_map.GetNeighbour(d, ex, ey, nx, ny) && !HoldsLiveUnit(nx, ny))
                close(nx, ny);
        }
    }
    steps.At(sx, sy) = 0;
    std::vector<CHexPair> last = {CHexPair(sx, sy)};
    std::vector<CHexPair> next;
    // Each round expands just the hexes reached in the round before, so the first step written to
    // a hex is its smallest.
    for (int step = 1; step <= range && !last.empty(); ++step) {
        next.clear();
        for (const CHexPair& from : last) {
            for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                int nx, ny;
                if (!m_map.GetNeighbour(d, from.GetX(), from.GetY(), nx, ny) || nx < x0 || nx > x1 || ny < y0
                    || ny > y1 || steps.At(nx, ny) != UNREACHED)
                    continue;
                // The flags cover the box alone, so the bounds test above must come before this
                // index.
                if (m_closedHexes[(nx - x0) * boxHeight + ny - y0]
                    || !CanSupplyCross(from.GetX(), from.GetY(), nx, ny))
                    continue;
                steps.At(nx, ny) = static_cast<unsigned char>(step);
                next.emplace_back(nx, ny);
            }
        }
        std::swap(last, next);
    }
}

bool CGameEndTurnChecks::IsUsedUp(const CPlacedUnit& unit)
{
    return IsOfType(unit, SUP) && unit.m_strength <= 0;
}

bool CGameEndTurnChecks::HoldsLiveUnit(int x, int y) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        if (!IsUsedUp(unit))
            return true;
    return false;
}

void CGameEndTurnChecks::RemoveUsedUpSupplyUnits(CHexList& changed)
{
    // A hex stands here twice when two of its supply units ran out; the second pass then finds
    // nothing to remove, and ListChangedHex does not list it again.
    for (const CHexPair& hex : m_usedUpSupply) {
        ListChangedHex(hex.GetX(), hex.GetY(), changed);
        CStackList& stack = GetStackAt(hex.GetX(), hex.GetY());
        for (CStackNode* node = stack.GetHead(); node;) {
            CStackNode* next = node->next;
            if (IsUsedUp(node->value))
                stack.Remove(node);
            node = next;
        }
    }
    if (!m_usedUpSupply.empty())
        m_reachCount = 0;
    m_usedUpSupply.clear();
}

// The walk.

template <typename Check>
void CGameEndTurnChecks::ForEachUnitOfSide(CHexList& changed, Check check)
{
    // The callback must not add or remove units, as the stack is being iterated. Supply units it
    // uses up are skipped by later steps and removed after the last hex.
    for (const CHexPair& hex : m_sideHexes) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        bool unitChanged = false;
        for (CPlacedUnit& unit : GetStackAt(x, y)) {
            if (IsUsedUp(unit))
                continue;
            // Only the status is compared, so a change of strength alone does not list the hex.
            const unsigned int status = unit.m_status;
            check(unit, x, y);
            unitChanged |= unit.m_status != status;
        }
        if (unitChanged)
            ListChangedHex(x, y, changed);
    }
    RemoveUsedUpSupplyUnits(changed);
}

void CGameEndTurnChecks::ListChangedHex(int x, int y, CHexList& changed)
{
    unsigned char& listed = m_listedHexes.At(x, y);
    if (!listed)
        changed.Append(CHexPair(x, y));
    listed = 1;
}

// The checks.

void CGameEndTurnChecks::CheckHqChains(CStr& report, CHexList& changed)
{
    ListSideUnits();
    const auto decide = [&](CUnitRef& ref) {
        CPlacedUnit& hq = ref.node->value;
        const bool marked = hq.HasStatus(LOW_AMMO);
        // Either the supply roll or command is enough, and command is rolled only when supply
        // fails. An HQ with no HQ above it depends on the supply roll alone.
        const bool supplied = RollResupply(hq, ref.x, ref.y) || IsInCommand(hq, ref.x, ref.y, false);
        if (marked && supplied)
            hq.ClearStatus(LOW_AMMO);
        else if (!marked && !supplied)
            hq.SetStatus(LOW_AMMO);
        if (marked != hq.HasStatus(LOW_AMMO))
            ListChangedHex(ref.x, ref.y, changed);
    };
    // The higher HQs first, so that those they command find them decided.
    for (int echelon = ECHELON_ARMY_GROUP; echelon <= ECHELON_COMPANY; ++echelon) {
        for (CUnitRef& ref : m_hqs) {
            const CObNode* parent = ref.node->value.m_unit->m_parent;
            if (parent && parent->m_echelon == echelon)
                decide(ref);
        }
        // Battle groups, whose echelons run from Kampfgruppe to task force, are decided with the
        // echelon of the organisation they belong to, after its ordinary HQs.
        for (CUnitRef& ref : m_hqs) {
            const CObNode* parent = ref.node->value.m_unit->m_parent;
            const bool group = parent && parent->m_echelon >= ECHELON_KAMPFGRUPPE
                && parent->m_echelon <= ECHELON_TASK_FORCE;
            if (group && parent->m_parent && parent->m_parent->m_echelon == echelon)
                decide(ref);
        }
    }
    int listed = 0;
    int marked = 0;
    // An HQ without a parent organisation is decided in neither loop: it keeps its old mark but is
    // counted here.
    for (const CUnitRef& ref : m_hqs) {
        ++listed;
        marked += ref.node->value.HasStatus(LOW_AMMO) ? 1 : 0;
    }
    if (marked > 0)
        report += Number(marked) + " out of " + Number(listed)
            + (listed == 1 ? " HQ out of command\n" : " HQs out of command\n");
}

void CGameEndTurnChecks::CheckAmmunition(CStr& report, CHexList& changed)
{
    m_drawnSupplyHexes.Clear();
    int lowOnAmmo = 0;
    ForEachUnitOfSide(changed, [&](CPlacedUnit& unit, int x, int y) {
        // On an HQ the LOW_AMMO mark means out of command and is already settled. Artillery has
        // its own walk below, so under explicit supply the other units draw first.
        if (IsOfType(unit, HQ) || IsOfType(unit, SUP) || IsArtilleryUnit(unit))
            return;
        if (unit.HasStatus(LOW_AMMO)) {
            unit.ClearStatus(AMMO_USED);
            if (CanBeResupplied(unit, x, y, false))
                unit.ClearStatus(LOW_AMMO);
            else
                ++lowOnAmmo;
        } else if (unit.HasStatus(AMMO_USED)) {
            unit.ClearStatus(AMMO_USED);
            // A unit that fired has two chances, the free roll before the one that may charge a
            // supply unit. With 60 percent supply and a command chance of 2/3, an unisolated unit
            // without explicit supply runs low in 0.4 * 1/3, about 13 percent of cases.
            if (!RollResupply(unit, x, y) && !CanBeResupplied(unit, x, y, false)) {
                unit.SetStatus(LOW_AMMO);
                ++lowOnAmmo;
            }
        }
    });
    int unavailable = 0;
    ForEachUnitOfSide(changed, [&](CPlacedUnit& unit, int x, int y) {
        if (IsOfType(unit, HQ) || IsOfType(unit, SUP) || !IsArtilleryUnit(unit))
            return;
        if (unit.HasStatus(AMMO_USED)) {
            unit.ClearStatus(AMMO_USED);
            if (!unit.HasStatus(ISOLATED) && RollResupply(unit, x, y))
                return;
            // Reached when the unit is isolated or its roll failed, so a stockpile covers isolated
            // artillery too, but only once.
            if (unit.HasStatus(STOCKPILED)) {
                // The stockpile pays for the fire.
                unit.ClearStatus(STOCKPILED);
                return;
            }
            unit.SetStatus(LOW_AMMO);
            ++unavailable;
        } else if (unit.HasStatus(LOW_AMMO)) {
            bool resupplied = false;
            // A naval unit is never refused for isolation here and draws on no supply unit, even
            // under explicit supply.
            if (IsNaval(unit))
                resupplied = RollResupply(unit, x, y);
            else if (HasOptionalRule(RULE_EXPLICIT_SUPPLY))
                resupplied = CanBeResupplied(unit, x, y, false);
            else
                resupplied = !unit.HasStatus(ISOLATED) && RollResupply(unit, x, y);
            if (resupplied)
                unit.ClearStatus(LOW_AMMO);
            else
                ++unavailable;
        }
    });
    if (unavailable > 0)
        report += FormatCountLine(unavailable, " artillery unit unavailable\n", " artillery units unavailable\n");
    if (lowOnAmmo > 0)
        report += FormatCountLine(lowOnAmmo, " unit low on ammo\n", " units low on ammo\n");
    // Drawing strength leaves a supply unit's status as it was, so the walks did not notice these
    // hexes.
    for (const CHexPair& hex : m_drawnSupplyHexes)
        ListChangedHex(hex.GetX(), hex.GetY(), changed);
}

void CGameEndTurnChecks::CheckRecovery(CStr& report, CHexList& changed)
{
    int checked = 0;
    int recovered = 0;
    CStr lines;
    ForEachUnitOfSide(changed, [&](CPlacedUnit& unit, int x, int y) {
        // The mark is renewed for all live units of the side, before the test that lets sound ones
        // leave.
        if (IsWithinCommandRange(unit, x, y))
            unit.ClearStatus(DETACHED);
        else
            unit.SetStatus(DETACHED);
        if (!unit.HasStatus(DISRUPTED | BROKEN))
            return;
        ++checked;
        // One reason is enough to hold the unit. Being out of command holds it half the time: with
        // a command chance of 2/3 that is 1/3 * 1/2, or one case in six. An HQ that recovers early
        // in the walk gives a longer range to units visited after it.
        const bool held = TestHexFlags(x, y, HEX_CHEMICALS)
            || (unit.HasStatus(BROKEN) && unit.m_fatigue >= CPlacedUnit::MAX_FATIGUE)
            || (!IsInCommand(unit, x, y, false) && Random() < 0.5) || GetMoraleValue(unit) < RandomInt(6);
        if (held)
            return;
        RecoverOneStep(unit);
        ++recovered;
        lines += UnitLine(GetPlacedUnitName(unit), x, y);
    });
    report += FormatCheckedText(recovered, " unit undisrupted or unbroken\n", " units undisrupted or unbroken\n",
                                checked, lines);
}

void CGameEndTurnChecks::CheckStockpiling(CStr& report, CHexList& changed)
{
    // Leaving before the walk also keeps the checked line out of the report.
    if (!IsDaylight() || m_parameters.m_stockpiling[m_turnRecord.m_side] == 0)
        return;
    constexpr unsigned int busy = SETTING_UP | STOCKPILED | BROKEN | DISRUPTED | LOW_AMMO | ACTIVE;
    RollForArtilleryOnLand(
        report, changed, m_parameters.m_stockpiling,
        [this](const CPlacedUnit& unit) { return IsArtilleryUnit(unit) && !unit.HasStatus(busy); },
        [](CPlacedUnit& unit) { unit.SetStatus(STOCKPILED); }, " unit stockpiled\n", " units stockpiled\n");
}

void CGameEndTurnChecks::CheckArtillerySetUp(CStr& report, CHexList& changed)
{
    RollForArtilleryOnLand(
        report, changed, m_parameters.m_artillerySetUp,
        [this](const CPlacedUnit& unit) { return IsArtilleryReady(unit); },
        [](CPlacedUnit& unit) { unit.ClearStatus(SETTING_UP); }, " artillery unit set up\n",
        " artillery units set up\n");
}

template <typename Accept, typename Change>
void CGameEndTurnChecks::RollForArtilleryOnLand(CStr& report, CHexList& changed, const int (&percent)[2],
                                                Accept accept, Change change, const char* singular,
                                                const char* plural)
{
    int checked = 0;
    int done = 0;
    CStr lines;
    ForEachUnitOfSide(changed, [&](CPlacedUnit& unit, int x, int y) {
        const int side = unit.GetSide();
        // The side test must precede the roll, because percent has just two entries.
        if (GetTerrain(x, y) == KIND_WATER || (side != 0 && side != 1) || !accept(unit))
            return;
        ++checked;
        // A percentage of 30 passes about three rolls in ten, and 0 passes none.
        if (percent[side] > Random() * 100) {
            change(unit);
            ++done;
            lines += UnitLine(GetPlacedUnitName(unit), x, y);
        }
    });
    report += FormatCheckedText(done, singular, plural, checked, lines);
}

void CGameEndTurnChecks::CheckFuel(CStr& report, CHexList& changed)
{
    const bool midnight = IsMidnightTurn();
    int lowOnFuel = 0;
    ForEachUnitOfSide(changed, [&](CPlacedUnit& unit, int x, int y) {
        if (!unit.HasStatus(LOW_FUEL)) {
            // FUEL_USED piles up over the day's turns and is settled once, on the midnight turn.
            if (!unit.HasStatus(FUEL_USED) || !midnight)
                return;
            unit.ClearStatus(FUEL_USED);
            // A unit that needs no fuel or rides by rail merely loses the mark. For the rest the
            // free roll comes first, then command by plain distance or, under explicit supply, a
            // draw on a supply unit.
            if (unit.m_unit && unit.m_unit->NeedsFuel() && !unit.HasStatus(RAIL_MODE) && !RollResupply(unit, x, y)
                && !CanBeResupplied(unit, x, y, true)) {
                unit.SetStatus(LOW_FUEL);
                ++lowOnFuel;
            }
            return;
        }
        // Midnight and explicit supply let a low unit try every time; otherwise a refuel
        // percentage of 25 lets it try one turn in four. Trying is not enough, as CanBeResupplied
        // must still agree.
        const bool refuels = midnight || Random() < m_parameters.m_refuelPercentage * 0.01
            || HasOptionalRule(RULE_EXPLICIT_SUPPLY);
        if (refuels && CanBeResupplied(unit, x, y, true))
            unit.ClearStatus(LOW_FUEL);
        else
            ++lowOnFuel;
    });
    if (lowOnFuel > 0)
        report += FormatCountLine(lowOnFuel, " unit low on fuel\n", " units low on fuel\n");
}
