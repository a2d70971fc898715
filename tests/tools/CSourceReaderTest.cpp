/*
 * Shows that lines holding nothing but white space do not change what a source file means.
 * Interleaved pads a text with such lines; the first test follows CSourceReader line by line
 * through a small text, and the second compares the output made from padded shipped sources with
 * that from the plain ones.
 */
#include "CSourceReader.h"

#include "CHexMap.h"
#include "CParameterData.h"
#include "MapFileWriter.h"
#include "MapSource.h"
#include "ParameterSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Lines of white space only, in every kind the word split skips.
const char* const kWhiteLines[] = {"", " \t ", "\v", "\f", "\r", " \v\f\r\t "};

// The text with the white line before its first line and after every line.
std::string Interleaved(const std::string& text, const std::string& white)
{
    // A text of n lines, each ended by a newline, grows to 2n + 1 lines. A last line without a
    // newline gets no white line after it.
    std::string result = white + "\n";
    for (char c : text) {
        result += c;
        if (c == '\n')
            result += white + "\n";
    }
    return result;
}

std::string Shipped(const char* source)
{
    // A file that cannot be opened yields an empty string here, so the failure shows later, in the
    // reader or the comparison.
    std::ifstream in(std::string(BRACKENRIDGE_DATA_SOURCES) + "/" + source);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using MapSourceReader = bool (*)(std::istream&, const std::string&, CHexMap&, std::string&);

// The shipped map made from its four sources as given, as a map file.
bool MapFileFrom(const std::string (&texts)[4], std::string& file, std::string& error)
{
    // The readers pair with the texts by index, and all four fill the same map. A caller must pass
    // terrain, elevation, hexsides and labels in this order.
    const MapSourceReader readers[] = {ReadTerrainSource, ReadElevationSource, ReadHexsideSource,
                                       ReadLabelSource};
    CHexMap map;
    for (int i = 0; i < 4; ++i) {
        std::istringstream in(texts[i]);
        if (!readers[i](in, "source.txt", map, error))
            return false;
    }
    std::ostringstream out;
    const bool written = WriteMapFile(map, out);
    file = out.str();
    return written;
}

} // namespace

TEST(CSourceReader, LinesOfWhiteSpaceOnlyAreSkipped)
{
    for (const char* white : kWhiteLines) {
        // PrintToString writes the characters as escapes, so a failing tab or form feed can be
        // told apart in the output.
        SCOPED_TRACE(testing::PrintToString(white));
        std::istringstream in(Interleaved("# a comment\nfirst word\n  \tsecond\n", white));
        CSourceReader reader(in, "source.txt");
        std::string line;
        ASSERT_TRUE(reader.NextLine(line));
        EXPECT_EQ(SplitWords(line).front(), "first");
        ASSERT_TRUE(reader.NextLine(line));
        EXPECT_EQ(SplitWords(line).front(), "second");
        EXPECT_EQ(reader.Error("x"), "source.txt:6: x"); // the skipped lines are counted
        EXPECT_FALSE(reader.NextLine(line));
    }
}

TEST(CSourceReader, EverySourceReadsTheSameWithWhiteLinesBetweenItsLines)
{
    const std::string map[4] = {Shipped("terrain.txt"), Shipped("elevation.txt"), Shipped("hexsides.txt"),
                                Shipped("labels.txt")};
    std::string expected, error;
    // The unpadded sources give the reference output, so they have to read without error before
    // any padded one is compared.
    ASSERT_TRUE(MapFileFrom(map, expected, error)) << error;
    CParameterData parameters;
    std::istringstream parameterSource(Shipped("parameters.txt"));
    ASSERT_TRUE(ReadParameterSource(parameterSource, "parameters.txt", parameters, error)) << error;
    std::ostringstream expectedParameters;
    parameters.Write(expectedParameters);

    for (const char* white : kWhiteLines) {
        SCOPED_TRACE(testing::PrintToString(white));
        const std::string spaced[4] = {Interleaved(map[0], white), Interleaved(map[1], white),
                                       Interleaved(map[2], white), Interleaved(map[3], white)};
        std::string file;
        ASSERT_TRUE(MapFileFrom(spaced, file, error)) << error;
        // Comparing the written files covers everything WriteMapFile stores, without naming single
        // fields; the parameters are compared the same way through Write.
        EXPECT_EQ(file, expected);

        CParameterData again;
        std::istringstream in(Interleaved(Shipped("parameters.txt"), white));
        ASSERT_TRUE(ReadParameterSource(in, "parameters.txt", again, error)) << error;
        std::ostringstream written;
        again.Write(written);
        EXPECT_EQ(written.str(), expectedParameters.str());
    }
}
