// Platform path prefixes, opening the log and the USB-disk state.
#pragma once

// Root prefix of the instrument's file tree, its home and USB-disk folders.
extern char kesta_fakeroot[256];
extern char kesta_fakehome[256];
extern char kesta_fakeusbd[256];

// State files kept by the USB-disk daemon; only their existence matters.
#define KESTA_USBD_PLUGGED_FILE "/tmp/var/lib/usbd/stat-plugged"
#define KESTA_USBD_MOUNTED_FILE "/tmp/var/lib/usbd/stat-mounted"

void kestacfg_open(int use_syslog, const char* ident);
void kestacfg_close();

bool UsbdIsPlugged();
bool UsbdIsMounted();
