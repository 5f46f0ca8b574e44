#include "base/qosave.h"

#include "base/qoio.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for the marker and the random part within a file name's 255 bytes.
constexpr size_t kNameInTemporary = 200;
constexpr char kMarker[] = ".save-";
constexpr size_t kRandomLength = 6;

// One save at a time: a save's clean-up must never take the temporary of
// another save of the same name.
std::mutex& SaveMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool PlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool Split(const char* path, std::string& folder, std::string& name)
{
    std::string p(path);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = p;
    } else {
        folder = slash == 0 ? "/" : p.substr(0, slash);
        name = p.substr(slash + 1);
    }
    return PlainName(name);
}

std::string TemporaryPrefix(const std::string& name)
{
    return "." + name.substr(0, kNameInTemporary) + kMarker;
}

bool IsTemporaryOf(const char* entry, const std::string& prefix)
{
    if (std::strncmp(entry, prefix.c_str(), prefix.size()) != 0)
        return false;
    const char* rest = entry + prefix.size();
    if (std::strlen(rest) != kRandomLength)
        return false;
    for (const char* c = rest; *c != '\0'; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)))
            return false;
    }
    return true;
}

// Names in the folder open as dir, every one read with its type unfollowed.
template <typename Visit>
void ForEachEntry(int dir, Visit visit)
{
    const int copy = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (listing == nullptr) {
        if (copy >= 0)
            ::close(copy);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& n : names) {
        struct stat st;
        if (::fstatat(dir, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            visit(n, st);
    }
}

// Unlinks a link or file, never what it leads to.
void RemoveFileLeftovers(int dir, const std::string& name)
{
    const std::string prefix = TemporaryPrefix(name);
    ForEachEntry(dir, [&](const std::string& entry, const struct stat& st) {
        if (!S_ISDIR(st.st_mode) && IsTemporaryOf(entry.c_str(), prefix))
            ::unlinkat(dir, entry.c_str(), 0);
    });
}

bool IsSetFile(const std::string& entry, const std::vector<SSavedFile>& files)
{
    for (const SSavedFile& f : files) {
        if (f.name == entry)
            return true;
    }
    return false;
}

// The set's own files out of a folder of dir, then the folder itself when
// nothing else is left in it: what is not the set's is never removed.
void RemoveSetFolder(int dir, const std::string& folder, const std::vector<SSavedFile>& files)
{
    const int fd = ::openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    ForEachEntry(fd, [&](const std::string& entry, const struct stat& st) {
        if (!S_ISDIR(st.st_mode) && IsSetFile(entry, files))
            ::unlinkat(fd, entry.c_str(), 0);
    });
    ::close(fd);
    ::unlinkat(dir, folder.c_str(), AT_REMOVEDIR);
}

void RemoveFolderLeftovers(int dir, const std::string& name, const std::vector<SSavedFile>& files)
{
    const std::string prefix = TemporaryPrefix(name);
    ForEachEntry(dir, [&](const std::string& entry, const struct stat& st) {
        if (S_ISDIR(st.st_mode) && IsTemporaryOf(entry.c_str(), prefix))
            RemoveSetFolder(dir, entry, files);
    });
}

// A new temporary of name in folder: a file (descriptor returned) or a folder
// (0 returned); its name relative to folder in leaf. -1 on failure.
int MakeTemporary(const std::string& folder, const std::string& name, bool isFolder, std::string& leaf)
{
    std::string path = folder + "/" + TemporaryPrefix(name) + std::string(kRandomLength, 'X');
    int fd = 0;
    if (isFolder) {
        if (::mkdtemp(&path[0]) == nullptr)
            return -1;
    } else {
        fd = ::mkostemp(&path[0], O_CLOEXEC);
        if (fd < 0)
            return -1;
    }
    leaf = path.substr(folder.size() + 1);
    return fd;
}

bool WriteWhole(int fd, const void* data, size_t size, mode_t mode)
{
    return ::fchmod(fd, mode) == 0 && qo_write_all(fd, data, size) && ::fsync(fd) == 0;
}

bool WriteSet(int dir, const std::string& folder, const std::vector<SSavedFile>& files, mode_t fileMode,
              mode_t folderMode)
{
    const int fd = ::openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    for (const SSavedFile& f : files) {
        const int file = ::openat(fd, f.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        ok = file >= 0 && WriteWhole(file, f.data.data(), f.data.size(), fileMode);
        if (file >= 0 && ::close(file) != 0)
            ok = false;
        if (!ok)
            break;
    }
    ok = ok && ::fchmod(fd, folderMode) == 0 && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

// What the old folder held besides the set goes into the new one.
void MoveOthers(int dir, const std::string& from, const std::string& to, const std::vector<SSavedFile>& files)
{
    const int source = ::openat(dir, from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int target = ::openat(dir, to.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (source >= 0 && target >= 0) {
        ForEachEntry(source, [&](const std::string& entry, const struct stat&) {
            if (!IsSetFile(entry, files))
                ::renameat(source, entry.c_str(), target, entry.c_str());
        });
        ::fsync(target);
    }
    if (source >= 0)
        ::close(source);
    if (target >= 0)
        ::close(target);
}

// Puts the folder fresh in place of name. True with the old folder's name in
// old (empty when there was none to keep apart).
bool PutInPlace(int dir, const std::string& folder, const std::string& fresh, const std::string& name, bool exists,
                const std::vector<SSavedFile>& files, std::string& old)
{
    old.clear();
    if (!exists)
        return ::renameat(dir, fresh.c_str(), dir, name.c_str()) == 0;
    if (::renameat2(dir, fresh.c_str(), dir, name.c_str(), RENAME_EXCHANGE) == 0) {
        old = fresh;
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // Without the exchange: over an empty folder at once, else the old one
    // first moves aside (the name stands empty between the two renames).
    if (::renameat(dir, fresh.c_str(), dir, name.c_str()) == 0)
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST)
        return false;
    std::string aside;
    if (MakeTemporary(folder, name, true, aside) < 0)
        return false;
    if (::renameat(dir, name.c_str(), dir, aside.c_str()) != 0) {
        const int error = errno;
        RemoveSetFolder(dir, aside, files);
        errno = error;
        return false;
    }
    if (::renameat(dir, fresh.c_str(), dir, name.c_str()) != 0) {
        const int error = errno;
        ::renameat(dir, aside.c_str(), dir, name.c_str());
        errno = error;
        return false;
    }
    old = aside;
    return true;
}

}  // namespace

int qo_save_file(const char* path, const void* data, size_t size, mode_t mode)
{
    std::string folder;
    std::string name;
    if (path == nullptr || !Split(path, folder, name) || (data == nullptr && size > 0)) {
        errno = EINVAL;
        return -1;
    }
    std::lock_guard<std::mutex> lock(SaveMutex());
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return -1;
    // Only a file (or a link, itself replaced) gives way to the new one.
    struct stat st;
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        ::close(dir);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    RemoveFileLeftovers(dir, name);

    std::string leaf;
    const int fd = MakeTemporary(folder, name, false, leaf);
    bool ok = fd >= 0 && WriteWhole(fd, data, size, mode);
    int error = errno;
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::renameat(dir, leaf.c_str(), dir, name.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok && fd >= 0) {
        ::unlinkat(dir, leaf.c_str(), 0);
    } else if (ok && ::fsync(dir) != 0) {
        ok = false;
        error = errno;
    }
    ::close(dir);
    errno = error;
    return ok ? 0 : -1;
}

int qo_save_folder(const char* path, const std::vector<SSavedFile>& files, mode_t fileMode, mode_t folderMode)
{
    std::string folder;
    std::string name;
    bool plain = path != nullptr && Split(path, folder, name);
    for (const SSavedFile& f : files)
        plain = plain && PlainName(f.name);
    if (!plain) {
        errno = EINVAL;
        return -1;
    }
    std::lock_guard<std::mutex> lock(SaveMutex());
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return -1;
    RemoveFolderLeftovers(dir, name, files);

    struct stat st;
    const bool exists = ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    int error = errno;
    bool ok = exists ? S_ISDIR(st.st_mode) : error == ENOENT;
    if (!ok && exists)
        error = ENOTDIR;

    std::string fresh;
    bool made = false;
    if (ok) {
        made = MakeTemporary(folder, name, true, fresh) == 0;
        ok = made && WriteSet(dir, fresh, files, fileMode, folderMode);
        error = errno;
    }
    std::string old;
    if (ok && !PutInPlace(dir, folder, fresh, name, exists, files, old)) {
        ok = false;
        error = errno;
    }
    if (!ok && made) {
        RemoveSetFolder(dir, fresh, files);
    } else if (ok) {
        if (!old.empty()) {
            MoveOthers(dir, old, name, files);
            RemoveSetFolder(dir, old, files);
        }
        if (::fsync(dir) != 0) {
            ok = false;
            error = errno;
        }
    }
    ::close(dir);
    errno = error;
    return ok ? 0 : -1;
}
