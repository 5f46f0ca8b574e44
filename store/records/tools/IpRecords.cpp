// The IP records of records ip: a network setup record made through the
// platform store manager's factory, filled from a named fixture and saved,
// or the stored names listed, or a stored one printed. The root prefix is
// KESTA_FAKEROOT's.
//
//   records ip [--module m] [--port key] save FIXTURE NAME [--password-stdin]
//   records ip [--module m] [--port key] list
//   records ip [--module m] [--port key] print NAME
//   records ip [--module m] [--port key] snapshot FIXTURE NAME [--password-stdin]
//   records ip [--module m] [--port key] ftp-profile NAME [--password-stdin]
//   records ip [--module m] [--port key] ftp-result get|put NAME [--password-stdin]
//   records ip [--module m] [--port key] http-profile NAME
//   records ip [--module m] [--port key] browser-profile NAME [--password-stdin]
//   records ip [--module m] [--port key] http-result NAME
//   records ip fixtures
//
// snapshot saves a test result of the port whose environment is the
// fixture's setup and an IPv4 connection by DHCP (IprecSnapshot.h).
// ftp-profile saves an FTP download profile with the login "lab" and the
// password given; ftp-result a download or an upload result made from the
// daemon's report of the fixtures, its setup with that login (IprecFtp.h).
// http-profile and http-result save an HTTP get profile and a result of the
// fixtures' report; browser-profile a browser profile whose proxy has the
// login "lab" and the password given (IprecHttp.h).
//
// A password is read from standard input, never from the command line,
// where every user of the unit could read it.
#include "store/records/tools/IpRecords.h"
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/KestaStoreManager.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreManager_base.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/records/tools/IprecFixtures.h"
#include "store/records/tools/IprecFtp.h"
#include "store/records/tools/IprecHttp.h"
#include "store/records/tools/IprecPrint.h"
#include "store/records/tools/IprecSnapshot.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNetSetup = 10101;

class CIpRecordsManager : public CKestaStoreManager {
public:
    explicit CIpRecordsManager(std::string module) : m_module(std::move(module)) {}
    int getAppModName(char* out) override
    {
        if (out)
            std::snprintf(out, KESTA_MODNAME_SIZE, "%s", m_module.c_str());
        return 0;
    }

private:
    std::string m_module;
};

int usage()
{
    std::fputs("usage: records ip [--module m] [--port key] save FIXTURE NAME [--password-stdin]\n"
               "       records ip [--module m] [--port key] list\n"
               "       records ip [--module m] [--port key] print NAME\n"
               "       records ip [--module m] [--port key] snapshot FIXTURE NAME [--password-stdin]\n"
               "       records ip [--module m] [--port key] ftp-profile NAME [--password-stdin]\n"
               "       records ip [--module m] [--port key] ftp-result get|put NAME [--password-stdin]\n"
               "       records ip [--module m] [--port key] http-profile NAME\n"
               "       records ip [--module m] [--port key] browser-profile NAME [--password-stdin]\n"
               "       records ip [--module m] [--port key] http-result NAME\n"
               "       records ip fixtures\n",
               stderr);
    return 2;
}

// The first line of standard input, without its line end.
std::string readPassword()
{
    char line[256] = "";
    if (!std::fgets(line, sizeof line, stdin))
        return "";
    line[std::strcspn(line, "\r\n")] = '\0';
    std::string password = line;
    OPENSSL_cleanse(line, sizeof line);
    return password;
}

bool fill(CKestaProfile_NetSetup* setup, const char* fixture, bool withPassword)
{
    std::string password = withPassword ? readPassword() : "";
    const bool filled = setup->initDefault() == 0 && iprec_fill(fixture, password.c_str(), setup);
    OPENSSL_cleanse(&password[0], password.size());
    if (!filled)
        std::fprintf(stderr, "records ip: no fixture \"%s\" (records ip fixtures lists them)\n", fixture);
    return filled;
}

int save(CKestaProfile_NetSetup* setup, const char* fixture, const char* name, bool withPassword)
{
    if (!fill(setup, fixture, withPassword))
        return 1;
    if (setup->saveStore(name) != 0) {
        std::fprintf(stderr, "records ip: \"%s\" not saved\n", name);
        return 1;
    }
    return 0;
}

// The port's status as its network client keeps it: the daemon's report,
// then the setup recorded beside it; a test result takes both.
int snapshot(CKestaStoreManager& manager, CKestaProfile_NetSetup* setup, const char* fixture, const char* name,
             bool withPassword)
{
    if (!fill(setup, fixture, withPassword))
        return 1;
    const int port = setup->getStorePortID();
    std::unique_ptr<CStoreOBJ_base> statusObj(manager.allocStoreOBJ(port, 12100));
    auto* status = dynamic_cast<CKestaResult_NetStat*>(statusObj.get());
    std::unique_ptr<CStoreOBJ_base> result(iprec_new_test_result(port));
    if (!status) {
        std::fprintf(stderr, "records ip: the port has no network status\n");
        return 1;
    }
    status->cleanup();
    iprec_connect_ipv4(status);
    status->fillSetup(setup);
    if (iprec_take_snapshot(result.get(), setup, status) != 0 || result->saveStore(name) != 0) {
        std::fprintf(stderr, "records ip: test result \"%s\" not saved\n", name);
        return 1;
    }
    return 0;
}

// An FTP profile (direction null) or result; the login's password from
// standard input, the result's snapshot of the port's default setup.
int ftp(CKestaStoreManager& manager, CKestaProfile_NetSetup* setup, const char* direction, const char* name,
        bool withPassword)
{
    std::string password = withPassword ? readPassword() : "";
    int ret = 1;
    if (setup->initDefault() != 0)
        std::fprintf(stderr, "records ip: the port has no network setup\n");
    else if (!direction)
        ret = iprec_ftp_profile(manager, setup->getStorePortID(), name, password);
    else
        ret = iprec_ftp_result(manager, setup, std::strcmp(direction, "put") == 0, name, password);
    OPENSSL_cleanse(&password[0], password.size());
    return ret;
}

// An HTTP get or browser profile or an HTTP result; the browser proxy's
// password from standard input, the result's snapshot of the port's
// default setup.
int http(CKestaStoreManager& manager, CKestaProfile_NetSetup* setup, const std::string& op, const char* name,
         bool withPassword)
{
    if (setup->initDefault() != 0) {
        std::fprintf(stderr, "records ip: the port has no network setup\n");
        return 1;
    }
    if (op == "http-profile")
        return iprec_http_profile(manager, setup->getStorePortID(), name);
    if (op == "http-result")
        return iprec_http_result(manager, setup, name);
    std::string password = withPassword ? readPassword() : "";
    const int ret = iprec_browser_profile(manager, setup->getStorePortID(), name, password);
    OPENSSL_cleanse(&password[0], password.size());
    return ret;
}

int list(CKestaProfile_NetSetup* setup)
{
    if (setup->listStore() != 0)
        return 1;
    for (int i = 0; i < setup->getListSize(); ++i) {
        qostore_list_unit unit;
        if (setup->getListUnit(i, &unit) == 0)
            std::printf("%s\n", unit.name);
    }
    return 0;
}

int print(CKestaProfile_NetSetup* setup, const char* name)
{
    const int loaded = std::strcmp(name, "Default") == 0 ? setup->initDefault() : setup->loadStore(name);
    if (loaded != 0) {
        std::fprintf(stderr, "records ip: \"%s\" not loaded\n", name);
        return 1;
    }
    iprec_print(stdout, setup);
    return 0;
}

}  // namespace

int ip_records_main(int argc, char** argv)
{
    std::string module = "kesta";
    std::string port = "manport";
    std::vector<const char*> words;
    bool withPassword = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--module" || a == "--port") && i + 1 < argc)
            (a == "--module" ? module : port) = argv[++i];
        else if (a == "--password-stdin")
            withPassword = true;
        else if (a.rfind("--", 0) == 0)
            return usage();
        else
            words.push_back(argv[i]);
    }
    if (words.empty())
        return usage();
    const std::string op = words[0];
    if (op == "fixtures") {
        iprec_list_fixtures();
        return 0;
    }
    kestacfg_open(0, "records");
    quorlog_set_level("wrn");
    CIpRecordsManager manager(module);
    manager.initManager();
    std::unique_ptr<CKestaUnitOptions> options(manager.allocOptionOBJ());
    if (options && !g_pKestaUnitOptions) {
        g_pKestaUnitOptions = options.get();
        options->selfInit(nullptr);
    }
    std::unique_ptr<CStoreOBJ_base> obj(
        manager.allocStoreOBJ(CStoreManager_base::portStr2portID(port.c_str()), kNetSetup));
    auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(obj.get());
    int ret = 2;
    if (!setup)
        std::fprintf(stderr, "records ip: port \"%s\" has no network setup\n", port.c_str());
    else if (op == "save" && words.size() == 3)
        ret = save(setup, words[1], words[2], withPassword);
    else if (op == "list" && words.size() == 1)
        ret = list(setup);
    else if (op == "print" && words.size() == 2)
        ret = print(setup, words[1]);
    else if (op == "snapshot" && words.size() == 3)
        ret = snapshot(manager, setup, words[1], words[2], withPassword);
    else if (op == "ftp-profile" && words.size() == 2)
        ret = ftp(manager, setup, nullptr, words[1], withPassword);
    else if (op == "ftp-result" && words.size() == 3 &&
             (std::strcmp(words[1], "get") == 0 || std::strcmp(words[1], "put") == 0))
        ret = ftp(manager, setup, words[1], words[2], withPassword);
    else if ((op == "http-profile" || op == "browser-profile" || op == "http-result") && words.size() == 2)
        ret = http(manager, setup, op, words[1], withPassword);
    else
        ret = usage();
    obj.reset();
    if (g_pKestaUnitOptions == options.get())
        g_pKestaUnitOptions = nullptr;
    CStoreManager_base::resetStoreStrMAP();
    kestacfg_close();
    return ret;
}
