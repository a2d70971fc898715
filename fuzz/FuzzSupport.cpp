/*
 * Gives the fuzz targets the shipped data in two forms: ShippedText returns a file's contents from
 * memory, and UsePrivateWorkFolder copies the files to a new temporary folder and moves the
 * process there. ShippedText builds its paths from BRACKENRIDGE_RUN_DIR, so it reads the shipped
 * files and not the copies, whatever the working folder is.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every file a scenario may name, as the build writes them.
const char* const kShippedDataFiles[] = {"Marrach.scn", "Marrach.map", "Marrach.oob", "Marrach.pdt",
                                         "Weather.dat", "main.ai"};

// Global because an atexit handler takes no arguments; it is set before RemoveWorkFolder is
// registered.
fs::path g_workFolder;

void RemoveWorkFolder()
{
    std::error_code error;
    fs::remove_all(g_workFolder, error);
}

// Flags of libFuzzer whose value is a path.
bool IsPathFlag(const std::string& name)
{
    return name == "artifact_prefix" || name == "exact_artifact_path" || name == "dict"
        || name == "merge_control_file" || name == "features_dir" || name == "seed_inputs";
}

// A path that is already absolute replaces the start folder. From /a/b, "c/../d" gives /a/b/d and
// "./" gives /a/b/.
std::string Absolute(const fs::path& start, const std::string& path)
{
    std::string absolute = (start / path).lexically_normal().string();
    // A prefix ending in a separator names a folder.
    if (!path.empty() && path.back() == '/' && absolute.back() != '/')
        absolute += '/';
    return absolute;
}

} // namespace

void FuzzCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

const std::string& ShippedText(const char* name)
{
    // Inserting into a std::map does not move its elements, so references returned earlier stay
    // valid.
    static std::map<std::string, std::string> texts;
    auto found = texts.find(name);
    if (found == texts.end()) {
        std::ifstream in(fs::path(BRACKENRIDGE_RUN_DIR) / name, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "missing shipped file %s in %s\n", name, BRACKENRIDGE_RUN_DIR);
            std::abort();
        }
        std::ostringstream text;
        text << in.rdbuf();
        found = texts.emplace(name, text.str()).first;
    }
    return found->second;
}

void UsePrivateWorkFolder(int* argc, char*** argv)
{
    const fs::path start = fs::current_path();
    // Static because argv points into these after the function returns.
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    bool hasArtifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (i > 0 && argument.rfind('-', 0) == 0) {
            const auto equals = argument.find('=');
            // In "-dict=words" the equals sign is at 5, so the four characters from 1 give "dict".
            // A flag without one gets an empty name and passes unchanged.
            const std::string name = argument.substr(1, equals == std::string::npos ? 0 : equals - 1);
            hasArtifactPrefix = hasArtifactPrefix || name == "artifact_prefix";
            if (equals != std::string::npos && IsPathFlag(name))
                argument = "-" + name + "=" + Absolute(start, argument.substr(equals + 1));
        } else if (i > 0) {
            argument = Absolute(start, argument);
        }
        arguments.push_back(argument);
    }
    // Otherwise libFuzzer would write crash inputs into the working folder, which is removed at
    // exit.
    if (!hasArtifactPrefix)
        arguments.push_back("-artifact_prefix=" + Absolute(start, "./"));
    // Pointers are taken only once the vector is complete, as its growth can move the strings.
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();

    // mkdtemp replaces the X characters in place, so it needs a writable string.
    std::string folder = (fs::temp_directory_path() / "brackenridge-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    g_workFolder = folder;
    for (const char* name : kShippedDataFiles)
        fs::copy_file(fs::path(BRACKENRIDGE_RUN_DIR) / name, g_workFolder / name);
    // Changed only now, after the relative arguments were resolved against the old folder.
    fs::current_path(g_workFolder);
    std::atexit(RemoveWorkFolder);
}
