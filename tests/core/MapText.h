/*
 * Text() puts out a header, the level and orientation lines, the terrain and elevation rows, the
 * hexside blocks, a line holding x, then letters and labels. It calls Checksum() afresh each time,
 * so edited grids get a matching sum. Nothing derives width and height from the rows: whoever
 * fills the struct keeps them in step.
 */
#pragma once

// Builds the text of a small map file, with the checksum worked out from the
// character grids themselves, so a test can change one part of a valid file.

#include "MapChecksum.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct MapText {
    int format = 2;
    int width = 0;
    int height = 0;
    std::string levels = "-1";
    std::string orientationLine = "0 0";
    std::vector<std::string> terrain;
    std::vector<std::string> elevation;
    std::vector<std::pair<char, std::vector<std::string>>> hexsides;
    std::vector<std::string> letters;
    std::vector<std::string> labels;
    // Added to the finished sum, so a nonzero value makes the header disagree with grids that are
    // otherwise unchanged.
    int checksumError = 0;

    static int TerrainCode(char c)
    {
        if (c == ' ')
            return 0;
        // 'a' gives 1 and 'r' gives 18; any other character except the space, such as 's' or 'A',
        // gives 19.
        return c >= 'a' && c <= 'r' ? c - 'a' + 1 : 19;
    }

    // Elevation, letters and labels do not enter the sum. Width and height do: a 3 by 2 map starts
    // from 5.
    int Checksum() const
    {
        unsigned sum = static_cast<unsigned>(width + height);
        for (const char* c = MAP_CHECKSUM_TEXT; *c; ++c)
            sum += static_cast<unsigned char>(*c);
        for (const std::string& row : terrain) {
            for (char c : row)
                sum += static_cast<unsigned>(TerrainCode(c));
        }
        for (const auto& block : hexsides) {
            for (const std::string& row : block.second) {
                // Cells count by their distance from the space, so a blank adds 0 and '1' adds 17.
                for (char c : row)
                    sum += static_cast<unsigned>(c - 32);
            }
        }
        return static_cast<int>(sum) + checksumError;
    }

    std::string Text() const
    {
        std::ostringstream out;
        out << format << ' ' << width << ' ' << height << ' ' << Checksum() << '\n';
        out << levels << '\n' << orientationLine << '\n';
        for (const std::string& row : terrain)
            out << row << '\n';
        for (const std::string& row : elevation)
            out << row << '\n';
        for (const auto& block : hexsides) {
            out << block.first << '\n';
            for (const std::string& row : block.second)
                out << row << '\n';
        }
        out << "x\n";
        for (const std::string& row : letters)
            out << row << '\n';
        for (const std::string& label : labels)
            out << label << '\n';
        return out.str();
    }
};
