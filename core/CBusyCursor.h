#pragma once

// The mouse cursor as the application shows it. The game installs a hook
// that shows the system's wait cursor; without a hook (tests, tools) no wait
// cursor loads and nothing changes.
class CCursorHook {
public:
    using Cursor = const void*; // an opaque cursor of the application

    virtual ~CCursorHook() = default;
    // The system's wait cursor; null when it cannot be loaded.
    virtual Cursor LoadWaitCursor() = 0;
    // Makes the cursor current and answers the one that was showing (null
    // when none was).
    virtual Cursor SetCursor(Cursor cursor) = 0;
};

// Installs the hook (null removes it). The hook outlives every CBusyCursor
// made while it is installed.
void SetCursorHook(CCursorHook* hook);
CCursorHook* GetCursorHook();

// Shows the wait cursor for the length of a scope. When the wait cursor
// loads it becomes current and the cursor showing before is kept; otherwise
// nothing changes and nothing is kept. Never fails.
class CBusyCursor {
public:
    CBusyCursor();
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;
    ~CBusyCursor();

    // Makes the kept cursor current again, once, and forgets it; a second
    // call, or the destruction after it, does nothing.
    void Restore();

private:
    CCursorHook* m_hook = nullptr; // the hook that showed the wait cursor
    CCursorHook::Cursor m_previous = nullptr;
    bool m_kept = false; // the previous cursor may itself be null
};
