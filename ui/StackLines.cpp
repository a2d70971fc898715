/*
 * Turns the units stacked on a hex into list lines, with a vague mark for strengths the game
 * hides. The hex comes from the list box itself, so its coordinates must be set before filling.
 */
#include "StackLines.h"

#include "CGame.h"
#include "CStackListBox.h"
#include "Vocabulary.h"

#include <string>

QString GetStackLineText(const CGame& game, const CPlacedUnit& unit, int x, int y, bool pluralWhenVague)
{
    const int strength = unit.m_strength;
    const bool vague = game.IsSideHiddenAi(GetNationalitySide(unit.GetNationality()));
    const std::string amount = vague ? GetStrengthMagnitudeMark(strength) : std::to_string(strength);
    const char* noun = GetStrengthNoun(unit.GetTargetClass(), strength, vague && pluralWhenVague);
    const CStr name = game.GetUnitReportText(unit, x, y, true);
    return QString::fromLatin1("[" + amount + " " + noun + "] " + name.GetText());
}

void FillStackLines(CStackListBox& list, const CGame& game, bool pluralWhenVague)
{
    // Cleared before the map check, so a list whose hex is off the map ends up empty instead of
    // keeping old lines.
    list.clear();
    const int x = list.GetHexX();
    const int y = list.GetHexY();
    if (!game.m_map.IsOnMap(x, y))
        return;
    for (const CStackNode* node = game.GetStackAt(x, y).GetHead(); node; node = node->next)
        list.addItem(GetStackLineText(game, node->value, x, y, pluralWhenVague));
}
