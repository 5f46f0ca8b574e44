#include "store/iptools/IpFtpDefaults.h"

#include <openssl/crypto.h>

#include <cstdlib>

namespace {

#define IP_DEFAULT(name, text) [[maybe_unused]] constexpr char name[] = text;
#include "store/iptools/IpDefaults.def"
#undef IP_DEFAULT

constexpr int32_t kUploadSize = 5 * 1024 * 1024;

// The part both directions share (offsets 0 to 91).
template <class Block>
void initCommon(Block* b)
{
    *b = {};
    b->set_switchon(1);
    b->set_withpasv(1);
    b->set_srvhost(kIpFtpHost);
    b->set_username("anonymous");
    std::string password = kesta_ftp_guest_password();
    b->set_password(password.c_str());
    OPENSSL_cleanse(&password[0], password.size());
}

}  // namespace

std::string kesta_ftp_guest_password()
{
    const char* set = std::getenv(KESTA_FTP_GUEST_PASSWORD_ENV);
    return set ? set : kIpFtpGuestPassword;
}

const char* kesta_ftp_default_host()
{
    return kIpFtpHost;
}

const char* kesta_ftp_default_path()
{
    return kIpFtpPath;
}

int kestainit_ftpget_setup(stIPC_FTPGET_setup* block)
{
    if (!block)
        return -1;
    initCommon(block);
    block->set_path(kIpFtpPath);
    return 0;
}

int kestainit_ftpput_setup(stIPC_FTPPUT_setup* block)
{
    if (!block)
        return -1;
    initCommon(block);
    block->set_filepath(kIpFtpUploadName);
    block->set_filesize(kUploadSize);
    return 0;
}
