/*
 * Writes and reads the turn file, and loads the battle text it carries into a game. One cipher
 * object serves a whole file, so lines must pass through it in the same order both ways:
 * passwords, state line, battle text, move log. A plain file takes the same path with a cipher
 * that is never given a key. The reader first takes the whole stream into memory and then works
 * line by line.
 */
#include "PbemFile.h"

#include "CGame.h"
#include "CPbemCipher.h"
#include "ReadAllText.h"
#include "RecordText.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string_view>

namespace {

const char* const kPlainHeader = "----- PEM Header -----";
const char* const kEncipheredHeader = "----- PEMX Header -----";
const char* const kNoSaveHeader = "----- PEMY Header -----";
const char* const kMiddle = "----- PEM Middle -----";
const char* const kTrailer = "----- PEM Trailer -----";

// Each line of the text, enciphered, with a line end; a last line without
// its line end gets one.
void WriteLines(std::ostream& out, std::string_view text, CPbemCipher& cipher)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        out << cipher.Encipher(line) << '\n';
        // After a last line without a line end, end + 1 would wrap to 0 and the loop would start
        // over, hence the separate case. Empty lines inside the text are written as lines of their
        // own.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

// The lines of a text read whole; one carriage return before each line end
// is dropped.
class CLineReader {
public:
    explicit CLineReader(const std::string& text) : m_text(text) {}

    bool Next(std::string& line)
    {
        // The position may lie one past the size: a last line without a line end sets it to size +
        // 1. A text that does end in a line end yields no extra empty line.
        if (m_position >= m_text.size())
            return false;
        std::size_t end = m_text.find('\n', m_position);
        if (end == std::string::npos)
            end = m_text.size();
        line.assign(m_text, m_position, end - m_position);
        m_position = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

private:
    // Held by reference, so the text must outlive the reader and stay unchanged while it is read.
    const std::string& m_text;
    std::size_t m_position = 0;
};

// What can be typed: no control characters.
bool IsPassword(const std::string& line)
{
    for (const char c : line) {
        // The cast matters where char is signed: a byte of 128 or more would otherwise be negative
        // and count as a control character. An empty password passes.
        if (static_cast<unsigned char>(c) < 32)
            return false;
    }
    return true;
}

bool ReadStateLine(const std::string& line, int& flag, int& side)
{
    std::istringstream in(line);
    if (!(in >> flag >> side) || (flag != 0 && flag != 1) || !IsSide(side))
        return false;
    in >> std::ws;
    // Blanks after the side are accepted, anything else refuses: "1 0 " passes, "1 0 x" does not.
    return in.eof();
}

// Deciphered lines up to the marker, each with a line end; false when the
// marker never comes. A sum, when given, adds every stored byte as a signed
// 8-bit value.
bool ReadPart(CLineReader& lines, const char* marker, CPbemCipher& cipher, std::string& text,
              std::uint32_t* sum = nullptr)
{
    std::string line;
    while (lines.Next(line)) {
        // The marker is compared before deciphering because it is stored plain; passing it through
        // the cipher would also disturb the key position for the lines after it.
        if (line == marker)
            return true;
        if (sum) {
            // The sum is taken from the stored bytes, before they are deciphered. Line ends and a
            // dropped carriage return do not count, so a changed line-end style leaves the seed
            // alone. A byte of 200 adds -56, wrapping in the unsigned sum.
            for (const char c : line)
                *sum += static_cast<std::uint32_t>(static_cast<signed char>(c));
        }
        cipher.Decipher(line);
        text += line;
        // The text comes back with a line end after its last line even if it was written without
        // one.
        text += '\n';
    }
    return false;
}

} // namespace

bool WritePbemFile(std::ostream& out, const CPbemFile& file, const char* key)
{
    CPbemCipher cipher;
    if (file.enciphered) {
        // The ban on saving shows only in the header, so a plain file does not carry it.
        out << (file.saveDisabled ? kNoSaveHeader : kEncipheredHeader) << '\n';
        cipher.SetKey(key);
        for (const CStr& password : file.passwords)
            out << cipher.Encipher(password.GetText()) << '\n';
    } else {
        out << kPlainHeader << '\n';
    }
    std::ostringstream stateLine;
    stateLine << file.flag << ' ' << file.side;
    out << cipher.Encipher(stateLine.str()) << '\n';
    WriteLines(out, file.state, cipher);
    out << kMiddle << '\n';
    WriteLines(out, file.log, cipher);
    out << kTrailer << '\n';
    return out.good();
}

bool ReadPbemFile(std::istream& in, const char* key, CPbemFile& file, int& seed)
{
    std::string text;
    if (!ReadAllText(in, text, MAX_PBEM_FILE_BYTES))
        return false;
    CLineReader lines(text);
    CPbemCipher cipher;
    std::string line;
    // Clears what an earlier use left, as a plain header sets neither passwords nor flags.
    file = CPbemFile();
    for (;;) {
        if (!lines.Next(line))
            return false;
        if (line == kPlainHeader)
            break;
        if (line == kEncipheredHeader || line == kNoSaveHeader) {
            file.enciphered = true;
            file.saveDisabled = line == kNoSaveHeader;
            cipher.SetKey(key);
            for (CStr& password : file.passwords) {
                if (!lines.Next(line))
                    return false;
                cipher.Decipher(line);
                if (!IsPassword(line))
                    return false;
                password = line.c_str();
            }
            break;
        }
    }
    if (!lines.Next(line))
        return false;
    cipher.Decipher(line);
    if (!ReadStateLine(line, file.flag, file.side))
        return false;
    std::uint32_t sum = 0;
    if (!ReadPart(lines, kMiddle, cipher, file.state, &sum))
        return false;
    if (!ReadPart(lines, kTrailer, cipher, file.log))
        return false;
    seed = static_cast<int>(sum);
    return true;
}

bool IsReadableBattle(const std::string& state)
{
    // Whatever a broken text leaves half read is thrown away with this scratch game.
    auto scratch = std::make_unique<CGame>();
    std::istringstream in(state);
    return scratch->ReadBattle(in, true);
}

bool LoadPbemState(CGame& game, const std::string& state, bool restart)
{
    std::istringstream in(state);
    if (!game.ReadBattle(in, true))
        return false;
    if (restart) {
        // Side 0's setting is kept first, because the next line replaces it and side 1 would
        // otherwise get its own value back.
        const bool fog0 = game.IsSideHiddenAi(0);
        game.SetAIFogOfWar(0, game.IsSideHiddenAi(1));
        game.SetAIFogOfWar(1, fog0);
    }
    return true;
}
