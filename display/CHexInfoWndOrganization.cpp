// The organisation panel of a unit box (right button held): the chain of
// organisations above the unit and its weapon data.
#include "CHexInfoWnd.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CGame.h"
#include "CObOrganization.h"
#include "HexInfoStyle.h"

using namespace hexinfo;

namespace {

// Gathers text into vectors of coloured lines first and draws them afterwards, so what is shown
// and where it goes stay apart. The chain of organisations is a vector of fixed length with one
// entry per plate. The weapon data is a flat vector in which a label and its value follow each
// other, and the helpers append to it in display order. DrawOrganizationPanel asks for both
// vectors and places them from m_origin, the plates at the left and the data at their right. An
// entry added without its partner would shift the pairs after it.
constexpr int kPlateLeft = 4;
constexpr int kPlateTop = 3;
constexpr int kTextDrop = 3;
constexpr int kDataTop = 6;
constexpr int kDataLine = 12;
constexpr int kDataGap = 5;
constexpr int kDataRightInset = 6;

// "attack/range/minimum range", the minimum left out when 0, "0" without attack.
std::string AttackText(int attack, int range, int minimumRange)
{
    // The minimum is tested first, so a non-zero one brings out all three numbers whatever the
    // attack is. Attack 8, range 30 and minimum 2 give "8/30/2"; with minimum 0 they give "8/30".
    if (minimumRange != 0)
        return Number(attack) + "/" + Number(range) + "/" + Number(minimumRange);
    if (attack != 0)
        return Number(attack) + "/" + Number(range);
    return "0";
}

// Appends two entries in one colour, which keeps the vector's length even. The drawing loop relies
// on this when it takes entries n and n + 1 as one row. A line without a value passes "" rather
// than leaving the second entry out.
void AddPair(std::vector<CInfoLine>& lines, const char* label, const std::string& value, ColourRef colour = WHITE)
{
    lines.push_back({label, colour});
    lines.push_back({value, colour});
}

// Either of two abilities, or both under a third name.
const char* EitherOrBoth(bool first, bool second, const char* both, const char* firstOnly, const char* secondOnly)
{
    // Gives nullptr when neither ability is present, and the caller must test for that before
    // using the text.
    return first && second ? both : first ? firstOnly : second ? secondOnly : nullptr;
}

} // namespace

std::vector<CInfoLine> CHexInfoWnd::GetOrganizationLines(const CPlacedUnit& unit) const
{
    // The vector starts at full length with blank white lines, because the drawing code indexes it
    // by plate number without checking its size. A unit without a record, or with a short chain,
    // simply leaves plates blank.
    std::vector<CInfoLine> lines(ORGANIZATION_PLATES, CInfoLine{"", WHITE});
    const CObUnit* record = unit.m_unit;
    if (!record)
        return lines;
    lines[0].text = record->m_component.GetText();
    std::string name = record->GetName().GetText();
    // The number counts the unit itself plus those it carries, so two carried units give "[3]". A
    // unit that merely has a twin it could combine with gets the bracket too, with "[1]" when it
    // carries nothing.
    if (unit.HasStatus(COMBINED) || m_game.HasCombinableTwin(unit, m_x, m_y))
        name += " [" + Number(1 + unit.m_carried.GetCount()) + "]";
    // The highlight compares pointers, so just the very node held in m_highlighted turns gold, not
    // another one of the same name.
    lines[1] = {name, record == m_highlighted ? GOLD : WHITE};
    // Trails one step behind node, since the attachment test needs both the organisation and the
    // one directly under it. The two must move up together at the end of each pass.
    const CObNode* below = record;
    const CObNode* node = record->m_parent;
    // Plates 0 and 1 are already filled. The climb ends at the top of the chain or when the plates
    // run out, so higher organisations in a deep chain are not shown.
    for (int plate = 2; plate < ORGANIZATION_PLATES && node; ++plate) {
        std::string text = node->GetName().GetText();
        if (m_game.IsCorpsAttachedTo(below, node))
            text = "=> " + text;
        lines[plate] = {text, node == m_highlighted ? GOLD : WHITE};
        below = node;
        node = node->m_parent;
    }
    return lines;
}

void CHexInfoWnd::AddAttackLines(const CPlacedUnit& unit, std::vector<CInfoLine>& lines) const
{
    // Dereferences the record without a test; GetWeaponLines has already returned for a unit that
    // has none.
    const CObUnit& record = *unit.m_unit;
    if (record.m_type == HQ) {
        const int range = m_game.GetCommandRange(unit);
        // Yellow marks a command range that differs from the base one, whether larger or smaller.
        AddPair(lines, "HQ", Number(range), range != CGame::GetBaseCommandRange(unit) ? YELLOW : WHITE);
    } else if (record.m_type == SUP) {
        AddPair(lines, "Range", Number(record.m_softRange));
    } else {
        AddPair(lines, "Hard", AttackText(record.m_hardAttack, record.m_hardRange, record.m_hardMinRange));
        AddPair(lines, "Soft", AttackText(record.m_softAttack, record.m_softRange, record.m_softMinRange));
        AddPair(lines, "Assault", Number(record.m_assault));
    }
    // Stands outside the type branches, so headquarters and supply units get an AA line as well.
    AddPair(lines, "AA", AttackText(record.m_aaAttack, record.m_aaRange, record.m_aaMinRange));
}

void CHexInfoWnd::AddAbilityLines(const CPlacedUnit& unit, std::vector<CInfoLine>& lines) const
{
    const CObUnit& record = *unit.m_unit;
    const auto has = [&record](EAbility ability) { return record.HasAbility(ability); };
    const bool recon = record.m_type == REC;
    // The order of this array is the order on screen. Each entry folds two properties into one
    // row, so an amphibious recon unit takes one line, "Amph/Recon", instead of two.
    const char* const abilities[] = {
        EitherOrBoth(has(ABILITY_MINE_CLEARING), has(ABILITY_BRIDGE_ENGINEER), "Mine/Bridge", "Mine Clear",
                     "Bridge Eng"),
        EitherOrBoth(has(ABILITY_AMPHIBIOUS), recon, "Amph/Recon", "Amphibious", "Recon Unit"),
        EitherOrBoth(has(ABILITY_INDIRECT_FIRE), has(ABILITY_CHEMICAL), "IF/Chemical", "Indirect Fire", "Chemical"),
        EitherOrBoth(has(ABILITY_THERMAL_IMAGING), record.m_type == GM, "Guided/TIS", "Thermal IS", "Guided"),
        has(ABILITY_DECEPTION_UNIT) ? "DECEPTION" : nullptr,
    };
    for (const char* ability : abilities)
        if (ability)
            AddPair(lines, ability, "");
    if (has(ABILITY_SINGLE_USE))
        AddPair(lines, "Single Use", "", YELLOW);
}

std::vector<CInfoLine> CHexInfoWnd::GetWeaponLines(const CPlacedUnit& unit) const
{
    std::vector<CInfoLine> lines;
    if (!unit.m_unit)
        return lines;
    const CObUnit& record = *unit.m_unit;
    const CGame& game = m_game;
    AddAttackLines(unit, lines);
    // The value depends on the hex as well as the unit, so it can differ from the record's own
    // figure; yellow shows that it does.
    const int defense = game.GetDefenseValue(unit, m_x, m_y);
    AddPair(lines, "Defense", Number(defense), defense != record.m_defense ? YELLOW : WHITE);
    // The line appears for whatever counts as a hard target in this hex. White means the unit is
    // armoured itself, yellow that it is hard without being armoured.
    if (game.IsHardTarget(unit, m_x, m_y))
        AddPair(lines, "Hard Target", "", game.IsArmoredUnit(unit) ? WHITE : YELLOW);
    const bool recon = record.m_type == REC;
    // Recon units follow their own rule: being amphibious does not hide their speed, but thermal
    // imaging does. For other units it is the reverse. Indirect fire or chemical ability hides the
    // speed for both.
    const bool speedHidden = record.HasAbility(ABILITY_INDIRECT_FIRE) || record.HasAbility(ABILITY_CHEMICAL)
        || (!recon && record.HasAbility(ABILITY_AMPHIBIOUS)) || (recon && record.HasAbility(ABILITY_THERMAL_IMAGING));
    if (!speedHidden) {
        const int speed = game.GetUnitSpeed(unit);
        AddPair(lines, "Speed", Number(speed), speed != record.m_speed ? YELLOW : WHITE);
    }
    AddAbilityLines(unit, lines);
    // Returns early, so a rail unit gets neither the towed gun line nor a deployed or movement
    // class line.
    if (record.m_movementClass == MOVEMENT_RAIL) {
        AddPair(lines, "Rail Unit", "");
        return lines;
    }
    if (record.IsTowedGun())
        AddPair(lines, "Towed Guns", "");
    if (IsDismounted(unit))
        AddPair(lines, "Deployed", "", YELLOW);
    else
        AddPair(lines, GetMovementClassName(record.m_movementClass), "");
    return lines;
}

void CHexInfoWnd::DrawOrganizationPanel(const CPlacedUnit& unit)
{
    const int x = m_origin.x;
    const int y = m_origin.y;
    // The plate bitmap may be absent. The layout's nominal size then stands in, so the text keeps
    // its place.
    const CPixelSize plate = m_namePlate ? CPixelSize{m_namePlate->GetWidth(), m_namePlate->GetHeight()}
                                         : CPixelSize{art::INFO_UNIT_NAME.width, art::INFO_UNIT_NAME.height};
    const std::vector<CInfoLine> chain = GetOrganizationLines(unit);
    for (int n = 0; n < ORGANIZATION_PLATES; ++n) {
        // Plates step by one pixel less than their height, so neighbours share an edge row. With
        // plates 20 high the tops lie at 3, 22 and 41 below the box's top.
        const int top = y + kPlateTop + n * (plate.height - 1);
        Blit(m_namePlate.get(), x + kPlateLeft, top);
        WriteText(chain[n].text, CPixelRect::FromSize(x + kPlateLeft, top + kTextDrop, plate.width, plate.height),
                  FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE, m_labelFont, chain[n].colour, false);
    }
    const std::vector<CInfoLine> data = GetWeaponLines(unit);
    // Plates begin 4 pixels in and the data 5 pixels plus a plate's width, which leaves one pixel
    // between them.
    const int left = x + plate.width + kDataGap;
    const int right = x + m_boxWidth - kDataRightInset;
    // Walks the pairs, and n / 2 is the row: entry 4 starts row 2, 30 pixels below the box's top.
    // Label and value share one rectangle, aligned left and right. Testing n + 1 keeps the second
    // access inside the vector.
    for (int n = 0; n + 1 < static_cast<int>(data.size()); n += 2) {
        const int top = y + kDataTop + (n / 2) * kDataLine;
        const CPixelRect rect{left, top, right, top + kDataLine};
        WriteText(data[n].text, rect, FORMAT_LEFT | FORMAT_VCENTRE | FORMAT_SINGLE_LINE, m_dataFont, data[n].colour,
                  false);
        WriteText(data[n + 1].text, rect, FORMAT_RIGHT | FORMAT_VCENTRE | FORMAT_SINGLE_LINE, m_dataFont,
                  data[n + 1].colour, false);
    }
}
