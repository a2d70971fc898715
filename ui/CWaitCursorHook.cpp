/*
 * Maps busy cursor changes to pushes and pops of Qt's override cursor.
 */
#include "CWaitCursorHook.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
const QCursor& WaitCursor()
{
    // One lasting object, because SetCursor recognises the wait cursor by its address.
    static const QCursor cursor(Qt::WaitCursor);
    return cursor;
}
}

CCursorHook::Cursor CWaitCursorHook::LoadWaitCursor()
{
    return &WaitCursor();
}

CCursorHook::Cursor CWaitCursorHook::SetCursor(Cursor cursor)
{
    const Cursor before = QGuiApplication::overrideCursor();
    if (cursor == &WaitCursor())
        QGuiApplication::setOverrideCursor(WaitCursor());
    else if (before)
        QGuiApplication::restoreOverrideCursor();
    return before;
}
