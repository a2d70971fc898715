/*
 * Builds the complete text in memory, writes it to a new file beside the target and then renames
 * that file over the target. The target's own name is touched only by the rename, so a writer that
 * fails or a full disk leaves the old content in place. The failure step is recorded before each
 * return of false.
 */
#include "AtomicFile.h"

#include <atomic>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

namespace {

// A name beside the target that no other save uses at the same time.
std::filesystem::path MakeTemporaryName(const std::filesystem::path& path)
{
    // The random start keeps separate processes apart, and the atomic counter keeps threads apart.
    // At 41, "a.sav" gives "a.sav.tmp41".
    static std::atomic<unsigned> counter{std::random_device{}()};
    std::filesystem::path name = path;
    name += ".tmp" + std::to_string(counter++);
    return name;
}

enum class EWriteResult { NOT_CREATED, NOT_WRITTEN, NOT_CLOSED, WRITTEN };

EWriteResult WriteNewFile(const std::filesystem::path& name, const std::string& bytes)
{
    // "x": never open a file that already exists, so a file of another save
    // is never touched.
    std::FILE* file = std::fopen(name.c_str(), "wbx");
    if (!file)
        return EWriteResult::NOT_CREATED;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may fail only at the flush or the close, so both results count. The close
    // runs even after a short write, which releases the handle.
    const bool flushed = std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!written)
        return EWriteResult::NOT_WRITTEN;
    return flushed && closed ? EWriteResult::WRITTEN : EWriteResult::NOT_CLOSED;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path,
                         const std::function<bool(std::ostream&)>& write, EAtomicWriteFailure* failure)
{
    // Gives step a target when the caller passes no pointer, so the code below needs no null test.
    EAtomicWriteFailure ignored;
    EAtomicWriteFailure& step = failure ? *failure : ignored;
    std::ostringstream text;
    step = ATOMIC_WRITE_FAILED;
    if (!write(text) || !text)
        return false;
    const std::string bytes = text.str();

    std::error_code error;
    // A taken name leads to another try with the next counter value, at most 16 times.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path temporary = MakeTemporaryName(path);
        const EWriteResult result = WriteNewFile(temporary, bytes);
        if (result == EWriteResult::NOT_CREATED) {
            // Taken by another save, or the folder cannot be written.
            if (std::filesystem::exists(temporary, error))
                continue;
            step = ATOMIC_OPEN_FAILED;
            return false;
        }
        if (result != EWriteResult::WRITTEN) {
            step = result == EWriteResult::NOT_WRITTEN ? ATOMIC_WRITE_FAILED : ATOMIC_CLOSE_FAILED;
            std::filesystem::remove(temporary, error);
            return false;
        }
        std::filesystem::rename(temporary, path, error);
        if (error) {
            step = ATOMIC_CLOSE_FAILED;
            std::filesystem::remove(temporary, error);
            return false;
        }
        return true;
    }
    step = ATOMIC_OPEN_FAILED;
    return false;
}
