/*
 * Checks the wait cursor through Qt's stack of override cursors, and the placing of a dialog over
 * its parent by their frame geometry. The cursor part registers a hook, nests busy cursors and
 * looks at the top of the stack after each scope.
 */
#include "CBusyCursor.h"
#include "CWaitCursorHook.h"
#include "DialogPlacement.h"
#include "QtTestApplication.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WaitCursorHookTest, BusyCursorsShowTheWaitCursorAndPutBackExactlyWhatWasThere)
{
    QtTestApplication();
    CWaitCursorHook hook;
    SetCursorHook(&hook);
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CBusyCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CBusyCursor inner;
            // Only the inner cursor's own share is given back; the outer one still holds the wait
            // cursor, which a repeated Restore must not take away.
            inner.Restore();
            inner.Restore(); // a second Restore, and the end of the scope, do nothing
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A cursor the program showed itself stays once the wait is over.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        CBusyCursor busy;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // The override stack belongs to the whole application, so the test pops the cursor it pushed.
    // The hook is a local object and must be unregistered before it is destroyed.
    QGuiApplication::restoreOverrideCursor();
    SetCursorHook(nullptr);
}

TEST(DialogPlacementTest, TheDialogsCentreGoesToThreeQuartersOfItsParent)
{
    QtTestApplication();
    QWidget parent;
    parent.setGeometry(100, 50, 800, 400);
    parent.show();
    QWidget dialog(&parent, Qt::Dialog);
    dialog.resize(200, 100);
    dialog.show();
    const QSize size = dialog.frameGeometry().size();
    CenterAtParentThreeQuarters(dialog);
    const QRect parentFrame = parent.frameGeometry();
    // If the windows had no frames, the left edge would be 100 + 600 - 100 = 600 and the top 50 +
    // 300 - 50 = 300.
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(parentFrame.left() + parentFrame.width() * 3 / 4 - size.width() / 2,
                                                       parentFrame.top() + parentFrame.height() * 3 / 4 -
                                                           size.height() / 2));
    EXPECT_EQ(dialog.frameGeometry().size(), size);
}

} // namespace
