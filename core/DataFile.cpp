#include "DataFile.h"

#include "CStr.h"

#include <filesystem>
#include <string>
#include <system_error>

bool ResolveDataFileName(const char* name, CStr& path)
{
    if (!name || !*name || *name == '/' || *name == '\\')
        return false;

    std::string resolved;
    std::string part;
    // Walks one past the end so the last part is handled like the others.
    for (const char* c = name;; ++c) {
        if (*c == ':')
            return false;
        if (*c != '/' && *c != '\\' && *c != '\0') {
            part += *c;
            continue;
        }
        if (part == "..")
            return false;
        if (!part.empty() && part != ".") {
            if (!resolved.empty())
                resolved += '/';
            resolved += part;
        }
        part.clear();
        if (*c == '\0')
            break;
    }
    if (resolved.empty())
        return false;
    path = resolved.c_str();
    return true;
}

bool OpenDataFile(const char* name, std::ifstream& file)
{
    CStr path;
    if (!ResolveDataFileName(name, path))
        return false;
    // A folder opens as a stream on some systems and then fails every read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path.GetText(), error))
        return false;
    file.open(path.GetText());
    return file.is_open();
}
