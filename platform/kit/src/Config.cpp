// Configuration text: parsing, the file search order and reading a file.
#include "platform/kit/src/Config.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// Bigger files are refused rather than read into memory.
constexpr off_t kConfigFileMax = 1 << 20;

// Newline is not in the set, because parse() has already cut the text at each '\n' before it
// trims.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Moves two indexes inwards over the blanks. Text of blanks only ends with b equal to e and gives
// "", which parse() relies on to spot empty lines, names and keys.
std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string lineError(size_t line, const char* what)
{
    return "line " + std::to_string(line) + ": " + what;
}

// Uses stat, so a symbolic link to a regular file counts, while a directory of that name does not.
bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Builds the sections in a local map and swaps it in only at the end, so a failed parse leaves the
// object's earlier contents as they were. In lenient mode bad lines are skipped and the result is
// true.
bool CConfig::parse(const std::string& text, std::string* error, bool lenient)
{
    std::map<std::string, std::map<std::string, std::string>> sections;
    std::map<std::string, std::string>* current = nullptr;
    size_t lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        ++lineNo;
        std::string raw = text.substr(pos, end - pos);
        // Steps over the newline. Text ending in '\n' leaves pos at text.size(), so no extra empty
        // line is counted.
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        // Measured after the '\r' of a CRLF ending is gone but before trimming: 1023 bytes plus
        // "\r\n" pass, while leading blanks and comment text count towards the limit.
        if (raw.size() > kConfigLineMax) {
            if (lenient)
                continue;
            if (error)
                *error = lineError(lineNo, "line longer than 1023 bytes");
            return false;
        }
        if (raw.find('\0') != std::string::npos) {
            if (lenient)
                continue;
            if (error)
                *error = lineError(lineNo, "NUL byte");
            return false;
        }
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            // The check for ']' also guards the subtraction: a lone "[" has size 1, and size() - 2
            // would wrap around.
            std::string name = line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : "";
            if (name.empty() || name.find_first_of("[]") != std::string::npos) {
                if (lenient) {
                    current = nullptr;  // its keys belong to no section
                    continue;
                }
                if (error)
                    *error = lineError(lineNo, "bad section line");
                return false;
            }
            // A section named twice is reopened, and its keys merge. The pointer stays valid
            // because std::map does not move its elements on insertion.
            current = &sections[name];
            continue;
        }
        // Only the first '=' splits the line, so "a=b=c" gives the key "a" and the value "b=c".
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            if (lenient)
                continue;
            if (error)
                *error = lineError(lineNo, "neither a section nor key=value");
            return false;
        }
        std::string key = trim(line.substr(0, eq));
        if (key.empty()) {
            if (lenient)
                continue;
            if (error)
                *error = lineError(lineNo, "empty key");
            return false;
        }
        if (!current) {
            if (lenient)
                continue;
            if (error)
                *error = lineError(lineNo, "key outside a section");
            return false;
        }
        (*current)[key] = trim(line.substr(eq + 1));
    }
    m_sections.swap(sections);
    return true;
}

// The two result codes tell a missing section from a missing key; in both cases value is left
// untouched.
int CConfig::get(const std::string& section, const std::string& key, std::string& value) const
{
    auto s = m_sections.find(section);
    if (s == m_sections.end())
        return ETC_RESULT_NOSECTION;
    auto k = s->second.find(key);
    if (k == s->second.end())
        return ETC_RESULT_NOKEY;
    value = k->second;
    return ETC_RESULT_OK;
}

bool readConfigFile(const std::string& path, CConfig& out, std::string* error, bool lenient)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = std::strerror(errno);
        return false;
    }
    // Checks the open descriptor rather than the path, so the file tested is the very one that is
    // read.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kConfigFileMax) {
        ::close(fd);
        if (error)
            *error = "not a regular file of at most 1 MiB";
        return false;
    }
    std::string text;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The message is taken before close, which may overwrite errno.
            if (error)
                *error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        text.append(buf, static_cast<size_t>(n));
        // Counted again while reading, because the file can grow after fstat, and some files
        // report a size smaller than what they deliver.
        if (text.size() > static_cast<size_t>(kConfigFileMax)) {
            if (error)
                *error = "larger than 1 MiB";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return out.parse(text, error, lenient);
}

// Tries the run root first, then the working directory, the dot file in HOME, /usr/local/etc and
// /etc. A run root that is not an absolute path is ignored.
std::string lookForEtcFile(const char* runroot)
{
    if (runroot && runroot[0] == '/') {
        std::string p = std::string(runroot) + "/usr/local/etc/" + kConfigFileName;
        CConfig c;
        std::string v;
        if (exists(p) && readConfigFile(p, c, nullptr, true) && c.get("system", "gal_engine", v) == ETC_RESULT_OK &&
            !v.empty())
            return p;
    }
    // The second slot stays empty, and is skipped below, unless HOME is set and not empty.
    std::string places[4] = {kConfigFileName, "", std::string("/usr/local/etc/") + kConfigFileName,
                             std::string("/etc/") + kConfigFileName};
    if (const char* home = std::getenv("HOME"); home && *home)
        places[1] = std::string(home) + "/." + kConfigFileName;
    for (const std::string& p : places)
        if (!p.empty() && exists(p))
            return p;
    return std::string();
}

}  // namespace kit
