// The map reader, on a map file of any format; a sub-map names the shipped
// map or another file of the private working folder.

#include "CHexMap.h"
#include "FuzzSupport.h"
#include "MapFileWriter.h"

#include <sstream>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    UsePrivateWorkFolder(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CHexMap map;
    std::istringstream in(InputText(data, size));
    if (!map.Read(in)) {
        // A failed read leaves one default hex.
        FUZZ_CHECK(map.GetWidth() == 1 && map.GetHeight() == 1 && map.GetLabels().IsEmpty());
        return 0;
    }
    for (int x = 0; x < map.GetWidth(); ++x) {
        for (int y = 0; y < map.GetHeight(); ++y) {
            FUZZ_CHECK(map.GetElevationIndex(x, y) >= 0 && map.GetElevationIndex(x, y) < 14);
            map.GetElevation(x, y);
            map.HasBridgeSite(x, y);
            map.IsWaterHexWithRoadAcross(x, y);
        }
    }
    // What the writer takes, the reader gives back unchanged.
    std::ostringstream out;
    if (WriteMapFile(map, out)) {
        CHexMap again;
        std::istringstream back(out.str());
        FUZZ_CHECK(again.Read(back));
        std::ostringstream rewritten;
        FUZZ_CHECK(WriteMapFile(again, rewritten));
        FUZZ_CHECK(rewritten.str() == out.str());
    }
    return 0;
}
