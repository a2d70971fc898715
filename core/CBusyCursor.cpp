/*
 * Shows the wait cursor while a scope object lives, through one shared hook, and changes nothing
 * when no hook or wait cursor exists.
 */
#include "CBusyCursor.h"

namespace {

CCursorHook* g_cursorHook = nullptr;

} // namespace

void SetCursorHook(CCursorHook* hook)
{
    g_cursorHook = hook;
}

CCursorHook* GetCursorHook()
{
    return g_cursorHook;
}

CBusyCursor::CBusyCursor()
{
    if (!g_cursorHook) {
        return;
    }
    CCursorHook::Cursor wait = g_cursorHook->LoadWaitCursor();
    if (!wait) {
        return;
    }
    // Remembered so that Restore uses the same hook even if another is set meanwhile.
    m_hook = g_cursorHook;
    m_previous = m_hook->SetCursor(wait);
    m_kept = true;
}

CBusyCursor::~CBusyCursor()
{
    Restore();
}

void CBusyCursor::Restore()
{
    if (!m_kept) {
        return;
    }
    // Cleared first, so the destructor does nothing after an early Restore.
    m_kept = false;
    m_hook->SetCursor(m_previous);
    m_previous = nullptr;
}
