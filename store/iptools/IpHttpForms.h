// What tells the HTTP get profile from the web-browser profile: block, store
// type, the document's root type, its element and its report table.
// KestaProfile_IpHttp.h is written once over these.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

#include <cstdio>

struct SHttpGetForm {
    using Setup = stIPC_HTTPGET_setup;
    static constexpr int kProfileType = 10108;
    static constexpr char kDocType[] = "httpgetsetup";
    // No secret in it: the store's usual mode.
    static constexpr bool kPrivate = false;

    static int initSetup(Setup* s);
    static int loadSetup(mxml_node_t* node, Setup* s);
    static int saveSetup(mxml_node_t* node, const Setup* s);
    // The heading and the setup table.
    static int dumpBody(const Setup* s, FILE* out, const char* anchor);
};

struct SBrowserForm {
    using Setup = stIPC_BROWSER_setup;
    static constexpr int kProfileType = 10107;
    static constexpr char kDocType[] = "webbrowsersetup";
    // It holds the proxy's password.
    static constexpr bool kPrivate = true;

    static int initSetup(Setup* s);
    static int loadSetup(mxml_node_t* node, Setup* s);
    static int saveSetup(mxml_node_t* node, const Setup* s);
    // Nothing: the browser profile has no report body.
    static int dumpBody(const Setup* s, FILE* out, const char* anchor);
};
