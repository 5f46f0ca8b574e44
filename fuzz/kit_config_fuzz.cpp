// The window kit's configuration file reader, kit::readConfigFile, strict
// (as the kit reads the file it found) and lenient (as the run-root test
// reads it).
// Invariants: a refused file names its line and keeps what the configuration
// held; the lenient reading takes every file of at most 1 MiB; where the
// strict reading takes a file, the lenient one finds the same values; an
// integer value taken in decimal means what it says.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/kit/src/Config.h"

namespace {

constexpr size_t kFileMax = size_t(1) << 20;  // the reader's limit

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The names a lookup might ask for: every bracketed word and every word
// before an equals sign, at most 32 of each.
void Names(const std::string& text, std::set<std::string>& sections, std::set<std::string>& keys)
{
    size_t pos = 0;
    while (pos <= text.size() && (sections.size() < 32 || keys.size() < 32)) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']' && sections.size() < 32)
            sections.insert(Trim(line.substr(1, line.size() - 2)));
        const size_t eq = line.find('=');
        if (eq != std::string::npos && keys.size() < 32)
            keys.insert(Trim(line.substr(0, eq)));
    }
}

void CheckInteger(const std::string& value)
{
    int number = 0;
    if (!kit::parseConfigInt(value, number))
        return;
    if (value.find_first_of("xX") == std::string::npos) {
        errno = 0;
        char* end = nullptr;
        const long long expected = std::strtoll(value.c_str(), &end, 10);
        FUZZ_CHECK(errno == 0 && *end == '\0' && expected == number);
    }
    gal_pixel pixel = 0;
    kit::parseConfigColor(value, pixel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteScratchFile(kit::kConfigFileName, data, size);

    kit::CConfig strict;
    FUZZ_CHECK(strict.parse("[keep]\nk=old\n", nullptr));
    std::string error;
    const bool taken = kit::readConfigFile(path, strict, &error);
    if (!taken) {
        if (error.rfind("line ", 0) == 0) {
            const long line = std::strtol(error.c_str() + 5, nullptr, 10);
            FUZZ_CHECK(line >= 1 && size_t(line) <= size_t(std::count(text.begin(), text.end(), '\n')) + 1);
        } else {
            FUZZ_CHECK(size > kFileMax);  // the only other refusal of a readable file
        }
        std::string value;
        FUZZ_CHECK(strict.get("keep", "k", value) == kit::ETC_RESULT_OK && value == "old");
    }

    kit::CConfig lenient;
    FUZZ_CHECK(kit::readConfigFile(path, lenient, &error, true) == (size <= kFileMax));

    std::set<std::string> sections, keys;
    Names(text, sections, keys);
    for (const std::string& section : sections) {
        for (const std::string& key : keys) {
            std::string a = "unset", b = "unset";
            const int found = lenient.get(section, key, b);
            if (found == kit::ETC_RESULT_OK)
                CheckInteger(b);
            if (taken) {
                FUZZ_CHECK(strict.get(section, key, a) == found);
                FUZZ_CHECK(a == b);
            }
        }
    }
    return 0;
}
