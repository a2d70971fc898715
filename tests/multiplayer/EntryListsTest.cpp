/*
 * Checks that entries and lists hold their own copies of what they are given. Both tests copy
 * first, then clear the source or overwrite the caller's buffer, and only then read the copy, so
 * storage shared between the two would show.
 */
#include "CConnectionEntry.h"
#include "CSessionEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Goes by the stored size and not by a terminator, as an address may contain zero bytes.
std::vector<unsigned char> Bytes(const CConnectionEntry& entry)
{
    return {entry.GetAddress(), entry.GetAddress() + entry.GetAddressSize()};
}

TEST(EntryListsTest, AConnectionEntryOwnsACopyOfItsAddressBlockOfExactlyItsSize)
{
    // The zeros in the middle and at the end catch a copy that treats the block as a string.
    std::vector<unsigned char> block = {0x10, 0x00, 0xFF, 0x7F, 0x00};
    CConnectionList first;
    first.Append(CConnectionEntry(block.data(), block.size(), "TCP/IP"));
    first.Append(CConnectionEntry(nullptr, 0, "Loopback"));
    const std::vector<unsigned char> given = block;
    // The size stays the same, so the vector overwrites its bytes in place, where a kept pointer
    // would see them change.
    block.assign(block.size(), 0xEE); // the caller's buffer is reused

    CConnectionList copy;
    copy.AppendAll(first);
    first.Clear();
    ASSERT_EQ(copy.GetCount(), 2);
    const CConnectionEntry& tcp = copy.GetHead()->value;
    EXPECT_EQ(tcp.GetName(), CStr("TCP/IP"));
    EXPECT_EQ(Bytes(tcp), given);
    const CConnectionEntry& loopback = copy.GetTail()->value;
    EXPECT_EQ(loopback.GetName(), CStr("Loopback"));
    EXPECT_EQ(loopback.GetAddressSize(), 0u);

    CConnectionEntry assigned;
    // tcp refers into the list copy and is dead once that is cleared; the checks after it use only
    // assigned and given.
    assigned = tcp;
    copy.Clear();
    EXPECT_EQ(Bytes(assigned), given);
    EXPECT_EQ(assigned.GetName(), CStr("TCP/IP"));
}

TEST(EntryListsTest, SessionEntriesCopyTheirInstanceWordsAndNameInOrder)
{
    CSessionList sessions;
    sessions.Append(CSessionEntry({0xBA9746C9u, 0x11D269E1u, 0x53448298u, 0x00005445u}, "Brackenridge"));
    sessions.Append(CSessionEntry({1, 2, 3, 4}, "Second"));
    CSessionList copy = sessions;
    sessions.Clear();
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetHead()->value.GetName(), CStr("Brackenridge"));
    EXPECT_EQ(copy.GetHead()->value.GetInstance(),
              (CSessionEntry::CInstanceId{0xBA9746C9u, 0x11D269E1u, 0x53448298u, 0x00005445u}));
    EXPECT_EQ(copy.GetTail()->value.GetName(), CStr("Second"));
    // An entry made without arguments has four zero words.
    EXPECT_EQ(CSessionEntry().GetInstance(), (CSessionEntry::CInstanceId{0, 0, 0, 0}));
}

} // namespace
