// The data generator's sources: the input is offered to the parameter
// source reader and to each of the four map source readers, the elevation,
// hexside and label readers working on the shipped map's terrain.

#include "CHexMap.h"
#include "CParameterData.h"
#include "FuzzSupport.h"
#include "MapFileWriter.h"
#include "MapSource.h"
#include "ParameterRoundTrip.h"
#include "ParameterSource.h"

#include <fstream>
#include <sstream>

namespace {

using MapSourceReader = bool (*)(std::istream&, const std::string&, CHexMap&, std::string&);

std::string SourceText(const char* name)
{
    std::ifstream in(std::string(BRACKENRIDGE_DATA_SOURCES) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The map made from the shipped sources before the given one, made once.
const CHexMap& ShippedMapBefore(int source)
{
    static const CHexMap* const maps = [] {
        const MapSourceReader readers[] = {ReadTerrainSource, ReadElevationSource, ReadHexsideSource};
        const char* const names[] = {"terrain.txt", "elevation.txt", "hexsides.txt"};
        CHexMap* made = new CHexMap[4];
        std::string error;
        for (int i = 0; i < 3; ++i) {
            made[i + 1] = made[i];
            std::istringstream in(SourceText(names[i]));
            FUZZ_CHECK(readers[i](in, "source", made[i + 1], error));
        }
        return made;
    }();
    return maps[source];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = InputText(data, size);
    std::string error;

    // Parameter data that the source gives is written and read by the game.
    CParameterData parameters;
    std::istringstream parameterSource(text);
    if (ReadParameterSource(parameterSource, "source", parameters, error))
        CheckParametersReadBack(parameters);

    const MapSourceReader readers[] = {ReadTerrainSource, ReadElevationSource, ReadHexsideSource,
                                       ReadLabelSource};
    for (int source = 0; source < 4; ++source) {
        CHexMap map = ShippedMapBefore(source);
        std::istringstream in(text);
        error.clear();
        if (!readers[source](in, "source", map, error)) {
            FUZZ_CHECK(!error.empty());
            continue;
        }
        // A map the sources give is one the game reads.
        std::ostringstream out;
        if (WriteMapFile(map, out)) {
            CHexMap again;
            std::istringstream back(out.str());
            FUZZ_CHECK(again.Read(back));
        }
    }
    return 0;
}
