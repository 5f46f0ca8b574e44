// The HTTP get profile (store type 10108) and the web-browser profile
// (10107): one setup block each, the HTTP get's the payload of command
// 10119. Stored as the element "httpget" or "browser" under a root of type
// "httpgetsetup" or "webbrowsersetup" and version "1.0"; a document of
// another type or version does not load. Both are titled "HTTP Test Setup".
// The browser document holds the proxy password, sealed, and is private to
// its owner; its report has no body.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/iptools/IpHttpForms.h"

template <class Form>
class CKestaProfile_IpHttp : public CKestaStore_Profile {
public:
    using Setup = typename Form::Setup;

    explicit CKestaProfile_IpHttp(int port) : CKestaStore_Profile(port) {}

    int getStoreType() override { return Form::kProfileType; }
    // The setup block.
    void* getStoreBuffPtr() override { return m_setup.data(); }
    Setup* getPtr_Setup() { return &m_setup; }
    int getStoreFileMode() override { return Form::kPrivate ? 0600 : CKestaStore_Profile::getStoreFileMode(); }

    int onCleanOBJMembers() override;
    int onRegOBJMembers() override { return 0; }
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // Sets the root's type and version; -1 when a password cannot be
    // sealed, so that it is never written in the clear or lost unnoticed.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // "HTTP Test Setup" and "HTTP Test Setup Content Index"; 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    int onDumpImpl_body(FILE* out, const char* anchor) override;

private:
    Setup m_setup;
};

extern template class CKestaProfile_IpHttp<SHttpGetForm>;
extern template class CKestaProfile_IpHttp<SBrowserForm>;

class CKestaProfile_IpHttpGet : public CKestaProfile_IpHttp<SHttpGetForm> {
public:
    using CKestaProfile_IpHttp::CKestaProfile_IpHttp;
};

class CKestaProfile_IpHttpBrowser : public CKestaProfile_IpHttp<SBrowserForm> {
public:
    using CKestaProfile_IpHttp::CKestaProfile_IpHttp;
};
