/*
 * Turns one change of the game into the run of records that describes it. Each record is built by
 * a writer and handed to the sink at once, so the order of the calls is the order of sending.
 * Fires, assaults and placed reinforcements all end with the tallies and then the newly eliminated
 * units, and that last step marks units in the game as it goes.
 */
#include "RecordSequences.h"

#include "CGame.h"
#include "RecordWriters.h"

void WriteHexAndNeighbourStates(const CGame& game, int x, int y, const CRecordSink& sink)
{
    sink(WriteHexStateRecord(game, 'g', x, y));
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (!game.m_map.GetNeighbour(d, x, y, nx, ny))
            continue;
        const bool identified = game.GetEnemySpotLevel(nx, ny) == SPOT_IDENTIFIED;
        sink(WriteHexStateRecord(game, identified ? 'h' : 'g', nx, ny));
    }
}

void WriteNewlyEliminatedUnits(CGame& game, const CRecordSink& sink)
{
    for (CPlacedUnit& unit : game.m_eliminatedUnits) {
        if (unit.HasStatus(ELIMINATION_SENT))
            continue;
        unit.SetStatus(ELIMINATION_SENT);
        sink(WriteEliminatedUnitRecord(unit));
    }
}

void WriteFireRecords(CGame& game, int firerPosition, int firingX, int firingY, int targetMarker, int targetX,
                      int targetY, int animation, const CRecordSink& sink)
{
    sink(WriteHexStateRecord(game, 'g', firingX, firingY));
    const CStr fire =
        WriteFireRecord(game, firerPosition, firingX, firingY, targetMarker, targetX, targetY, animation);
    // The writer answers an empty record when no unit stands at the firer's position. The hex
    // states, tallies and eliminations go out all the same.
    if (!fire.IsEmpty())
        sink(fire);
    WriteHexAndNeighbourStates(game, targetX, targetY, sink);
    sink(WriteTalliesRecord(game));
    WriteNewlyEliminatedUnits(game, sink);
}

void WriteAssaultRecords(CGame& game, int x, int y, const CRecordSink& sink)
{
    sink(WriteHexRecord('a', x, y));
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        int nx = 0;
        int ny = 0;
        if (game.m_map.GetNeighbour(d, x, y, nx, ny))
            sink(WriteHexStateRecord(game, 'g', nx, ny));
    }
    // The hex itself comes after its neighbours here, the reverse of WriteHexAndNeighbourStates,
    // and the neighbours go as 'g' whatever has been spotted.
    sink(WriteHexStateRecord(game, 'g', x, y));
    sink(WriteTalliesRecord(game));
    WriteNewlyEliminatedUnits(game, sink);
}

void WriteReinforcementPlacedRecords(CGame& game, int group, const CRecordSink& sink)
{
    sink(WriteIndexRecord('r', group));
    sink(WriteTalliesRecord(game));
    WriteNewlyEliminatedUnits(game, sink);
}
