// The HTTP get and browser setups' defaults: the page fetched and the
// browser's home and start pages, its proxy.
#pragma once

#include "store/iptools/IpBlocks.h"

// "http://www.example.com/".
const char* kesta_http_default_url();

// Zeroed, then switched on with the default page. 0, or -1 for null.
int kestainit_httpget_setup(stIPC_HTTPGET_setup* block);
// Zeroed, then no script and no proxy, proxy 192.168.0.1:8080 without a
// login, the default page as home and start page. 0, or -1 for null.
int kestainit_browser_setup(stIPC_BROWSER_setup* block);

constexpr int32_t KESTA_BROWSER_PROXY_PORT = 8080;
