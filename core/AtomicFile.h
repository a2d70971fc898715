#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

// Saves a file so that the previous one is never lost: the text is written
// to a new temporary file in the same folder, which replaces the old file
// only when the writer succeeded and every byte reached the disk cache.
// On failure the old file is untouched and the temporary file is removed.
//
// The step that failed, for callers that tell them apart: the writer (or its
// stream), making the new file, or bringing it to disk in place of the old.
enum EAtomicWriteFailure { ATOMIC_WRITE_FAILED, ATOMIC_OPEN_FAILED, ATOMIC_CLOSE_FAILED };
bool WriteFileAtomically(const std::filesystem::path& path,
                         const std::function<bool(std::ostream&)>& write,
                         EAtomicWriteFailure* failure = nullptr);
