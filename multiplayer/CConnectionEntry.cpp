/*
 * Builds an entry by copying size bytes, all readable, starting at address.
 */
#include "CConnectionEntry.h"

CConnectionEntry::CConnectionEntry(const void* address, std::size_t size, const char* name)
    : m_address(static_cast<const std::uint8_t*>(address), static_cast<const std::uint8_t*>(address) + size),
      m_name(name)
{
}
