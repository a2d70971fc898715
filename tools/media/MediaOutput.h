#pragma once

#include <QString>
#include <QStringList>

namespace synth {
class Track;
}

// Where the generated sounds and videos go: the media folder inside the
// folder the game runs from. It keeps count of what could not be written.
class MediaOutput {
public:
    explicit MediaOutput(const QString& runFolder);

    const QString& RunFolder() const { return m_runFolder; }
    // The file's path in the media folder.
    QString PathOf(const QString& name) const;
    // Finishes the track (peak below full scale, faded ends) and writes it.
    void Sound(const QString& name, synth::Track& track);
    // Counts a file written by other means.
    void Written(const QString& name, bool ok);
    const QStringList& Failures() const { return m_failures; }

private:
    QString m_runFolder;
    QString m_folder;
    QStringList m_failures;
};
