// The block of GUI programs: private memory, or System V shared memory keyed
// by a FIFO under /tmp. Words are little-endian whatever the host.
#include "gui/kit-ext/GuiPrograms.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The anchor must be our own FIFO: a link planted in /tmp is removed, never
// followed, and anything else there is refused.
bool ensureAnchor(const char* path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat st;
        if (lstat(path, &st) != 0) {
            if (errno != ENOENT)
                return false;
        } else if (S_ISLNK(st.st_mode)) {
            if (unlink(path) != 0)
                return false;
        } else {
            return S_ISFIFO(st.st_mode) && st.st_uid == geteuid();
        }
        if (mkfifo(path, 0600) != 0 && errno != EEXIST)
            return false;
    }
    return false;
}

// An existing segment is used only when it is ours and of a block's size.
bool usableSegment(int id)
{
    struct shmid_ds ds;
    return shmctl(id, IPC_STAT, &ds) == 0 && ds.shm_perm.uid == geteuid() && ds.shm_segsz == QOSPEC_MG_GLOBAL_SIZE;
}

bool isMarked(const unsigned char* block)
{
    return qospec_mg_global_word(block, QOSPEC_MG_WORD_MAGIC) == QOSPEC_MG_MAGIC &&
           qospec_mg_global_word(block, QOSPEC_MG_WORD_SIZE) == QOSPEC_MG_GLOBAL_SIZE;
}

// A block another program has just made may not be marked yet: the kernel
// gives it zeroed, and its creator marks it next. Anything else is foreign.
bool isBlock(const unsigned char* block)
{
    for (int i = 0; i < 100; ++i) {
        if (isMarked(block))
            return true;
        if (qospec_mg_global_word(block, QOSPEC_MG_WORD_MAGIC) != 0)
            return false;
        usleep(10000);
    }
    return false;
}

unsigned char* attachShared(const char* anchor, int* shmid, bool* creator)
{
    if (!ensureAnchor(anchor))
        return nullptr;
    key_t key = ftok(anchor, QOSPEC_MG_KEY_PROJECT);
    if (key == -1)
        return nullptr;
    int id = shmget(key, 0, 0);
    *creator = false;
    if (id < 0 && errno == ENOENT) {
        id = shmget(key, QOSPEC_MG_GLOBAL_SIZE, IPC_CREAT | IPC_EXCL | 0600);
        *creator = id >= 0;
        if (id < 0 && errno == EEXIST)
            id = shmget(key, 0, 0);
    }
    if (id < 0 || (!*creator && !usableSegment(id)))
        return nullptr;
    void* p = shmat(id, nullptr, 0);
    if (p == reinterpret_cast<void*>(-1))
        return nullptr;
    if (!*creator && !isBlock(static_cast<unsigned char*>(p))) {
        shmdt(p);
        return nullptr;
    }
    *shmid = id;
    return static_cast<unsigned char*>(p);
}

}  // namespace

extern "C" {

unsigned char* quorspec_mg_global = nullptr;
int quorspec_shmid_global = -1;

uint32_t qospec_mg_global_word(const unsigned char* block, int word)
{
    const unsigned char* p = block + 4 * word;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void qospec_mg_global_set_word(unsigned char* block, int word, uint32_t value)
{
    unsigned char* p = block + 4 * word;
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

unsigned char* qospec_mg_attach_global_at(const char* anchor, int appindex, int shared, int* shmid)
{
    *shmid = -1;
    bool creator = true;
    unsigned char* block = nullptr;
    if (shared)
        block = attachShared(anchor, shmid, &creator);
    else
        block = static_cast<unsigned char*>(std::malloc(QOSPEC_MG_GLOBAL_SIZE));
    if (!block)
        return nullptr;
    if (creator) {
        std::memset(block, 0, QOSPEC_MG_GLOBAL_SIZE);
        qospec_mg_global_set_word(block, QOSPEC_MG_WORD_ACTIVE, static_cast<uint32_t>(appindex));
        if (shared) {
            qospec_mg_global_set_word(block, QOSPEC_MG_WORD_SIZE, QOSPEC_MG_GLOBAL_SIZE);
            qospec_mg_global_set_word(block, QOSPEC_MG_WORD_MAGIC, QOSPEC_MG_MAGIC);
        }
    }
    if (qospec_mg_global_word(block, QOSPEC_MG_WORD_ACTIVE) == static_cast<uint32_t>(appindex)) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        qospec_mg_global_set_word(block, 0, static_cast<uint32_t>(now.tv_sec));
        qospec_mg_global_set_word(block, 1, static_cast<uint32_t>(now.tv_nsec / 1000));
    }
    if (static_cast<int>(qospec_mg_global_word(block, 3)) < appindex)
        qospec_mg_global_set_word(block, 3, static_cast<uint32_t>(appindex));
    return block;
}

unsigned char* _qospec_mg_attach_global(int appindex, int shared)
{
    int id = -1;
    unsigned char* block = qospec_mg_attach_global_at(QOSPEC_MG_GLOBAL_PATH, appindex, shared, &id);
    quorspec_shmid_global = id;
    return block;
}

void qospec_mg_release_global(void)
{
    unsigned char* block = quorspec_mg_global;
    quorspec_mg_global = nullptr;
    if (block) {
        if (quorspec_shmid_global >= 0)
            shmdt(block);
        else
            std::free(block);
    }
    quorspec_shmid_global = -1;
}

}  // extern "C"
