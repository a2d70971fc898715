// Draws every bitmap the game loads into the folder it runs from.
// Usage: art <run folder> <contact sheet folder> [order-of-battle files...]

#include "ArtOutput.h"
#include "Effects.h"
#include "Nations.h"
#include "Panels.h"
#include "SymbolSheets.h"
#include "TerrainArt.h"
#include "Toolbar.h"
#include "UnitPictures.h"

#include <QGuiApplication>

#include <cstdio>

// Exit status 2 means wrong usage, 1 a file that could not be read or written, 0 success.
int main(int argc, char** argv)
{
    // Qt's fonts need the application object before any text is drawn. It also takes Qt's own
    // options out of argc and argv, so the arguments are counted after it.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <run folder> <contact sheet folder> [order-of-battle files...]\n", argv[0]);
        return 2;
    }
    ArtOutput out(QString::fromLocal8Bit(argv[1]));
    WriteTerrainSheets(out);
    WriteSymbolSheets(out);
    WriteEffectSheets(out);
    nations::WriteNationSheets(out);
    WriteInfoPictures(out);
    WriteWorkingFolderPictures(out);
    WriteResourceBitmaps(out);
    WriteToolbarBitmaps(out);
    QStringList orders;
    for (int i = 3; i < argc; ++i)
        orders << QString::fromLocal8Bit(argv[i]);
    if (!WriteUnitPictures(out, orders)) {
        std::fprintf(stderr, "%s: an order of battle could not be read\n", argv[0]);
        return 1;
    }
    // Failed writes do not stop the drawing; they are counted and reported together here.
    if (out.FailureCount() > 0) {
        std::fprintf(stderr, "%s: %d bitmaps could not be written\n", argv[0], out.FailureCount());
        return 1;
    }
    const QString contactSheets = QString::fromLocal8Bit(argv[2]);
    // Comes last, so contact sheets are made only when the order-of-battle files were read and no
    // bitmap failed.
    if (!out.WriteContactSheets(contactSheets)) {
        std::fprintf(stderr, "%s: the contact sheets could not be written into %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
