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
    static std::atomic<unsigned> counter{std::random_device{}()};
    std::filesystem::path name = path;
    name += ".tmp" + std::to_string(counter++);
    return name;
}

enum class EWriteResult { NOT_CREATED, FAILED, WRITTEN };

EWriteResult WriteNewFile(const std::filesystem::path& name, const std::string& bytes)
{
    // "x": never open a file that already exists, so a file of another save
    // is never touched.
    std::FILE* file = std::fopen(name.c_str(), "wbx");
    if (!file)
        return EWriteResult::NOT_CREATED;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    return written ? EWriteResult::WRITTEN : EWriteResult::FAILED;
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path,
                         const std::function<bool(std::ostream&)>& write)
{
    std::ostringstream text;
    if (!write(text) || !text)
        return false;
    const std::string bytes = text.str();

    std::error_code error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::filesystem::path temporary = MakeTemporaryName(path);
        const EWriteResult result = WriteNewFile(temporary, bytes);
        if (result == EWriteResult::NOT_CREATED) {
            // Taken by another save, or the folder cannot be written.
            if (std::filesystem::exists(temporary, error))
                continue;
            return false;
        }
        if (result == EWriteResult::FAILED) {
            std::filesystem::remove(temporary, error);
            return false;
        }
        std::filesystem::rename(temporary, path, error);
        if (error) {
            std::filesystem::remove(temporary, error);
            return false;
        }
        return true;
    }
    return false;
}
