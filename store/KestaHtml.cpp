#include "store/KestaHtml.h"

#include "base/kestacfg.h"
#include "base/qofs.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

std::string kestahtml_escape(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += *p; break;
        }
    }
    return out;
}

void compose_html_anchorid(char* id, const char* part)
{
    if (!id || !part || !*part)
        return;
    const std::string joined = *id ? std::string(id) + "-" + part : std::string(part);
    std::snprintf(id, KESTAHTML_ANCHOR_SIZE, "%s", joined.c_str());
}

char* kestahtml_ctime(time_t t, char* out)
{
    static char s_text[32];
    char* into = out ? out : s_text;
    struct tm tm {};
    localtime_r(&t, &tm);
    char text[80];
    std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d %.2d:%.2d:%.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    qostore_copy(into, 32, text);
    return into;
}

namespace {

// The absolute path of the report's file (the one a store writer will put in
// place); empty for a standard stream, a pipe, a socket or a path that does
// not fit.
std::string reportPath(FILE* report)
{
    char path[256];
    if (CStoreFileWriter::pathOf(report, path, sizeof path))
        return path[0] == '/' ? path : "";
    const int fd = report ? fileno(report) : -1;
    if (fd <= 2)
        return "";
    char proc[64];
    std::snprintf(proc, sizeof proc, "/proc/%d/fd/%d", static_cast<int>(getpid()), fd);
    char target[257];
    const ssize_t n = readlink(proc, target, 256);
    if (n <= 0 || n >= 256)
        return "";
    target[n] = '\0';
    return target[0] == '/' ? target : "";
}

// Where the report's files lie and how it links them: "<folder>/" and the
// link's leading part.
void companionPlace(FILE* report, std::string* folder, std::string* linkPart)
{
    const std::string path = reportPath(report);
    if (path.empty()) {
        *folder = std::string(kesta_fakeroot) + "/tmp/tmp-files/";
        *linkPart = "/tmp-files/";
        return;
    }
    const size_t slash = path.rfind('/');
    std::string base = path.substr(slash + 1);
    // A report still under its temporary name links the folder of the name
    // it is renamed to.
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".tmp") == 0)
        base.erase(base.size() - 4);
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos)
        base.erase(dot);
    const std::string dir = path.substr(0, slash) + "/" + base + "_files";
    qo_mkdir(dir.c_str(), 0755);
    *folder = dir + "/";
    *linkPart = base + "_files/";
}

// Makes the file of a random name, exclusively; another number when the name
// is taken. False when the folder takes no file.
bool reserve(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

}  // namespace

int kestahtml_get_tmpfile_path(FILE* report, const char* prefix, const char* name, const char* ext, char* absPath,
                               char* link)
{
    if (absPath)
        absPath[0] = '\0';
    if (link)
        link[0] = '\0';
    std::string folder, linkPart;
    companionPlace(report, &folder, &linkPart);
    const std::string pre = std::string(prefix ? prefix : "").substr(0, 127);
    const std::string end = std::string(ext ? ext : "").substr(0, 63);
    std::string file;
    for (int tries = 0; tries < 100; ++tries) {
        file = pre + (name ? std::string(name).substr(0, 63) : std::to_string(random())) + end;
        if (name || reserve(folder + file) || errno != EEXIST)
            break;
    }
    if (absPath)
        std::snprintf(absPath, KESTAHTML_PATH_SIZE, "%s%s", folder.c_str(), file.c_str());
    if (link)
        std::snprintf(link, KESTAHTML_PATH_SIZE, "%s%s", linkPart.c_str(), file.c_str());
    return 0;
}

int kestahtml_get_imgpath(FILE* report, const char* prefix, char* absPath, char* link)
{
    return kestahtml_get_tmpfile_path(report, prefix, nullptr, ".png", absPath, link);
}
