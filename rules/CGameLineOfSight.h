#pragma once

#include "CGameEmptyLayer.h"
#include "CHexPair.h"
#include "CStr.h"

// Layer 6 of the game state: how far units see now, and whether one hex sees
// another.
//
// A sight line runs from the viewer's hex to the target's, rising by the
// difference of their elevations over the distance between them. Only the
// hexes strictly between the two can block it: terrain whose obstacle height
// reaches above the line, and units in a hex whose ground the line passes at
// or below. The hexes the line passes are found by its shape: down a column,
// straight across a row (along hexsides half of the way), along one of the
// four spines at 30 degrees from the vertical (along hexsides between the hex
// centres), or by walking the line hex by hex across the hexsides it crosses.
// Where the line runs along a hexside it is blocked only when the hexes on
// both sides block it.
//
// The failure text and the hex where the last test was stopped are kept once
// for the whole program: the commands read them after a refusal, the map
// marks the blocked hex, and the frame forgets it at the start of a command.
class CGameLineOfSight : public CGameEmptyLayer {
public:
    ~CGameLineOfSight() override;

    // Hexes visible now: the current visibility by day, half of it (at least
    // 1) on a dawn or dusk turn, 1 at night.
    int GetVisibilityRange() const;

    // From the viewer (x1, y1) to (x2, y2). A hex always sees itself and its
    // neighbours. With report a failure leaves its text for GetLosMessage;
    // an obstruction is kept as the blocked hex either way.
    bool HasLineOfSight(int x1, int y1, int x2, int y2, bool report) const;
    // HasLineOfSight without a text, and never leaves a blocked hex behind.
    bool TestLineOfSight(int x1, int y1, int x2, int y2) const;

    // The intermediate hex that stopped the last test; (-1, -1) when none.
    static CHexPair GetBlockedHex() { return s_blockedHex; }
    static void ResetBlockedHex() { s_blockedHex = CHexPair(); }
    // The text of the last failure reported.
    static const CStr& GetLosMessage() { return s_losMessage; }

protected:
    // While set, units block sight in every hex that holds them, whatever
    // the occupancy test of the top layer answers (the spotting recompute
    // must see every unit).
    bool m_countAllUnits = false;

private:
    // A sight line from the viewer over `distance` hexes, rising by `rise`
    // metres from the viewer's ground to the target's.
    struct SightLine {
        int x1;
        int y1;
        int distance;
        int rise;
        int viewerElevation;
    };

    int GetElevationDifference(int x1, int y1, int x2, int y2) const;
    // False when the intermediate hex (x, y) blocks the line; it then becomes
    // the blocked hex.
    bool CheckSightLineHex(const SightLine& line, int x, int y) const;
    // The one hex on the far side of a hexside the line runs along: checked
    // only on the map; a hex off the map never blocks.
    bool CheckHexIfOnMap(const SightLine& line, int x, int y) const;
    bool CheckColumnLine(const SightLine& line, int y2) const;
    bool CheckRowLine(const SightLine& line, int x2) const;
    bool CheckDiagonalLine(const SightLine& line, int x2, bool upward) const;
    bool WalkSightLine(const SightLine& line, int x2, int y2, CHexDirection main) const;
    static void ReportFailure(const char* text);
    // Keeps (x, y) as the blocked hex; with reporting the text names it.
    static void ReportBlocked(const char* text, int x, int y);

    static CStr s_losMessage;
    static bool s_reportFailures;
    static CHexPair s_blockedHex;
};
