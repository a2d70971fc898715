/*
 * Checks the linked list of ints: adding at both ends, inserting, removing and copying. The nodes
 * returned by the adding calls serve as positions for later ones. Values compares the contents
 * going forward, and ExpectLinksSound checks the back links, which a forward walk would never
 * notice.
 */
#include "CLinkedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Values(const CIntList& list)
{
    std::vector<int> values;
    for (int v : list)
        values.push_back(v);
    return values;
}

// Checks the invariant: the head's back link names the tail, every other
// node's back link its predecessor.
void ExpectLinksSound(const CIntList& list)
{
    auto* head = list.GetHead();
    if (!head)
        return;
    auto* previous = head;
    for (auto* node = head->next; node; node = node->next) {
        EXPECT_EQ(node->back, previous);
        previous = node;
    }
    EXPECT_EQ(head->back, previous);
}

} // namespace

TEST(CLinkedList, AppendLinksHeadAndTail)
{
    CIntList list;
    auto* first = list.Append(1);
    EXPECT_EQ(list.GetHead(), first);
    // A lone node is head and tail at once, so its back link points to itself.
    EXPECT_EQ(first->back, first);
    auto* second = list.Append(2);
    EXPECT_EQ(first->back, second);
    EXPECT_EQ(second->back, first);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
}

TEST(CLinkedList, PrependToOneNodeListKeepsTheTail)
{
    CIntList list;
    auto* old = list.Append(1);
    auto* head = list.Prepend(0);
    EXPECT_EQ(list.GetHead(), head);
    // The tail link moves to the new head, while the old head's back link, until now its own
    // address, becomes an ordinary one.
    EXPECT_EQ(head->back, old);
    EXPECT_EQ(old->back, head);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1}));
}

TEST(CLinkedList, InsertAfterAndBefore)
{
    CIntList list;
    auto* a = list.Append(1);
    auto* tail = list.InsertAfter(a, 3); // at the tail
    EXPECT_EQ(list.GetTail(), tail);
    list.InsertAfter(a, 2);
    list.InsertAfter(nullptr, 0); // null position prepends
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3}));
    ExpectLinksSound(list);

    list.InsertBefore(list.GetHead(), -1);
    list.InsertBefore(tail, 25);
    list.InsertBefore(nullptr, 4); // null position appends
    EXPECT_EQ(Values(list), (std::vector<int>{-1, 0, 1, 2, 25, 3, 4}));
    ExpectLinksSound(list);
}

TEST(CLinkedList, UnlinkKeepsTheInvariantAtEveryPlace)
{
    CIntList list;
    for (int i = 0; i < 5; ++i)
        list.Append(i);
    // Takes out 0, then 4, then the node after 1, which is 2.
    list.Remove(list.GetHead());            // head
    list.Remove(list.GetTail());            // tail
    list.Remove(list.GetHead()->next);      // middle
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3}));
    ExpectLinksSound(list);
    list.Remove(list.GetHead());
    list.Remove(list.GetHead());
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CLinkedList, CopiesAreIndependent)
{
    CIntList list;
    list.Append(7);
    list.Append(8);
    CIntList copy(list);
    // Clearing the source shows that the copy has nodes of its own.
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(Values(copy), (std::vector<int>{7, 8}));
    // Appending a list to itself must stop after the original two nodes instead of chasing the
    // ones it adds.
    copy.AppendAll(copy);
    EXPECT_EQ(Values(copy), (std::vector<int>{7, 8, 7, 8}));
    ExpectLinksSound(copy);
    EXPECT_EQ(copy.GetCount(), 4);
}
