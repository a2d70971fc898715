#pragma once

#include "CStr.h"

#include <cstddef>
#include <iosfwd>
#include <string>

class CGame;

// The file that carries a play-by-e-mail or hot-seat turn between players:
// the battle at the start of the sender's turn and that turn's move log.
//
//   header         "----- PEM Header -----" plain, "----- PEMX Header -----"
//                  enciphered, "----- PEMY Header -----" enciphered and the
//                  receiver may not save
//   two passwords  enciphered files only: side 0's, then side 1's
//   state line     flag and side: "0" and the sender's side while the sender
//                  still had the move, "1" and the other side once handed over
//   battle text    line by line
//   "----- PEM Middle -----"
//   move log       line by line: records, each followed by "|"
//   "----- PEM Trailer -----"
//
// The markers are plain; in an enciphered file every other line is
// enciphered, one key position running through them in file order.
struct CPbemFile {
    bool enciphered = false;
    bool saveDisabled = false; // enciphered files only
    CStr passwords[2];         // "" is none
    int flag = 0;              // 1: the sender handed the move over
    int side = 0;              // the side the receiver plays
    std::string state;         // the battle text
    std::string log;           // the move log
};

// A file larger than this is refused as unreadable.
constexpr std::size_t MAX_PBEM_FILE_BYTES = 64u << 20;

// Writes the whole file, enciphered under the key when file.enciphered; true
// when the stream is good.
bool WritePbemFile(std::ostream& out, const CPbemFile& file, const char* key);

// Reads a whole file: lines before the header are skipped (mail text), text
// after the trailer is ignored, and one carriage return at each line's end
// is dropped. Lines are deciphered with the key exactly when the header says
// so. False, with the file left unspecified, when the stream holds more than
// MAX_PBEM_FILE_BYTES, no header, a password with a control character, a
// state line other than a flag and a side of 0 or 1, or no middle or trailer
// line. `seed` gets the sum of the stored
// battle-text bytes as signed 8-bit values (wrapping), so that one file
// seeds the random generator alike wherever it is read.
bool ReadPbemFile(std::istream& in, const char* key, CPbemFile& file, int& seed);

// Whether the battle text reads whole into a game state of its own; the
// file names in it resolve in the data folder.
bool IsReadableBattle(const std::string& state);

// Reads the battle text into the game (its version made current); with
// restart the two sides' A/I fog of war are exchanged, so that the receiver
// sees the battle from its own side.
bool LoadPbemState(CGame& game, const std::string& state, bool restart);
