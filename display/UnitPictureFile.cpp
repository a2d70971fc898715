/*
 * Finds a unit's picture by trying ever shorter file names. FindUnitPictureFile turns the
 * component into a name, looks for the file, and after a miss lets ShortenUnitPictureName remove
 * one piece before it looks again. The helpers work on the name with its ".bmp", since some of
 * them recognise a piece by the dot behind it.
 */
#include "UnitPictureFile.h"

#include "ArtLayout.h"
#include "Vocabulary.h"

#include <cctype>
#include <filesystem>

namespace {

// RemoveNationPrefix erases exactly three characters, so an entry here must be two letters and a
// blank.
const char* const kNationPrefixes[] = {"GE ", "UK ", "US ", "SU ", "IT ", "SS ", "AB ", "FR "};
const char* const kYears[] = {"1939 ", "1940 ", "1941 ", "1942 ", "1943 ", "1944 ", "1945 "};
const char* const kSuffixes[] = {" (3)", " (a)", " (3a)"};
const char* const kSizeWords[] = {" Bty", " Plt", " Co", " Bn"};

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Removes the first found of the texts (tried in order) anywhere in the name.
template <int N>
bool RemoveFirstFound(std::string& name, const char* const (&texts)[N])
{
    // The order of the table decides, not the place in the name: "1944 1941 Rifle" loses "1941 "
    // first.
    for (const char* text : texts) {
        const std::string::size_type at = name.find(text);
        if (at != std::string::npos) {
            name.erase(at, std::char_traits<char>::length(text));
            return true;
        }
    }
    return false;
}

bool RemoveNationPrefix(std::string& name)
{
    for (const char* prefix : kNationPrefixes) {
        if (name.starts_with(prefix)) {
            name.erase(0, 3);
            return true;
        }
    }
    return false;
}

bool RemoveSizeWord(std::string& name)
{
    for (const char* word : kSizeWords) {
        const std::string::size_type length = std::char_traits<char>::length(word);
        for (std::string::size_type at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
            const std::string::size_type after = at + length;
            // The character behind the word is tested so that " Co" is not cut out of " Command";
            // the search then goes on to a later match. "Rifle Co.bmp" becomes "Rifle.bmp".
            if (after < name.size() && (name[after] == '.' || name[after] == ' ')) {
                name.erase(at, length);
                return true;
            }
        }
    }
    return false;
}

// " - " followed by the lead (when given), a capital and then ".".
bool RemoveDashedLetter(std::string& name, const char* lead)
{
    const std::string dash = std::string(" - ") + lead;
    for (std::string::size_type at = name.find(dash); at != std::string::npos; at = name.find(dash, at + 1)) {
        const std::string::size_type letter = at + dash.size();
        if (letter + 1 < name.size() && IsCapital(name[letter]) && name[letter + 1] == '.') {
            // Erases the dash, the lead and the letter but keeps the dot: "Rifle - AB.bmp" with
            // lead "A" becomes "Rifle.bmp".
            name.erase(at, dash.size() + 1);
            return true;
        }
    }
    return false;
}

} // namespace

std::string UnitPictureFileName(const std::string& component)
{
    std::string name;
    for (std::string::size_type i = 0; i < component.size(); ++i) {
        const char c = component[i];
        // "'42 Rifle" becomes "1942 Rifle", a form in which the year step can later find "1942 ".
        if (c == '"')
            name += "in";
        else if (c == '\'' && i + 1 < component.size() && std::isdigit(static_cast<unsigned char>(component[i + 1])))
            name += "19";
        else if (c == '*')
            name += '+';
        else if (c == '/')
            name += '-';
        else
            name += c;
    }
    return name;
}

bool ShortenUnitPictureName(std::string& fileName)
{
    // The || chain stops at the first helper that removes something. Repeated calls take "GE Rifle
    // 1943 Co.bmp" to "Rifle 1943 Co.bmp", "Rifle Co.bmp" and "Rifle.bmp", and then answer false.
    return RemoveNationPrefix(fileName) || RemoveFirstFound(fileName, kYears) || RemoveFirstFound(fileName, kSuffixes)
        || RemoveSizeWord(fileName) || RemoveDashedLetter(fileName, "A") || RemoveDashedLetter(fileName, "");
}

std::string FindUnitPictureFile(int nationality, const std::string& component)
{
    const std::string folder = std::string(GetNationalityToken(nationality)) + "/" + art::UNITS_FOLDER;
    std::string name = UnitPictureFileName(component) + ".bmp";
    std::error_code error;
    // The full name is tried first, so the most specific picture wins. A step that answers true
    // has made the name shorter, so the loop ends.
    do {
        const std::string path = folder + name;
        // With the error code argument a path that cannot be examined counts as not found instead
        // of throwing.
        if (std::filesystem::is_regular_file(path, error))
            return path;
    } while (ShortenUnitPictureName(name));
    return {};
}
