#include "base/kestacfg.h"

#include "base/qolog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

char kesta_fakeroot[256];
char kesta_fakehome[256];
char kesta_fakeusbd[256];

namespace {

bool exists(const char* path)
{
    struct stat st;
    return ::stat(path, &st) == 0;
}

// A prefix too long for the folder name leaves it empty rather than cut.
void setUnder(char (&out)[256], const char* suffix)
{
    const int n = std::snprintf(out, sizeof out, "%s%s", kesta_fakeroot, suffix);
    if (n < 0 || static_cast<size_t>(n) >= sizeof out)
        out[0] = '\0';
}

// The reason a root prefix is refused, or null when it is taken.
const char* refusedRoot(const char* root)
{
    if (root[0] != '/')
        return "not absolute";
    if (std::strlen(root) > KESTA_FAKEROOT_MAX)
        return "too long";
    for (const char* p = root; *p; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7f)
            return "has a control character";
    // root[0] is '/', so every component begins right after a '/'.
    for (const char* p = root + 1; *p; ++p)
        if (p[-1] == '/' && p[0] == '.' && p[1] == '.' && (p[2] == '/' || p[2] == '\0'))
            return "has a \"..\" component";
    return nullptr;
}

void takeRoot()
{
    const char* root = std::getenv(KESTA_FAKEROOT_ENV);
    if (!root || !*root)
        return;
    if (const char* why = refusedRoot(root)) {
        quorlog(1, "root prefix %s ignored: %s", KESTA_FAKEROOT_ENV, why);
        return;
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", root);
    // "/" and "/x/" name the same trees as "" and "/x".
    for (size_t n = std::strlen(kesta_fakeroot); n > 0 && kesta_fakeroot[n - 1] == '/'; --n)
        kesta_fakeroot[n - 1] = '\0';
}

}  // namespace

void kestacfg_open(int use_syslog, const char* ident)
{
    qocfg_open(use_syslog, ident);
    std::memset(kesta_fakeroot, 0, sizeof kesta_fakeroot);
    std::memset(kesta_fakehome, 0, sizeof kesta_fakehome);
    std::memset(kesta_fakeusbd, 0, sizeof kesta_fakeusbd);
    takeRoot();
    setUnder(kesta_fakehome, "/home/kesta");
    setUnder(kesta_fakeusbd, "/home/usbd");
}

const char* kestacfg_root_refused()
{
    const char* root = std::getenv(KESTA_FAKEROOT_ENV);
    return root && *root ? refusedRoot(root) : nullptr;
}

void kestacfg_close()
{
    qocfg_close();
}

bool UsbdIsPlugged()
{
    return exists(KESTA_USBD_PLUGGED_FILE);
}

bool UsbdIsMounted()
{
    return exists(KESTA_USBD_MOUNTED_FILE);
}
