#pragma once

#include "CLinkedList.h"
#include "CStr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One way of reaching the other players that the session offers: the
// transport's address block, of exactly its size, and the short name the
// player chooses it by. A copy owns its own block and name.
class CConnectionEntry {
public:
    CConnectionEntry() = default;
    CConnectionEntry(const void* address, std::size_t size, const char* name);

    const std::uint8_t* GetAddress() const { return m_address.data(); }
    std::size_t GetAddressSize() const { return m_address.size(); }
    const CStr& GetName() const { return m_name; }

private:
    std::vector<std::uint8_t> m_address;
    CStr m_name;
};

using CConnectionList = CLinkedList<CConnectionEntry>;
