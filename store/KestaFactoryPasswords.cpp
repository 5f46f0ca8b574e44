#include "store/KestaFactoryPasswords.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/StoreNames.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SFactoryUser {
    const char* key;      // its line in the password file
    const char* shipped;  // the password the unit ships with
};
const SFactoryUser kUsers[] = {
    {"admin", "ruvik"},
    {"super-user", "tuwe3"},
    {"regular-user", "tuwe4"},
};

constexpr off_t kMaxFileSize = 4096;

// The password file's text; empty when it is missing or refused.
std::string readPasswordFile()
{
    std::string path;
    const char* set = std::getenv(KESTA_RA_PASSWD_FILE_ENV);
    path = set && *set ? set : std::string(kesta_fakeroot) + KESTA_RA_PASSWD_FILE_DEFAULT;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return "";
    struct stat st;
    std::string text;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 ||
        st.st_size > kMaxFileSize) {
        quorlog(1, "factory password file %s refused: not a private plain file", path.c_str());
    } else {
        char block[kMaxFileSize];
        ssize_t n;
        while ((n = ::read(fd, block, sizeof block)) > 0 && text.size() < static_cast<size_t>(kMaxFileSize))
            text.append(block, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

// The value of the line "key: value", blanks around it dropped; false when
// there is none.
bool lineValue(const std::string& text, const char* key, std::string* value)
{
    const std::string head = std::string(key) + ":";
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.compare(0, head.size(), head) != 0)
            continue;
        const size_t first = line.find_first_not_of(" \t", head.size());
        const size_t last = line.find_last_not_of(" \t\r");
        *value = first == std::string::npos ? "" : line.substr(first, last - first + 1);
        return true;
    }
    return false;
}

}  // namespace

int kesta_factory_password(int user, char* out)
{
    if (!out || user < 0 || user >= static_cast<int>(sizeof kUsers / sizeof kUsers[0]))
        return -1;
    std::string value = kUsers[user].shipped;
    lineValue(readPasswordFile(), kUsers[user].key, &value);
    qostore_copy_cut(out, 64, value.c_str());
    return 0;
}
