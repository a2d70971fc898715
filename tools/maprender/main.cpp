// Draws the map of a scenario through the map window into a PNG file, for
// looking at the map without the game. Runs in the folder the game runs from.
//
//   brackenridge-maprender [--mode N] [--at COLUMN,ROW] [--size WIDTHxHEIGHT]
//                          [--labels] SCENARIO.scn PICTURE.png
//
// The mode is the view mode (0 3D, 1 2D, 2 2D zoomed out, 3 3D zoomed out);
// the window scrolls so that COLUMN, ROW is its first visible hex.
#include "CGame.h"
#include "COffscreenMapWindow.h"
#include "MessageBox.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {
struct COptions {
    int mode = VIEW_2D_NORMAL;
    int column = 0;
    int row = 0;
    int width = 1280;
    int height = 800;
    bool labels = false;
    std::string scenario;
    std::string picture;
};

bool ParsePair(const char* text, const char* format, int& a, int& b)
{
    char end = 0;
    return std::sscanf(text, format, &a, &b, &end) == 2;
}

bool ParseOptions(int argc, char** argv, COptions& options)
{
    int at = 1;
    for (; at < argc && argv[at][0] == '-'; ++at) {
        const std::string option = argv[at];
        const bool hasValue = at + 1 < argc;
        if (option == "--labels") {
            options.labels = true;
        } else if (option == "--mode" && hasValue) {
            char end = 0;
            if (std::sscanf(argv[++at], "%d%c", &options.mode, &end) != 1 || options.mode < 0 || options.mode > 3)
                return false;
        } else if (option == "--at" && hasValue) {
            if (!ParsePair(argv[++at], "%d,%d%c", options.column, options.row))
                return false;
        } else if (option == "--size" && hasValue) {
            if (!ParsePair(argv[++at], "%dx%d%c", options.width, options.height) || options.width < 64 ||
                options.height < 64 || options.width > 8192 || options.height > 8192)
                return false;
        } else {
            return false;
        }
    }
    if (argc - at != 2)
        return false;
    options.scenario = argv[at];
    options.picture = argv[at + 1];
    return true;
}
}

int main(int argc, char** argv)
{
    COptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--mode 0..3] [--at COLUMN,ROW] [--size WIDTHxHEIGHT] [--labels] "
                             "SCENARIO.scn PICTURE.png\n",
                     argv[0]);
        return 2;
    }
    const COffscreenScreen screen(options.width, options.height);
    std::string error;
    if (!screen.IsReady(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    int messages = 0;
    SetMessageBoxSink([&messages](const CMessageBoxRequest& request) {
        std::fprintf(stderr, "%s\n", request.text.c_str());
        ++messages;
        return ANSWER_OK;
    });

    const std::unique_ptr<CGame> game = StartScenarioFile(options.scenario);
    if (!game) {
        std::fprintf(stderr, "cannot start the scenario %s\n", options.scenario.c_str());
        return 1;
    }
    COffscreenMapWindow window(*game, options.width, options.height);
    CMapView& view = window.GetView();
    view.SetViewMode(static_cast<EViewMode>(options.mode), 0, 0);
    view.ScrollToCell(options.column, options.row);
    if (options.labels)
        view.ShowLabels(true);
    view.RedrawAll();

    if (!window.GetPicture().save(QString::fromStdString(options.picture), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", options.picture.c_str());
        return 1;
    }
    return messages == 0 ? 0 : 1;
}
