/*
 * Keeps captured pictures as files whose names carry both the picture's name and its kind, as
 * name, underscore, kind word and extension. Parsing and building these names are the two halves
 * the rest rests on: listing parses them, while renaming and saving build them. Changes go through
 * an open directory descriptor with plain leaf names, and failing calls mostly leave the reason in
 * errno. Saving writes a hidden temporary file first and gives it its final name only when it is
 * complete.
 */
#include "platform-ui/fiberscope/KestaFS_Pictures.h"

#include "base/qoio.h"
#include "base/qolog.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SKind {
    int id;
    const char* word;
    // Points at the caption variable, not its text, so a caption changed later is picked up at the
    // next lookup.
    const char* const* caption;
};
// The lookups use the kind as an index here, while parsing returns the id, so each id in the list
// must equal its position.
constexpr SKind kKinds[] = {
#define FS_KIND(id, word, caption) {id, word, &caption},
#include "platform-ui/fiberscope/KestaFSKinds.def"
#undef FS_KIND
};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
constexpr const char kRaw[] = ".raw";
constexpr size_t kChunk = 64 * 1024;

bool endsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Owns one descriptor and closes it on every return path; copying is barred because two owners
// would close it twice.
class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    ~CFd()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

int openDir(const std::string& dir)
{
    return open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whether a picture of any kind holds the name.
bool taken(int dir, const std::string& name)
{
    struct stat st;
    // Each kind is tried, because a picture whose kind was changed still holds its number. An
    // error other than a missing file counts as taken too.
    for (const SKind& k : kKinds)
        if (fstatat(dir, kestaFS_fileName(name, k.id).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
            return true;
    return false;
}

// Copies the open source into the new file; false on any failed step.
bool copyInto(int in, int out)
{
    std::vector<char> chunk(kChunk);
    for (;;) {
        bool failed = false;
        const size_t n = qo_read_all(in, chunk.data(), chunk.size(), &failed);
        if (failed || (n && !qo_write_all(out, chunk.data(), n)))
            return false;
        // A short read marks the end. 150000 bytes go as 65536, 65536 and 18928; an exact multiple
        // of the chunk takes one more read, which returns nothing.
        if (n < chunk.size())
            break;
    }
    // The data must be on disk before the caller renames the file, or a crash could leave a
    // finished name on incomplete content.
    return fsync(out) == 0;
}

}  // namespace

int kestaFS_kindCount()
{
    return kKindCount;
}

const char* kestaFS_kindWord(int kind)
{
    return kind >= 0 && kind < kKindCount ? kKinds[kind].word : nullptr;
}

const char* kestaFS_kindCaption(int kind)
{
    return kind >= 0 && kind < kKindCount ? *kKinds[kind].caption : nullptr;
}

int kestaFS_parse(const std::string& file, std::string* name)
{
    for (const SKind& k : kKinds) {
        const std::string end = std::string("_") + k.word + kRaw;
        if (endsWith(file, end)) {
            // Only the ending is cut off, so underscores within the name survive.
            if (name)
                *name = file.substr(0, file.size() - end.size());
            return k.id;
        }
    }
    return -1;
}

std::string kestaFS_fileName(const std::string& name, int kind)
{
    const char* word = kestaFS_kindWord(kind);
    // An unknown kind gives an empty name, which rename and remove refuse.
    return word ? name + "_" + word + kRaw : std::string();
}

bool kestaFS_nameOk(const std::string& text)
{
    // Taken as unsigned so that UTF-8 bytes from 0x80 up pass; as signed values they would fall
    // below 0x20. Empty text passes too, so callers that need a name test for it.
    for (unsigned char c : text)
        if (c == '/' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

std::vector<SKestaFSPicture> kestaFS_list(const std::string& dir)
{
    std::vector<SKestaFSPicture> list;
    struct dirent** entries = nullptr;
    const int n = scandir(dir.c_str(), &entries, nullptr, alphasort);
    if (n < 0) {
        perror("scandir");
        return list;
    }
    for (int i = 0; i < n; ++i) {
        const std::string file = entries[i]->d_name;
        std::string name;
        const int kind = file[0] == '.' ? -1 : kestaFS_parse(file, &name);
        // A name too long for the field is left out rather than cut, since a cut name would no
        // longer lead to its file. The limit on the count matches the size of the tab's mark
        // array.
        if (kind >= 0 && name.size() < sizeof(SKestaFSPicture::name) &&
            static_cast<int>(list.size()) < FS_MAX_PICTURES) {
            SKestaFSPicture p{};
            std::snprintf(p.name, sizeof p.name, "%s", name.c_str());
            p.kind = kind;
            list.push_back(p);
        }
        std::free(entries[i]);
    }
    std::free(entries);
    return list;
}

int kestaFS_rename(const std::string& dir, const std::string& from, const std::string& to)
{
    if (!kestaFS_nameOk(from) || !kestaFS_nameOk(to) || from.empty() || to.empty()) {
        errno = EINVAL;
        return -1;
    }
    CFd d(openDir(dir));
    if (d.get() < 0)
        return -1;
    // RENAME_NOREPLACE makes the existence test and the rename one step, so an existing file is
    // never overwritten; the call fails with EEXIST instead.
    if (renameat2(d.get(), from.c_str(), d.get(), to.c_str(), RENAME_NOREPLACE) != 0)
        return -1;
    fsync(d.get());
    return 0;
}

int kestaFS_remove(const std::string& dir, const std::string& file)
{
    if (!kestaFS_nameOk(file) || file.empty()) {
        errno = EINVAL;
        return -1;
    }
    CFd d(openDir(dir));
    if (d.get() < 0 || unlinkat(d.get(), file.c_str(), 0) != 0)
        return -1;
    return 0;
}

int kestaFS_clearAll(const std::string& dir)
{
    const int fd = openDir(dir);
    // After fdopendir succeeds the descriptor belongs to the stream and closedir closes it; only a
    // failure leaves it to be closed here.
    DIR* list = fd < 0 ? nullptr : fdopendir(fd);
    if (!list) {
        if (fd >= 0)
            close(fd);
        return 1;
    }
    std::vector<std::string> names;
    // Names are gathered before anything is deleted, so the directory does not change while it is
    // being read. Any regular file with a dot after its first character goes, not just pictures.
    while (const struct dirent* e = readdir(list))
        if (e->d_name[0] != '.' && std::strchr(e->d_name, '.'))
            names.push_back(e->d_name);
    int failed = 0;
    for (const std::string& n : names) {
        struct stat st;
        if (fstatat(fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (unlinkat(fd, n.c_str(), 0) != 0)
            ++failed;
    }
    closedir(list);
    return failed;
}

int kestaFS_save(const std::string& dir, const std::string& capture, const std::string& prefix, int32_t* sequence,
                 int32_t* number)
{
    if (!sequence || !kestaFS_nameOk(prefix)) {
        errno = EINVAL;
        return -1;
    }
    CFd in(open(capture.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    // Opening without blocking keeps a pipe from stalling the call; once the file proves regular,
    // normal blocking reads are restored.
    if (in.get() < 0 || fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode) || fcntl(in.get(), F_SETFL, 0) != 0)
        return -1;
    CFd d(openDir(dir));
    if (d.get() < 0)
        return -1;
    // A fresh name (no link planted at a fixed one redirects the write) that
    // the listing skips should it stay behind.
    std::string temp = dir + "." + prefix + std::to_string(*sequence) + "_None.raw.tmp-XXXXXX";
    CFd out(mkstemp(&temp[0]));
    if (out.get() < 0)
        return -1;
    // The temporary file lies in the target directory, so the later rename stays within one file
    // system. Cutting off dir leaves the leaf only if dir ends with a slash.
    const std::string leaf = temp.substr(dir.size());
    bool ok = copyInto(in.get(), out.get());
    // close can report a late write error, so it counts towards success; release keeps the
    // destructor from closing the descriptor again.
    ok = close(out.release()) == 0 && ok;
    int32_t n = *sequence;
    // Looks for the first free number from the sequence on: with 5 and 6 taken and the sequence at
    // 5, the picture becomes 7 and the sequence 8. A file that appears between the test and the
    // rename gives EEXIST, and the next number is tried.
    while (ok) {
        const std::string name = prefix + std::to_string(n);
        if (!taken(d.get(), name)) {
            if (renameat2(d.get(), leaf.c_str(), d.get(), kestaFS_fileName(name, 0).c_str(), RENAME_NOREPLACE) == 0)
                break;
            if (errno != EEXIST)
                ok = false;
        }
        if (ok && n == INT32_MAX)
            ok = false;
        else if (ok)
            ++n;
    }
    if (!ok) {
        // Kept aside because the clean-up and the log call may change errno before the caller
        // reads it.
        const int error = errno;
        unlinkat(d.get(), leaf.c_str(), 0);
        quorlog(0, "save of %s as %s%d failed!(errno=%d)", capture.c_str(), prefix.c_str(), *sequence, error);
        errno = error;
        return -1;
    }
    fsync(d.get());
    if (number)
        *number = n;
    *sequence = n + 1;
    return 0;
}
