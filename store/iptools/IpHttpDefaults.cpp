#include "store/iptools/IpHttpDefaults.h"

namespace {

#define IP_DEFAULT(name, text) [[maybe_unused]] constexpr char name[] = text;
#include "store/iptools/IpDefaults.def"
#undef IP_DEFAULT

}  // namespace

const char* kesta_http_default_url()
{
    return kIpHttpUrl;
}

int kestainit_httpget_setup(stIPC_HTTPGET_setup* block)
{
    if (!block)
        return -1;
    *block = {};
    block->set_switchon(1);
    block->set_urlpath(kIpHttpUrl);
    return 0;
}

int kestainit_browser_setup(stIPC_BROWSER_setup* block)
{
    if (!block)
        return -1;
    *block = {};
    block->set_proxy_addr(kIpProxyAddr);
    block->set_proxy_port(KESTA_BROWSER_PROXY_PORT);
    block->set_url_home(kIpHttpUrl);
    block->set_url_start(kIpHttpUrl);
    return 0;
}
