#include "platform/qvfb/QvfbSegment.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/shm.h>
#include <unistd.h>

namespace qvfb {

namespace {

// A segment of the key that nobody has attached and whose maker has ended
// was left by a killed program whose pipe's inode the new one reuses; it is
// removed so that the key is free again. A live one is never touched.
bool RemoveAbandoned(key_t key)
{
    const int id = ::shmget(key, 0, 0);
    shmid_ds ds{};
    if (id < 0 || ::shmctl(id, IPC_STAT, &ds) != 0 || ds.shm_nattch != 0 || ds.shm_perm.uid != ::geteuid())
        return false;
    if (::kill(ds.shm_cpid, 0) == 0 || errno != ESRCH)
        return false;
    return ::shmctl(id, IPC_RMID, nullptr) == 0;
}

}  // namespace

CQvfbSegment::~CQvfbSegment()
{
    Detach();
}

int CQvfbSegment::Create(key_t key, const SQvfbHeader& header, std::string* error)
{
    char keyText[16];
    std::snprintf(keyText, sizeof keyText, "0x%08x", static_cast<unsigned>(key));
    const size_t size = SegmentSize(header.width, header.height);
    id_ = ::shmget(key, size, IPC_CREAT | IPC_EXCL | 0600);
    if (id_ < 0 && errno == EEXIST && RemoveAbandoned(key))
        id_ = ::shmget(key, size, IPC_CREAT | IPC_EXCL | 0600);
    if (id_ < 0) {
        if (errno == EEXIST)
            *error = std::string("shared memory with key ") + keyText + " already exists";
        else
            *error = std::string("cannot create shared memory with key ") + keyText + ": " + std::strerror(errno);
        return -1;
    }
    void* p = ::shmat(id_, nullptr, 0);
    if (p == reinterpret_cast<void*>(-1)) {
        *error = std::string("cannot attach shared memory: ") + std::strerror(errno);
        ::shmctl(id_, IPC_RMID, nullptr);
        id_ = -1;
        return -1;
    }
    base_ = static_cast<uint8_t*>(p);
    std::memset(base_, 0, size);
    WriteHeader(base_, header);
    return 0;
}

void CQvfbSegment::Remove()
{
    if (id_ >= 0)
        ::shmctl(id_, IPC_RMID, nullptr);
    id_ = -1;
    Detach();
}

void CQvfbSegment::Detach()
{
    if (base_)
        ::shmdt(base_);
    base_ = nullptr;
}

}  // namespace qvfb
