// The FTP tests' profiles (store types 10105 download, 10106 upload): one
// setup block, the payload of the test's command 10116 or 10117. Stored as
// the element "ftpgetsetup" or "ftpputsetup" under a root of that type and
// version "1.0"; a document of another type or version does not load. The
// document holds the login's password, sealed, and is private to its
// owner; the report shows a mask in its place.
#pragma once

#include "store/KestaStore_Profile.h"
#include "store/iptools/IpFtpDirections.h"

template <class Dir>
class CKestaProfile_IpFtp : public CKestaStore_Profile {
public:
    using Setup = typename Dir::Setup;

    explicit CKestaProfile_IpFtp(int port) : CKestaStore_Profile(port) {}

    int getStoreType() override { return Dir::kProfileType; }
    // The setup block.
    void* getStoreBuffPtr() override { return m_setup.data(); }
    Setup* getPtr_Setup() { return &m_setup; }
    int getStoreFileMode() override { return 0600; }

    int onCleanOBJMembers() override;
    int onRegOBJMembers() override { return 0; }
    int onInitImpl() override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // Sets the root's type and version; -1 when the password cannot be
    // sealed, so that it is never written in the clear or lost unnoticed.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // "FTP Download Setup" and its content index (the upload's likewise); 0.
    int getDocTitle(char* out) override;
    int getDocIndexTitle(char* out) override;
    // The "meassetup" section: its heading and the setup table.
    int onDumpImpl_body(FILE* out, const char* anchor) override;

private:
    Setup m_setup;
};

extern template class CKestaProfile_IpFtp<SFtpGet>;
extern template class CKestaProfile_IpFtp<SFtpPut>;

class CKestaProfile_IpFtpGet : public CKestaProfile_IpFtp<SFtpGet> {
public:
    using CKestaProfile_IpFtp::CKestaProfile_IpFtp;
};

class CKestaProfile_IpFtpPut : public CKestaProfile_IpFtp<SFtpPut> {
public:
    using CKestaProfile_IpFtp::CKestaProfile_IpFtp;
};
