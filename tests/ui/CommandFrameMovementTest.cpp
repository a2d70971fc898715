#include "MapActionsFixture.h"

#include "HexGeometry.h"

#include <sstream>

namespace {

std::vector<CHexPair> Hexes(const CHexList& list)
{
    std::vector<CHexPair> hexes;
    for (const CHexPair& hex : list)
        hexes.push_back(hex);
    return hexes;
}

class CommandFrameMovementTest : public MapActionsTest {
protected:
    CommandFrameMovementTest()
    {
        ClearBoard();
        FindRoad();
    }

    // Three hexes in a line along a road, away from the map's edges: m_road[0]
    // to m_road[2], the road leaving each toward m_roadDirection.
    void FindRoad()
    {
        const CHexMap& map = Game().m_map;
        for (int x = 4; x < map.GetWidth() - 4; ++x)
            for (int y = 4; y < map.GetHeight() - 4; ++y)
                for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
                    CHexPair hexes[3] = {CHexPair(x, y)};
                    bool road = true;
                    for (int i = 1; i < 3 && road; ++i) {
                        int nx, ny;
                        road = map.HasRoadThrough(hexes[i - 1].GetX(), hexes[i - 1].GetY(), d) &&
                               map.GetNeighbour(d, hexes[i - 1].GetX(), hexes[i - 1].GetY(), nx, ny) &&
                               map.GetTerrain(nx, ny) != KIND_WATER;
                        hexes[i] = CHexPair(nx, ny);
                    }
                    if (road && map.GetTerrain(x, y) != KIND_WATER) {
                        std::copy(hexes, hexes + 3, m_road);
                        m_roadDirection = d;
                        return;
                    }
                }
        ADD_FAILURE() << "no road of three hexes";
    }
    // Two tanks of the side to move, selected at the start of the road.
    void PlaceTanks()
    {
        for (int id : {Own(kTanks, kRussianTanks), Own(kTanks2, kRussianTanks + 1)})
            Place(id, m_road[0].GetX(), m_road[0].GetY()).m_strength = 2000;
        m_tanks = Ids(m_road[0].GetX(), m_road[0].GetY());
        SelectStack(m_road[0].GetX(), m_road[0].GetY());
        m_frame->SetFileChanged(false);
        m_log.clear();
    }
    // The hexes moved through, as the undo record keeps them, lead from the
    // start to the target one neighbour at a time.
    void ExpectWalk(CHexPair from, CHexPair to)
    {
        const std::vector<CHexPair> walked = UndoHexes();
        ASSERT_GE(walked.size(), 2U);
        EXPECT_EQ(walked.front(), from);
        EXPECT_EQ(walked.back(), to);
        for (std::size_t i = 1; i < walked.size(); ++i)
            EXPECT_EQ(HexDistance(walked[i - 1].GetX(), walked[i - 1].GetY(), walked[i].GetX(), walked[i].GetY()), 1);
    }
    std::string Battle()
    {
        std::ostringstream out;
        EXPECT_TRUE(Game().WriteBattle(out));
        return out.str();
    }
    std::vector<CHexPair> UndoHexes()
    {
        CHexList hexes;
        Game().ListUndoHexes(hexes);
        return Hexes(hexes);
    }
    // No refusal on the status line: it is back to the turn's text.
    bool NoRefusal() { return Status() == m_frame->GetStatusText().GetText(); }

    CHexPair m_road[3];
    CHexDirection m_roadDirection;
    std::vector<int> m_tanks;
};

TEST_F(CommandFrameMovementTest, AClickedStackMovesByKeypadRightClickAndDragWithTheHotSpotAndSelectionFollowing)
{
    PlaceTanks();
    const CHexPair start = m_road[0];
    int ux, uy;
    ASSERT_TRUE(Game().m_map.GetNeighbour(CHexDirection::UP, start.GetX(), start.GetY(), ux, uy));

    PressKey(m_frame.get(), Qt::Key_8, Qt::KeypadModifier);
    EXPECT_TRUE(NoRefusal()) << Status();
    EXPECT_EQ(Ids(ux, uy), m_tanks);
    EXPECT_TRUE(Game().GetStackAt(start.GetX(), start.GetY()).IsEmpty());
    EXPECT_EQ(HotSpot(), CHexPair(ux, uy));
    EXPECT_EQ(SelectedIndices(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(m_frame->IsFileChanged());

    // U puts them back as they were; the hot spot stays, nothing is sent and
    // the battle is still marked changed.
    PressKey(m_frame.get(), Qt::Key_U);
    EXPECT_EQ(Ids(start.GetX(), start.GetY()), m_tanks);
    EXPECT_TRUE(Game().GetStackAt(ux, uy).IsEmpty());
    EXPECT_EQ(HotSpot(), CHexPair(ux, uy));
    for (const CPlacedUnit& tank : Game().GetStackAt(start.GetX(), start.GetY()))
        EXPECT_EQ(tank.m_movementUsed, 0);
    EXPECT_FALSE(Game().HasUndo());
    EXPECT_TRUE(m_frame->IsFileChanged());
    EXPECT_TRUE(m_log.empty());

    // A right click on a neighbour moves one step there.
    SelectStack(start.GetX(), start.GetY());
    RightClick(m_road[1].GetX(), m_road[1].GetY());
    EXPECT_EQ(Ids(m_road[1].GetX(), m_road[1].GetY()), m_tanks);
    EXPECT_EQ(HotSpot(), m_road[1]);
    EXPECT_EQ(SelectedIndices(), (std::vector<int>{0, 1}));

    // A drag goes hex by hex along the path the search finds.
    SelectStack(start.GetX(), start.GetY()); // empty now: the click only
    SelectStack(m_road[1].GetX(), m_road[1].GetY());
    DragTo(m_road[2].GetX(), m_road[2].GetY());
    EXPECT_EQ(Ids(m_road[2].GetX(), m_road[2].GetY()), m_tanks);
    EXPECT_EQ(HotSpot(), m_road[2]);
    EXPECT_EQ(SelectedIndices(), (std::vector<int>{0, 1}));
    ExpectWalk(m_road[1], m_road[2]);
    EXPECT_TRUE(m_boxTexts.empty());
}

TEST_F(CommandFrameMovementTest, ADragToAHexTheSearchCannotReachMovesNothing)
{
    PlaceTanks();
    const CHexPair at = m_road[0];
    int positions[] = {1, 2};
    CHexList path;
    CHexPair water(-1, -1);
    for (int x = 0; x < Game().m_map.GetWidth() && water.GetX() < 0; ++x)
        for (int y = 0; y < Game().m_map.GetHeight() && water.GetX() < 0; ++y)
            if (Game().m_map.GetTerrain(x, y) == KIND_WATER &&
                Game().FindStackPath(at.GetX(), at.GetY(), x, y, positions, 2, path, false, true) != 0)
                water = CHexPair(x, y);
    ASSERT_GE(water.GetX(), 0);
    DragTo(water.GetX(), water.GetY());
    EXPECT_EQ(Status(), "There is no direct path to specified hex");
    EXPECT_EQ(Ids(at.GetX(), at.GetY()), m_tanks);
    EXPECT_EQ(HotSpot(), at);
    EXPECT_FALSE(Game().HasUndo());
    EXPECT_FALSE(m_frame->IsFileChanged());
}

TEST_F(CommandFrameMovementTest, WithReachableHexesShadedTheDragWalksTheListsPathAndShadesAgainAtTheEnd)
{
    PlaceTanks();
    const CHexPair start = m_road[0];
    View().SetShadeMode(SHADE_REACHABLE_HEXES);
    m_frame->ShowReachableHexes();
    const CHexRecordList& reachable = m_frame->GetReachableHexes();
    ASSERT_GT(reachable.GetCount(), 3);

    // A hex the search reaches but the list lacks: no path.
    int positions[] = {1, 2};
    CHexList path;
    CHexPair beyond(-1, -1);
    const CHexMap& map = Game().m_map;
    for (int x = 0; x < map.GetWidth() && beyond.GetX() < 0; ++x)
        for (int y = 0; y < map.GetHeight() && beyond.GetX() < 0; ++y) {
            m_frame->GetPathToReachableHex(path, start.GetX(), start.GetY(), x, y);
            if (path.IsEmpty() && HexDistance(start.GetX(), start.GetY(), x, y) < 12 &&
                Game().FindStackPath(start.GetX(), start.GetY(), x, y, positions, 2, path, false, true) == 0)
                beyond = CHexPair(x, y);
        }
    ASSERT_GE(beyond.GetX(), 0);
    DragTo(beyond.GetX(), beyond.GetY());
    EXPECT_EQ(Status(), "There is no direct path to specified hex");
    EXPECT_EQ(Ids(start.GetX(), start.GetY()), m_tanks);

    // The list's farthest hex: its own path, then the list made anew at the
    // hex reached.
    const CHexRecord far = reachable.GetTail()->value;
    m_frame->GetPathToReachableHex(path, start.GetX(), start.GetY(), far.x, far.y);
    ASSERT_GE(path.GetCount(), 2);
    const std::vector<CHexPair> listed = Hexes(path);
    DragTo(far.x, far.y);
    EXPECT_EQ(Ids(far.x, far.y), m_tanks);
    EXPECT_EQ(UndoHexes(), listed);
    ASSERT_FALSE(m_frame->GetReachableHexes().IsEmpty());
    const CHexRecord& first = m_frame->GetReachableHexes().GetHead()->value;
    EXPECT_EQ(CHexPair(first.x, first.y), CHexPair(far.x, far.y));
}

TEST_F(CommandFrameMovementTest, APathThroughAMinedHexUnderEnemyEyesEndsThereAfterTheReactionReports)
{
    PlaceTanks();
    const CHexPair start = m_road[0];
    // The path of a hex of the reachable list three steps away; its second
    // hex mined, unknown to the movers, and watched by the enemy.
    View().SetShadeMode(SHADE_REACHABLE_HEXES);
    m_frame->ShowReachableHexes();
    CHexList path;
    for (const CHexRecord& record : m_frame->GetReachableHexes()) {
        m_frame->GetPathToReachableHex(path, start.GetX(), start.GetY(), record.x, record.y);
        if (path.GetCount() >= 3)
            break;
    }
    const std::vector<CHexPair> walk = Hexes(path);
    ASSERT_GE(walk.size(), 3U);
    const CHexPair mined = walk[1];
    Game().m_hexFlags.At(mined.GetX(), mined.GetY()) |= HEX_MINES_1;
    Game().m_spotLevels[Enemy()].At(mined.GetX(), mined.GetY()) = SPOT_IDENTIFIED;
    // An enemy tank next to it, ready to fire at what it sees.
    CHexPair enemy(-1, -1);
    for (int dx = -1; dx <= 1 && enemy.GetX() < 0; ++dx)
        for (int dy = -1; dy <= 1 && enemy.GetX() < 0; ++dy) {
            const int ex = mined.GetX() + dx, ey = mined.GetY() + dy;
            if (HexDistance(mined.GetX(), mined.GetY(), ex, ey) == 1 &&
                HexDistance(start.GetX(), start.GetY(), ex, ey) >= 2 && Game().m_map.GetTerrain(ex, ey) != KIND_WATER)
                enemy = CHexPair(ex, ey);
        }
    ASSERT_GE(enemy.GetX(), 0);
    Place(Foe(kTanks, kRussianTanks), enemy.GetX(), enemy.GetY());
    Game().m_reactionFireFactor = 1000;
    SetRandomSeed(5);

    DragTo(walk.back().GetX(), walk.back().GetY());
    EXPECT_EQ(Ids(mined.GetX(), mined.GetY()), m_tanks);
    for (std::size_t i = 2; i < walk.size(); ++i)
        EXPECT_TRUE(Game().GetStackAt(walk[i].GetX(), walk[i].GetY()).IsEmpty());
    EXPECT_EQ(HotSpot(), mined);
    EXPECT_EQ(SelectedIndices(), (std::vector<int>{0, 1}));
    const std::vector<std::string> boxes = Boxes();
    ASSERT_GE(boxes.size(), 2U);
    EXPECT_EQ(boxes[0], "box Mine Attack Report");
    EXPECT_EQ(boxes[1], "box Fire Report");
    EXPECT_EQ(Count("send mine attack"), 1);
    // The reports dropped the chance to undo the move.
    EXPECT_FALSE(Game().HasUndo());
}

TEST_F(CommandFrameMovementTest, RefusedMovesAndUndoesChangeNothingAndSendNothing)
{
    PlaceTanks();
    const CHexPair start = m_road[0];

    // Under remote control the keypad refuses.
    m_frame->m_local = false;
    PressKey(m_frame.get(), Qt::Key_8, Qt::KeypadModifier);
    EXPECT_EQ(Status(), "Cannot move units while under Remote Control");
    EXPECT_EQ(Ids(start.GetX(), start.GetY()), m_tanks);
    m_frame->m_local = true;

    // A step the game state refuses: its text, the units and the hot spot
    // where they were.
    int wx = -1, wy = -1;
    for (CHexDirection d = CHexDirection::UP; d.IsValid() && wx < 0; d.Next()) {
        int positions[] = {1, 2};
        int nx, ny;
        if (Game().m_map.GetNeighbour(d, start.GetX(), start.GetY(), nx, ny) &&
            !Game().CheckMove(start.GetX(), start.GetY(), nx, ny, positions, 2))
            wx = nx, wy = ny;
    }
    if (wx < 0) { // no refused neighbour: a hex two away is refused
        wx = m_road[2].GetX();
        wy = m_road[2].GetY();
    }
    RightClick(wx, wy);
    EXPECT_FALSE(NoRefusal());
    EXPECT_EQ(Ids(start.GetX(), start.GetY()), m_tanks);
    EXPECT_EQ(HotSpot(), start);
    EXPECT_FALSE(m_frame->IsFileChanged());

    // Undo refuses under the computer's fog of war on the opponent and in
    // any play mode.
    RightClick(m_road[1].GetX(), m_road[1].GetY());
    ASSERT_EQ(Ids(m_road[1].GetX(), m_road[1].GetY()), m_tanks);
    struct CCase {
        const char* refusal;
        bool fog;
        EPlayMode mode;
    };
    for (const CCase c : {CCase{"No movement undo when FOW is in effect", true, MODE_NONE},
                          CCase{"No movement undo when using modems", false, MODE_HOT_SEAT},
                          CCase{"No movement undo when using modems", false, MODE_PBEM}}) {
        SCOPED_TRACE(c.refusal);
        Game().SetAIFogOfWar(Enemy(), c.fog);
        m_frame->SetPlayMode(c.mode);
        m_frame->SetFileChanged(false);
        m_log.clear();
        PressKey(m_frame.get(), Qt::Key_U);
        EXPECT_EQ(Status(), c.refusal);
        EXPECT_EQ(Ids(m_road[1].GetX(), m_road[1].GetY()), m_tanks);
        EXPECT_TRUE(Game().HasUndo());
        EXPECT_FALSE(m_frame->IsFileChanged());
        EXPECT_TRUE(m_log.empty());
    }
    Game().SetAIFogOfWar(Enemy(), false);
    m_frame->SetPlayMode(MODE_NONE);
    // Undo with nothing kept only shows the hot spot again.
    Game().ForgetUndo();
    const std::string battle = Battle();
    PressKey(m_frame.get(), Qt::Key_U);
    EXPECT_EQ(Battle(), battle);
    EXPECT_EQ(HotSpot(), m_road[1]);
}

} // namespace
