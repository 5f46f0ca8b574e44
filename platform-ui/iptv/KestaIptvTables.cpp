/*
 * Keeps channel lists as comma-separated text and loads them back. Saving writes a header and one
 * row per channel; loading skips the first line and takes only host and port from a row, so the
 * channel kind does not survive a round trip. Listing fills in names and leaves the table data
 * zeroed, so the channels come from a separate read. Saving does not make the folder: addTablesDir
 * must have done so before.
 */
#include "platform-ui/iptv/KestaIptvTables.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "base/qosave.h"
#include "platform-ui/iptv/KestaIptvSettings.h"
#include "store/StoreNames.h"
#include "store/StoreWalk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The row format in saveTable writes thirteen values in this order. Loading ignores the words but
// needs the line feed: without it the first channel would belong to the skipped line.
const char g_strIptvTableHeader[] =
    "Channel #,Name,Type,Host,Port,Path,Ctrl,SSM,Transport Protocol,Video Codec,Mpeg Type,Pid0,Pid1\n";

namespace {

constexpr int kLogInf = 2;
constexpr size_t kLineSize = 128;

// Slots have a fixed 32 bytes, so channel 3 starts at byte 96. The index is not checked here;
// callers keep it below 128.
uint8_t* hostAt(stIPC_IPTV_probe* probe, uint32_t i)
{
    return probe->chan_hosts() + KESTA_IPTV_HOST_SIZE * i;
}

// A regular file below an open folder, not through a link; -1 otherwise.
int openRegular(int dirFd, const char* name)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO. The type is then checked on the descriptor
    // itself, so the check and the later reads concern the same file.
    const int fd = openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string kestaIPTV_tablesDir()
{
    return std::string(kesta_fakeroot) + g_stKestaIPTVSettings.tablesDir;
}

int kestaIPTV_addTablesDir(const std::string& dir)
{
    // The prefix stands as the starter chose it; each step below it is made
    // and entered without following a link.
    const std::string root(kesta_fakeroot);
    // With prefix "/r" and dir "/r/a/b", start is "/r" and rest is "/a/b"; the empty step before
    // the first slash is skipped, then "a" and "b" are made and entered.
    std::string rest = dir;
    std::string start = "/";
    if (!root.empty() && dir.compare(0, root.size(), root) == 0) {
        start = root;
        rest = dir.substr(root.size());
    }
    int fd = open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    size_t at = 0;
    while (fd >= 0 && at < rest.size()) {
        const size_t slash = rest.find('/', at);
        const std::string step = rest.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        at = slash == std::string::npos ? rest.size() : slash + 1;
        if (step.empty() || step == ".")
            continue;
        // A step up could leave the start folder, so it fails the whole call.
        if (step == "..") {
            close(fd);
            fd = -1;
            break;
        }
        // An existing entry is accepted here; the openat below decides whether it is a real
        // folder.
        if (mkdirat(fd, step.c_str(), 0755) != 0 && errno != EEXIST) {
            close(fd);
            fd = -1;
            break;
        }
        // The parent is closed once the child has been tried, so one descriptor is held between
        // steps. A failed open leaves -1, which ends the loop.
        const int next = openat(fd, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    if (fd < 0) {
        quorlog(0, "table folder(%s) not made!(errno=%d)", dir.c_str(), errno);
        return -1;
    }
    close(fd);
    return 0;
}

// For "news.csv" and n = 4 the length is 8, so five bytes from offset 4 are copied: ".csv" and its
// NUL. dst therefore needs n + 1 bytes.
char* kestaIPTV_strrncpy(char* dst, const char* src, size_t n)
{
    const size_t len = std::strlen(src);
    std::memmove(dst, src + (len > n ? len - n : 0), (len > n ? n : len) + 1);
    return dst;
}

// Bounds loops over the fixed channel arrays: -3 gives 0 and 200 gives 128.
uint32_t kestaIPTV_chanCount(const stIPC_IPTV_probe& probe)
{
    const int32_t n = probe.chan_num();
    return n <= 0 ? 0 : n > KESTA_IPTV_MAX_CHANNELS ? KESTA_IPTV_MAX_CHANNELS : static_cast<uint32_t>(n);
}

int kestaIPTV_readLine(const char* line, char* host, int* port, size_t size)
{
    int number = 0, again = 0, a = -1, b = -1, c = -1, d = -1, p = -1;
    char type[64] = "";
    // Widths keep every text inside its 64-byte buffer; the fields after the
    // port are not used.
    if (std::sscanf(line, "%d,chan %d,%63[^',],%d.%d.%d.%d,%d", &number, &again, type, &a, &b, &c, &d, &p) != 8)
        return -1;
    // sscanf takes signed numbers of any size, so "300" or "-1" has to be refused here.
    for (const int v : {a, b, c, d})
        if (v < 0 || v > 255)
            return -1;
    if (p < 0 || p > 65535)
        return -1;
    std::snprintf(host, size, "%d.%d.%d.%d", a, b, c, d);
    *port = p;
    return 0;
}

// A folder that cannot be opened also returns 0; the caller sees only an empty list. Names come in
// readdir's order, unsorted.
int kestaIPTV_listDir(const std::string& dir, stTableList* list)
{
    std::memset(static_cast<void*>(list), 0, sizeof *list);
    const int fd = qostore_walk_open(dir.c_str());
    if (fd < 0)
        return 0;
    // On success the stream owns fd and closedir closes it; only the failure path closes it
    // directly.
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return 0;
    }
    while (const dirent* e = readdir(d)) {
        if (list->tableCount >= KESTA_IPTV_MAX_TABLES)
            break;
        // More than four characters means something stands before ".csv"; fewer than 32 leaves
        // room for the NUL.
        const size_t len = std::strlen(e->d_name);
        if (len <= 4 || len >= KESTA_IPTV_TABLE_NAME)
            continue;
        char tail[5];
        if (std::strcmp(kestaIPTV_strrncpy(tail, e->d_name, 4), ".csv") != 0)
            continue;
        struct stat st {};
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        std::memcpy(list->tableName[list->tableCount++], e->d_name, len + 1);
    }
    closedir(d);
    return 0;
}

// name is the full file name with ".csv", as listDir stores it, whereas saveTable adds the ending
// itself.
int kestaIPTV_readTable(const std::string& dir, const char* name, stIPC_IPTV_probe* table)
{
    std::memset(static_cast<void*>(table), 0, sizeof *table);
    const int dirFd = qostore_walk_open(dir.c_str());
    if (dirFd < 0)
        return -1;
    const int fd = name && qostore_name_ok(name) ? openRegular(dirFd, name) : -1;
    close(dirFd);
    if (fd < 0)
        return -1;
    std::string text;
    char buf[4096];
    for (ssize_t got; (got = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(got));
    close(fd);

    size_t at = text.find('\n');
    if (at == std::string::npos)
        return 0;
    uint32_t count = 0;
    for (++at; count < KESTA_IPTV_MAX_CHANNELS;) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos)
            break;  // a last line without its line feed is not read
        const size_t len = end - at;
        // Longer lines are skipped whole, which leaves room for the NUL.
        if (len < kLineSize) {
            char line[kLineSize];
            std::memcpy(line, text.data() + at, len);
            line[len] = 0;
            char host[64];
            int port = 0;
            if (kestaIPTV_readLine(line, host, &port, sizeof host) == 0) {
                record_put_text(hostAt(table, count), KESTA_IPTV_HOST_SIZE, host);
                record_put_le(table->chan_ports() + 4 * count, 4, static_cast<uint32_t>(port));
                ++count;
            }
        }
        // A bad row uses no slot, so the loaded channels are contiguous whatever numbers the file
        // gives them.
        at = end + 1;
    }
    table->set_chan_num(static_cast<int32_t>(count));
    return 0;
}

bool kestaIPTV_tableNameOk(const char* name)
{
    return name && name[0] != '.' && qostore_name_ok(name);
}

int kestaIPTV_saveTable(const std::string& dir, const char* name, const stIPC_IPTV_probe& probe)
{
    quorlog(kLogInf, "start ...");
    if (!kestaIPTV_tableNameOk(name)) {
        quorlog(kLogInf, "done!(ret=%d)", 11);
        return -1;
    }
    std::string text = g_strIptvTableHeader;
    // hostAt needs a non-const record, so the rows are read from a copy.
    stIPC_IPTV_probe copy = probe;
    const uint32_t count = kestaIPTV_chanCount(probe);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string host = record_get_text(hostAt(&copy, i), KESTA_IPTV_HOST_SIZE);
        const int kind = static_cast<int>(record_get_le(copy.chan_kinds() + 4 * i, 4));
        const int port = static_cast<int>(record_get_le(copy.chan_ports() + 4 * i, 4));
        char row[256];
        std::snprintf(row, sizeof row, "%d,chan %d,%s,%s,%d,%s,%s,%s,%s,%s,%s,%s,%s\n", static_cast<int>(i + 1),
                      static_cast<int>(i + 1), kind == 1 ? "ipv4-multicast" : "ipv4-unicast", host.c_str(), port,
                      "NONE", "NONE", "NONE", "Auto", "Auto", "TS ISO", "NONE", "NONE");
        text += row;
    }
    const std::string path = dir + "/" + name + ".csv";
    // A folder that is a link (or missing) takes no table.
    // A table that could not be written says so (-2): the user would take it
    // for saved and find it missing at the next load.
    if (!qostore_walk_ok(dir.c_str()) || qo_save_file(path.c_str(), text.data(), text.size(), 0644) != 0) {
        quorlog(0, "table(%s) not written!(errno=%d)", path.c_str(), errno);
        return -2;
    }
    quorlog(kLogInf, "done!(ret=%d)", 0);
    return 0;
}
