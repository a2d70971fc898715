/*
 * Checks how a data file name is turned into a path below the working folder and which files may
 * then be opened. ResolveDataFileName is tested on text alone, with no file needed. OpenDataFile
 * is tested against real files, so that each refusal of an existing file comes from the rules and
 * not from a missing file.
 */
#include "DataFile.h"

#include "CStr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct NameCase {
    const char* name;
    const char* path; // nullptr: the name is refused
};

} // namespace

TEST(ResolveDataFileName, KeepsNamesInsideTheWorkingFolder)
{
    // Both kinds of slash separate parts, and empty parts and "." drop out. A ".." is refused only
    // as a whole part, so "a..b.map" passes, while "maps\..\x.map" fails although it would end
    // inside the folder. A colon anywhere refuses the name.
    const NameCase cases[] = {
        {"Maps.map", "Maps.map"},
        {"maps\\north\\Sector.map", "maps/north/Sector.map"},
        {"maps/north\\Sector.map", "maps/north/Sector.map"},
        {"./maps//Sector.map", "maps/Sector.map"},
        {"maps\\.\\Sector.map", "maps/Sector.map"},
        {"Two Words.map", "Two Words.map"},
        {"MAPS.MAP", "MAPS.MAP"},
        {"a..b.map", "a..b.map"},
        {"", nullptr},
        {".", nullptr},
        {"./", nullptr},
        {"/etc/passwd", nullptr},
        {"\\Windows\\win.ini", nullptr},
        {"\\\\server\\share\\x.map", nullptr},
        {"C:\\maps\\x.map", nullptr},
        {"C:x.map", nullptr},
        {"x.map:stream", nullptr},
        {"..", nullptr},
        {"../x.map", nullptr},
        {"..\\x.map", nullptr},
        {"maps\\..\\x.map", nullptr},
        {"maps/../../x.map", nullptr},
        {"maps/..", nullptr},
    };
    for (const NameCase& c : cases) {
        // The start value shows that a refused name leaves the output untouched.
        CStr path("unchanged");
        const bool resolved = ResolveDataFileName(c.name, path);
        EXPECT_EQ(resolved, c.path != nullptr) << '"' << c.name << '"';
        EXPECT_STREQ(path.GetText(), c.path ? c.path : "unchanged") << '"' << c.name << '"';
    }
    CStr path("unchanged");
    EXPECT_FALSE(ResolveDataFileName(nullptr, path));
    EXPECT_EQ(path, "unchanged");
}

TEST(OpenDataFile, OpensOnlyRegularFilesInsideTheWorkingFolder)
{
    namespace fs = std::filesystem;
    const fs::path folder = "open-data-file-test";
    // A failing ASSERT leaves the test before the removal at its end, so remains of an earlier run
    // are cleared first.
    fs::remove_all(folder);
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "Inside.dat") << "inside\n";
    std::ofstream(folder / "Beside.dat") << "beside\n";
    const fs::path outside = fs::temp_directory_path() / "open-data-file-outside.dat";
    std::ofstream(outside) << "outside\n";

    std::ifstream inside;
    ASSERT_TRUE(OpenDataFile("open-data-file-test\\sub\\Inside.dat", inside));
    std::string word;
    inside >> word;
    EXPECT_EQ(word, "inside");

    // Keeps the string alive while the table below holds a pointer into it.
    const std::string absolute = outside.string();
    // The name in another case must be refused even on a file system that ignores case and would
    // open it.
    const char* refused[] = {
        absolute.c_str(),                      // exists, but outside
        "open-data-file-test/sub/../Beside.dat", // exists, but by ".."
        "open-data-file-test\\sub",            // a folder
        "open-data-file-test\\sub\\inside.dat", // another case
        "open-data-file-test\\sub\\Missing.dat",
    };
    for (const char* name : refused) {
        std::ifstream file;
        EXPECT_FALSE(OpenDataFile(name, file)) << name;
    }
    fs::remove_all(folder);
    fs::remove(outside);
}
