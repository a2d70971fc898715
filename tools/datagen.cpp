// Turns the hand-written sources of the shipped scenario into the game's
// data files. Run by the build; see tools/CMakeLists.txt.
//
//   brackenridge-datagen map <terrain> <elevation> <hexsides> <labels> <output>
//   brackenridge-datagen parameters <parameters.txt> <output>
//   brackenridge-datagen oob <source.oob> <output>
//   brackenridge-datagen weather <Weather.dat> <output>
//   brackenridge-datagen components <components.txt> <source.oob> <folder>
//
// A fault in a source is reported as "source:line: what" and nothing is
// written; the exit status is then 1.

#include "AtomicFile.h"
#include "CComponentDef.h"
#include "ComponentSource.h"
#include "CHexMap.h"
#include "COrderOfBattle.h"
#include "CParameterData.h"
#include "MapFileWriter.h"
#include "MapSource.h"
#include "ParameterSource.h"
#include "WeatherSource.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool Fail(const std::string& message)
{
    std::cerr << "brackenridge-datagen: " << message << '\n';
    return false;
}

bool ReadWholeFile(const std::string& name, std::string& text)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return Fail(name + ": cannot be opened");
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

bool WriteOutput(const std::string& name, const std::string& text)
{
    const bool written = WriteFileAtomically(name, [&text](std::ostream& out) {
        out << text;
        return static_cast<bool>(out);
    });
    return written || Fail(name + ": cannot be written");
}

using CMapSourceReader = bool (*)(std::istream&, const std::string&, CHexMap&, std::string&);

bool ReadMapPart(CMapSourceReader read, const std::string& sourceName, CHexMap& map)
{
    std::ifstream source(sourceName);
    if (!source)
        return Fail(sourceName + ": cannot be opened");
    std::string error;
    return read(source, sourceName, map, error) || Fail(error);
}

// The map file in format 2, checked by reading it back as the game will.
bool MakeMap(const std::string& terrain, const std::string& elevation, const std::string& hexsides,
             const std::string& labels, const std::string& outputName)
{
    CHexMap map;
    if (!ReadMapPart(ReadTerrainSource, terrain, map)
        || !ReadMapPart(ReadElevationSource, elevation, map)
        || !ReadMapPart(ReadHexsideSource, hexsides, map)
        || !ReadMapPart(ReadLabelSource, labels, map))
        return false;
    std::ostringstream written;
    if (!WriteMapFile(map, written))
        return Fail(outputName + ": the map cannot be written in the map file form");
    std::istringstream readBack(written.str());
    CHexMap check;
    if (!check.Read(readBack))
        return Fail(outputName + ": the written map does not read back");
    return WriteOutput(outputName, written.str());
}

// The parameter file, checked by reading it back as the game will.
bool MakeParameters(const std::string& sourceName, const std::string& outputName)
{
    std::ifstream source(sourceName);
    if (!source)
        return Fail(sourceName + ": cannot be opened");
    CParameterData data;
    std::string error;
    if (!ReadParameterSource(source, sourceName, data, error))
        return Fail(error);
    std::ostringstream written;
    data.Write(written);
    std::istringstream readBack(written.str());
    CParameterData check;
    if (!check.Read(readBack) || !(check == data))
        return Fail(sourceName + ": a value lies outside what the game accepts");
    return WriteOutput(outputName, written.str());
}

// The order of battle is written by hand in the game's own form; it is
// copied unchanged once the game's reader has taken all of it.
bool CopyOrderOfBattle(const std::string& sourceName, const std::string& outputName)
{
    std::string text;
    if (!ReadWholeFile(sourceName, text))
        return false;
    std::istringstream in(text);
    COrderOfBattle orderOfBattle;
    if (!orderOfBattle.Read(in))
        return Fail(sourceName + ": the order of battle does not read");
    return WriteOutput(outputName, text);
}

// The programmed weather file is written by hand in the game's own form; it
// is copied unchanged once the game's reader takes every line of it.
bool CopyWeather(const std::string& sourceName, const std::string& outputName)
{
    std::string text;
    if (!ReadWholeFile(sourceName, text))
        return false;
    std::istringstream in(text);
    std::string error;
    if (!CheckWeatherSource(in, sourceName, error))
        return Fail(error);
    return WriteOutput(outputName, text);
}

// Each nation's "Units.dat" under the folder, once every definition reads
// and every unit of the order of battle finds its component there.
bool MakeComponentFiles(const std::string& sourceName, const std::string& orderOfBattleName,
                        const std::string& folder)
{
    std::ifstream source(sourceName);
    if (!source)
        return Fail(sourceName + ": cannot be opened");
    CComponentSource components;
    std::string error;
    if (!ReadComponentSource(source, sourceName, components, error))
        return Fail(error);
    std::ifstream oob(orderOfBattleName);
    COrderOfBattle orderOfBattle;
    if (!orderOfBattle.Read(oob))
        return Fail(orderOfBattleName + ": the order of battle does not read");
    if (!CheckShippedComponents(orderOfBattle, components, error))
        return Fail(sourceName + ": " + error);
    for (const auto& [nationality, list] : components) {
        if (!SaveComponents(list, folder, nationality))
            return Fail(GetComponentFilePath(folder, nationality).string() + ": cannot be written");
    }
    return true;
}

int Usage()
{
    std::cerr << "usage: brackenridge-datagen map <terrain> <elevation> <hexsides> <labels> <output>\n"
                 "       brackenridge-datagen parameters <source> <output>\n"
                 "       brackenridge-datagen oob <source> <output>\n"
                 "       brackenridge-datagen weather <source> <output>\n"
                 "       brackenridge-datagen components <source> <source.oob> <folder>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    bool made = false;
    if (command == "map" && argc == 7)
        made = MakeMap(argv[2], argv[3], argv[4], argv[5], argv[6]);
    else if (command == "components" && argc == 5)
        made = MakeComponentFiles(argv[2], argv[3], argv[4]);
    else if (argc != 4)
        return Usage();
    else if (command == "parameters")
        made = MakeParameters(argv[2], argv[3]);
    else if (command == "oob")
        made = CopyOrderOfBattle(argv[2], argv[3]);
    else if (command == "weather")
        made = CopyWeather(argv[2], argv[3]);
    else
        return Usage();
    return made ? 0 : 1;
}
