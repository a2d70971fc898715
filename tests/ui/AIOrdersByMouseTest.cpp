/*
 * Checks how a frame turns a selected unit and a target hex into A/I orders for the organisations
 * above it. The fixture starts one scenario; a test selects a unit by its id, issues an order
 * toward a hex and reads the status text, the order lists and the map view. The selection has to
 * come first, because IssueAIOrder is given just the hex. The last test builds its own frame and
 * reaches the same orders through the click and drag handlers.
 */
#include "CMapView.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "GameFrameTestSupport.h"

#include <string>
#include <vector>

namespace {

// The shipped battle started with people on both sides; the Soviet side
// moves first.
class AIOrdersByMouseTest : public GameFrameTest {
protected:
    void SetUp() override
    {
        m_frame = MakeFrame();
        ASSERT_TRUE(StartScenario(*m_frame));
        // The tests read order list 1 as the list of the side to move, so a scenario that opened
        // with side 0 has to stop here.
        ASSERT_EQ(Game().m_turnRecord.m_side, 1);
    }

    CGame& Game() { return m_frame->GetGame(); }
    const CObNode* Node(int id) { return Game().m_ob.FindById(id); }

    // The unit's hex becomes the hot spot with the unit alone selected.
    void SelectUnit(int id)
    {
        CGame& game = Game();
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y) {
                // The index counts every entry of the stack, those without an m_unit too, since
                // the selection is made by stack position: a match on the third entry gives 2.
                int index = 0;
                for (const CPlacedUnit& unit : game.GetStackAt(x, y)) {
                    if (unit.m_unit && unit.m_unit->m_id == id) {
                        m_frame->SetHotSpotWithSelection(x, y, &index, 1);
                        return;
                    }
                    ++index;
                }
            }
        // FAIL leaves just this helper, so the calling test runs on with the selection it had
        // before.
        FAIL() << "no unit " << id << " on the map";
    }

    // The objectives of the side to move's orders, by organisation id.
    std::vector<std::string> Orders()
    {
        std::vector<std::string> orders;
        for (const CAIOrder& order : Game().GetOrderList(1))
            orders.push_back(std::to_string(order.m_organization->m_id) + " (" +
                             std::to_string(order.m_objective.GetX()) + ", " +
                             std::to_string(order.m_objective.GetY()) + ")");
        return orders;
    }

    std::unique_ptr<CPlayModeFrame> m_frame;
};

TEST_F(AIOrdersByMouseTest, AnOrderNeedsASelectedUnitOfTheSideToMove)
{
    // An empty hex, then one of the side not to move.
    int x = 0, y = 0;
    while (!Game().GetStackAt(x, y).IsEmpty())
        ++x;
    m_frame->SetHotSpotWithSelection(x, y, nullptr, 0);
    m_frame->IssueAIOrder(30, 20);
    EXPECT_EQ(StatusText(*m_frame), "No units have been selected to issue A/I Orders");
    SelectUnit(112); // 2-64 Armor
    m_frame->IssueAIOrder(30, 20);
    EXPECT_EQ(StatusText(*m_frame), "Cannot issue A/I orders for units from other side");
    // Both sides' lists are looked at, since a refused order must not turn up under the unit's own
    // side either.
    EXPECT_TRUE(Orders().empty());
    EXPECT_TRUE(Game().GetOrderList(0).IsEmpty());
}

TEST_F(AIOrdersByMouseTest, AUnitsDivisionIsOrderedWithItsSubordinatesThatHaveAnHQ)
{
    const CObNode* division = Node(300);
    // A battalion of a regiment: the order climbs to the division.
    const auto* regiment = static_cast<const CObOrganization*>(Node(310));
    SelectUnit(regiment->m_children.GetTail()->value->m_id);
    // Clears the flag so that the check further down can see the order set it.
    m_frame->SetFileChanged(false);
    m_frame->IssueAIOrder(30, 20);
    std::vector<std::string> expected;
    for (const CObNode* child : static_cast<const CObOrganization*>(division)->m_children)
        if (child->HasHQUnit())
            expected.push_back(std::to_string(child->m_id) + " (30, 20)");
    ASSERT_GE(expected.size(), 2u);
    // A subordinate's order stands before its superior's.
    expected.push_back("300 (30, 20)");
    std::vector<std::string> orders = Orders();
    // Both lists are sorted as text, which drops the order of the entries; the tail check below
    // then covers the one place that matters, the division's at the end.
    std::sort(orders.begin(), orders.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(orders, expected);
    EXPECT_EQ(Game().GetOrderList(1).GetTail()->value.m_organization, division);
    EXPECT_EQ(m_frame->GetMapView().GetHighlightedOrganization(), division);
    EXPECT_TRUE(m_frame->GetMapView().AreAIOrdersShown());
    EXPECT_TRUE(m_frame->IsFileChanged());

    // Again toward another hex: the division's order is replaced, while
    // its subordinates keep the orders they have.
    SelectUnit(regiment->m_children.GetTail()->value->m_id);
    m_frame->IssueAIOrder(31, 22);
    for (const CAIOrder& order : Game().GetOrderList(1))
        EXPECT_EQ(order.m_objective, order.m_organization == division ? CHexPair(31, 22) : CHexPair(30, 20))
            << order.m_organization->m_id;
    // The same count as before shows that the entry of 300 was replaced and not added a second
    // time.
    EXPECT_EQ(Game().GetOrderList(1).GetCount(), expected.size());
}

// A frame on which Alt is held down.
class CAltFrame : public CPlayModeFrame {
public:
    CAltFrame() : CPlayModeFrame("", START_NORMAL, false) {}
    // Stands in for the keyboard: the frame asks this method, so the test needs no real key press.
    bool IsAltHeld() const override { return true; }
};

TEST_F(AIOrdersByMouseTest, AltWithAClickOrADragOrdersInsteadOfMoving)
{
    QSettings().setValue("Options/prompt", 0);
    CAltFrame frame;
    ASSERT_TRUE(frame.Create("Brackenridge"));
    frame.show();
    ASSERT_TRUE(StartScenario(frame));
    const auto* regiment = static_cast<const CObOrganization*>(frame.GetGame().m_ob.FindById(310));
    const int id = regiment->m_children.GetTail()->value->m_id;
    // Both passes share a frame, so the drag finds the division already ordered to (26, 20) by the
    // click. Its own target is (25, 20), and a leftover order would therefore fail the check.
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag);
        CGame& game = frame.GetGame();
        for (int x = 0; x < game.m_map.GetWidth(); ++x)
            for (int y = 0; y < game.m_map.GetHeight(); ++y) {
                int index = 0;
                for (const CPlacedUnit& unit : game.GetStackAt(x, y)) {
                    if (unit.m_unit && unit.m_unit->m_id == id)
                        frame.SetHotSpotWithSelection(x, y, &index, 1);
                    ++index;
                }
            }
        const CObUnit* unit = game.m_ob.FindById(id)->AsUnit();
        int x = -1, y = -1;
        // A result above 0 means the unit was found and its hex written to x and y; both are kept
        // for the comparison after the order.
        const int place = game.FindUnitHex(unit, x, y);
        ASSERT_GT(place, 0);
        const int tx = drag ? 25 : 26;
        if (drag)
            frame.MoveAlongPathOrIssueAIOrder(tx, 20);
        else
            frame.MoveOrIssueAIOrder(tx, 20);
        const CAIOrderList::Node* order = FindAIOrder(game.m_ob.FindById(300), game.GetOrderList(1));
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->value.m_objective, CHexPair(tx, 20));
        EXPECT_EQ(frame.GetMapView().GetHighlightedOrganization(), game.m_ob.FindById(300));
        // The unit stays where it was.
        int afterX = -1, afterY = -1;
        EXPECT_EQ(game.FindUnitHex(unit, afterX, afterY), place);
        EXPECT_EQ(CHexPair(afterX, afterY), CHexPair(x, y));
    }
}

} // namespace
