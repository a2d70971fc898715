#pragma once

#include "CLinkedList.h"
#include "CStr.h"

#include <array>
#include <cstdint>

// A session that may be joined: its instance id, four 32-bit words as the
// session reports them, and its name.
class CSessionEntry {
public:
    using CInstanceId = std::array<std::uint32_t, 4>;

    CSessionEntry() = default;
    CSessionEntry(const CInstanceId& instance, const char* name) : m_instance(instance), m_name(name) {}

    const CInstanceId& GetInstance() const { return m_instance; }
    const CStr& GetName() const { return m_name; }

private:
    CInstanceId m_instance{};
    CStr m_name;
};

using CSessionList = CLinkedList<CSessionEntry>;
