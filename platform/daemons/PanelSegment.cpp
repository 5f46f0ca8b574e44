#include "platform/daemons/PanelSegment.h"

#include "platform/daemons/IpcUnit.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace daemonsim {

namespace {

bool makeParents(const std::string& path)
{
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string dir = path.substr(0, at);
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

constexpr int kKeyTries = 16;

}  // namespace

std::string panelKeyPath(const std::string& root)
{
    return root + "/usr/local/kesta/share/res/keys/appres";
}

int panelPortSetsOf(int type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 9: return 1;
    case 3:
    case 4:
    case 5: return 2;
    default: return 0;
    }
}

bool CPanelSegment::Create(const std::string& root, std::string* error)
{
    auto fail = [error](const std::string& what) {
        *error = what + ": " + std::strerror(errno);
        return false;
    };
    Remove();
    keyPath_ = panelKeyPath(root);
    if (!makeParents(keyPath_))
        return fail("cannot make the folders of " + keyPath_);
    for (int attempt = 0; attempt < kKeyTries && id_ < 0; ++attempt) {
        const int fd = open(keyPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            close(fd);
            ownKeyFile_ = true;
        } else if (errno == EEXIST && !ownKeyFile_) {
            struct stat st;
            if (lstat(keyPath_.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                return fail("the panel key file " + keyPath_ + " is no plain file");
        } else {
            return fail("cannot make the panel key file " + keyPath_);
        }
        const key_t key = ftok(keyPath_.c_str(), 117);
        if (key == -1)
            return fail("ftok of " + keyPath_);
        id_ = shmget(key, kPanelSegmentSize, IPC_CREAT | IPC_EXCL | 0600);
        if (id_ < 0) {
            if (errno != EEXIST || !ownKeyFile_)
                return fail("cannot make the panel segment");
            unlink(keyPath_.c_str());
            ownKeyFile_ = false;
        }
    }
    if (id_ < 0)
        return fail("no free key for the panel segment");
    void* at = shmat(id_, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        Remove();
        return fail("cannot attach the panel segment");
    }
    base_ = static_cast<unsigned char*>(at);
    std::memset(base_, 0, kPanelSegmentSize);
    return true;
}

void CPanelSegment::Remove()
{
    if (base_)
        shmdt(base_);
    base_ = nullptr;
    if (id_ >= 0)
        shmctl(id_, IPC_RMID, nullptr);
    id_ = -1;
    if (ownKeyFile_)
        unlink(keyPath_.c_str());
    ownKeyFile_ = false;
}

unsigned char* CPanelSegment::board(int slot) const
{
    return base_ && slot >= 0 && slot < kPanelBoards ? base_ + 764 + 1328 * slot : nullptr;
}

unsigned char* CPanelSegment::portSet(int slot, int index) const
{
    unsigned char* b = board(slot);
    return b && index >= 0 && index < 4 ? b + 272 + 264 * index : nullptr;
}

void CPanelSegment::SetValid(bool valid)
{
    if (base_)
        putLe32(base_ + 500, valid ? 1 : 0);
}

void CPanelSegment::SetBoard(int slot, const SPanelBoard& b)
{
    unsigned char* p = board(slot);
    if (!p)
        return;
    std::memset(p, 0, 1328);
    putLe32(p + 4, 1);
    putLe32(p + 8, static_cast<uint32_t>(b.type));
    std::memcpy(p + 12, b.serial.data(), std::min<size_t>(16, b.serial.size()));
    putLe32(p + 268, static_cast<uint32_t>(b.portSets));
}

void CPanelSegment::ClearBoard(int slot)
{
    if (unsigned char* p = board(slot))
        std::memset(p, 0, 1328);
}

void CPanelSegment::SetPortSet(int slot, int index, const SPanelPortSet& s)
{
    unsigned char* p = portSet(slot, index);
    if (!p)
        return;
    putLe32(p + 4, static_cast<uint32_t>(s.app));
    p[88] = static_cast<unsigned char>(s.status);
    p[89] = static_cast<unsigned char>(s.status >> 8);
    p[92] = s.withStart ? 1 : 0;
    p[94] = s.withElapsed ? 1 : 0;
    putLe32(p + 96, s.start);
    putLe32(p + 100, s.elapsed);
    std::memset(p + 104, 0, 16);
    std::memcpy(p + 104, s.rate.data(), std::min<size_t>(16, s.rate.size()));
}

uint32_t CPanelSegment::Health(int slot, int index) const
{
    const unsigned char* p = portSet(slot, index);
    return p ? getLe32(p + 56) : 0;
}

uint32_t CPanelSegment::ResetCause(int slot, int index) const
{
    const unsigned char* p = portSet(slot, index);
    return p ? getLe32(p + 60) : 0;
}

int CPanelSegment::AppOf(int slot, int index) const
{
    const unsigned char* p = portSet(slot, index);
    return p ? static_cast<int32_t>(getLe32(p + 4)) : 0;
}

std::string CPanelSegment::Serial(int slot) const
{
    const unsigned char* p = board(slot);
    if (!p || !getLe32(p + 4))
        return {};
    const char* s = reinterpret_cast<const char*>(p + 12);
    return std::string(s, strnlen(s, 16));
}

int CPanelSegment::BoardType(int slot) const
{
    const unsigned char* p = board(slot);
    return p && getLe32(p + 4) ? static_cast<int32_t>(getLe32(p + 8)) : 0;
}

}  // namespace daemonsim
