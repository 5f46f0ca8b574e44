// Platform path prefixes, opening the log and the USB-disk state.
#pragma once

// Root prefix of the instrument's file tree, its home and USB-disk folders.
extern char kesta_fakeroot[256];
extern char kesta_fakehome[256];
extern char kesta_fakeusbd[256];

// State files kept by the USB-disk daemon; only their existence matters.
#define KESTA_USBD_PLUGGED_FILE "/tmp/var/lib/usbd/stat-plugged"
#define KESTA_USBD_MOUNTED_FILE "/tmp/var/lib/usbd/stat-mounted"

// The environment variable that moves the root prefix (default empty), so
// that a program can run on a tree of its own as a normal user. Taken only
// when absolute, without a ".." component or a control character and at most
// KESTA_FAKEROOT_MAX bytes; anything else is ignored with a log line.
#define KESTA_FAKEROOT_ENV "KESTA_FAKEROOT"
#define KESTA_FAKEROOT_MAX 200

// Opens the log (syslog under ident when use_syslog is non-zero), then sets
// the root prefix from KESTA_FAKEROOT and the home and USB-disk folders
// under it.
void kestacfg_open(int use_syslog, const char* ident);
void kestacfg_close();
// Why the KESTA_FAKEROOT set in the environment is refused, or null when it
// is unset, empty or taken: for a program that must not fall back to the
// real root.
const char* kestacfg_root_refused();

bool UsbdIsPlugged();
bool UsbdIsMounted();
