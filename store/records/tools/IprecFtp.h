// The FTP records of records ip: a download profile with a named login, and
// download and upload results made from a report of the daemon (20114,
// 20115) of the fixtures, copied whole into the result as the port's network client
// copies it, with the port's snapshot (IprecSnapshot.h).
#pragma once

#include <string>

class CKestaProfile_NetSetup;
class CKestaStoreManager;

// The download profile of the port: the fixture's server and file, the
// login "lab" with password. 0, or 1 when not saved.
int iprec_ftp_profile(CKestaStoreManager& manager, int port, const char* name, const std::string& password);
// The result of a download (upload false) or an upload whose setup copy
// has the login "lab" with password, the snapshot taken of setup. 0, or 1.
int iprec_ftp_result(CKestaStoreManager& manager, CKestaProfile_NetSetup* setup, bool upload, const char* name,
                     const std::string& password);
