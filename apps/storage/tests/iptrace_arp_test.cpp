// storage and the stored trace-route and ARP-wizard results of the
// management port: listed with the module's results and converted to text
// with their hop and record tables.
#include "apps/storage/tests/support/StorageTestSupport.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "store/iptools/IpTraceHops.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
#include "store/iptools/KestaResult_IpTraceRT.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <memory>
#include <string>

namespace {

using storagetest::lines;
using storagetest::StorageRoot;
using storagetest::xmlLine;

// Saves a trace-route result and an ARP sweep under one name, then has the storage program list
// them and convert them to text. The saved data mixes answering and silent entries, so the tables
// are checked for both kinds. Each test starts from its own storage root and has to call save()
// before running the program. No login or PPPoE setup is put into these results, so there is no
// password to search for.
class StorageTraceArp : public ::testing::Test {
protected:
    // A trace of three hops (the second silent) and a sweep of three
    // addresses (one answering), saved as the tabs save them.
    void save(const char* name)
    {
        // The module name is global and must be in place before the manager starts; the listing is
        // later asked for the same 2g5.
        std::snprintf(g_szSDH_appmodule, sizeof g_szSDH_appmodule, "%s", "2g5");
        CBrennStoreManager_base manager;
        manager.initManager();
        std::unique_ptr<CStoreOBJ_base> traceObj(manager.allocStoreOBJ(1002, 12102));
        std::unique_ptr<CStoreOBJ_base> arpObj(manager.allocStoreOBJ(1002, 12103));
        auto* trace = dynamic_cast<CKestaResult_IpTraceRT*>(traceObj.get());
        auto* arp = dynamic_cast<CKestaResult_IpArpWiz*>(arpObj.get());
        // Guards against an id that yields another class, which would leave one of the pointers
        // null.
        ASSERT_TRUE(trace && arp);
        stIPC_TRACERT_result* r = trace->getPtr_Result();
        inet_pton(AF_INET, "198.51.100.80", r->dst_addr4());
        r->set_hop_num(3);
        // A null address marks the silent hop; the loop below then leaves its address field unset.
        const struct {
            int ms;
            const char* address;
        } hops[] = {{2, "10.0.0.1"}, {0, nullptr}, {17, "198.51.100.80"}};
        for (int i = 0; i < 3; ++i) {
            // A new hop for each pass, so the address of the first hop cannot carry over into the
            // silent second one.
            stIPC_TRACERT_hop h;
            h.set_hop_resp(hops[i].ms);
            if (hops[i].address)
                inet_pton(AF_INET, hops[i].address, h.hop_addr());
            kesta_trace_sethop(r, i, h);
        }
        // The table is set up for three records before they are added at indexes 0 to 2.
        arp->resetArpRecords(3);
        for (int i = 0; i < 3; ++i) {
            stIPC_ARPWIZ_record rec;
            const std::string address = "10.0.0." + std::to_string(6 + i);
            inet_pton(AF_INET, address.c_str(), rec.dst_addr4());
            if (i == 1) {
                rec.set_host_resp(1500);
                const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0x10, 0x00, 0x07};
                rec.set_mac_addr(mac);
            }
            arp->addArpRecord(i, rec.data());
        }
        for (CKestaResult_IpTools* result :
             {static_cast<CKestaResult_IpTools*>(trace), static_cast<CKestaResult_IpTools*>(arp)}) {
            // No setup is filled in here, yet the trace's text is still expected to carry the
            // connection status heading.
            result->getNetStatOBJ(1);
            result->forceOBJValid(1);
            ASSERT_EQ(0, result->saveStore(name));
        }
        // Both results are gone before the shared string map is reset.
        traceObj.reset();
        arpObj.reset();
        CStoreManager_base::resetStoreStrMAP();
    }

    // Converts one stored result and returns the written text. The file name holds the name and
    // the run number but not the type, so trace and sweep both use lab1-3.txt and each must be
    // read before the next conversion.
    std::string text(const char* type, const char* name)
    {
        const qotest::ProgramRun run = m_root.run(
            {"--store2txt", "--port", "manport", "--storetype", type, "--name", name, "--runrandom", "3", "--xmlout"});
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_EQ("Done!", xmlLine(run.out).at("ret_text")) << run.out;
        return qotest::readFile(m_root.at(std::string("var/www/txt-files/") + name + "-3.txt"));
    }

    StorageRoot m_root;
};

TEST_F(StorageTraceArp, BothAreListedUnderTheirPortAndType)
{
    save("lab1");
    const qotest::ProgramRun run = m_root.run({"--storelistrslt", "--xmlout", "--module", "2g5", "--mode", "single"});
    ASSERT_EQ(0, run.status) << run.err;
    std::string found;
    for (const std::string& line : lines(run.out)) {
        const auto a = xmlLine(line);
        if (a.at("") == "store_search_unit2" && a.at("name") == "lab1") {
            EXPECT_EQ("manport", a.at("port"));
            // The joined string checks order and number too. The trace has to come first, although
            // sorting the type names would put iparpwiz-result ahead of it.
            found += a.at("storetype") + ";";
        }
    }
    EXPECT_EQ("iptrace-result;iparpwiz-result;", found) << run.out;
}

TEST_F(StorageTraceArp, TheirTextsHoldTheHopAndRecordTables)
{
    save("lab1");
    const std::string trace = text("iptrace-result", "lab1");
    // The star is expected alongside the two addresses, as the second of the three hops was saved
    // without one.
    for (const char* shown : {"Hop", "TTL (ms)", "198.51.100.80", "10.0.0.1", "*", "IP Tools Test Connection Status"})
        EXPECT_NE(std::string::npos, trace.find(shown)) << shown << " in\n" << trace;
    const std::string arp = text("iparpwiz-result", "lab1");
    for (const char* shown : {"MAC Address", "10.0.0.6", "10.0.0.7", "1.500", "02:00:5E:10:00:07"})
        EXPECT_NE(std::string::npos, arp.find(shown)) << shown << " in\n" << arp;
}

}  // namespace
