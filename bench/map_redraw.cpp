// Redraws of a 1920 x 1080 map window over the shipped scenario, each printed
// as a ratio to a plain copy of the composition buffer measured in the same
// run: a full redraw with terrain and the scenario's units in each view mode,
// again with units off (terrain alone), and a redraw without terrain (units
// only), which scrolling and unit moves depend on, plainly and shaded by
// "Visible Hexes" (a sight line from the hot spot to every hex shown).
#include "CGame.h"
#include "COffscreenMapWindow.h"
#include "CSurface.h"
#include "MessageBox.h"
#include "RatioReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// Starts the scenario on an offscreen screen, opens one map window on it and times that window's
// redraws. Each redraw benchmark sets the view mode it needs before its timed loop, and those that
// hide units or shade hexes undo it afterwards, because they all share the view. Copying the
// composition buffer is a benchmark of its own and gives the unit of measure. The bodies capture
// locals of main by reference, so they must run before main returns.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr const char* kScenario = "Marrach.scn";
constexpr const char* kCopy = "composition buffer copy";
constexpr const char* kVisibleHexes = "redraw without terrain, 2D normal, Visible Hexes";

struct CModeName {
    EViewMode mode;
    const char* name;
};
constexpr CModeName kModes[] = {{VIEW_3D_NORMAL, "3D normal"},
                                {VIEW_2D_NORMAL, "2D normal"},
                                {VIEW_2D_ZOOM_OUT, "2D zoomed out"},
                                {VIEW_3D_ZOOM_OUT, "3D zoomed out"}};
}

int main(int argc, char** argv)
{
    // Checked before Qt starts, so a failure ends the program with its error text and exit code 1.
    const COffscreenScreen screen(kWidth, kHeight);
    std::string error;
    if (!screen.IsReady(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    QApplication application(argc, argv);
    // Set before the scenario is started, so that a message raised while loading goes to stderr
    // and is answered with ANSWER_OK.
    SetMessageBoxSink([](const CMessageBoxRequest& request) {
        std::fprintf(stderr, "%s\n", request.text.c_str());
        return ANSWER_OK;
    });
    const std::unique_ptr<CGame> game = StartScenarioFile(kScenario);
    if (!game) {
        std::fprintf(stderr, "cannot start the scenario %s\n", kScenario);
        return 1;
    }
    // Declared after the game, so it is destroyed first, while the game it was given still exists.
    COffscreenMapWindow window(*game, kWidth, kHeight);
    CMapView& view = window.GetView();

    const CSurface* composition = view.GetCompositionBuffer();
    if (!composition) {
        std::fprintf(stderr, "the map window has no composition buffer\n");
        return 1;
    }
    // The pitch is taken in pixels of 4 bytes: a pitch of 1920 and a height of 1080 make 8,294,400
    // bytes.
    const std::size_t bytes = static_cast<std::size_t>(composition->GetPitch()) * composition->GetHeight() * 4;
    std::vector<unsigned char> copy(bytes);
    benchmark::RegisterBenchmark(kCopy, [&](benchmark::State& state) {
        for (auto _ : state) {
            std::memcpy(copy.data(), composition->GetPixels(), bytes);
            benchmark::ClobberMemory();
        }
    });
    for (const CModeName& mode : kModes) {
        benchmark::RegisterBenchmark((std::string("redraw with terrain, ") + mode.name).c_str(),
                                     [&view, mode](benchmark::State& state) {
                                         view.SetViewMode(mode.mode, 30, 20);
                                         for (auto _ : state)
                                             view.RedrawView(true);
                                     });
    }
    for (const CModeName& mode : kModes) {
        benchmark::RegisterBenchmark((std::string("redraw with terrain, ") + mode.name + ", units off").c_str(),
                                     [&view, mode](benchmark::State& state) {
                                         view.SetViewMode(mode.mode, 30, 20);
                                         view.ShowUnits(false);
                                         for (auto _ : state)
                                             view.RedrawView(true);
                                         // Units must be back on for the next benchmark, which
                                         // draws with the same view.
                                         view.ShowUnits(true);
                                     });
    }
    benchmark::RegisterBenchmark("redraw without terrain, 2D normal", [&view](benchmark::State& state) {
        // The mode loops above end on 3D zoomed out, so the mode has to be set again here.
        view.SetViewMode(VIEW_2D_NORMAL, 30, 20);
        for (auto _ : state)
            view.RedrawView(false);
    });
    benchmark::RegisterBenchmark(kVisibleHexes, [&view](benchmark::State& state) {
        view.SetViewMode(VIEW_2D_NORMAL, 30, 20);
        view.MoveHotSpot(30, 20);
        view.SetShadeMode(SHADE_VISIBLE_HEXES);
        for (auto _ : state)
            view.RedrawView(false);
        // Setting the same mode twice clears it. The library may call this body several times to
        // settle the iteration count; if the shading stayed on, the next call would switch it off
        // and time a plain redraw.
        view.SetShadeMode(SHADE_VISIBLE_HEXES); // off again
    });

    CRatioReporter reporter(kCopy);
    return RunBenchmarks(argc, argv, reporter, [](const CRatioReporter& results) {
        results.PrintRatios("a redraw with terrain and units at most 30x the copy, without terrain at most 4x, "
                            "in Visible Hexes at most 20x");
        for (const CModeName& mode : kModes) {
            // Both names must match the registered ones exactly, for example "redraw with terrain,
            // 2D normal" against the same text with ", units off" added. The ratio shows what
            // drawing the units adds to the terrain.
            const std::string withUnits = std::string("redraw with terrain, ") + mode.name;
            results.PrintRatio(withUnits, withUnits + ", units off",
                               Is3DView(mode.mode) ? "at most 1.25x" : "at most 1.15x");
        }
    });
}
