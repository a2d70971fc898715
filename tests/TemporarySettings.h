#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

// Keeps the settings of the program in a folder of its own for the length
// of a test, under the game's organisation and program names.
class CTemporarySettings {
public:
    CTemporarySettings()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tollgrave"));
        QCoreApplication::setApplicationName(QStringLiteral("Brackenridge"));
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }
    QString Folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
