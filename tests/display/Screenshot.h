#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves what the widget shows as a PNG in the build tree's screenshot folder
// (the tests run in the build's run folder).
inline bool SaveScreenshot(QWidget& widget, const QString& name)
{
    QDir().mkpath("../screenshots");
    return widget.grab().save("../screenshots/" + name + ".png");
}
