// The stored-name list and the operations on one stored name.
#include "store/StoreOBJ_base.h"

#include "store/StoreDebug.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"
#include "store/StoreWalk.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kPathSize = 256;
constexpr char kDefaultName[] = "Default";

// 1 when the entry of the open folder begins with the encrypted header.
int isEncryptedAt(int dirFd, const char* name)
{
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    static constexpr char kHeader[] = "<encrypted/>\n";
    char head[sizeof kHeader - 1];
    const ssize_t n = ::pread(fd, head, sizeof head, 0);
    ::close(fd);
    return n == static_cast<ssize_t>(sizeof head) && std::memcmp(head, kHeader, sizeof head) == 0 ? 1 : 0;
}

// Opens the stored path itself, never through a link (neither the name nor
// a folder on the way), to read or change its mode and times; -1 when
// missing, a link, or not what the store keeps: a folder for a store of
// folders, a regular file otherwise (as the listing takes them).
int openStored(const char* path, struct stat* st, bool folders)
{
    std::string leaf;
    const int dir = qostore_walk_parent(path, &leaf);
    if (dir < 0)
        return -1;
    const int fd = ::openat(dir, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(dir);
    if (fd < 0)
        return -1;
    if (::fstat(fd, st) != 0 || !(folders ? S_ISDIR(st->st_mode) : S_ISREG(st->st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int CStoreOBJ_base::listStore()
{
    storelog(g_iStoreListDbgLevel, 0, "start ...");
    cleanupLIST();
    const int step = doList();
    if (step == 0)
        m_iListValid = 1;
    storelog(g_iStoreListDbgLevel, 0, "done!(ret=%d)", step);
    if (step == 0)
        onStoreEV_listed();
    return step ? -1 : 0;
}

int CStoreOBJ_base::doList()
{
    const bool withDefault = isWithDefault() != 0;
    if (withDefault)
        onAddListUnit(nullptr, 1, 0, 0, 0, 0);

    char pref[kPathSize] = {};
    char save[kPathSize] = {};
    char folder[kPathSize];
    if (getPrefPath(pref) != 0)
        return 21;
    if (getSavePath(save) != 0)
        return 22;
    const int n = std::snprintf(folder, sizeof folder, "%s/%s", pref, save);
    if (n < 0 || static_cast<size_t>(n) >= sizeof folder)
        return 23;

    const EStoreKind kind = storeKind();
    if (kind == EStoreKind::None)
        return 0;
    // A folder on the way that is a link lists nothing.
    const int folderFd = qostore_walk_open(folder);
    DIR* dir = folderFd >= 0 ? ::fdopendir(folderFd) : nullptr;
    if (!dir) {
        if (folderFd >= 0)
            ::close(folderFd);
        return 0;
    }
    const int dfd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (!qostore_name_ok(name) || (withDefault && std::strcmp(name, kDefaultName) == 0))
            continue;
        struct stat st;
        if (::fstatat(dfd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const bool wanted = kind == EStoreKind::PathSpec ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
        if (!wanted)
            continue;
        const int lock = (st.st_mode & S_ISVTX) ? 1 : 0;
        const int encrypt = kind == EStoreKind::Mxml ? isEncryptedAt(dfd, name) : 0;
        onAddListUnit(name, 0, lock, encrypt, static_cast<long>(st.st_mtime), static_cast<int>(st.st_size));
    }
    ::closedir(dir);
    return 0;
}

int CStoreOBJ_base::getListSize() const
{
    return m_iListValid ? m_iListCount : 0;
}

int CStoreOBJ_base::getListUnit(int index, qostore_list_unit* out) const
{
    if (!out)
        return -1;
    std::memset(out, 0, sizeof *out);
    if (!m_iListValid || index < 0 || index >= m_iListCount)
        return -1;
    *out = m_pListUnits[index];
    return 0;
}

int CStoreOBJ_base::posListUnit(const char* name, int isDefault)
{
    if (!isValidListName(name, isDefault) || m_iListCount < 1)
        return -1;
    const auto it = m_listIndex.find(isDefault ? kDefaultName : name);
    return it == m_listIndex.end() ? -1 : it->second;
}

int CStoreOBJ_base::isValidListName(const char* name, int isDefault)
{
    if (isDefault)
        return 1;
    return name && *name && qostore_fits(name, 64) ? 1 : 0;
}

int CStoreOBJ_base::onAddListUnit(const char* name, int isDefault, int lock, int encrypt, long date, int size)
{
    const char* unitName = isDefault ? kDefaultName : name;
    // A name of the list is always a stored name that fits its unit whole,
    // whatever a subclass accepts.
    if (!isValidListName(name, isDefault) || !qostore_name_ok(unitName) || !qostore_fits(unitName, 64))
        return -1;
    if (size < 0)
        return -1;

    qostore_list_unit unit = {};
    unit.port = m_iPortId;
    unit.storetype = getStoreType();
    std::memcpy(unit.name, unitName, std::strlen(unitName) + 1);
    unit.embed_flag = isDefault ? 1 : 0;
    unit.lock_flag = lock ? 1 : 0;
    unit.encrypt_flag = encrypt ? 1 : 0;
    unit.save_date = static_cast<int32_t>(date);
    unit.save_size = size;

    const auto it = m_listIndex.find(unitName);
    if (it != m_listIndex.end()) {
        m_pListUnits[it->second] = unit;
        return 0;
    }
    if (m_iListCount >= m_iListCapacity) {
        const int32_t capacity = m_iListCapacity < 1 ? 4 : m_iListCapacity * 2;
        void* grown = std::realloc(m_pListUnits, static_cast<size_t>(capacity) * sizeof unit);
        if (!grown)
            return -1;
        m_pListUnits = static_cast<qostore_list_unit*>(grown);
        std::memset(m_pListUnits + m_iListCapacity, 0, static_cast<size_t>(capacity - m_iListCapacity) * sizeof unit);
        m_iListCapacity = capacity;
    }
    m_listIndex.emplace(unitName, m_iListCount);
    m_pListUnits[m_iListCount++] = unit;
    return 0;
}

void CStoreOBJ_base::sortListUnits(int (*compar)(const void*, const void*))
{
    if (!m_iListValid || m_iListCount < 1 || !compar)
        return;
    std::qsort(m_pListUnits, static_cast<size_t>(m_iListCount), sizeof *m_pListUnits, compar);
    m_listIndex.clear();
    for (int32_t i = 0; i < m_iListCount; ++i)
        m_listIndex.emplace(m_pListUnits[i].name, i);
}

void CStoreOBJ_base::onDeleteLISTMembers()
{
    std::free(m_pListUnits);
    m_pListUnits = nullptr;
    m_iListCapacity = 0;
    m_iListCount = 0;
    m_listIndex.clear();
}

int CStoreOBJ_base::deleteStore(const char* name)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(name=%s) ...", name ? name : "");
    int step = 11;
    if (qostore_name_ok(name)) {
        onDeleteBegin(name);
        const int r = onDeleteImpl(name);
        onDeleteEnd(name);
        step = r ? 21 : 0;
    }
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    if (step == 0)
        onStoreEV_deleted(name);
    return step ? -1 : 0;
}

int CStoreOBJ_base::onDeleteImpl(const char* name)
{
    char path[kPathSize];
    if (getAbsSavePath(name, path) != 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object save path compose failed!");
        return -1;
    }
    const EStoreKind kind = storeKind();
    if (kind == EStoreKind::None)
        return -1;
    // A link is removed itself; only a real folder is emptied.
    struct stat st;
    if (kind == EStoreKind::PathSpec && qostore_walk_parent_ok(path) && ::lstat(path, &st) == 0 && S_ISDIR(st.st_mode))
        return removeSavePath(path);
    return removeSaveFile(path);
}

int CStoreOBJ_base::renameStore(const char* oldName, const char* newName)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(name=%s) ...", oldName ? oldName : "");
    int step = 0;
    if (!qostore_name_ok(oldName))
        step = 11;
    else if (!isValidListName(newName, 0) || !qostore_name_ok(newName) || !qostore_fits(newName, 64))
        step = 12;
    else {
        onRenameBegin(oldName, newName);
        const int r = onRenameImpl(oldName, newName);
        onRenameEnd(oldName, newName);
        step = r ? 21 : 0;
    }
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    if (step == 0)
        onStoreEV_renamed(oldName, newName);
    return step ? -1 : 0;
}

int CStoreOBJ_base::onRenameImpl(const char* oldName, const char* newName)
{
    char from[kPathSize];
    char to[kPathSize];
    if (getAbsSavePath(oldName, from) != 0 || getAbsSavePath(newName, to) != 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object save path compose failed!");
        return -1;
    }
    if (!qostore_walk_parent_ok(from) || qostore_io_rename(from, to) != 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: rename file/path from \"%s\" to \"%s\" failed!", from, to);
        return -1;
    }
    return 0;
}

int CStoreOBJ_base::lockStore(const char* name)
{
    return setSticky(name, true);
}

int CStoreOBJ_base::unlockStore(const char* name)
{
    return setSticky(name, false);
}

int CStoreOBJ_base::openStoredName(const char* name, struct stat* st, int* fd)
{
    char path[kPathSize];
    if (!qostore_name_ok(name) || getAbsSavePath(name, path) != 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object save path compose failed!");
        return 11;
    }
    if ((*fd = openStored(path, st, storeKind() == EStoreKind::PathSpec)) < 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object path/file stat failed!");
        return 12;
    }
    return 0;
}

int CStoreOBJ_base::setSticky(const char* name, bool locked)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(name=%s) ...", name ? name : "");
    struct stat st;
    int fd = -1;
    int step = openStoredName(name, &st, &fd);
    if (step == 0 && ((st.st_mode & S_ISVTX) != 0) != locked) {
        const mode_t mode = locked ? (st.st_mode | S_ISVTX) : (st.st_mode & ~S_ISVTX);
        if (::fchmod(fd, mode & 07777) != 0)
            step = 21;
    }
    if (fd >= 0)
        ::close(fd);
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    if (step == 0)
        onStoreEV_locked(name, locked ? 1 : 0);
    return step ? -1 : 0;
}

int CStoreOBJ_base::chtimeStore(const char* name, long time)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(name=%s) ...", name ? name : "");
    struct stat st;
    int fd = -1;
    int step = openStoredName(name, &st, &fd);
    if (step == 0 && time != 0) {
        // The access time stays; so does everything when time is 0.
        struct timespec times[2];
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = static_cast<time_t>(time);
        times[1].tv_nsec = 0;
        if (::futimens(fd, times) != 0)
            step = 21;
    }
    if (fd >= 0)
        ::close(fd);
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}
