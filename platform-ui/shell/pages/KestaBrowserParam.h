// The parameter of the browser pages (808 bytes in this order); it stays in
// the process, copied by the page request.
#pragma once

#include <cstdint>

struct stBrowserPage_param {
    int32_t first;     // the browser page's second argument
    char charset[16];  // empty: "GB2312-0"
    char homeUrl[256];
    char startUrl[256];
    int32_t flags[3];
    int32_t proxyOn;
    char proxyHost[128];
    int32_t proxyPort;
    char proxyUser[64];
    char proxyPassword[64];
};
static_assert(sizeof(stBrowserPage_param) == 808, "browser page parameter");
