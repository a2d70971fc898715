// Writes every sound and video the game plays into the media folder of the
// folder it runs from.
// Usage: media <run folder> <contact sheet folder>

#include "MediaOutput.h"
#include "Sounds.h"
#include "Videos.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <run folder> <contact sheet folder>\n", argv[0]);
        return 2;
    }
    MediaOutput out(QString::fromLocal8Bit(argv[1]));
    WriteEffectSounds(out);
    WriteMusic(out);
    if (!WriteVideos(out, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s: the cover and stalemate pictures must be drawn first\n", argv[0]);
        return 1;
    }
    for (const QString& name : out.Failures())
        std::fprintf(stderr, "%s: %s could not be written\n", argv[0], qPrintable(name));
    return out.Failures().isEmpty() ? 0 : 1;
}
