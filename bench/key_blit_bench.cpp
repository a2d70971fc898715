// The colour-key blit of a whole 1920 x 1080 frame built from 38 x 32 sheet
// cells (the 2D ground cell), drawn the way the terrain is: each cell through
// CBitmapSurface::BlitTo into a map window's buffer, cut at its edges.
// Timed against a memcpy of the same number of bytes in the same run;
// prints the ratio.

#include "CBitmapSurface.h"
#include "CBitmapSurfaceDC.h"
#include "CBrushObject.h"
#include "CDirectDrawWindow.h"
#include "CPenObject.h"
#include "CSurface.h"
#include "RatioReporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Measures how fast colour-keyed cells reach a window's terrain buffer, against a plain memory
// copy. A scene built on first use holds the window, a drawn sheet of cells and two pixel vectors.
// Both benchmarks fetch it before their timed loops, so its setup is not counted. One covers the
// frame cell by cell, the other copies one vector into the other, and main reports the first
// against the second.
constexpr int FRAME_WIDTH = 1920;
constexpr int FRAME_HEIGHT = 1080;
constexpr int CELL_WIDTH = 38;
constexpr int CELL_HEIGHT = 32;
constexpr int SHEET_COLUMNS = 12;
constexpr int SHEET_ROWS = 15;

// The key colour fills each cell's corners and a hole in its middle, as art
// with transparent parts does.
std::unique_ptr<CBitmapSurface> MakeSheet()
{
    auto sheet = std::make_unique<CBitmapSurface>(CELL_WIDTH * SHEET_COLUMNS, CELL_HEIGHT * SHEET_ROWS);
    {
        CBitmapSurfaceDC dc(*sheet);
        dc->FillRect({0, 0, sheet->GetWidth(), sheet->GetHeight()}, CBrushObject(MakeColour(255, 0, 255)));
        const CPenObject pen(PEN_SOLID, 1, MakeColour(40, 60, 20));
        const CBrushObject key(MakeColour(255, 0, 255));
        dc->SelectPen(&pen);
        for (int row = 0; row < SHEET_ROWS; ++row) {
            for (int column = 0; column < SHEET_COLUMNS; ++column) {
                // Row 14 gives red 202 and column 11 gives green 96, so each colour stays within 0
                // to 255, and with blue at 60 none equals the magenta key.
                const CBrushObject ground(MakeColour(90 + 8 * row, 140 - 4 * column, 60));
                const CPixelRect cell = CPixelRect::FromSize(column * CELL_WIDTH, row * CELL_HEIGHT, CELL_WIDTH,
                                                             CELL_HEIGHT);
                dc->SelectBrush(&ground);
                dc->Ellipse({cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1});
                dc->FillRect({cell.left + 16, cell.top + 13, cell.left + 22, cell.top + 19}, key);
            }
        }
    }
    // Pixel (0, 0) lies outside the first ellipse, whose box starts at (1, 1), so it still holds
    // the magenta fill.
    sheet->SetColourKeyFromFirstPixel();
    return sheet;
}

struct Scene {
    Scene()
    {
        // QApplication keeps references to argc and argv, so they are static and outlive this
        // constructor.
        static int argc = 1;
        static char name[] = "key_blit_bench";
        static char* argv[] = {name, nullptr};
        // Never deleted, so it still exists when the static scene destroys its window at exit.
        static QApplication* application = new QApplication(argc, argv);
        (void)application;
        window = std::make_unique<CDirectDrawWindow>(FRAME_WIDTH, FRAME_HEIGHT);
        window->resize(FRAME_WIDTH, FRAME_HEIGHT);
        window->Create(nullptr);
        window->CreateCompositionBuffer();
        sheet = MakeSheet();
        // Filling both vectors here touches all their memory before the copy is timed.
        source.assign(static_cast<std::size_t>(FRAME_WIDTH) * FRAME_HEIGHT, 0xFF123456);
        dest.assign(source.size(), 0);
    }

    std::unique_ptr<CDirectDrawWindow> window;
    std::unique_ptr<CBitmapSurface> sheet;
    std::vector<Pixel> source;
    std::vector<Pixel> dest;
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

void BM_KeyedFrameFromCells(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state) {
        int cells = 0;
        for (int y = 0; y < FRAME_HEIGHT; y += CELL_HEIGHT) {
            // A frame takes 51 columns and 34 rows: the last column starts at 1900 and overhangs
            // by 18 pixels, the last row at 1056 and overhangs by 8.
            for (int x = 0; x < FRAME_WIDTH; x += CELL_WIDTH, ++cells) {
                // Cell 100 takes column 100 % 12 = 4 and row 100 / 7 % 15 = 14, so it is copied
                // from (152, 448).
                const CPixelPoint cell{(cells % SHEET_COLUMNS) * CELL_WIDTH, (cells / 7 % SHEET_ROWS) * CELL_HEIGHT};
                scene.sheet->BlitTo(CPixelRect::FromSize(x, y, CELL_WIDTH, CELL_HEIGHT), *scene.window, cell, true);
            }
        }
        benchmark::DoNotOptimize(scene.window->GetTerrainBuffer()->GetPixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KeyedFrameFromCells);

void BM_ReferenceMemcpy(benchmark::State& state)
{
    Scene& scene = GetScene();
    for (auto _ : state) {
        std::memcpy(scene.dest.data(), scene.source.data(), scene.source.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(scene.dest.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceMemcpy);

} // namespace

int main(int argc, char** argv)
{
    // Must equal the name BENCHMARK registers, which is the function's own.
    CRatioReporter reporter("BM_ReferenceMemcpy");
    return RunBenchmarks(argc, argv, reporter, [](const CRatioReporter& results) {
        results.PrintRatios("the keyed 1920x1080 frame from 38x32 cells at most 3x the copy");
    });
}
