#pragma once

#include <QString>
#include <QWidget>

// A dialog's controls carry their numeric ids as object names, so that its
// logic, and the tests, reach a control by its id.
inline void SetControlId(QWidget* control, int id)
{
    control->setObjectName(QString::number(id));
}

template <typename T>
T* FindControl(const QWidget& dialog, int id)
{
    return dialog.findChild<T*>(QString::number(id));
}
