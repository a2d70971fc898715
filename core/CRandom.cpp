#include "CRandom.h"

#include <ctime>

namespace {

// Function-local, so that no static object's construction order can meet
// a generator that is not built yet.
CRandom& GlobalRandom()
{
    static CRandom generator;
    return generator;
}

CRandom& ChooserRandom()
{
    static CRandom generator;
    return generator;
}

// The global generator takes its clock seed as the program starts.
[[maybe_unused]] const CRandom& g_startupRandom = GlobalRandom();

} // namespace

CRandom::CRandom() : m_seed(SeedFromTime(std::time(nullptr)))
{
}

CRandom::CRandom(int seed) : m_seed(static_cast<std::uint32_t>(seed))
{
}

double CRandom::Next()
{
    m_seed = m_seed * 1103515245u + 12345u;
    return (m_seed & 0x7fffffffu) * (1.0 / 2147483648.0);
}

std::uint32_t CRandom::SeedFromTime(std::int64_t seconds)
{
    const auto t = static_cast<std::uint32_t>(seconds);
    return (t << 16) + ((t >> 16) & 0x7fffu);
}

double Random()
{
    return GlobalRandom().Next();
}

int RandomInt(int n)
{
    return static_cast<int>(Random() * n) + 1;
}

void SetRandomSeed(int seed)
{
    GlobalRandom().SetSeed(seed);
}

bool CRandomChooser::Offer()
{
    const bool taken = ChooserRandom().Next() < 1.0 / m_count;
    ++m_count;
    return taken;
}

double CRandomChooser::Draw()
{
    return ChooserRandom().Next();
}

void CRandomChooser::SetSeed(int seed)
{
    ChooserRandom().SetSeed(seed);
}
