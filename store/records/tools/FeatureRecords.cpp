// The feature records of records feature: the store types of the features
// as the platform store manager registers them, and the class it makes for each type of the
// features' tables on the ports 1 and 1002 to 1006 ("-" for none). The root
// prefix is KESTA_FAKEROOT's. With --sample voip it saves, for the module
// "2g5" that storage reads, the "Default" VoIP profiles of the management
// port and the results "demo" of a check and of an IP phone filled from
// the tester's reports, the check with the port's network setup. With
// --sample bluetooth it saves the "Default" Bluetooth scan profile, and the
// profiles "demo" of a pairing with a link key, of the dial-up over the
// paired phone and of the data card's dial-up, both with a password. With
// --sample iptv it saves the default IPTV analysis profile and an analysis
// result "demo" filled from an analyser's report, with the port's network
// setup. With --sample pcap it writes a capture of three packets into the
// capture folder and saves the capture result "demo" of the management port
// from a report naming it. With --sample wifi it saves the WiFi port's
// network setup "demo", joined to an access point with a key, and a ping
// result "demo" run over that connection, filled from the WiFi client's
// records.
//
//   records feature --types
//   records feature --sample voip
//   records feature --sample bluetooth
//   records feature --sample iptv
//   records feature --sample pcap
//   records feature --sample wifi
#include "store/records/tools/FeatureRecords.h"
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/KestaStoreManager.h"
#include "store/StoreManager_base.h"
#include "store/StoreOBJ_base.h"
#include "store/features/KestaBluetoothRecords.h"
#include "store/features/KestaDialUpRecords.h"
#include "store/features/KestaIptvRecords.h"
#include "store/features/KestaPcapRecords.h"
#include "store/features/KestaPcapXml.h"
#include "store/features/KestaVoipRecords.h"
#include "store/features/KestaWifiRecords.h"
#include "store/features/tests/support/IptvReports.h"
#include "store/features/tests/support/PcapFiles.h"
#include "store/features/tests/support/VoipReports.h"
#include "store/features/tests/support/WifiReports.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

constexpr int kPorts[] = {1, 1002, 1003, 1004, 1005, 1006};

// The feature types in registration order, then the other types the
// factories make, each once.
std::vector<int> featureTypes()
{
    std::vector<int> types;
    auto add = [&types](int type) {
        for (int t : types)
            if (t == type)
                return;
        types.push_back(type);
    };
#define FEATURE_TYPE(Id, Key, Title, Feature) add(Id);
#include "store/features/FeatureTypes.def"
#undef FEATURE_TYPE
#define FEATURE_OBJ(Feature, Type, Rule, Class) add(Type);
#include "store/features/FeatureFactory.def"
#undef FEATURE_OBJ
    return types;
}

std::string className(const CStoreOBJ_base& obj)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(obj).name(), nullptr, nullptr, &status);
    const std::string text = status == 0 && name ? name : typeid(obj).name();
    std::free(name);
    return text;
}

int printTypes(CKestaStoreManager& manager)
{
    std::printf("type   key                    title\n");
#define FEATURE_TYPE(Id, Key, Title, Feature)                                  \
    std::printf("%-6d %-22s %s\n", Id, CStoreManager_base::typeID2typeStr(Id), \
                CStoreManager_base::typeID2typeTitle(Id));
#include "store/features/FeatureTypes.def"
#undef FEATURE_TYPE
    std::printf("\ntype   key                    ports                      class\n");
    for (int type : featureTypes()) {
        // The ports grouped by the class they get, in port order.
        std::vector<std::pair<std::string, std::string>> groups;
        for (int port : kPorts) {
            std::unique_ptr<CStoreOBJ_base> obj(manager.allocStoreOBJ(port, type));
            const std::string name = obj ? className(*obj) : "-";
            size_t g = 0;
            while (g < groups.size() && groups[g].second != name)
                ++g;
            if (g == groups.size())
                groups.emplace_back("", name);
            groups[g].first += (groups[g].first.empty() ? "" : " ") + std::to_string(port);
        }
        const char* key = CStoreManager_base::typeID2typeStr(type);
        for (size_t g = 0; g < groups.size(); ++g) {
            if (g == 0)
                std::printf("%-6d %-22s", type, key[0] ? key : "(none)");
            else
                std::printf("%-29s", "");
            std::printf(" %-26s %s\n", groups[g].first.c_str(), groups[g].second.c_str());
        }
    }
    return 0;
}

constexpr int kManPort = 1002;

class CSampleManager : public CKestaStoreManager {
public:
    int getAppModName(char* out) override
    {
        if (out)
            std::snprintf(out, KESTA_MODNAME_SIZE, "%s", "2g5");
        return 0;
    }
};

// 0, or 1 with a line saying which document was not stored.
int saved(CStoreOBJ_base& obj, const char* name)
{
    if (obj.saveStore(name) == 0) {
        std::printf("saved %s %s\n", CStoreManager_base::typeID2typeStr(obj.getStoreType()), name);
        return 0;
    }
    std::fprintf(stderr, "records feature: %s %s not saved\n", CStoreManager_base::typeID2typeStr(obj.getStoreType()),
                 name);
    return 1;
}

int saveVoipSample(CKestaStoreManager& manager)
{
    int failed = 0;
    std::unique_ptr<CStoreOBJ_base> profiles[4];
    const int types[4] = {10300, 10301, 10303, 10302};
    for (int i = 0; i < 4; ++i) {
        profiles[i].reset(manager.allocStoreOBJ(kManPort, types[i]));
        if (!profiles[i] || profiles[i]->initDefault() != 0)
            return 1;
        failed |= saved(*profiles[i], "Default");
    }
    std::unique_ptr<CStoreOBJ_base> netObj(manager.allocStoreOBJ(kManPort, 10101));
    auto* net = dynamic_cast<CKestaProfile_NetSetup*>(netObj.get());
    if (!net || net->initDefault() != 0)
        return 1;

    CKestaResult_IpVoIP_Check check(kManPort);
    const stIPC_VOIP_Result report = featuretest::voipCheckReport(4);
    std::memcpy(check.getStoreBuffPtr(), report.data(), KESTA_VOIP_RESULT_SIZE);
    check.setResult_meassetup(profiles[0]->getStoreBuffPtr());
    check.getNetStatOBJ(1)->fillSetup(net);
    check.forceOBJValid(1);
    failed |= saved(check, "demo");

    CKestaResult_IpVoIP_IPPhone phone(kManPort);
    const stIPC_VOIP_PhoneResult call = featuretest::voipIPPhoneReport(2);
    std::memcpy(phone.getStoreBuffPtr(), call.data(), KESTA_VOIP_IPPHONE_RESULT_SIZE);
    phone.setResult_meassetup(profiles[3]->getStoreBuffPtr());
    phone.getNetStatOBJ(1)->fillSetup(net);
    phone.forceOBJValid(1);
    failed |= saved(phone, "demo");
    return failed;
}

// The records as the pages leave them after a pairing with a phone.
int saveBluetoothSample(CKestaStoreManager& manager)
{
    const int kBthPort = 1004;
    const int kDataCardPort = 1005;
    const uint8_t phone[6] = {0x13, 0x71, 0xDA, 0x7D, 0x1A, 0x00};
    const uint8_t linkKey[16] = {0x5A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA5};
    std::unique_ptr<CStoreOBJ_base> scan(manager.allocStoreOBJ(kBthPort, 10500));
    std::unique_ptr<CStoreOBJ_base> pair(manager.allocStoreOBJ(kBthPort, 10501));
    std::unique_ptr<CStoreOBJ_base> dial(manager.allocStoreOBJ(kBthPort, 10101));
    std::unique_ptr<CStoreOBJ_base> card(manager.allocStoreOBJ(kDataCardPort, 10101));
    for (auto* obj : {scan.get(), pair.get(), dial.get(), card.get()})
        if (!obj || obj->initDefault() != 0)
            return 1;
    auto& p = *static_cast<stIPC_bthpair_setting*>(pair->getStoreBuffPtr());
    p.set_pair_bdaddr(phone);
    p.set_pair_linkkey(linkKey);
    p.set_with_key(1);
    auto& d = *static_cast<stIPC_DialUp_setup*>(dial->getStoreBuffPtr());
    d.set_rfcomm_channel(4);
    d.set_bth_addr(phone);
    d.set_password("demo-phone-secret");
    auto& c = *static_cast<stIPC_DialUp_setup*>(card->getStoreBuffPtr());
    c.set_dialstr("*99#");
    c.set_password("demo-card-secret");
    int failed = saved(*scan, "Default");
    failed |= saved(*pair, "demo");
    failed |= saved(*dial, "demo");
    failed |= saved(*card, "demo");
    return failed;
}

int saveIptvSample(CKestaStoreManager& manager)
{
    std::unique_ptr<CStoreOBJ_base> profile(manager.allocStoreOBJ(kManPort, 10401));
    if (!profile || profile->initDefault() != 0)
        return 1;
    int failed = saved(*profile, "Default");
    std::unique_ptr<CStoreOBJ_base> netObj(manager.allocStoreOBJ(kManPort, 10101));
    auto* net = dynamic_cast<CKestaProfile_NetSetup*>(netObj.get());
    if (!net || net->initDefault() != 0)
        return 1;

    CKestaResult_IpIPTV_Analys analys(kManPort);
    const stIPC_IPTV_analys report = featuretest::iptvAnalysReport(2);
    analys.addAnalysReport(report.data(), KESTA_IPTV_ANALYS_REPORT_SIZE);
    analys.setResult_meassetup(profile->getStoreBuffPtr());
    analys.getNetStatOBJ(1)->fillSetup(net);
    analys.forceOBJValid(1);
    failed |= saved(analys, "demo");
    return failed;
}

int savePcapSample()
{
    const std::string dir = kesta_pcap_capture_dir();
    const std::string capture = dir + "/demo-capture.pcap";
    const std::vector<featuretest::SPcapPacket> packets = featuretest::threePackets();
    if (CStoreOBJ_base::buildSavePath(dir.c_str(), 0) != 0 || !featuretest::writePcap(capture, packets)) {
        std::fprintf(stderr, "records feature: %s not written\n", capture.c_str());
        return 1;
    }
    std::printf("wrote %s\n", capture.c_str());
    CKestaResult_PCap result(kManPort);
    const stIPC_pcap_result report = featuretest::pcapReport(capture, packets);
    std::memcpy(result.getStoreBuffPtr(), report.data(), KESTA_PCAP_STATUS_SIZE);
    result.forceOBJValid(1);
    return saved(result, "demo");
}

// The records as the WiFi client leaves them once a ping over the joined
// access point has finished.
int saveWifiSample(CKestaStoreManager& manager)
{
    const int kWifiPort = 1003;
    std::unique_ptr<CStoreOBJ_base> netObj(manager.allocStoreOBJ(kWifiPort, 10101));
    std::unique_ptr<CStoreOBJ_base> statusObj(manager.allocStoreOBJ(kWifiPort, 12100));
    std::unique_ptr<CStoreOBJ_base> pingObj(manager.allocStoreOBJ(kWifiPort, 12101));
    auto* net = dynamic_cast<CKestaProfile_NetSetup_wifi*>(netObj.get());
    auto* status = dynamic_cast<CKestaResult_NetStat_wifi*>(statusObj.get());
    auto* ping = dynamic_cast<CKestaResult_IpPing_wifi*>(pingObj.get());
    if (!net || !status || !ping || net->initDefault() != 0)
        return 1;
    *net->getPtr_WiFiPortSet() = featuretest::wifiConnSetup();
    int failed = saved(*net, "demo");

    *status->getPtr_WiFiPortStat() = featuretest::wifiConnStatus();
    stIPC_IPV4_result* v4 = status->getPtr_IPv4();
    v4->set_allstep(KESTA_STEP_PASS);
    const uint8_t address[4] = {192, 0, 2, 10};
    const uint8_t mask[4] = {255, 255, 255, 0};
    v4->set_ipaddr(address);
    v4->set_ipmask(mask);
    stIPC_PING_setup setup;
    setup.set_host("192.0.2.1");
    setup.set_number(4);
    setup.set_length(64);
    setup.set_timeout(2);
    ping->setResult_meassetup(&setup);
    *ping->getPtr_Result() = featuretest::wifiPingReport();
    CKestaResult_NetStat* own = ping->getNetStatOBJ(1);
    own->fillSetup(net);
    own->fillResult(status);
    ping->forceOBJValid(1);
    failed |= saved(*ping, "demo");
    return failed;
}

}  // namespace

int feature_records_main(int argc, char** argv)
{
    const bool types = argc == 2 && std::strcmp(argv[1], "--types") == 0;
    const bool sample = argc == 3 && std::strcmp(argv[1], "--sample") == 0;
    const bool voip = sample && std::strcmp(argv[2], "voip") == 0;
    const bool bluetooth = sample && std::strcmp(argv[2], "bluetooth") == 0;
    const bool iptv = sample && std::strcmp(argv[2], "iptv") == 0;
    const bool pcap = sample && std::strcmp(argv[2], "pcap") == 0;
    const bool wifi = sample && std::strcmp(argv[2], "wifi") == 0;
    if (!types && !voip && !bluetooth && !iptv && !pcap && !wifi) {
        std::fputs("usage: records feature --types\n"
                   "       records feature --sample voip|bluetooth|iptv|pcap|wifi\n",
                   stderr);
        return 2;
    }
    kestacfg_open(0, "records");
    quorlog_set_level("wrn");
    CSampleManager manager;
    manager.initManager();
    if (types)
        return printTypes(manager);
    if (voip)
        return saveVoipSample(manager);
    if (pcap)
        return savePcapSample();
    if (wifi)
        return saveWifiSample(manager);
    return bluetooth ? saveBluetoothSample(manager) : saveIptvSample(manager);
}
