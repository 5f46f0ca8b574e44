// The FTP tests' defaults: a fresh download or upload setup and the
// password of the guest login.
#pragma once

#include "store/iptools/IpFtpBlocks.h"

#include <string>

#define KESTA_FTP_GUEST_PASSWORD_ENV "KESTA_FTP_GUEST_PASSWORD"

// The password an "anonymous" login sends: the setting
// KESTA_FTP_GUEST_PASSWORD, or the built-in one when it names none.
std::string kesta_ftp_guest_password();
// The server a fresh setup names, and the file a download fetches.
const char* kesta_ftp_default_host();
const char* kesta_ftp_default_path();

// Zeroed, then switched on, passive transfers only, the default server and
// the guest login; a download fetches the default path, an upload sends
// 5 MiB as "upload_filename". 0, or -1 for null.
int kestainit_ftpget_setup(stIPC_FTPGET_setup* block);
int kestainit_ftpput_setup(stIPC_FTPPUT_setup* block);
