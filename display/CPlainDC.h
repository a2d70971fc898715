#pragma once

#include "CDrawContext.h"

// A device context handle: the one drawing context it draws with, attached
// and detached by its owner (the pool, a surface). Drawing through a handle
// with nothing attached does nothing.
class CPlainDC {
public:
    CPlainDC() = default;
    CPlainDC(const CPlainDC&) = delete;
    CPlainDC& operator=(const CPlainDC&) = delete;

    void Attach(CDrawContext* context) { m_context = context; }
    CDrawContext* Detach();
    // The attached context, or null.
    CDrawContext* GetHandle() const { return m_context; }

    CDrawContext* operator->() { return m_context ? m_context : &m_detached; }
    CDrawContext& operator*() { return m_context ? *m_context : m_detached; }
    const CDrawContext& operator*() const { return m_context ? *m_context : m_detached; }

private:
    CDrawContext* m_context = nullptr;
    // Stands in while nothing is attached: it has no target.
    CDrawContext m_detached;
};
