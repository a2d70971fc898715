/*
 * Names, finishes and writes the generated files, noting the names of those that fail so that a
 * run can go on and report them together at the end.
 */
#include "MediaOutput.h"

#include "MediaLayout.h"
#include "Synth.h"
#include "WaveWriter.h"

#include <QDir>

namespace {
// Every sound peaks here, 3 dB below full scale.
constexpr double kPeak = 0.707;
}

MediaOutput::MediaOutput(const QString& runFolder)
    : m_runFolder(runFolder), m_folder(QDir(runFolder).filePath(media::MEDIA_FOLDER))
{
    QDir().mkpath(m_folder);
}

QString MediaOutput::PathOf(const QString& name) const
{
    return QDir(m_folder).filePath(name);
}

void MediaOutput::Sound(const QString& name, synth::Track& track)
{
    // Finishing changes the caller's track, and must come before the samples are written.
    track.Finish(kPeak);
    Written(name, WriteWave(PathOf(name), track));
}

void MediaOutput::Written(const QString& name, bool ok)
{
    if (!ok)
        m_failures << name;
}
