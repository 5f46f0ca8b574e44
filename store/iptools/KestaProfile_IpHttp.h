// The HTTP get profile (store type 10108) and the web-browser profile
// (10107): one setup block each, the HTTP get's the payload of command
// 10119. Stored as the element "httpget" or "browser" under a root of type
// "httpgetsetup" or "webbrowsersetup" and version "1.0"; a document of
// another type or version does not load. Both are titled "HTTP Test Setup".
// The browser document holds the proxy password, sealed, and is private to
// its owner; its report has no body.
#pragma once

#include "store/iptools/KestaProfile_IpForm.h"

class CKestaProfile_IpHttpGet : public CKestaProfile_IpForm<SHttpGetForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};

class CKestaProfile_IpHttpBrowser : public CKestaProfile_IpForm<SBrowserForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};
