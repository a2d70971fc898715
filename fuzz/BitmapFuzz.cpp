// The BMP reader, then the surface made from the picture.

#include "BitmapFunctions.h"
#include "CDibFile.h"
#include "CSurface.h"
#include "FuzzSupport.h"

#include <sstream>

namespace {

std::string Written(const CDibFile& dib)
{
    std::ostringstream out;
    FUZZ_CHECK(dib.Write(out));
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CDibFile dib;
    std::istringstream in(InputText(data, size), std::ios::binary);
    if (!dib.Read(in)) {
        FUZZ_CHECK(dib.IsEmpty());
        return 0;
    }
    for (int y = -1; y <= dib.GetHeight(); ++y)
        for (int x = -1; x <= dib.GetWidth(); ++x)
            dib.GetColourAt(x, y);
    const auto surface = MakeSurfaceFromDib(dib);
    FUZZ_CHECK(surface && surface->GetWidth() == dib.GetWidth() && surface->GetHeight() == dib.GetHeight());
    // What was read writes whole and reads back to the same file.
    const std::string written = Written(dib);
    CDibFile again;
    std::istringstream back(written, std::ios::binary);
    FUZZ_CHECK(again.Read(back));
    FUZZ_CHECK(Written(again) == written);
    return 0;
}
