// The store client: local loads, saves, lists and deletes with their name
// rules, and the same on the store service that kesta-daemons serves on the
// engine address; a refused, a silent and a missing server.
#include "client/ClientStore_base.h"
#include "client/KestaClient.h"
#include "client/tests/support/ClientTestSupport.h"
#include "platform/daemons/LoopbackSockets.h"
#include "store/KestaSampleStores.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using clienttest::ClientFixture;
using clienttest::Outcome;
using clienttest::runLogged;

// The XML sample profile, noting the names its deletes are given.
class CNotingSample : public CKestaProfile_XmlSample {
public:
    // The name arrives here after the client has replaced a null one, so deleteStore(nullptr) is
    // recorded as "Default" when that is the current name. A std::string is built from it, so the
    // pointer itself must not be null.
    int onDeleteBegin(const char* name) override
    {
        deleted.push_back(name);
        return 0;
    }
    std::vector<std::string> deleted;
};

// A store client whose documents are local, on a given server, or where the
// root client says (as the store control asks), counting its notifications.
class CTestStoreClient : public CClientStore_base {
public:
    explicit CTestStoreClient(CStoreOBJ_base* store) : CClientStore_base(store) {}
    // Returning 1 with the address filled in sends an operation to a server, and 0 keeps it local.
    // The fixed test server wins over the root client, and viaRoot without a living root falls
    // back to local. The count goes up before any of this, so a test can prove that the question
    // was never put.
    int isStoreOnServer(int port, int type, sockaddr_in* address) override
    {
        ++asked;
        if (useServer) {
            *address = server;
            return 1;
        }
        return viaRoot && g_pKestaClient ? g_pKestaClient->isStoreOnServer(port, type, address) : 0;
    }
    // clang-format off
    int notifyStoreLoaded() override { notes.push_back("loaded"); return 0; }
    int notifyStoreSaved() override { notes.push_back("saved"); return 0; }
    int notifyStoreListed() override { notes.push_back("listed"); return 0; }
    int notifyStoreDeleted() override { notes.push_back("deleted"); return 0; }
    // clang-format on
    bool useServer = false;
    bool viaRoot = false;
    // Copied out when useServer is set; otherwise its zeroed value goes unused.
    sockaddr_in server{};
    int asked = 0;
    // Kept in call order, so one comparison checks the sequence as well as the number of
    // notifications.
    std::vector<std::string> notes;
};

// The four operations on the name "a", by their error lines' words.
std::vector<std::pair<std::string, std::function<int()>>> everyOperation(CTestStoreClient& client)
{
    // The lambdas hold the client by reference, so the list must not outlive it. The first member
    // doubles as the start of the expected log line: "load" gives "load store failed!(ret=12)".
    return {
        {"load", [&client] { return client.loadStore("a"); }},
        {"save", [&client] { return client.saveStore("a"); }},
        {"list", [&client] { return client.listStore(); }},
        {"delete", [&client] { return client.deleteStore("a"); }},
    };
}

// The step of the operation's error line, 0 when none.
int failedStep(const std::string& log)
{
    std::smatch m;
    static const std::regex line("store failed!\\(ret=([0-9]+)\\)");
    // The first match decides, so a log with several error lines reports the earliest step: "store
    // failed!(ret=33)" yields 33. Since 0 means no error line was found, tests use it as the sign
    // of success.
    return std::regex_search(log, m, line) ? std::stoi(m[1]) : 0;
}

// A loopback port where nothing listens.
sockaddr_in closedPort()
{
    uint16_t port = 0;
    std::string error;
    // Port 0 lets the system pick a free port, which is written back to port. Closing the listener
    // at once makes later connects there fail, unlike the silent server, which accepts them and
    // leaves the client waiting.
    const int fd = daemonsim::listenLoopbackTcp(0, &port, &error);
    ::close(fd);
    return daemonsim::loopbackAddress(port);
}

class StoreClient : public ClientFixture {
protected:
    std::vector<std::string> daemonArgs() const override { return clienttest::storeServiceArgs(); }
    void SetUp() override
    {
        // The base must come first, because startRoot reads the engine and network addresses from
        // the daemons it starts.
        ClientFixture::SetUp();
        m_rootClient = startRoot(0);
    }
    void TearDown() override
    {
        // The timeout is static and one test lowers it to 200, so it is put back here, where an
        // early exit from a failed assertion cannot skip it.
        CClientStore_base::g_iServerTimeoutMs = 5000;
        // The root is cleaned and destroyed while the daemons still run and before the base clears
        // the globals. It is null if setup did not get as far as creating it.
        if (m_rootClient)
            m_rootClient->cleanOBJ();
        m_rootClient.reset();
        ClientFixture::TearDown();
    }
    Outcome run(const std::function<int()>& op) { return runLogged("", op, 1); }

    // Owns the root; g_pKestaClient is a plain pointer to the same object.
    std::unique_ptr<CProbeClient> m_rootClient;
};

TEST_F(StoreClient, DefaultLoadsNeverAskForAServer)
{
    // The cast gives all three entries the type const char*, which the braced list needs to deduce
    // its element type.
    for (const char* name : {static_cast<const char*>(nullptr), "", "Default"}) {
        SCOPED_TRACE(name ? name : "(null)");
        CKestaProfile_XmlSample sample;
        CTestStoreClient client(&sample);
        // A server is on offer but its port is closed, so a load that did ask would show up both
        // in the count and as a failed connect.
        client.useServer = true;
        client.server = closedPort();
        const Outcome o = run([&] { return client.loadStore(name); });
        EXPECT_EQ(0, o.ret);
        EXPECT_EQ(0, failedStep(o.log)) << o.log;
        EXPECT_EQ(0, client.asked);
        EXPECT_EQ(std::vector<std::string>{"loaded"}, client.notes);
        EXPECT_STREQ("Default", client.getCurrentName());
        EXPECT_TRUE(sample.isOBJValid());
    }
}

TEST_F(StoreClient, AMissingNameFallsBackToTheDefault)
{
    CKestaProfile_XmlSample sample;
    CTestStoreClient client(&sample);
    const Outcome o = run([&] { return client.loadStore("no-such-profile"); });
    EXPECT_NE(std::string::npos, o.log.find("load store(no-such-profile) from local failed!")) << o.log;
    EXPECT_NE(std::string::npos, o.log.find("use default store as store(no-such-profile)")) << o.log;
    EXPECT_EQ(0, failedStep(o.log));
    // Falling back still counts as one completed load, so the listener is told once, as for a name
    // that exists.
    EXPECT_EQ(std::vector<std::string>{"loaded"}, client.notes);
    EXPECT_STREQ("Default", client.getCurrentName());
}

TEST_F(StoreClient, SavesWithoutANameOrAsDefaultGoToLastConfiguration)
{
    for (const char* name : {static_cast<const char*>(nullptr), "", "Default"}) {
        SCOPED_TRACE(name ? name : "(null)");
        CKestaProfile_XmlSample sample;
        sample.initDefault();
        CTestStoreClient client(&sample);
        const Outcome o = run([&] { return client.saveStore(name); });
        EXPECT_EQ(0, failedStep(o.log)) << o.log;
        EXPECT_STREQ("Last configuration", client.getCurrentName());
        // The new name has to reach the store object as well as the client, so both are checked.
        EXPECT_STREQ("Last configuration", sample.getStoreNamePtr());
        EXPECT_EQ(std::vector<std::string>{"saved"}, client.notes);
    }
}

TEST_F(StoreClient, DeletingDefaultIsAnOrdinaryName)
{
    CNotingSample sample;
    CTestStoreClient client(&sample);
    run([&] { return client.deleteStore("Default"); });
    EXPECT_EQ(std::vector<std::string>{"Default"}, sample.deleted);
    // A null name deletes the current one.
    run([&] { return client.deleteStore(nullptr); });
    // The second entry comes from the null call, which shows that the replacement happens before
    // the hook runs.
    EXPECT_EQ((std::vector<std::string>{"Default", "Default"}), sample.deleted);
}

TEST_F(StoreClient, WithoutAStoreObjectEveryOperationFailsAtStep12)
{
    CTestStoreClient client(nullptr);
    for (const auto& op : everyOperation(client)) {
        SCOPED_TRACE(op.first);
        const Outcome o = run(op.second);
        // The return value is 0 even though the operation failed, so failure has to be read from
        // the log line and the absent notification.
        EXPECT_EQ(0, o.ret);
        EXPECT_NE(std::string::npos, o.log.find(op.first + " store failed!(ret=12)")) << o.log;
    }
    EXPECT_TRUE(client.notes.empty());
}

TEST_F(StoreClient, SampleTypesOfPort0WithoutAServerFailAtStep22)
{
    // The root places port 0's type 10000 on the engine address; nothing
    // listens there for TCP now.
    CKestaClient::g_stEngineAddr = closedPort();
    CKestaProfile_BinSample sample;
    sample.initDefault();
    CTestStoreClient client(&sample);
    // The root now decides where the documents live, reading the engine address changed above.
    // That change lasts until TearDown resets the global.
    client.viaRoot = true;
    for (const auto& op : everyOperation(client)) {
        SCOPED_TRACE(op.first);
        const Outcome o = run(op.second);
        EXPECT_NE(std::string::npos, o.log.find(op.first + " store failed!(ret=22)")) << o.log;
    }
    EXPECT_TRUE(client.notes.empty());
}

TEST_F(StoreClient, ASilentServerEndsTheExchangeAtStep33)
{
    uint16_t port = 0;
    std::string error;
    // Listens, so the connect completes, but never answers.
    const int silent = daemonsim::listenLoopbackTcp(0, &port, &error);
    ASSERT_GE(silent, 0) << error;
    // Shortens the wait from 5000 ms, since both the list and the load below have to run into it.
    CClientStore_base::g_iServerTimeoutMs = 200;
    CKestaProfile_XmlSample sample;
    sample.initDefault();
    CTestStoreClient client(&sample);
    client.useServer = true;
    client.server = daemonsim::loopbackAddress(port);
    const Outcome list = run([&] { return client.listStore(); });
    EXPECT_NE(std::string::npos, list.log.find("list store failed!(ret=33)")) << list.log;
    // A load that the server cannot answer keeps the default contents.
    const Outcome load = run([&] { return client.loadStore("x"); });
    EXPECT_NE(std::string::npos, load.log.find("load store(x) from server failed!")) << load.log;
    // The failed list left no note, while the load that ended with default contents still reported
    // itself.
    EXPECT_EQ(std::vector<std::string>{"loaded"}, client.notes);
    ::close(silent);
}

TEST_F(StoreClient, LoadSaveListDeleteOnTheStoreService)
{
    CKestaProfile_XmlSample sample;
    sample.initDefault();
    CTestStoreClient client(&sample);
    client.viaRoot = true;
    // Reads whatever listing the sample holds at the moment, so a listStore call must come before
    // it for the names to be current.
    auto listed = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < sample.getListSize(); ++i) {
            qostore_list_unit unit{};
            sample.getListUnit(i, &unit);
            names.push_back(unit.name);
        }
        return names;
    };
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };

    // The steps build on one another: this save creates the document that the later list, load and
    // delete work on.
    Outcome o = run([&] { return client.saveStore("on-server"); });
    EXPECT_EQ(0, failedStep(o.log)) << o.log << m_daemons->Log();
    EXPECT_STREQ("on-server", client.getCurrentName());

    o = run([&] { return client.listStore(); });
    EXPECT_EQ(0, failedStep(o.log)) << o.log;
    EXPECT_TRUE(has(listed(), "on-server"));
    // The document lives in the server's store, not in ours.
    sample.listStore();
    EXPECT_FALSE(has(listed(), "on-server"));

    o = run([&] { return client.loadStore("on-server"); });
    EXPECT_EQ(0, failedStep(o.log)) << o.log;
    // A load that fell back to the default could also end without an error line, so the fallback
    // message is ruled out separately.
    EXPECT_EQ(std::string::npos, o.log.find("use default store")) << o.log;
    EXPECT_STREQ("on-server", client.getCurrentName());

    o = run([&] { return client.deleteStore("on-server"); });
    EXPECT_EQ(0, failedStep(o.log)) << o.log;
    // The sample still holds the local listing taken above, which never had this name. Without a
    // fresh list from the server the next check would pass even if the delete had done nothing.
    run([&] { return client.listStore(); });
    EXPECT_FALSE(has(listed(), "on-server"));
    // The direct sample.listStore() bypasses the client and adds no note, so both "listed" entries
    // come from client calls.
    EXPECT_EQ((std::vector<std::string>{"saved", "listed", "loaded", "deleted", "listed"}), client.notes);
}

}  // namespace
