#pragma once

#include <fstream>

class CStr;

// Every data file lives in the folder the game runs from (the working
// folder). A file name read from inside another file goes through here
// before it is opened, so a file can only name files in that folder tree.
//
// Backslashes count as folder separators; empty and "." parts are dropped.
// An empty name, an absolute name ("/x", "\\server\x"), a name holding a
// drive or stream colon ("C:x", "a:b"), or one with a ".." part is refused.
// Names are matched exactly as written (no case folding).
//
// On success `path` is the name relative to the working folder with "/"
// between its parts; on refusal `path` is left as it was.
bool ResolveDataFileName(const char* name, CStr& path);

// Resolves the name and opens the file for reading; false when the name is
// refused or names no regular file, or the file does not open.
bool OpenDataFile(const char* name, std::ifstream& file);
