/*
 * Gives fuzz targets a way to stop on a broken invariant and helpers for moving input bytes
 * through files. The scratch directory is made on first use and its path kept in one string, which
 * later calls return and the exit handler reads. Failures to make the directory or write a file
 * end in Broken, while clean-up errors are ignored. Nothing here locks that shared string.
 */
#include "fuzz/FuzzSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fuzz {

namespace {

std::string g_scratch;

void RemoveScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_scratch, ignored);
}

}  // namespace

// std::abort runs no atexit handlers, so RemoveScratch is not called on this path.
void Broken(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

const std::string& ScratchDir()
{
    if (g_scratch.empty()) {
        const char* base = std::getenv("TMPDIR");
        // An empty TMPDIR counts as unset. mkdtemp then replaces the six X characters in place,
        // which is why the string is not const.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/ostrum-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            Broken(__FILE__, __LINE__, "a scratch directory can be made");
        // Stored only after success; from then on the test above skips this block, so the handler
        // is registered once.
        g_scratch = pattern;
        std::atexit(RemoveScratch);
    }
    return g_scratch;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    // The stream's writes go on after EINTR.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so the check comes after it to catch errors that appear only
    // then.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
        Broken(__FILE__, __LINE__, "the file can be written");
    }
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = ScratchDir() + "/" + name;
    WriteFile(path, data, size);
    return path;
}

// If the open fails, the insertion below adds no characters and the result is an empty string, the
// same as for an empty file.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing directory gives an empty iteration, so the call then does nothing.
void ClearDirectory(const std::string& path)
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace fuzz
