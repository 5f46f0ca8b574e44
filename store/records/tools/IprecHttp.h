// The HTTP records of records ip: an HTTP get profile, a browser profile
// with a proxy login, and an HTTP get result made from a report of the
// daemon (20116) of the fixtures, copied whole into the result as the port's
// network client copies it, with the port's snapshot (IprecSnapshot.h).
#pragma once

#include <string>

class CKestaProfile_NetSetup;
class CKestaStoreManager;

// The HTTP get profile of the port: the fixture's page. 0, or 1.
int iprec_http_profile(CKestaStoreManager& manager, int port, const char* name);
// The browser profile of the port: a proxy with the login "lab" and
// password, script on. 0, or 1.
int iprec_browser_profile(CKestaStoreManager& manager, int port, const char* name, const std::string& password);
// The result of an HTTP get, the snapshot taken of setup. 0, or 1.
int iprec_http_result(CKestaStoreManager& manager, CKestaProfile_NetSetup* setup, const char* name);
