// What the fuzz targets share: the two entry points every target defines for
// libFuzzer and for the replay driver, a check that stops the run when an
// invariant breaks, and a scratch directory for the inputs that production
// reads from files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional: runs once before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

// Prints the broken invariant and aborts, so that libFuzzer keeps the input
// and the replay test fails.
[[noreturn]] void Broken(const char* file, int line, const char* what);

// A directory of the process's own (mkdtemp), removed with its contents when
// the process exits.
const std::string& ScratchDir();
// Writes the bytes into the file, replacing what was there; a write cut by a
// signal (libFuzzer's timer) goes on.
void WriteFile(const std::string& path, const uint8_t* data, size_t size);
// The same into ScratchDir()/name; the path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);
// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// Removes every entry below the directory, keeping the directory itself.
void ClearDirectory(const std::string& path);

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : ::fuzz::Broken(__FILE__, __LINE__, #condition))
