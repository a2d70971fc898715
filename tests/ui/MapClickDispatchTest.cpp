/*
 * Checks in one table which action a right click and a drag on the map choose for the same facts.
 * Each row builds its facts through Facts, and the loop at the end hands them to
 * ChooseRightClickAction and ChooseDragAction, so both answers to one situation stand side by
 * side. The test makes no window and no game.
 */
#include "MapClickDispatch.h"

#include <gtest/gtest.h>

namespace {

// One situation with both expected answers, since the two gestures can differ: a battery gives
// MAP_FIRE_BATTERY on a right click but MAP_FIRE on a drag.
struct CClickCase {
    const char* what;
    CMapClickFacts facts;
    EMapAction rightClick;
    EMapAction drag;
};

// The nine bools are told apart by position alone, so two swapped values still compile. A new or
// moved fact must be carried into this list, the initialiser below and the column line above the
// table.
CMapClickFacts Facts(bool local, bool battery, bool move, bool assaultPhase, bool selected, bool adjacent, bool shows,
                     bool enemy, bool vacated)
{
    return {local, battery, move, assaultPhase, selected, adjacent, shows, enemy, vacated};
}

TEST(MapClickDispatchTest, EachRightClickAndDragTakesTheFirstChoiceThatApplies)
{
    // local, battery, move mode, Assault Phase, selected, adjacent, shows units, enemy, vacated by fire
    const CClickCase cases[] = {
        {"remote control refuses everything", Facts(false, true, true, true, true, true, true, true, true),
         MAP_REFUSE_REMOTE, MAP_REFUSE_REMOTE},
        {"a battery fires whatever the mode", Facts(true, true, false, true, true, true, true, true, false),
         MAP_FIRE_BATTERY, MAP_FIRE},
        {"adjacent enemy in move mode is assaulted", Facts(true, false, true, false, true, true, true, true, false),
         MAP_ASSAULT, MAP_ASSAULT},
        {"fire mode (or Ctrl) fires at the adjacent enemy",
         Facts(true, false, false, false, true, true, true, true, false), MAP_FIRE, MAP_FIRE},
        {"the Assault Phase picks the hex to assault", Facts(true, false, true, true, true, true, true, true, false),
         MAP_SELECT_ASSAULT_HEX, MAP_ASSAULT},
        {"the Assault Phase picks even an empty far hex",
         Facts(true, false, true, true, true, false, false, false, false), MAP_SELECT_ASSAULT_HEX, MAP_MOVE},
        {"an enemy two hexes away is a move", Facts(true, false, true, false, true, false, true, true, false), MAP_MOVE,
         MAP_MOVE},
        {"an adjacent friendly hex is a move", Facts(true, false, true, false, true, true, true, false, false), MAP_MOVE,
         MAP_MOVE},
        {"an adjacent enemy hex showing no units is a move",
         Facts(true, false, true, false, true, true, false, true, false), MAP_MOVE, MAP_MOVE},
        {"a hex vacated by fire is assaulted by a drag only",
         Facts(true, false, true, false, true, true, false, false, true), MAP_MOVE, MAP_ASSAULT},
        {"a far hex vacated by fire is a move", Facts(true, false, true, false, true, false, false, false, true),
         MAP_MOVE, MAP_MOVE},
        {"a drag without a selection moves the hot spot",
         Facts(true, false, false, false, false, true, true, true, true), MAP_FIRE, MAP_MOVE_HOT_SPOT},
    };
    // EXPECT lets the remaining rows run after a failure, and the row's text in the message tells
    // which situation failed.
    for (const CClickCase& c : cases) {
        EXPECT_EQ(ChooseRightClickAction(c.facts), c.rightClick) << c.what;
        EXPECT_EQ(ChooseDragAction(c.facts), c.drag) << c.what;
    }
}

} // namespace
