#include "RecordWriters.h"

#include "CGame.h"

#include <sstream>

CStr WriteFullStateRecord(const CGame& game, int localSide)
{
    std::ostringstream out;
    out << 's' << localSide << '\n';
    game.WriteBattle(out);
    return CStr(out);
}
