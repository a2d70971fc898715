#include "CBusyCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cursors are the addresses of these three.
const int kArrow = 1;
const int kWait = 2;
const int kHand = 3;

class CFakeCursorHook : public CCursorHook {
public:
    explicit CFakeCursorHook(bool waitLoads) : m_waitLoads(waitLoads) {}

    Cursor LoadWaitCursor() override { return m_waitLoads ? &kWait : nullptr; }
    Cursor SetCursor(Cursor cursor) override
    {
        Cursor previous = m_current;
        m_current = cursor;
        m_set.push_back(cursor);
        return previous;
    }

    bool m_waitLoads;
    Cursor m_current = &kArrow;
    std::vector<Cursor> m_set; // every cursor made current, in order
};

// Installs a hook for one test and removes it after.
class CBusyCursorTest : public ::testing::Test {
protected:
    void Install(CFakeCursorHook& hook) { SetCursorHook(&hook); }
    void TearDown() override { SetCursorHook(nullptr); }
};

} // namespace

TEST_F(CBusyCursorTest, ShowsTheWaitCursorForItsScopeAndRestoresThePreviousOnce)
{
    CFakeCursorHook hook(true);
    Install(hook);
    {
        CBusyCursor busy;
        EXPECT_EQ(hook.m_current, &kWait);
    }
    EXPECT_EQ(hook.m_current, &kArrow);
    EXPECT_EQ(hook.m_set, (std::vector<CCursorHook::Cursor>{&kWait, &kArrow}));
}

TEST_F(CBusyCursorTest, AnEarlyRestoreIsTheOnlyOne)
{
    CFakeCursorHook hook(true);
    Install(hook);
    {
        CBusyCursor busy;
        busy.Restore();
        EXPECT_EQ(hook.m_current, &kArrow);
        // The application changes the cursor; neither a second restore nor
        // the end of the scope may put the old one back over it.
        hook.SetCursor(&kHand);
        busy.Restore();
    }
    EXPECT_EQ(hook.m_current, &kHand);
    EXPECT_EQ(hook.m_set, (std::vector<CCursorHook::Cursor>{&kWait, &kArrow, &kHand}));
}

TEST_F(CBusyCursorTest, APreviousCursorOfNoneIsRestoredToo)
{
    CFakeCursorHook hook(true);
    hook.m_current = nullptr;
    Install(hook);
    {
        CBusyCursor busy;
        EXPECT_EQ(hook.m_current, &kWait);
    }
    EXPECT_EQ(hook.m_current, nullptr);
}

TEST_F(CBusyCursorTest, NothingChangesWhenNoWaitCursorLoads)
{
    CFakeCursorHook hook(false);
    Install(hook);
    {
        CBusyCursor busy;
        busy.Restore();
    }
    EXPECT_EQ(hook.m_current, &kArrow);
    EXPECT_TRUE(hook.m_set.empty());
}

TEST_F(CBusyCursorTest, MadeWithoutAHookItKeepsNothingForALaterHook)
{
    CFakeCursorHook hook(true);
    {
        CBusyCursor busy;
        Install(hook);
        busy.Restore();
    }
    EXPECT_EQ(hook.m_current, &kArrow);
    EXPECT_TRUE(hook.m_set.empty());
}
