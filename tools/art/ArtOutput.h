#pragma once

#include "Sheet.h"

#include <QImage>
#include <QString>

#include <map>
#include <string>
#include <vector>

// Where the finished bitmaps go: the folder the game runs from, and one
// contact sheet per family of bitmaps for looking them over.
class ArtOutput {
public:
    explicit ArtOutput(QString runFolder);

    // Writes the sheet as a 24-bit BMP at the path relative to the run folder
    // and keeps it for the family's contact sheet. False when it cannot be written.
    bool Write(const QString& relativePath, const Sheet& sheet, const QString& family);
    // Writes one PNG per family into the folder; false when one cannot be written.
    bool WriteContactSheets(const QString& folder) const;
    int FailureCount() const { return m_failures; }
    // A finished picture written earlier, by its relative path; null when none.
    const QImage* Find(const QString& relativePath) const;

private:
    struct Entry {
        QString path;
        QImage image;
        art::Keying keying;
    };
    QString m_runFolder;
    std::map<QString, std::vector<Entry>> m_families;
    int m_failures = 0;
};
