#pragma once

// What every fuzz target shares: the check that stops a run on a wrong
// answer, the input as text, the shipped files and the private working
// folder.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Stops the run (libFuzzer keeps the input) when a property of the readers
// does not hold.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : FuzzCheckFailed(#condition, __FILE__, __LINE__))
[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);

inline std::string InputText(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// What a record's Write(ostream&) puts out.
template <typename Record>
std::string WrittenText(const Record& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

// The whole text of a file of the build's run folder, read once.
const std::string& ShippedText(const char* name);

// Makes a new folder holding copies of the shipped scenario's data files the
// working folder, so that file names read from an input resolve only to
// those copies; the folder goes when the program ends. Relative paths among
// the arguments are made absolute first, and crash inputs are kept in the
// folder the program started in. Called from LLVMFuzzerInitialize.
void UsePrivateWorkFolder(int* argc, char*** argv);
