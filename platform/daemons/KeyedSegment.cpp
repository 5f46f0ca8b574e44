#include "platform/daemons/KeyedSegment.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace daemonsim {

namespace {

// mkdir -p of the folders above path.
bool makeParents(const std::string& path)
{
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string dir = path.substr(0, at);
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Another program's segment can sit under the key of a fresh key file (ftok
// folds the inode): a new file has another inode, so a few tries find a free key.
constexpr int kKeyTries = 16;

}  // namespace

bool CKeyedSegment::Create(const std::string& keyPath, int projectId, int size, const std::string& what,
                           std::string* error)
{
    auto fail = [error](const std::string& reason) {
        *error = reason + ": " + std::strerror(errno);
        return false;
    };
    Remove();
    keyPath_ = keyPath;
    if (!makeParents(keyPath_))
        return fail("cannot make the folders of " + keyPath_);
    for (int attempt = 0; attempt < kKeyTries; ++attempt) {
        const int fd = open(keyPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            close(fd);
            ownKeyFile_ = true;
        } else if (errno == EEXIST && !ownKeyFile_) {
            struct stat st;
            if (lstat(keyPath_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
                errno = EINVAL;
                return fail("the key file " + keyPath_ + " is no plain file");
            }
        } else {
            return fail("cannot make " + keyPath_);
        }
        const key_t key = ftok(keyPath_.c_str(), projectId);
        if (key == -1)
            return fail("ftok of " + keyPath_);
        id_ = shmget(key, static_cast<size_t>(size), IPC_CREAT | IPC_EXCL | 0600);
        if (id_ >= 0)
            return true;
        if (errno != EEXIST || !ownKeyFile_)
            return fail("cannot make the " + what);
        unlink(keyPath_.c_str());
    }
    ownKeyFile_ = false;
    return fail("no free key for the " + what);
}

void CKeyedSegment::Remove()
{
    if (id_ >= 0)
        shmctl(id_, IPC_RMID, nullptr);
    id_ = -1;
    if (ownKeyFile_)
        unlink(keyPath_.c_str());
    ownKeyFile_ = false;
}

}  // namespace daemonsim
