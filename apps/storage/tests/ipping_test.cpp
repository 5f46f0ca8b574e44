// storage and a stored ping result of the management port: listed with the
// module's results, converted with its figures and connection sections,
// and never with the password of the setup it ran on.
#include "apps/storage/tests/support/StorageTestSupport.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpPing.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <memory>
#include <string>

namespace {

using storagetest::lines;
using storagetest::StorageRoot;
using storagetest::xmlLine;

// Saves one ping result together with a snapshot of a PPPoE setup, then checks how the storage
// program lists it and converts it to text. This password is a marker: it goes into the setup
// before the snapshot is taken, and the last test searches the program's output, the text and the
// stored file for it. Both tests call save() themselves, as each gets its own storage root.
constexpr char kPingPppoePassword[] = "Pq9-never-shown";

class StoragePing : public ::testing::Test {
protected:
    // A ping result saved as the ping tab saves it, with the snapshot of a
    // PPPoE setup that holds a password.
    void save(const char* name)
    {
        // Global state that has to name the module before the manager is initialised; the stored
        // file is later read from below home/2g5.
        std::snprintf(g_szSDH_appmodule, sizeof g_szSDH_appmodule, "%s", "2g5");
        CBrennStoreManager_base manager;
        manager.initManager();
        std::unique_ptr<CStoreOBJ_base> setupObj(manager.allocStoreOBJ(1002, 10101));
        std::unique_ptr<CStoreOBJ_base> resultObj(manager.allocStoreOBJ(1002, 12101));
        auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(setupObj.get());
        auto* result = dynamic_cast<CKestaResult_IpPing*>(resultObj.get());
        // Both casts must succeed before the pointers are used. A failure ends save() only, not
        // the test that called it.
        ASSERT_TRUE(setup && result);
        ASSERT_EQ(0, setup->initDefault());
        setup->setNetMode(KESTA_NETMODE_PPPOE);
        setup->getPtr_PPPoE()->set_username("kesta@example.com");
        setup->getPtr_PPPoE()->set_password(kPingPppoePassword);
        // The figures are written straight into the result's own block. They are consistent: 10
        // sent is 9 received plus 1 missing, and the average 1125 lies between 980 and 1530.
        stIPC_PING_result* r = result->getPtr_Result();
        inet_pton(AF_INET, "10.0.0.7", r->dst_addr());
        r->set_pkt_sent(10);
        r->set_pkt_recv(9);
        r->set_pkt_miss(1);
        r->set_rtp_cur(1180);
        r->set_rtp_avg(1125);
        r->set_rtp_min(980);
        r->set_rtp_max(1530);
        // The setup repeats the target and the count of 10 from the result, so both describe the
        // same run.
        stIPC_PING_setup ran;
        ran.set_host("10.0.0.7");
        ran.set_number(10);
        result->setResult_meassetup(ran.data());
        // The snapshot is taken after the password is set and before the save, so the stored
        // result comes from a setup that really held one.
        result->getNetStatOBJ(1)->fillSetup(setup);
        result->forceOBJValid(1);
        ASSERT_EQ(0, result->saveStore(name));
        // Result and setup are destroyed before the shared string map is reset.
        resultObj.reset();
        setupObj.reset();
        CStoreManager_base::resetStoreStrMAP();
    }

    StorageRoot m_root;
};

// Looks for the saved name in the module's listing and checks the port and type given there.
TEST_F(StoragePing, ItIsListedUnderItsPortAndType)
{
    save("lab1");
    const qotest::ProgramRun run = m_root.run({"--storelistrslt", "--xmlout", "--module", "2g5", "--mode", "single"});
    ASSERT_EQ(0, run.status) << run.err;
    // Without this flag the test would pass when no line matches, because the checks inside the
    // loop would never run.
    bool listed = false;
    for (const std::string& line : lines(run.out)) {
        const auto a = xmlLine(line);
        if (a.at("") == "store_search_unit2" && a.at("name") == "lab1") {
            EXPECT_EQ("manport", a.at("port"));
            EXPECT_EQ("ipping-result", a.at("storetype"));
            listed = true;
        }
    }
    EXPECT_TRUE(listed) << run.out;
}

// Converts the result to text, checks captions and figures, then searches four places for the
// password: the text, both output streams and the stored file.
TEST_F(StoragePing, ItsTextHoldsTheFiguresAndNoPassword)
{
    save("lab1");
    const qotest::ProgramRun run = m_root.run({"--store2txt", "--port", "manport", "--storetype", "ipping-result",
                                               "--name", "lab1", "--runrandom", "5", "--xmlout"});
    // Fatal here, so the text file is not read after a failed run.
    ASSERT_EQ(0, run.status) << run.err;
    ASSERT_EQ("Done!", xmlLine(run.out).at("ret_text")) << run.out;
    // The 5 in the name is the --runrandom value passed above.
    const std::string text = qotest::readFile(m_root.at("var/www/txt-files/lab1-5.txt"));
    for (const char* shown : {"Sent", "Received", "Missing", "IP Tools Test Connection Status", "PPPoE"})
        EXPECT_NE(std::string::npos, text.find(shown)) << shown << " in\n" << text;
    bool sentLine = false;
    for (const std::string& line : lines(text))
        sentLine = sentLine || (line.find("Sent") != std::string::npos && line.find("10") != std::string::npos);
    EXPECT_TRUE(sentLine) << text;
    EXPECT_EQ(std::string::npos, text.find(kPingPppoePassword));
    EXPECT_EQ(std::string::npos, run.out.find(kPingPppoePassword));
    EXPECT_EQ(std::string::npos, run.err.find(kPingPppoePassword));
    EXPECT_EQ(std::string::npos,
              qotest::readFile(m_root.at("home/2g5/kesta-rslt/manport/ipping-result/lab1")).find(kPingPppoePassword));
}

}  // namespace
