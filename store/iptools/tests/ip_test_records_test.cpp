// The IP test records kind by kind, one case table per behaviour: what the
// platform store manager's factory makes on each port, profile documents of
// another form, results that round trip after their environment and
// damaged ones that load what they hold, and the reports' sections in order.
#include "store/StoreManager_base.h"
#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/KestaProfile_DarAdaDisc.h"
#include "store/iptools/KestaProfile_IpArpWiz.h"
#include "store/iptools/KestaProfile_IpFtp.h"
#include "store/iptools/KestaProfile_IpHttp.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaProfile_IpTraceRT.h"
#include "store/iptools/KestaResult_DarAdaDisc.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
#include "store/iptools/KestaResult_IpFtp.h"
#include "store/iptools/KestaResult_IpHttpGet.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/iptools/KestaResult_IpTraceRT.h"
#include "store/iptools/tests/support/IpKindSamples.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::kManPort;
using iptest::kWifiPort;

using Check = std::function<void(CStoreOBJ_base*)>;

template <class T>
Check isA()
{
    return [](CStoreOBJ_base* obj) { EXPECT_NE(nullptr, dynamic_cast<T*>(obj)); };
}

class IpTestRecords : public iptest::CRecordsFixture {
protected:
    std::string profilePath(const std::string& key, const std::string& name) const
    {
        return at("home/kesta/kesta-prof/manport/" + key + "/" + name);
    }
    std::string resultPath(int port, const std::string& key, const std::string& name) const
    {
        return at(std::string("home/kesta/kesta-rslt/") + CStoreManager_base::portID2portStr(port) + "/" + key + "/" +
                  name);
    }
    // Each result as its tab saves it: the report in its block (the
    // records in the ARP wizard's table), the setup copied in, the port's
    // snapshot taken.
    std::unique_ptr<CKestaResult_IpPing> ping(int port)
    {
        auto r = make<CKestaResult_IpPing>(port, 12101);
        if (!r)
            return r;
        std::memcpy(r->getStoreBuffPtr(), iptest::ping::measured().wire, stIPC_PING_result::kSize);
        const stIPC_PING_setup s = iptest::ping::customSetup();
        r->setResult_meassetup(s.wire);
        r->getNetStatOBJ(1)->getPtr_IPv4()->set_allstep(6);
        r->forceOBJValid(1);
        return r;
    }
    std::unique_ptr<CKestaResult_IpTraceRT> trace(int port)
    {
        auto r = make<CKestaResult_IpTraceRT>(port, 12102);
        if (!r)
            return r;
        const stIPC_TRACERT_result e = iptest::trace::example();
        std::memcpy(r->getStoreBuffPtr(), e.wire, stIPC_TRACERT_result::kSize);
        stIPC_TRACERT_setup s;
        ip_init_tracert(&s);
        r->setResult_meassetup(s.wire);
        r->getNetStatOBJ(1)->getPtr_IPv4()->set_allstep(6);
        r->forceOBJValid(1);
        return r;
    }
    // Three addresses probed, the middle one silent.
    std::unique_ptr<CKestaResult_IpArpWiz> arp()
    {
        auto r = make<CKestaResult_IpArpWiz>(kManPort, 12103);
        if (!r)
            return r;
        r->resetArpRecords(3);
        r->addArpRecord(0, iptest::arp::answered("192.168.0.100", 1500).data());
        r->addArpRecord(1, iptest::arp::answered("192.168.0.101", 0).data());
        r->addArpRecord(2, iptest::arp::answered("192.168.0.102", 250).data());
        stIPC_ARPWIZ_setup s;
        s.set_timeout(2);
        s.set_subbegin(100);
        s.set_subend(102);
        r->setResult_meassetup(s.wire);
        iptest::setLabV4(r->getNetStatOBJ(1));
        r->forceOBJValid(1);
        return r;
    }
    template <class T, class Setup>
    std::unique_ptr<T> ftp(int port, int type, const Setup& setup)
    {
        auto r = make<T>(port, type);
        if (!r)
            return r;
        const stIPC_FTPGET_result report = iptest::ftp::measured();
        std::memcpy(r->getStoreBuffPtr(), report.wire, stIPC_FTPGET_result::kSize);
        r->setResult_meassetup(setup.wire);
        r->getNetStatOBJ(1)->getPtr_IPv4()->set_allstep(6);
        r->forceOBJValid(1);
        return r;
    }
    std::unique_ptr<CKestaResult_IpHttpGet> http(int port)
    {
        auto r = make<CKestaResult_IpHttpGet>(port, 12106);
        if (!r)
            return r;
        const stIPC_HTTPGET_result report = iptest::http::measured();
        std::memcpy(r->getStoreBuffPtr(), report.wire, stIPC_HTTPGET_result::kSize);
        const stIPC_HTTPGET_setup setup = iptest::http::getSetup();
        r->setResult_meassetup(setup.wire);
        r->getNetStatOBJ(1)->getPtr_IPv4()->set_allstep(6);
        r->forceOBJValid(1);
        return r;
    }
    // The file at path does not load into a new record of the port and type
    // (of the kind check says), and is left as it was.
    void expectNoLoadOf(int port, int type, const Check& check, const std::string& path, const char* name,
                        const std::string& text)
    {
        plant(path, text);
        std::unique_ptr<CStoreOBJ_base> other(m_manager->allocStoreOBJ(port, type));
        ASSERT_NE(nullptr, other);
        check(other.get());
        EXPECT_EQ(-1, other->loadStore(name));
        EXPECT_EQ(text, qotest::readFile(path)) << "the file is left as it was";
    }
};

// A result R of the port's variant whose store block is its report.
template <class R, class Eth>
Check reportResult(bool ethcomm)
{
    return [ethcomm](CStoreOBJ_base* obj) { iptest::expectReportResult<R, Eth>(obj, ethcomm); };
}

TEST_F(IpTestRecords, TheFactoryMakesThePortsKind)
{
    const Check traceProfile = [](CStoreOBJ_base* obj) {
        auto* p = dynamic_cast<CKestaProfile_IpTraceRT*>(obj);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(static_cast<void*>(p->getPtr_Setup()), p->getStoreBuffPtr());
    };
    const auto arpResult = [](bool ethcomm) -> Check {
        return [ethcomm](CStoreOBJ_base* obj) {
            auto* r = dynamic_cast<CKestaResult_IpArpWiz*>(obj);
            ASSERT_NE(nullptr, r);
            EXPECT_EQ(nullptr, r->getStoreBuffPtr()) << "no single report block";
            iptest::expectPortVariant<CKestaResult_IpArpWiz_EthComm>(*r, ethcomm);
        };
    };
    const Check discResult = [](CStoreOBJ_base* obj) {
        auto* r = dynamic_cast<CKestaResult_DarAdaDisc*>(obj);
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(static_cast<void*>(r->getPtr_Result()), r->getStoreBuffPtr());
        EXPECT_EQ(nullptr, dynamic_cast<CKestaResult_NetStat_EthComm*>(r->getNetStatOBJ(1)))
            << "no management-port variant";
    };
    using Ping = CKestaResult_IpPing;
    using Trace = CKestaResult_IpTraceRT;
    using Get = CKestaResult_IpFtpGet;
    using Put = CKestaResult_IpFtpPut;
    using Http = CKestaResult_IpHttpGet;
    const struct {
        int port, type;
        bool made;
        Check check;
    } cases[] = {
        // ping
        {kManPort, 12101, true, reportResult<Ping, CKestaResult_IpPing_EthComm>(true)},
        {kWifiPort, 12101, true, reportResult<Ping, CKestaResult_IpPing_EthComm>(false)},
        {1, 12101, true, reportResult<Ping, CKestaResult_IpPing_EthComm>(false)},
        {0, 12101, false, nullptr},
        {kManPort, 10102, true, isA<CKestaProfile_IpPing>()},
        {kWifiPort, 10102, true, isA<CKestaProfile_IpPing>()},
        {0, 10102, false, nullptr},
        // trace route
        {kManPort, 12102, true, reportResult<Trace, CKestaResult_IpTraceRT_EthComm>(true)},
        {kWifiPort, 12102, true, reportResult<Trace, CKestaResult_IpTraceRT_EthComm>(false)},
        {0, 12102, false, nullptr},
        {kManPort, 10103, true, traceProfile},
        {kWifiPort, 10103, true, traceProfile},
        {0, 10103, false, nullptr},
        // ARP wizard
        {kManPort, 12103, true, arpResult(true)},
        {kWifiPort, 12103, true, arpResult(false)},
        {0, 12103, false, nullptr},
        {kManPort, 10104, true, isA<CKestaProfile_IpArpWiz>()},
        {kWifiPort, 10104, true, isA<CKestaProfile_IpArpWiz>()},
        {0, 10104, false, nullptr},
        // FTP
        {kManPort, 10105, true, isA<CKestaProfile_IpFtpGet>()},
        {kWifiPort, 10105, true, isA<CKestaProfile_IpFtpGet>()},
        {1, 10106, true, isA<CKestaProfile_IpFtpPut>()},
        {0, 10105, false, nullptr},
        {0, 10106, false, nullptr},
        {kManPort, 12104, true, reportResult<Get, CKestaResult_IpFtpGet_EthComm>(true)},
        {kManPort, 12105, true, reportResult<Put, CKestaResult_IpFtpPut_EthComm>(true)},
        {kWifiPort, 12104, true, reportResult<Get, CKestaResult_IpFtpGet_EthComm>(false)},
        {1, 12105, true, reportResult<Put, CKestaResult_IpFtpPut_EthComm>(false)},
        {0, 12104, false, nullptr},
        {0, 12105, false, nullptr},
        // HTTP
        {kManPort, 10107, true, isA<CKestaProfile_IpHttpBrowser>()},
        {kWifiPort, 10108, true, isA<CKestaProfile_IpHttpGet>()},
        {1, 10107, true, isA<CKestaProfile_IpHttpBrowser>()},
        {0, 10107, false, nullptr},
        {0, 10108, false, nullptr},
        {kManPort, 12106, true, reportResult<Http, CKestaResult_IpHttpGet_EthComm>(true)},
        {kWifiPort, 12106, true, reportResult<Http, CKestaResult_IpHttpGet_EthComm>(false)},
        {1, 12106, true, reportResult<Http, CKestaResult_IpHttpGet_EthComm>(false)},
        {0, 12106, false, nullptr},
        // network discovery: every port, no management-port variant, no
        // cable-test result
        {kManPort, 10110, true, isA<CKestaProfile_DarAdaDisc>()},
        {kManPort, 12501, true, discResult},
        {kManPort, 12502, false, nullptr},
        {kWifiPort, 10110, true, isA<CKestaProfile_DarAdaDisc>()},
        {kWifiPort, 12501, true, discResult},
        {kWifiPort, 12502, false, nullptr},
        {1, 10110, true, isA<CKestaProfile_DarAdaDisc>()},
        {1, 12501, true, discResult},
        {1, 12502, false, nullptr},
        {1005, 10110, true, isA<CKestaProfile_DarAdaDisc>()},
        {1005, 12501, true, discResult},
        {1005, 12502, false, nullptr},
        {0, 10110, false, nullptr},
        {0, 12501, false, nullptr},
        {0, 12502, false, nullptr},
        // TCP throughput: on no port
        {0, 10109, false, nullptr},
        {0, 12107, false, nullptr},
        {kManPort, 10109, false, nullptr},
        {kManPort, 12107, false, nullptr},
        {kWifiPort, 10109, false, nullptr},
        {kWifiPort, 12107, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + "/" + std::to_string(c.type));
        const std::unique_ptr<CStoreOBJ_base> obj = factoryMade(c.port, c.type, c.made);
        if (obj)
            c.check(obj.get());
    }
}

TEST_F(IpTestRecords, AProfileOfAnotherFormDoesNotLoad)
{
    const std::string head = "<?xml version=\"1.0\"?><data port=\"manport\" ";
    struct SForm {
        const char* name;
        std::string text;
    };
    const struct {
        const char* kind;
        int type;
        const char* key;
        Check check;
        std::vector<SForm> forms;
        // Before the forms are planted, and after.
        std::function<void()> before, after;
    } kinds[] = {
        {"ping",
         10102,
         "ipping-setup",
         isA<CKestaProfile_IpPing>(),
         {
             {"the store key as type", head + "type=\"ipping-setup\" version=\"1.0\"><pingsetup/></data>"},
             {"version 1.1", head + "type=\"pingsetup\" version=\"1.1\"><pingsetup/></data>"},
             {"no version", head + "type=\"pingsetup\"><pingsetup/></data>"},
             {"empty type", head + "type=\"\" version=\"1.0\"><pingsetup/></data>"},
             {"no element", head + "type=\"pingsetup\" version=\"1.0\"/>"},
             {"cut short", head + "type=\"pingsetup\" version=\"1.0\"><pingset"},
         },
         [&] {
             auto p = make<CKestaProfile_IpPing>(kManPort, 10102);
             ASSERT_EQ(0, p->initDefault());
             *p->getPtr_Setup() = iptest::ping::customSetup();
             ASSERT_EQ(0, p->saveStore("kept"));
         },
         [&] {
             // The good document beside them still loads.
             auto back = make<CKestaProfile_IpPing>(kManPort, 10102);
             ASSERT_EQ(0, back->loadStore("kept"));
             EXPECT_EQ(bytes(iptest::ping::customSetup()), bytes(*back->getPtr_Setup()));
         }},
        {"FTP download",
         10105,
         "ipftpget-setup",
         isA<CKestaProfile_IpFtpGet>(),
         {
             {"the upload's type", head + "type=\"ftpputsetup\" version=\"1.0\"><ftpgetsetup/></data>"},
             {"the store key as type", head + "type=\"ipftpget-setup\" version=\"1.0\"><ftpgetsetup/></data>"},
             {"version 1.1", head + "type=\"ftpgetsetup\" version=\"1.1\"><ftpgetsetup/></data>"},
             {"no version", head + "type=\"ftpgetsetup\"><ftpgetsetup/></data>"},
             {"empty type", head + "type=\"\" version=\"1.0\"><ftpgetsetup/></data>"},
             {"no element", head + "type=\"ftpgetsetup\" version=\"1.0\"><ftpputsetup/></data>"},
             {"cut short", head + "type=\"ftpgetsetup\" version=\"1.0\"><ftpgetse"},
         },
         [&] {
             auto p = make<CKestaProfile_IpFtpGet>(kManPort, 10105);
             ASSERT_EQ(0, p->initDefault());
         },
         [&] {
             plant(profilePath("ipftpput-setup", "bare"),
                   head + "type=\"ftpputsetup\" version=\"1.0\"><ftpputsetup/></data>");
             auto put = make<CKestaProfile_IpFtpPut>(kManPort, 10106);
             ASSERT_EQ(0, put->loadStore("bare"));
             EXPECT_EQ("", put->getPtr_Setup()->srvhost());
             EXPECT_EQ(1, put->getPtr_Setup()->withpasv());
         }},
        {"HTTP get",
         10108,
         "iphttpget-setup",
         isA<CKestaProfile_IpHttpGet>(),
         {
             {"the browser's type", head + "type=\"webbrowsersetup\" version=\"1.0\"><httpget/></data>"},
             {"the store key as type", head + "type=\"iphttpget-setup\" version=\"1.0\"><httpget/></data>"},
             {"version 1.1", head + "type=\"httpgetsetup\" version=\"1.1\"><httpget/></data>"},
             {"no version", head + "type=\"httpgetsetup\"><httpget/></data>"},
             {"no element", head + "type=\"httpgetsetup\" version=\"1.0\"><browser/></data>"},
             {"cut short", head + "type=\"httpgetsetup\" version=\"1.0\"><httpg"},
         },
         [] {},
         [&] {
             plant(profilePath("ipbrowser-setup", "bare"),
                   head + "type=\"webbrowsersetup\" version=\"1.0\"><browser/></data>");
             auto b = make<CKestaProfile_IpHttpBrowser>(kManPort, 10107);
             ASSERT_EQ(0, b->loadStore("bare"));
             EXPECT_EQ(8080, b->getPtr_Setup()->proxy_port());
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        ASSERT_NO_FATAL_FAILURE(k.before());
        for (const SForm& f : k.forms) {
            SCOPED_TRACE(f.name);
            expectNoLoadOf(kManPort, k.type, k.check, profilePath(k.key, "odd"), "odd", f.text);
        }
        k.after();
    }
}

TEST_F(IpTestRecords, AResultRoundTripsAfterItsEnvironment)
{
    using iptest::ftp::kSecret;
    iptest::http::CZone utc("UTC");
    // The records saved, kept for the checks of what was read back.
    std::unique_ptr<CStoreOBJ_base> saved;
    const struct {
        const char* kind;
        std::vector<int> ports;
        int type;
        const char* key;
        const char* name;
        size_t least;      // elements of the document at least
        bool environment;  // the environment's last section before the setup
        const char* setup;
        const char* result;
        std::function<CStoreOBJ_base*(int port)> tested;
        // The document's text, and the record read back.
        std::function<void(int port, const std::string& path, CStoreOBJ_base* back)> check;
    } kinds[] = {
        {"ping",
         {kManPort, kWifiPort, 1},
         12101,
         "ipping-result",
         "run1",
         2,
         true,
         "pingsetup",
         "pingresult",
         [&](int port) { return ping(port).release(); },
         [&](int, const std::string&, CStoreOBJ_base* obj) {
             auto* back = dynamic_cast<CKestaResult_IpPing*>(obj);
             ASSERT_NE(nullptr, back);
             stIPC_PING_result expected = iptest::ping::measured();
             expected.set_state(0);
             EXPECT_EQ(bytes(expected), bytes(*back->getPtr_Result()));
             EXPECT_EQ(bytes(iptest::ping::customSetup()), bytes(*back->getPtr_Setup()));
             EXPECT_EQ(6, back->getNetStatOBJ(0)->getPtr_IPv4()->allstep());
         }},
        {"trace route",
         {kManPort},
         12102,
         "iptrace-result",
         "run1",
         3,
         true,
         "tracesetup",
         "traceresult",
         [&](int port) { return trace(port).release(); },
         [&](int, const std::string&, CStoreOBJ_base* obj) {
             auto* back = dynamic_cast<CKestaResult_IpTraceRT*>(obj);
             ASSERT_NE(nullptr, back);
             stIPC_TRACERT_result expected = iptest::trace::example();
             expected.set_state(0);
             EXPECT_EQ(bytes(expected), bytes(*back->getPtr_Result()));
             EXPECT_EQ(6, back->getNetStatOBJ(0)->getPtr_IPv4()->allstep());
         }},
        {"ARP wizard",
         {kManPort},
         12103,
         "iparpwiz-result",
         "lan",
         2,
         false,
         "arpreq",
         "arpwiz-result",
         [&](int) { return arp().release(); },
         [&](int, const std::string&, CStoreOBJ_base* obj) {
             auto* back = dynamic_cast<CKestaResult_IpArpWiz*>(obj);
             ASSERT_NE(nullptr, back);
             auto* r = dynamic_cast<CKestaResult_IpArpWiz*>(saved.get());
             ASSERT_EQ(3, back->getValidArpNum());
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(bytes(*r->getArpRecord(i)), bytes(*back->getArpRecord(i))) << i;
             EXPECT_EQ(100, back->getPtr_Setup()->subbegin());
             plant(resultPath(kManPort, "iparpwiz-result", "none"),
                   "<?xml version=\"1.0\"?><data port=\"manport\" type=\"iparpwiz-result\" version=\"1.0\">"
                   "<arpreq timeout=\"2\" subbegin=\"100\" subend=\"102\"/><arpwiz-result/></data>");
             ASSERT_EQ(0, back->loadStore("none")) << "no result_num: no records";
             EXPECT_EQ(0, back->getValidArpNum());
         }},
        {"FTP download",
         {kManPort, 1},
         12104,
         "ipftpget-result",
         "run1",
         3,
         true,
         "ftpgetsetup",
         "ftpgetresult",
         [&](int port) { return ftp<CKestaResult_IpFtpGet>(port, 12104, iptest::ftp::downloadSetup()).release(); },
         [&](int, const std::string& path, CStoreOBJ_base* obj) {
             const std::vector<std::string> setup = kestatest::attributes(path, "ftpgetsetup");
             EXPECT_NE(setup.end(), std::find(setup.begin(), setup.end(), "password="));
             EXPECT_EQ(std::string::npos, qotest::readFile(path).find(kSecret));
             auto* back = dynamic_cast<CKestaResult_IpFtpGet*>(obj);
             ASSERT_NE(nullptr, back);
             EXPECT_EQ(bytes(iptest::ftp::stored(iptest::ftp::measured())), bytes(*back->getPtr_Result()));
             stIPC_FTPGET_setup want = iptest::ftp::downloadSetup();
             want.set_ipv6(0);
             want.set_password("");
             EXPECT_EQ(bytes(want), bytes(*back->getPtr_Setup()));
             EXPECT_EQ(kSecret, dynamic_cast<CKestaResult_IpFtpGet*>(saved.get())->getPtr_Setup()->password())
                 << "the record itself keeps it";
             EXPECT_EQ(6, back->getNetStatOBJ(0)->getPtr_IPv4()->allstep());
         }},
        {"FTP upload",
         {kManPort, 1},
         12105,
         "ipftpput-result",
         "run1",
         3,
         true,
         "ftpputsetup",
         "ftpgetresult",
         [&](int port) {
             auto put = ftp<CKestaResult_IpFtpPut>(port, 12105, iptest::ftp::uploadSetup());
             put->getPtr_Result()->set_step_ctrlput(5);
             return put.release();
         },
         [&](int, const std::string& path, CStoreOBJ_base* obj) {
             const std::vector<std::string> setup = kestatest::attributes(path, "ftpputsetup");
             EXPECT_NE(setup.end(), std::find(setup.begin(), setup.end(), "password="));
             EXPECT_EQ(std::string::npos, qotest::readFile(path).find(kSecret));
             auto* back = dynamic_cast<CKestaResult_IpFtpPut*>(obj);
             ASSERT_NE(nullptr, back);
             EXPECT_EQ(5, back->getPtr_Result()->step_ctrlput());
             EXPECT_EQ("", back->getPtr_Setup()->password());
             EXPECT_EQ(1048576, back->getPtr_Setup()->filesize());
         }},
        {"HTTP get",
         {kManPort, 1},
         12106,
         "iphttpget-result",
         "run1",
         3,
         true,
         "httpget",
         "httpgetresult",
         [&](int port) {
             auto r = http(port);
             r->getPtr_Result()->set_err_connecterr(1);
             return r.release();
         },
         [&](int, const std::string&, CStoreOBJ_base* obj) {
             auto* back = dynamic_cast<CKestaResult_IpHttpGet*>(obj);
             ASSERT_NE(nullptr, back);
             stIPC_HTTPGET_result want = iptest::http::stored(iptest::http::measured());
             want.set_err_connecterr(1);
             EXPECT_EQ(bytes(want), bytes(*back->getPtr_Result())) << "the connection flags too";
             stIPC_HTTPGET_setup setup = iptest::http::getSetup();
             setup.set_ipv6(0);
             EXPECT_EQ(bytes(setup), bytes(*back->getPtr_Setup()));
             EXPECT_EQ(6, back->getNetStatOBJ(0)->getPtr_IPv4()->allstep());
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        for (int port : k.ports) {
            SCOPED_TRACE(port);
            saved.reset(k.tested(port));
            ASSERT_NE(nullptr, saved);
            ASSERT_EQ(0, saved->saveStore(k.name));
            const std::string path = resultPath(port, k.key, k.name);
            const std::vector<std::string> elements = kestatest::childElements(path);
            ASSERT_GE(elements.size(), k.least);
            if (k.environment) {
                EXPECT_EQ("ipv6-result", elements[elements.size() - 3]);
            }
            EXPECT_EQ(k.setup, elements[elements.size() - 2]);
            EXPECT_EQ(k.result, elements.back());
            const std::unique_ptr<CStoreOBJ_base> back = factoryMade(port, k.type, true);
            ASSERT_NE(nullptr, back);
            ASSERT_EQ(0, back->loadStore(k.name));
            k.check(port, path, back.get());
        }
    }
}

TEST_F(IpTestRecords, ADamagedResultLoadsWhatItHolds)
{
    const auto head = [](const char* key) {
        return std::string("<?xml version=\"1.0\"?><data port=\"manport\" type=\"") + key + "\" version=\"1.0\">";
    };
    const struct {
        const char* kind;
        int type;
        const char* key;
        Check isKind;
        const char* partialName;
        std::string partial;
        std::string cut;
        std::function<CStoreOBJ_base*()> tested;
        Check check;
    } kinds[] = {
        {"ping", 12101, "ipping-result", isA<CKestaResult_IpPing>(), "partial",
         head("ipping-result") + "<pingresult dst_addr=\"192.0.2.9\" pkt_sent=\"4\" pkt_recv=\"3\"/></data>",
         // A file cut inside its XML is no document: the load fails.
         head("ipping-result") + "<pingresult dst_addr=\"192.0.2.9\" pkt_se", [&] { return ping(kManPort).release(); },
         [](CStoreOBJ_base* obj) {
             auto* r = dynamic_cast<CKestaResult_IpPing*>(obj);
             ASSERT_NE(nullptr, r);
             EXPECT_EQ("192.0.2.9", iptest::v4(r->getPtr_Result()->dst_addr()));
             EXPECT_EQ(4, r->getPtr_Result()->pkt_sent());
             EXPECT_EQ(3, r->getPtr_Result()->pkt_recv());
             EXPECT_EQ(0, r->getPtr_Result()->pkt_miss());
             EXPECT_EQ(bytes(stIPC_PING_setup{}), bytes(*r->getPtr_Setup())) << "no setup element: cleared";
         }},
        {"trace route", 12102, "iptrace-result", isA<CKestaResult_IpTraceRT>(), "huge",
         head("iptrace-result") + "<traceresult dst_addr4=\"192.0.2.80\" hop_num=\"1000\"/></data>",
         head("iptrace-result") + "<traceresult dst_addr4=\"192.0.2.80\" hop_n",
         [&] { return trace(kManPort).release(); },
         [](CStoreOBJ_base* obj) {
             auto* r = dynamic_cast<CKestaResult_IpTraceRT*>(obj);
             ASSERT_NE(nullptr, r);
             EXPECT_EQ(0, r->getPtr_Result()->hop_num());
             EXPECT_EQ("192.0.2.80", iptest::v4(r->getPtr_Result()->dst_addr4()));
         }},
        {"FTP download", 12104, "ipftpget-result", isA<CKestaResult_IpFtpGet>(), "partial",
         head("ipftpget-result") +
             "<ftpgetresult flag_running=\"0\" flag_abort=\"1\" flag_inet6=\"0\" overall_step=\"fail\"/></data>",
         head("ipftpget-result") + "<ftpgetresult flag_running=\"0\" flag_ab",
         [&] { return ftp<CKestaResult_IpFtpGet>(kManPort, 12104, iptest::ftp::downloadSetup()).release(); },
         [](CStoreOBJ_base* obj) {
             auto* r = dynamic_cast<CKestaResult_IpFtpGet*>(obj);
             ASSERT_NE(nullptr, r);
             EXPECT_EQ(1, r->getPtr_Result()->flag_abort());
             EXPECT_EQ(5, r->getPtr_Result()->overall_step());
             EXPECT_EQ(0, r->getPtr_Result()->step_dns());
             EXPECT_EQ(bytes(stIPC_FTPGET_setup{}), bytes(*r->getPtr_Setup())) << "no setup element: cleared";
             char status[KESTA_CAPTION_SIZE];
             _ftpget_overall_to_caption(r->getPtr_Result(), status);
             EXPECT_STREQ("Test Abort", status);
         }},
        {"HTTP get", 12106, "iphttpget-result", isA<CKestaResult_IpHttpGet>(), "partial",
         head("iphttpget-result") +
             "<httpgetresult flag_running=\"0\" flag_abort=\"0\" flag_inet6=\"0\" overall_step=\"pass\"/></data>",
         head("iphttpget-result") + "<httpgetresult flag_running=\"0\" flag_ab",
         [&] { return http(kManPort).release(); },
         [](CStoreOBJ_base* obj) {
             auto* r = dynamic_cast<CKestaResult_IpHttpGet*>(obj);
             ASSERT_NE(nullptr, r);
             EXPECT_EQ(6, r->getPtr_Result()->overall_step());
             EXPECT_EQ(0, r->getPtr_Result()->step_prepare());
             EXPECT_EQ(bytes(stIPC_HTTPGET_setup{}), bytes(*r->getPtr_Setup())) << "no setup element: cleared";
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        plant(resultPath(kManPort, k.key, k.partialName), k.partial);
        const std::unique_ptr<CStoreOBJ_base> r(k.tested());
        ASSERT_NE(nullptr, r);
        ASSERT_EQ(0, r->loadStore(k.partialName)) << "the section's failure is ignored";
        k.check(r.get());
        expectNoLoadOf(kManPort, k.type, k.isKind, resultPath(kManPort, k.key, "cut"), "cut", k.cut);
    }
}

TEST_F(IpTestRecords, TheResultReportHasTheIndexAndSectionsInOrder)
{
    using iptest::ftp::kSecret;
    const auto ftpSections = [](const std::string& name, const char* mode) {
        const std::string title = "FTP " + name;
        return std::vector<std::string>{
            "<br> <font size=\"4\"> " + title + " Result Content Index </font> </br>\n",
            "<a href=\"#envresult\">IP Tools Test Connection Status</a>",
            "<br> <font size=\"4\"> <a href=\"#meassetup\">" + title + " Setup Content Index</a> </font> </br>\n",
            "<br> <font size=\"4\"> <a href=\"#measresult\">" + title + " Result Content Index</a> </font> </br>\n",
            "<a id=\"envsetup\">IP Tools Test Connection Setup</a>",
            "<a id=\"envresult\">IP Tools Test Connection Status</a>",
            "<br> <font size=\"4\"> <a id=\"meassetup\">" + title + " Setup</a> </font> </br>\n<table border=\"1\">\n",
            std::string("<td>FTP Mode</td><td>") + mode + "</td>",
            "<td>Password</td><td>********</td>",
            "<br> <font size=\"4\"> <a id=\"measresult\">" + title +
                " Result</a> </font> </br>\n<table border=\"1\">\n",
            "<td colspan=2>Status</td><td colspan=2>PASS</td>",
            "<td>Total Data Transfered</td><td>15.000 MB</td> <td>125.829 Mbit</td>",
            "<br>FTP Throughput</br>\n",
        };
    };
    // The FTP reports hold no password and name their index.
    const auto ftpExtra = [&](const std::string& index) {
        return [&, index](const std::string& html, CStoreOBJ_base* r) {
            EXPECT_EQ(std::string::npos, html.find(kSecret));
            auto* result = dynamic_cast<CKestaStore_Result*>(r);
            ASSERT_NE(nullptr, result);
            char text[512] = "";
            EXPECT_EQ(0, result->getDocIndexTitle(text));
            EXPECT_EQ(index, text);
        };
    };
    const struct {
        const char* kind;
        std::function<CStoreOBJ_base*()> tested;
        const char* title;
        std::vector<std::string> inOrder;
        std::function<void(const std::string& html, CStoreOBJ_base* r)> extra;
    } kinds[] = {
        {"ping",
         [&] { return ping(kManPort).release(); },
         "Ping Test Result",
         {
             "<br> <font size=\"4\"> Ping Test Result Content Index </font> </br>\n",
             "<a href=\"#envresult\">IP Tools Test Connection Status</a>",
             "<br> <font size=\"4\"> <a href=\"#meassetup\">Ping Test Setup</a> </font> </br>\n",
             "<br> <font size=\"4\"> <a href=\"#measresult\">Ping Test Result</a> </font> </br>\n",
             "<a id=\"envsetup\">IP Tools Test Connection Setup</a>",
             "<a id=\"envresult\">IP Tools Test Connection Status</a>",
             "<br> <font size=\"4\"> <a id=\"meassetup\">Ping Test Setup</a> </font> </br>\n<table border=\"1\">\n",
             "<td>Number of Pings</td><td>Continuous Ping</td>",
             "<br> <font size=\"4\"> <a id=\"measresult\">Ping Test Result</a> </font> </br>\n<table border=\"1\">\n",
             "<td colspan=2>Sent</td><td colspan=2>10</td>",
             "<td>MIN</td><td>0.999</td> <td>MAX</td><td>12.345</td>",
         },
         [](const std::string& html, CStoreOBJ_base*) { EXPECT_EQ(std::string::npos, html.find("Duplicate")); }},
        {"trace route",
         [&] { return trace(kManPort).release(); },
         "Trace Route Test Result",
         {
             "<br> <font size=\"4\"> Trace Route Test Result Content Index </font> </br>\n",
             "<a href=\"#envresult\">IP Tools Test Connection Status</a>",
             "<br> <font size=\"4\"> <a href=\"#meassetup\">Trace Route Test Setup Content Index</a> </font> </br>\n",
             "<br> <font size=\"4\"> <a href=\"#measresult\">Trace Route Test Result Content Index</a> </font> </br>\n",
             "<a id=\"envsetup\">IP Tools Test Connection Setup</a>",
             "<br> <font size=\"4\"> <a id=\"meassetup\">Trace Route Test Setup</a> </font> </br>\n<table "
             "border=\"1\">\n",
             "<td>Max Hop</td><td>10</td>",
             "<br> <font size=\"4\"> <a id=\"measresult\">Trace Route Test Result</a> </font> </br>\n<table "
             "border=\"1\">\n",
             "<td>1</td><td>3</td><td>192.0.2.254</td>",
             "<td>2</td><td>&nbsp;</td><td>*</td>",
         },
         [](const std::string&, CStoreOBJ_base*) {}},
        {"ARP wizard",
         [&] { return arp().release(); },
         "ARPWiz Test Result",
         {
             "<br> <font size=\"4\"> ARPWiz Test Result Content Index </font> </br>\n",
             "<br> <font size=\"4\"> <a href=\"#meassetup\">ARPWiz Test Setup</a> </font> </br>\n",
             "<br> <font size=\"4\"> <a href=\"#measresult\">ARPWiz Test Result</a> </font> </br>\n",
             "<a id=\"envsetup\">IP Tools Test Connection Setup</a>",
             "<br> <font size=\"4\"> <a id=\"meassetup\">ARPWiz Test Setup</a> </font> </br>\n<table border=\"1\">\n",
             "<td>Start IP</td><td>192.168.0.100</td>",
             "<td>End IP</td><td>192.168.0.102</td>",
             "<br> <font size=\"4\"> <a id=\"measresult\">ARPWiz Test Result</a> </font> </br>\n<table border=\"1\">\n",
             "<td>192.168.0.100</td><td>1.500</td><td>00:1B:21:A0:0F:EE</td>",
             "<td>192.168.0.101</td><td>&nbsp;</td><td>&nbsp;</td>",
             "<td>192.168.0.102</td><td>0.250</td>",
         },
         [](const std::string&, CStoreOBJ_base*) {}},
        {"FTP download",
         [&] { return ftp<CKestaResult_IpFtpGet>(kManPort, 12104, iptest::ftp::downloadSetup()).release(); },
         "FTP Download Result", ftpSections("Download", "Download"), ftpExtra("FTP Download Result Content Index")},
        {"FTP upload",
         [&] { return ftp<CKestaResult_IpFtpPut>(kManPort, 12105, iptest::ftp::uploadSetup()).release(); },
         "FTP Upload Result", ftpSections("Upload", "Upload"), ftpExtra("FTP Upload Result Content Index")},
        {"HTTP get",
         [&] { return http(kManPort).release(); },
         "HTTP Test Result",
         {
             "<br> <font size=\"4\"> HTTP Test Result Content Index </font> </br>\n",
             "<a href=\"#envresult\">IP Tools Test Connection Status</a>",
             "<br> <font size=\"4\"> <a href=\"#meassetup\">HTTP Test Setup Content Index</a> </font> </br>\n",
             "<br> <font size=\"4\"> <a href=\"#measresult\">HTTP Test Result Content Index</a> </font> </br>\n",
             "<a id=\"envsetup\">IP Tools Test Connection Setup</a>",
             "<br> <font size=\"4\"> <a id=\"meassetup\">HTTP Test Setup</a> </font> </br>\n<table border=\"1\">\n",
             "<td>Web Mode</td><td>Test</td>",
             "<td>Address</td><td>http://lab.example.net/big.bin?x=1&amp;y=&lt;2&gt;</td>",
             "<br> <font size=\"4\"> <a id=\"measresult\">HTTP Test Result</a> </font> </br>\n",
             "<td colspan=2>Status</td><td colspan=2>PASS</td>",
             "<td colspan=2>HTTP Server Address</td><td colspan=2>192.0.2.80</td>",
             "<br>HTTP Throughput</br>\n",
         },
         [](const std::string&, CStoreOBJ_base*) {}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const std::unique_ptr<CStoreOBJ_base> r(k.tested());
        ASSERT_NE(nullptr, r);
        const std::string html = reportInto(*r, std::string(k.kind) + ".html");
        EXPECT_NE(std::string::npos, html.find(std::string("<title>") + k.title + "</title>"));
        ASSERT_NO_FATAL_FAILURE(iptest::expectInOrder(html, k.inOrder));
        k.extra(html, r.get());
    }
}

TEST_F(IpTestRecords, AProfileReportHasOneSection)
{
    const auto nothing = [](CStoreOBJ_base*) {};
    const auto noIndex = [](const std::string& html, CStoreOBJ_base*) {
        EXPECT_EQ(std::string::npos, html.find("href=")) << "no index";
    };
    const struct {
        const char* kind;
        int type;
        Check isKind;
        Check prepare;
        const char* title;
        std::string body;
        std::function<void(const std::string& html, CStoreOBJ_base* p)> extra;
    } kinds[] = {
        {"ping", 10102, isA<CKestaProfile_IpPing>(), nothing, "Ping Test Setup",
         "<br> <font size=\"5\"> <a id=\"meassetup\">Ping Measurement Setup</a> </font> </br>\n"
         "<table border=\"1\">\n\t<tr><font size=\"4\"> <td>Destination</td><td>www.example.com</td>",
         noIndex},
        {"trace route", 10103, isA<CKestaProfile_IpTraceRT>(), nothing, "Trace Route Test Setup",
         "<br> <font size=\"5\"> <a id=\"meassetup\">Trace Route Measurement Setup</a> </font> </br>\n"
         "<table border=\"1\">\n",
         [](const std::string&, CStoreOBJ_base*) {}},
        {"ARP wizard", 10104, isA<CKestaProfile_IpArpWiz>(),
         [&](CStoreOBJ_base* p) {
             ASSERT_EQ(0, p->saveStore("lan"));
             const std::vector<std::string> root =
                 kestatest::attributes(at("home/kesta/kesta-prof/wifiport/iparpwiz-setup/lan"), "data");
             EXPECT_NE(root.end(), std::find(root.begin(), root.end(), "type=arpsetup"));
         },
         "ARPWiz Test Setup",
         "<br> <font size=\"5\"> <a id=\"meassetup\">ARP Wiz Measurement Setup</a> </font> </br>\n",
         [](const std::string& html, CStoreOBJ_base*) {
             const std::string heading =
                 "<br> <font size=\"5\"> <a id=\"meassetup\">ARP Wiz Measurement Setup</a> </font> </br>\n";
             const size_t at = html.find(heading);
             ASSERT_NE(std::string::npos, at) << html;
             EXPECT_EQ("</body>\n</html>\n", html.substr(at + heading.size())) << "its heading only";
         }},
        {"FTP download", 10105, isA<CKestaProfile_IpFtpGet>(), nothing, "FTP Download Setup",
         "<br> <font size=\"5\"> <a id=\"meassetup\">FTP Download Measurement Setup</a> </font> "
         "</br>\n<table border=\"1\">\n\t<tr><font size=\"4\"> <td>FTP Mode</td><td>Download</td>",
         [&](const std::string& html, CStoreOBJ_base* p) {
             EXPECT_NE(std::string::npos, html.find("<td>Address</td><td>ftp.example.com</td>"));
             EXPECT_EQ(std::string::npos, html.find("fedlirwax"));
             noIndex(html, p);
         }},
        {"FTP upload", 10106, isA<CKestaProfile_IpFtpPut>(), nothing, "FTP Upload Setup",
         "FTP Upload Measurement Setup</a>",
         [](const std::string& html, CStoreOBJ_base* p) {
             EXPECT_NE(std::string::npos, html.find("<td>Size</td><td>5242880</td>"));
             auto* profile = dynamic_cast<CKestaStore_Profile*>(p);
             ASSERT_NE(nullptr, profile);
             char title[512] = "";
             EXPECT_EQ(0, profile->getDocIndexTitle(title));
             EXPECT_STREQ("FTP Upload Setup Content Index", title);
         }},
        {"HTTP get", 10108, isA<CKestaProfile_IpHttpGet>(), nothing, "HTTP Test Setup",
         "<br> <font size=\"5\"> <a id=\"meassetup\">HTTP TEST Measurement Setup</a> </font> </br>\n"
         "<table border=\"1\">\n\t<tr><font size=\"4\"> <td>Web Mode</td><td>Test</td></font></tr>\n"
         "\t<tr><font size=\"4\"> <td>Address</td><td>http://www.example.com/</td></font></tr>\n"
         "</table>\n",
         [&](const std::string&, CStoreOBJ_base*) {
             auto odd = make<CKestaProfile_IpHttpGet>(kWifiPort, 10108);
             ASSERT_EQ(0, odd->initDefault());
             odd->getPtr_Setup()->set_urlpath("http://x/<script>");
             EXPECT_NE(std::string::npos, reportInto(*odd, "odd.html").find("http://x/&lt;script&gt;"));
         }},
        {"browser", 10107, isA<CKestaProfile_IpHttpBrowser>(),
         [](CStoreOBJ_base* p) {
             static_cast<CKestaProfile_IpHttpBrowser*>(p)->getPtr_Setup()->set_proxy_pass(iptest::http::kProxySecret);
         },
         "HTTP Test Setup", "<body>\n",
         [](const std::string& html, CStoreOBJ_base*) {
             const size_t body = html.find("<body>\n");
             ASSERT_NE(std::string::npos, body);
             EXPECT_EQ(body + 7, html.find("</body>\n")) << "nothing between";
             EXPECT_EQ(std::string::npos, html.find(iptest::http::kProxySecret));
         }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const std::unique_ptr<CStoreOBJ_base> p = factoryMade(kWifiPort, k.type, true);
        ASSERT_NE(nullptr, p);
        k.isKind(p.get());
        ASSERT_EQ(0, p->initDefault());
        ASSERT_NO_FATAL_FAILURE(k.prepare(p.get()));
        const std::string html = reportInto(*p, std::string(k.kind) + ".html");
        EXPECT_NE(std::string::npos, html.find(std::string("<title>") + k.title + "</title>"));
        EXPECT_NE(std::string::npos, html.find(k.body)) << html;
        k.extra(html, p.get());
    }
}

}  // namespace
