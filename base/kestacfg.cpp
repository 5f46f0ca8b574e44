#include "base/kestacfg.h"

#include "base/qolog.h"

#include <cstdio>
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

}  // namespace

void kestacfg_open(int use_syslog, const char* ident)
{
    qocfg_open(use_syslog, ident);
    std::memset(kesta_fakeroot, 0, sizeof kesta_fakeroot);
    std::memset(kesta_fakehome, 0, sizeof kesta_fakehome);
    std::memset(kesta_fakeusbd, 0, sizeof kesta_fakeusbd);
    setUnder(kesta_fakehome, "/home/kesta");
    setUnder(kesta_fakeusbd, "/home/usbd");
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
