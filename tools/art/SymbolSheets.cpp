/*
 * Paints the marker, symbol and figure sheets and the blank counter backs, and hands them to
 * ArtOutput as bitmaps. Each writer makes a sheet, opens a painter on it, fills cells that Cell
 * locates from a running index, ends the painter and then writes. Marker2D is the cell table
 * shared by the large and the small 2D sheet, while the 3D sheet names its marker cells one by
 * one. Where two drawings share a cell the later one lies on top, so the order of the loops
 * matters.
 */
#include "SymbolSheets.h"

#include "ArtOutput.h"
#include "Counters.h"
#include "Draw.h"
#include "Figures.h"
#include "Icons.h"
#include "Markers.h"
#include "Symbols.h"

using namespace art;
using markers::Kind;

namespace {

// Cells are numbered along the rows from the top left: with 10 columns, index 23 is column 3 of
// row 2, both counted from 0. The index is not checked against the size of the sheet.
QRectF Cell(SheetGrid g, int index)
{
    return QRectF(g.cellWidth * (index % g.columns), g.cellHeight * (index / g.columns), g.cellWidth, g.cellHeight);
}

// A marker of the 2D sheets by its cell; false for a cell that holds none.
bool Marker2D(int cell, Kind& kind, int& direction)
{
    // direction is set even when the result is false; kind is not, so a caller may read it only
    // after true.
    direction = 0;
    // The position in this list is the cell number. The 15 entries end at index 14, so
    // MARK2D_TRAVEL must not be larger, and an entry put in between shifts those after it.
    static const Kind fixed[] = {Kind::UNITS_HERE, Kind::MINES_1, Kind::MINES_2, Kind::MINES_3, Kind::UNIDENTIFIED,
                                 Kind::BUNKER, Kind::IMPROVED, Kind::SUPPLY_0, Kind::SUPPLY_1, Kind::OBSTACLES,
                                 Kind::PILLBOX, Kind::TRENCH, Kind::DAMAGED_HEXSIDE, Kind::TARGET, Kind::TRAVEL};
    if (cell >= 0 && cell <= MARK2D_TRAVEL) {
        kind = fixed[cell];
        return true;
    }
    // Six neighbouring cells hold one marker in directions 0 to 5; cell MARK2D_TRAIL + 2 gives
    // direction 2.
    if (cell >= MARK2D_TRAIL && cell < MARK2D_TRAIL + 6) {
        kind = Kind::TRAIL;
        direction = cell - MARK2D_TRAIL;
        return true;
    }
    if (cell >= MARK2D_UNIT_BRIDGE && cell < MARK2D_UNIT_BRIDGE + 6) {
        kind = Kind::UNIT_BRIDGE;
        direction = cell - MARK2D_UNIT_BRIDGE;
        return true;
    }
    switch (cell) {
    case MARK2D_DISRUPTED: kind = Kind::DISRUPTED; return true;
    case MARK2D_BROKEN: kind = Kind::BROKEN; return true;
    case MARK2D_SPOTTED: kind = Kind::SPOTTED; return true;
    case MARK2D_COMPASS: kind = Kind::COMPASS; return true;
    case MARK2D_LOCAL: kind = Kind::LOCAL; return true;
    case MARK2D_LOCAL_WARNING: kind = Kind::LOCAL_WARNING; return true;
    case MARK2D_REMOTE: kind = Kind::REMOTE; return true;
    case MARK2D_REMOTE_WARNING: kind = Kind::REMOTE_WARNING; return true;
    case MARK2D_BLOCKED_SIGHT: kind = Kind::BLOCKED_SIGHT; return true;
    default: return false;
    }
}

void WriteLarge2D(ArtOutput& out)
{
    Sheet sheet = draw::MakeSheet(SYMBOLS_2D_LARGE, false);
    SheetPainter p(sheet);
    const SheetGrid g = SYMBOLS_2D_LARGE;
    for (int cell = 0; cell < 36; ++cell) {
        Kind kind;
        int direction;
        if (Marker2D(cell, kind, direction))
            markers::Draw(p, Cell(g, cell), kind, direction);
    }
    // Side icons first, so that the shared air cells end up as symbols.
    for (int picture = 0; picture < icons::PICTURES; ++picture) {
        icons::Draw(p, Cell(g, ICON_BASE_SIDE_1 + picture), picture, 1);
        icons::Draw(p, Cell(g, ICON_BASE_SIDE_0 + picture), picture, 0);
    }
    // Numbers without a design, 60 to 102 and 105 to 155, are passed over, and what was drawn in
    // their cells stays.
    for (int picture = 0; picture <= 163; ++picture) {
        symbols::Design design;
        if (symbols::DesignForPicture(picture, false, design)) {
            const QRectF r = Cell(g, SYMBOL_BASE_LARGE + picture);
            p.save();
            p.setClipRect(r);
            // Source mode replaces pixels, so the transparent fill wipes an icon already there;
            // with SourceOver it would change nothing. The clip keeps both the wipe and the symbol
            // inside this cell.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(r, Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            symbols::Draw(p, r, design, false);
            p.restore();
        }
    }
    // Marker2D has no entry for these kinds, so they are drawn by name, after the symbols and over
    // anything already there.
    markers::Draw(p, Cell(g, MARK2D_VACATED), Kind::VACATED);
    markers::Draw(p, Cell(g, MARK2D_AIR_DEFENCE), Kind::AIR_DEFENCE_0);
    markers::Draw(p, Cell(g, MARK2D_AIR_DEFENCE + 1), Kind::AIR_DEFENCE_1);
    markers::Draw(p, Cell(g, MARK2D_CHEMICALS), Kind::CHEMICALS);
    markers::Draw(p, Cell(g, MARK2D_DECEPTION), Kind::DECEPTION_0);
    markers::Draw(p, Cell(g, MARK2D_DECEPTION + 1), Kind::DECEPTION_1);
    p.end();
    out.Write(QString(MAP_FOLDER) + "2DSymbolsLg.bmp", sheet, "symbols-2d");
}

void WriteSmall2D(ArtOutput& out)
{
    Sheet sheet = draw::MakeSheet(SYMBOLS_2D_SMALL, false);
    SheetPainter p(sheet);
    const SheetGrid g = SYMBOLS_2D_SMALL;
    // Markers get a 16 by 16 square around the cell's centre whatever the cell size, whereas the
    // symbols below receive the whole cell.
    auto smallCell = [&](int cell) {
        const QRectF r = Cell(g, cell);
        return QRectF(r.center() - QPointF(8, 8), QSizeF(16, 16));
    };
    for (int cell = 0; cell < 24; ++cell) {
        Kind kind;
        int direction;
        if (Marker2D(cell, kind, direction))
            markers::Draw(p, smallCell(cell), kind, direction);
    }
    markers::Draw(p, smallCell(MARK2D_BLOCKED_SIGHT), Kind::BLOCKED_SIGHT);
    for (int picture = 0; picture <= 104; ++picture) {
        symbols::Design design;
        // Picture 5 has its own cell, drawn after the loop. The loop draws 0 to 4, 6 to 67, 103
        // and 104, with 60 to 67 translated by DesignForPicture.
        if (picture == 5 || !symbols::DesignForPicture(picture, true, design))
            continue;
        if (picture > 67 && picture < 103)
            continue;
        symbols::Draw(p, Cell(g, SYMBOL_BASE_SMALL + picture), design, true);
    }
    symbols::Design regimentHq;
    // The result needs no check, as pictures 0 to 10 have a design on both sheets.
    symbols::DesignForPicture(5, true, regimentHq);
    symbols::Draw(p, Cell(g, SMALL_REGIMENT_HQ_CELL), regimentHq, true);
    markers::Draw(p, smallCell(MARKSM_AIR_DEFENCE), Kind::AIR_DEFENCE_0);
    markers::Draw(p, smallCell(MARKSM_AIR_DEFENCE + 1), Kind::AIR_DEFENCE_1);
    markers::Draw(p, smallCell(MARKSM_CHEMICALS), Kind::CHEMICALS);
    markers::Draw(p, smallCell(MARKSM_DECEPTION), Kind::DECEPTION_0);
    markers::Draw(p, smallCell(MARKSM_DECEPTION + 1), Kind::DECEPTION_1);
    p.end();
    out.Write(QString(MAP_FOLDER) + "2DSymbolsSm.bmp", sheet, "symbols-2d");
}

// Both sizes use the same cell numbers; half changes only the grid and the file name.
void Write3D(ArtOutput& out, bool half)
{
    const SheetGrid g = half ? SYMBOLS_3D_HALF : SYMBOLS_3D;
    Sheet sheet(SheetWidth(g), SheetHeight(g), Keying::FIRST_PIXEL);
    SheetPainter p(sheet);
    auto marker = [&](int cell, Kind kind, int direction = 0) { markers::Draw(p, Cell(g, cell), kind, direction, true); };
    marker(MARK3D_BASE, Kind::BASE);
    marker(MARK3D_HIGHLIGHT, Kind::HIGHLIGHT);
    marker(MARK3D_MINES_3, Kind::MINES_3);
    marker(MARK3D_MINES_2, Kind::MINES_2);
    marker(MARK3D_MINES_1, Kind::MINES_1);
    marker(MARK3D_TARGET, Kind::TARGET);
    marker(MARK3D_BLOCKED_SIGHT, Kind::BLOCKED_SIGHT);
    marker(MARK3D_UNIDENTIFIED, Kind::UNIDENTIFIED_0);
    marker(MARK3D_UNIDENTIFIED + 1, Kind::UNIDENTIFIED_1);
    for (int d = 0; d < 6; ++d) {
        marker(MARK3D_TRAIL + d, Kind::TRAIL, d);
        marker(MARK3D_UNIT_BRIDGE + d, Kind::UNIT_BRIDGE, d);
    }
    marker(MARK3D_CHEMICALS, Kind::CHEMICALS);
    marker(MARK3D_SUPPLY, Kind::SUPPLY_0);
    marker(MARK3D_SUPPLY + 1, Kind::SUPPLY_1);
    marker(MARK3D_AIR_DEFENCE, Kind::AIR_DEFENCE_0);
    marker(MARK3D_AIR_DEFENCE + 1, Kind::AIR_DEFENCE_1);
    marker(MARK3D_VACATED, Kind::VACATED);
    for (int row = 0; row < FIGURE_ROWS; ++row) {
        if (row == FIGURE_UNUSED_ROW)
            continue;
        for (int facing = 0; facing < 6; ++facing) {
            // A row takes 12 index steps, of which six facings are filled from each side's base:
            // row 2, facing 3 lands 27 cells after it.
            figures::Draw(p, Cell(g, FIGURE_BASE_SIDE_1 + 12 * row + facing), row, facing, 1);
            figures::Draw(p, Cell(g, FIGURE_BASE_SIDE_0 + 12 * row + facing), row, facing, 0);
        }
    }
    p.end();
    out.Write(QString(MAP_FOLDER) + (half ? "3DSymbols50.bmp" : "3DSymbols100.bmp"), sheet, "symbols-3d");
}

} // namespace

void WriteSymbolSheets(ArtOutput& out)
{
    WriteLarge2D(out);
    WriteSmall2D(out);
    Write3D(out, false);
    Write3D(out, true);
    for (bool half : {false, true}) {
        const SheetGrid g = half ? COUNTERS_3D_HALF : COUNTERS_3D;
        Sheet sheet(SheetWidth(g), SheetHeight(g), Keying::FIRST_PIXEL);
        SheetPainter p(sheet);
        // Only the first row of the grid is filled, since the index stops at the column count.
        for (int cell = 0; cell < g.columns; ++cell)
            counters::DrawBlank3D(p, Cell(g, cell), cell);
        p.end();
        out.Write(QString(MAP_FOLDER) + (half ? "3DCounters50.bmp" : "3DCounters100.bmp"), sheet, "counters");
    }
}
