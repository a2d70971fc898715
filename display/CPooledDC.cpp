/*
 * Takes a spare memory context from the front of a shared queue, or creates one when the queue is
 * empty, and puts it back at the tail on destruction.
 */
#include "CPooledDC.h"

#include <deque>

namespace {
// First in, first out; the spare contexts are freed at program exit.
std::deque<std::unique_ptr<CDrawContext>>& Pool()
{
    static std::deque<std::unique_ptr<CDrawContext>> pool;
    return pool;
}
}

CPooledDC::CPooledDC()
{
    if (Pool().empty()) {
        m_owned = CDrawContext::CreateMemoryContext();
    } else {
        m_owned = std::move(Pool().front());
        Pool().pop_front();
    }
    Attach(m_owned.get());
    m_initialBitmap = m_owned->GetCurrentBitmap();
}

CPooledDC::~CPooledDC()
{
    // The handle lets go before ownership moves back to the pool.
    Detach();
    Pool().push_back(std::move(m_owned));
}

void CPooledDC::RestoreBitmap()
{
    m_owned->SelectBitmap(m_initialBitmap);
}

int CPooledDC::CountSpare()
{
    return static_cast<int>(Pool().size());
}
