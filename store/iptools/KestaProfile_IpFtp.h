// The FTP tests' profiles (store types 10105 download, 10106 upload): one
// setup block, the payload of the test's command 10116 or 10117. Stored as
// the element "ftpgetsetup" or "ftpputsetup" under a root of that type and
// version "1.0"; a document of another type or version does not load. The
// document holds the login's password, sealed, and is private to its
// owner; the report shows a mask in its place.
#pragma once

#include "store/iptools/KestaProfile_IpForm.h"

class CKestaProfile_IpFtpGet : public CKestaProfile_IpForm<SFtpGetForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};

class CKestaProfile_IpFtpPut : public CKestaProfile_IpForm<SFtpPutForm> {
public:
    using CKestaProfile_IpForm::CKestaProfile_IpForm;
};
