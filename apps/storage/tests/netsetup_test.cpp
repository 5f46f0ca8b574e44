// storage and the network setup of the management port: its report without
// the PPPoE password, a file that only its owner may read, and the module's
// lists, which do not walk the platform's types.
#include "apps/storage/tests/support/StorageTestSupport.h"
#include "module-ui/store/BrennStoreManager_base.h"
#include "module-ui/store/SdhAppModule.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

using storagetest::lines;
using storagetest::StorageRoot;

constexpr char kPassword[] = "Wh1sper-Quietly";

class StorageNetSetup : public ::testing::Test {
protected:
    // A PPPoE setup of the management port saved as storage's module does.
    void save(const char* name)
    {
        std::snprintf(g_szSDH_appmodule, sizeof g_szSDH_appmodule, "%s", "2g5");
        CBrennStoreManager_base manager;
        manager.initManager();
        std::unique_ptr<CStoreOBJ_base> obj(manager.allocStoreOBJ(1002, 10101));
        auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(obj.get());
        ASSERT_NE(nullptr, setup);
        ASSERT_EQ(0, setup->initDefault());
        setup->setNetMode(KESTA_NETMODE_PPPOE);
        setup->getPtr_PPPoE()->set_username("kesta@example.com");
        setup->getPtr_PPPoE()->set_password(kPassword);
        ASSERT_EQ(0, setup->saveStore(name));
        obj.reset();
        CStoreManager_base::resetStoreStrMAP();
    }
    std::string stored(const char* name) const
    {
        return m_root.at(std::string("home/2g5/kesta-prof/manport/network-setup/") + name);
    }

    StorageRoot m_root;
};

// storage's module list replaces the platform's search types: the setup is
// reached by its port and type, but no profile list names it.
TEST_F(StorageNetSetup, TheModulesListsLeaveItOut)
{
    save("office");
    const qotest::ProgramRun prof = m_root.run({"--storelistprof", "--xmlout", "--module", "2g5", "--mode", "single"});
    ASSERT_EQ(0, prof.status) << prof.err;
    EXPECT_EQ("", prof.out);
    const qotest::ProgramRun all = m_root.run({"--storelistall", "--xmlout", "--module", "2g5", "--mode", "single"});
    ASSERT_EQ(0, all.status) << all.err;
    EXPECT_EQ(12u, lines(all.out).size())
        << all.out << "the module's six types and the ping, trace-route, ARP-wizard, FTP and HTTP results";
    EXPECT_EQ(std::string::npos, all.out.find("network-setup"));
}

TEST_F(StorageNetSetup, ItsReportAndItsFileHoldNoPassword)
{
    save("office");
    struct stat st;
    ASSERT_EQ(0, ::stat(stored("office").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    EXPECT_EQ(std::string::npos, qotest::readFile(stored("office")).find(kPassword));

    const qotest::ProgramRun run = m_root.run({"--storeload", "--port", "manport", "--storetype", "network-setup",
                                               "--name", "office", "--module", "2g5", "--mode", "single"});
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("Network Setup")) << run.out;
    EXPECT_EQ(std::string::npos, run.out.find(kPassword));
    EXPECT_EQ(std::string::npos, run.err.find(kPassword));
}

}  // namespace
