// The store service over a socket pair: both sides against each other, and
// each side against a peer written by hand.
#include "store/StoreServiceRecords.h"
#include "store/StoreWire.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace storetest;
using qotest::readFile;
using qotest::writeFile;

// Tests the request protocol between a store object as client and the manager as server, over a
// socket pair with the client at end 0 and the server at end 1. A request is 76 bytes: port, type
// and code as words, then a 64-byte name; an argument may follow, and the server answers with an
// echo of the request, status words and any content. One helper runs both real sides on two
// threads; two others play one side from prepared bytes. A connection serves one request, so tests
// reopen the pair before the next. Failures are told apart by the step number in the log.
constexpr int kLevel = 1;      // the server logs at "wrn"
constexpr int kUnmade = 9999;  // a type the factory makes no object for

std::string word(int32_t v)
{
    // The bytes come from the same function that the protocol uses, so records made here follow
    // its byte order.
    unsigned char b[4];
    qostore_put32(b, v);
    return std::string(reinterpret_cast<char*>(b), 4);
}

int32_t wordAt(const std::string& s, size_t at)
{
    // There is no bounds check: four bytes must exist from the given offset, so callers assert the
    // size of the reply first.
    return qostore_get32(reinterpret_cast<const unsigned char*>(s.data()) + at);
}

// A request as the wire carries it; the name field is exactly 64 bytes.
std::string request(int32_t code, const std::string& name, int32_t type = kType)
{
    // A name of 64 characters fills the field and leaves no terminator, which the test of
    // unterminated names relies on.
    std::string field = name.substr(0, 64);
    field.resize(64, '\0');
    return word(kPort) + word(type) + word(code) + field;
}

std::string nameField(const std::string& name)
{
    std::string field = name;
    // Pads with zeros: "lab" becomes 3 characters and 61 zeros.
    field.resize(64, '\0');
    return field;
}

class ServiceTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // A failed ASSERT here keeps the test body from running on descriptors that do not exist.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, m_fd), 0);
    }
    void TearDown() override
    {
        closeEnd(0);
        closeEnd(1);
        StoreFixture::TearDown();
    }
    // Can be called twice for one end. The helpers close ends that TearDown closes again, and
    // without the -1 the second close could hit an unrelated descriptor that got the same number.
    void closeEnd(int i)
    {
        if (m_fd[i] >= 0)
            ::close(m_fd[i]);
        m_fd[i] = -1;
    }
    int client() const { return m_fd[0]; }
    int server() const { return m_fd[1]; }

    // Blocks if the bytes do not fit the socket buffers and nobody reads. The helpers below send
    // before the other side runs, so their records must stay small; large transfers use a second
    // thread.
    void send(int fd, const std::string& bytes) { ASSERT_TRUE(qostore_send_all(fd, bytes.data(), bytes.size())); }
    // Everything the peer sends until it shuts its end.
    static std::string drain(int fd)
    {
        // Returns only once the peer has closed or shut its sending side, or on an error. Calling
        // it with the other end still open would hang the test.
        std::string out;
        char buf[4096];
        ssize_t n;
        while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0)
            out.append(buf, static_cast<size_t>(n));
        return out;
    }

    // The client sends the given bytes and is done; the server answers one
    // request; the answer is returned.
    std::string serve(const std::string& bytes, int* ret = nullptr, std::string* log = nullptr)
    {
        // The bytes wait in the socket buffer, and shutting the sending side puts an end of stream
        // behind them. A server that wants more than was sent therefore gets a short read instead
        // of waiting forever, so one thread is enough.
        send(client(), bytes);
        ::shutdown(client(), SHUT_WR);
        const Outcome o = run("", [&] { return m_manager.execStoreService(kLevel, server()); });
        // The server's end must be closed before draining, or the drain would wait for more.
        closeEnd(1);
        if (ret)
            *ret = o.ret;
        if (log)
            *log = o.log;
        return drain(client());
    }

    // A client call against a peer that already sent reply and shut its end;
    // what the client sent is given back in sent.
    Outcome callAgainst(const std::string& reply, const std::string& func, const std::function<int(int)>& call,
                        std::string* sent = nullptr)
    {
        // The reply is queued before the client has asked for anything. This works because the
        // client reads only after it has written, and the bytes wait until then.
        send(server(), reply);
        ::shutdown(server(), SHUT_WR);
        const Outcome o = run(func, [&] { return call(client()); });
        // Closing the client's end lets the drain below finish; what the client wrote can still be
        // read from the other end.
        closeEnd(0);
        const std::string got = drain(server());
        if (sent)
            *sent = got;
        return o;
    }

    // The client call against the real server on another thread.
    Outcome exchange(const std::string& func, const std::function<int(int)>& call)
    {
        // Written by the server thread and read after the join, so it needs no lock.
        int served = 0;
        // The server runs within the logged call: it reads the log level
        // that the call sets and restores.
        const Outcome o = run(func, [&] {
            std::thread peer([&] {
                served = m_manager.execStoreService(kLevel, server());
                // Closing here frees a client that still waits for a reply when the server has
                // ended early.
                closeEnd(1);
            });
            const int r = call(client());
            // Must come before the join: if the client gave up early, the server may still be
            // reading, and this end of stream is what lets it finish.
            closeEnd(0);
            peer.join();
            return r;
        });
        // Zero holds for refused operations as well. The service returns 0 once it has read a
        // request, and the failure itself travels in the reply.
        EXPECT_EQ(served, 0);
        return o;
    }

    void reopen()
    {
        closeEnd(0);
        closeEnd(1);
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, m_fd), 0);
    }

    CTestStoreManager m_manager{Kind::Mxml, true};
    // Starting at -1 keeps TearDown from closing descriptors 0 and 1 if SetUp stops before the
    // pair exists.
    int m_fd[2] = {-1, -1};
};

TEST_F(ServiceTest, EveryRequestBetweenClientAndServer)
{
    CTestStore out(Kind::Mxml);
    // The text is long and ends in the five characters that XML must escape, so the round trip
    // covers both a large transfer and the escaping.
    out.setText(std::string(64 * 1024, 'z') + "&<>\"'");
    Outcome o = exchange("saveToServer", [&](int fd) { return out.saveToServer(fd, "office"); });
    ASSERT_EQ(o.ret, 0) << o.log;
    EXPECT_STREQ(out.getStoreNamePtr(), "office");
    EXPECT_TRUE(exists(stored("office")));

    reopen();
    CTestStore in(Kind::Mxml);
    o = exchange("loadFromServer", [&](int fd) { return in.loadFromServer(fd, "office"); });
    ASSERT_EQ(o.ret, 0) << o.log;
    EXPECT_EQ(in.m_text, out.m_text);
    EXPECT_STREQ(in.getStoreNamePtr(), "office");
    EXPECT_EQ(in.isOBJValid(), 1);

    reopen();
    o = exchange("listFromServer", [&](int fd) { return in.listFromServer(fd); });
    ASSERT_EQ(o.ret, 0) << o.log;
    EXPECT_EQ(in.isLISTValid(), 1);
    // One name was saved, but the list has two: the built-in "Default" comes first with its embed
    // flag set.
    ASSERT_EQ(in.getListSize(), 2);
    qostore_list_unit u;
    ASSERT_EQ(in.getListUnit(0, &u), 0);
    EXPECT_STREQ(u.name, "Default");
    EXPECT_EQ(u.embed_flag, 1);
    ASSERT_EQ(in.getListUnit(1, &u), 0);
    EXPECT_STREQ(u.name, "office");
    EXPECT_EQ(u.save_size, static_cast<int32_t>(readFile(stored("office")).size()));
    EXPECT_TRUE(std::find(in.m_events.begin(), in.m_events.end(), "listed") == in.m_events.end());

    // The order matters, since each step works on the file as the one before left it: the rename
    // needs "office" and the delete needs the "lab" that the rename made.
    struct Step {
        const char* what;
        std::function<int(int)> call;
        // Looks at the file on disk and not at the reply. The lock is the sticky bit of the stored
        // file.
        std::function<bool()> done;
    } steps[] = {
        {"lock", [&](int fd) { return in.lockOnServer(fd, "office"); },
         [&] { return (statOf(stored("office")).st_mode & S_ISVTX) != 0; }},
        {"unlock", [&](int fd) { return in.unlockOnServer(fd, "office"); },
         [&] { return (statOf(stored("office")).st_mode & S_ISVTX) == 0; }},
        {"change time", [&](int fd) { return in.chtimeOnServer(fd, "office", 1300000000); },
         [&] { return statOf(stored("office")).st_mtime == 1300000000; }},
        {"rename", [&](int fd) { return in.renameOnServer(fd, "office", "lab"); },
         [&] { return exists(stored("lab")) && !exists(stored("office")); }},
        {"delete", [&](int fd) { return in.deleteOnServer(fd, "lab"); }, [&] { return !exists(stored("lab")); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        reopen();
        o = exchange("clientSimple", s.call);
        EXPECT_EQ(o.ret, 0) << o.log;
        EXPECT_TRUE(s.done());
    }
    // The server's objects live for one request each.
    EXPECT_EQ(m_manager.m_made, 8);
}

TEST_F(ServiceTest, FailedOperationsAreAnsweredAndFailTheClient)
{
    struct Case {
        const char* what;
        std::function<int(CTestStore&, int)> call;
        const char* func;
        int step;
    } cases[] = {
        {"load of a missing name", [](CTestStore& s, int fd) { return s.loadFromServer(fd, "missing"); },
         "loadFromServer", 35},
        {"delete of a missing name", [](CTestStore& s, int fd) { return s.deleteOnServer(fd, "missing"); },
         "clientSimple", 35},
        {"lock of a missing name", [](CTestStore& s, int fd) { return s.lockOnServer(fd, "missing"); }, "clientSimple",
         35},
        {"rename of a missing name", [](CTestStore& s, int fd) { return s.renameOnServer(fd, "missing", "x"); },
         "clientSimple", 35},
        {"no object for the type, load", [](CTestStore& s, int fd) { return s.loadFromServer(fd, "x"); },
         "loadFromServer", 35},
        {"no object for the type, list", [](CTestStore& s, int fd) { return s.listFromServer(fd); }, "listFromServer",
         35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        // The start of the case's text selects the type, so rewording a "no object" case would
        // silently change what it tests.
        CTestStore s(Kind::Mxml, kPort, std::string(c.what).find("no object") == 0 ? kUnmade : kType);
        s.setText("kept");
        const Outcome o = exchange(c.func, [&](int fd) { return c.call(s, fd); });
        EXPECT_EQ(o.ret, -1);
        // The client has read the echo and the status by this step and stops because the status
        // says no, not because the connection broke.
        EXPECT_EQ(o.step, c.step) << o.log;
    }
}

TEST_F(ServiceTest, NoObjectIsAnsweredWithTheFlag)
{
    std::string log;
    const std::string reply = serve(request(eStoreReqLoad, "office", kUnmade) + word(0), nullptr, &log);
    // The status of a load is four words, 16 bytes, and is sent in full even when there is no
    // object.
    ASSERT_EQ(reply.size(), QOSTORE_REQUEST_SIZE + 16);
    EXPECT_EQ(reply.substr(0, QOSTORE_REQUEST_SIZE), request(eStoreReqLoad, "office", kUnmade));
    EXPECT_EQ(wordAt(reply, 76), 0);  // ok
    EXPECT_EQ(wordAt(reply, 80), 1);  // noobject
    EXPECT_EQ(stepIn(log, "serve"), 21);
}

TEST_F(ServiceTest, AnUnknownRequestIsLoggedAndUnanswered)
{
    int ret = -1;
    std::string log;
    const std::string reply = serve(request(9, "office") + word(0), &ret, &log);
    // An unknown code is no failure of the service: the request was read whole, so the answer is
    // 0, but not even the echo is sent.
    EXPECT_EQ(ret, 0);
    EXPECT_EQ(reply, "");
    EXPECT_NE(log.find("err: unknown request(9)!"), std::string::npos) << log;
    // The code is checked before an object is made for the type.
    EXPECT_EQ(m_manager.m_made, 0);
}

TEST_F(ServiceTest, RenameCarriesTheNewNameAfterAZeroWordAndEchoesTheOld)
{
    plant(Kind::Mxml, "office", "x");
    // Server side: the argument as a client writes it.
    const std::string reply = serve(request(eStoreReqRename, "office") + word(0) + nameField("lab"));
    // The 28 bytes are seven words: the result at 76 and six zero words from 80 to 100.
    ASSERT_EQ(reply.size(), QOSTORE_REQUEST_SIZE + 28);
    EXPECT_EQ(reply.substr(0, QOSTORE_REQUEST_SIZE), request(eStoreReqRename, "office"));
    EXPECT_EQ(wordAt(reply, 76), 1);
    for (size_t at = 80; at < reply.size(); at += 4)
        EXPECT_EQ(wordAt(reply, at), 0) << at;
    EXPECT_TRUE(exists(stored("lab")));

    // Client side: what renameOnServer writes.
    reopen();
    CTestStore s(Kind::Mxml);
    std::string sent;
    // The reply is a whole successful one, so the client runs to its end and everything it writes
    // can be compared.
    const Outcome o = callAgainst(
        request(eStoreReqRename, "lab") + word(1) + std::string(24, '\0'), "clientSimple",
        [&](int fd) { return s.renameOnServer(fd, "lab", "bench"); }, &sent);
    EXPECT_EQ(o.ret, 0);
    // In all 144 bytes: the request of 76, a zero word of 4 and the new name in a field of 64.
    EXPECT_EQ(sent, request(eStoreReqRename, "lab") + word(0) + nameField("bench"));
}

TEST_F(ServiceTest, AListCountsTheDefault)
{
    plant(Kind::Mxml, "office", "x");
    const std::string reply = serve(request(eStoreReqList, "") + word(0));
    // The status of a list is three words: result, no-object flag and count. Two units of 100
    // bytes follow, so the reply has 76 + 12 + 200 = 288 bytes.
    ASSERT_EQ(reply.size(), QOSTORE_REQUEST_SIZE + 12 + 2 * QOSTORE_LIST_UNIT_SIZE);
    EXPECT_EQ(wordAt(reply, 76), 1);
    EXPECT_EQ(wordAt(reply, 84), 2);
    const size_t first = QOSTORE_REQUEST_SIZE + 12;
    EXPECT_EQ(wordAt(reply, first), kPort);
    EXPECT_EQ(wordAt(reply, first + 4), kType);
    // The terminator is part of the comparison, so a longer name that merely begins with "Default"
    // would fail.
    EXPECT_EQ(reply.substr(first + 8, 8), std::string("Default\0", 8));
    EXPECT_EQ(wordAt(reply, first + 72), 1);  // embed_flag
    EXPECT_EQ(reply.substr(first + 100 + 8, 7), std::string("office\0", 7));
    // The planted file holds the one byte "x", so the size is 1.
    EXPECT_EQ(wordAt(reply, first + 100 + 88), 1);  // save_size
}

// The flags of a listed name travel at their own offsets of the unit: the
// lock (a sticky file) at 76, the encryption (a file that begins with the
// encrypted header) at 80, each 1 only for its own name.
TEST_F(ServiceTest, ListedLockAndEncryptFlagsSitAtTheirOffsets)
{
    // Mode 01644 is 0644 with the sticky bit, which marks the name as locked.
    plant(Kind::Mxml, "locked", "<data/>", 01644);
    plant(Kind::Mxml, "sealed", "<encrypted/>\nsecret");
    plant(Kind::Mxml, "plain", "<data/>");
    const std::string reply = serve(request(eStoreReqList, "") + word(0));
    const size_t first = QOSTORE_REQUEST_SIZE + 12;
    // Three planted names and the default make four units.
    ASSERT_EQ(reply.size(), first + 4 * QOSTORE_LIST_UNIT_SIZE);
    const struct {
        std::string name;
        int lock;
        int encrypt;
    } expected[] = {{"locked", 1, 0}, {"sealed", 0, 1}, {"plain", 0, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        size_t at = std::string::npos;
        // Units are found by name, so the test does not depend on the order of the listing. The
        // name sits at offset 8 of a unit and is compared with its terminator.
        for (size_t unit = first; unit < reply.size(); unit += QOSTORE_LIST_UNIT_SIZE)
            if (reply.compare(unit + 8, e.name.size() + 1, std::string(e.name.c_str(), e.name.size() + 1)) == 0)
                at = unit;
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(wordAt(reply, at + 72), 0);  // embed_flag
        EXPECT_EQ(wordAt(reply, at + 76), e.lock);
        EXPECT_EQ(wordAt(reply, at + 80), e.encrypt);
        qostore_list_unit u;
        // The unpacking function must agree with the raw offsets read above; a change to one alone
        // fails here.
        qostore_list_unit_unpack(reinterpret_cast<const unsigned char*>(reply.data() + at), u);
        EXPECT_EQ(u.lock_flag, e.lock);
        EXPECT_EQ(u.encrypt_flag, e.encrypt);
    }
}

TEST_F(ServiceTest, ServerRefusesShortAndBadRecordsWithoutAStatus)
{
    plant(Kind::Mxml, "office", "<?xml version=\"1.0\"?><data><item text=\"old\"/></data>");
    const std::string old = readFile(stored("office"));
    CTestStore doc(Kind::Mxml);
    // Serializing a document gives valid content to send, so a case fails for its own defect and
    // not for bad content.
    doc.setText("new");
    const std::string transfer = m_root / "doc";
    ASSERT_EQ(doc.serialize(transfer.c_str()), 0);
    const std::string content = readFile(transfer);
    const int32_t length = static_cast<int32_t>(content.size());

    // The answer is -1 only when the request itself cannot be read. A bad name is refused before
    // the echo, so nothing is sent; an argument or content that fails later leaves the 76 bytes of
    // the echo without a status. The steps also part content that is cut, 42, from content that
    // arrives whole but does not parse, 51: "<data" has exactly the five bytes its length word
    // announces.
    struct Case {
        const char* what;
        std::string bytes;
        int served;     // execStoreService's answer
        size_t answer;  // bytes the server sent
        int step;       // the handler's step
    } cases[] = {
        {"request cut short", request(eStoreReqLoad, "office").substr(0, 40), -1, 0, 0},
        {"no request at all", "", -1, 0, 0},
        {"load argument cut", request(eStoreReqLoad, "office") + word(0).substr(0, 2), 0, 76, 15},
        {"rename argument cut", request(eStoreReqRename, "office") + word(0) + "lab", 0, 76, 15},
        {"save length negative", request(eStoreReqSave, "office") + word(0) + word(-5), 0, 76, 15},
        {"save content cut", request(eStoreReqSave, "office") + word(0) + word(length) + content.substr(0, 10), 0, 76,
         42},
        {"save content not a document", request(eStoreReqSave, "office") + word(0) + word(5) + "<data", 0, 76, 51},
        {"hostile name, load", request(eStoreReqLoad, "../outside") + word(0), 0, 0, 1},
        {"hostile name, save", request(eStoreReqSave, "a/b") + word(0) + word(length) + content, 0, 0, 1},
        {"hostile name, delete", request(eStoreReqDelete, "..") + word(0), 0, 0, 1},
        {"hostile name, chtime", request(eStoreReqChtime, "x\n") + word(0) + word(5), 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        int ret = 99;
        std::string log;
        const std::string reply = serve(c.bytes, &ret, &log);
        EXPECT_EQ(ret, c.served);
        EXPECT_EQ(reply.size(), c.answer);
        // Without a whole request no handler runs, so there is no handler step to compare and the
        // service's own error line is checked.
        if (c.served == -1)
            EXPECT_NE(log.find("err(code=1)!"), std::string::npos) << log;
        else
            EXPECT_EQ(stepIn(log, "serve"), c.step) << log;
        // A refused save must leave the old file byte for byte: the stored file may not be touched
        // until the new content has arrived whole and parsed.
        EXPECT_EQ(readFile(stored("office")), old);
        // If the slash in "a/b" were taken as a path, a folder or file of one of these names would
        // appear.
        EXPECT_FALSE(exists(stored("a")));
        EXPECT_FALSE(exists(m_root / "prof/b"));
    }
    // The same save whole goes through.
    reopen();
    // The counterpart to the cases above: the same content with its true length and a good name is
    // accepted, so the refusals came from what was changed.
    const std::string reply = serve(request(eStoreReqSave, "office") + word(0) + word(length) + content);
    ASSERT_EQ(reply.size(), QOSTORE_REQUEST_SIZE + 20u);
    EXPECT_EQ(wordAt(reply, 76), 1);
    CTestStore in(Kind::Mxml);
    ASSERT_EQ(in.loadStore("office"), 0);
    EXPECT_EQ(in.m_text, "new");
}

TEST_F(ServiceTest, AnUnterminatedNameIsCutAtByte63)
{
    const std::string name63(63, 'a');
    plant(Kind::Mxml, name63, "x");
    // All 64 bytes of the field are letters, so the server has to end the name itself.
    const std::string reply = serve(request(eStoreReqLock, std::string(64, 'a')) + word(0));
    ASSERT_EQ(reply.size(), QOSTORE_REQUEST_SIZE + 20u);
    // The name starts after the three words, at 12. The echo carries the cut name, with a zero as
    // its last byte, and not the bytes the client sent.
    EXPECT_EQ(reply.substr(12, 64), name63 + '\0');
    EXPECT_EQ(wordAt(reply, 76), 1);
    EXPECT_NE(statOf(stored(name63)).st_mode & S_ISVTX, 0u);

    // The client never sends a name it would have to cut.
    reopen();
    CTestStore s(Kind::Mxml);
    std::string sent;
    const Outcome o = callAgainst(
        "", "clientSimple", [&](int fd) { return s.lockOnServer(fd, std::string(64, 'a').c_str()); }, &sent);
    // The client stops at its name check, before it writes anything to the socket.
    EXPECT_EQ(o.step, 1);
    EXPECT_EQ(sent, "");
}

TEST_F(ServiceTest, ClientRefusesShortRepliesAndKeepsNothing)
{
    CTestStore doc(Kind::Mxml);
    doc.setText("served");
    const std::string transfer = m_root / "doc";
    ASSERT_EQ(doc.serialize(transfer.c_str()), 0);
    const std::string content = readFile(transfer);
    const int32_t length = static_cast<int32_t>(content.size());
    const std::string loadEcho = request(eStoreReqLoad, "office");
    const std::string listEcho = request(eStoreReqList, "");
    const std::string saveEcho = request(eStoreReqSave, "office");
    // A list unit with a name at offset 8 and zeros elsewhere. The case that counts three units
    // sends one whole and 60 bytes of a second.
    std::string unit(QOSTORE_LIST_UNIT_SIZE, '\0');
    unit.replace(8, 3, "one");

    struct Case {
        const char* what;
        std::string reply;
        const char* func;
        std::function<int(CTestStore&, int)> call;
        // Step numbers belong to their function: 51 is unparsable content in a load but a missing
        // echo in a save.
        int step;
    } cases[] = {
        {"load, no echo", "", "loadFromServer", [](CTestStore& s, int fd) { return s.loadFromServer(fd, "office"); },
         31},
        {"load, echo cut", loadEcho.substr(0, 50), "loadFromServer",
         [](CTestStore& s, int fd) { return s.loadFromServer(fd, "office"); }, 31},
        {"load, status cut", loadEcho + word(1) + word(0), "loadFromServer",
         [](CTestStore& s, int fd) { return s.loadFromServer(fd, "office"); }, 32},
        {"load, negative length", loadEcho + word(1) + word(0) + word(0) + word(-1), "loadFromServer",
         [](CTestStore& s, int fd) { return s.loadFromServer(fd, "office"); }, 32},
        {"load, content cut", loadEcho + word(1) + word(0) + word(0) + word(length) + content.substr(0, 20),
         "loadFromServer", [](CTestStore& s, int fd) { return s.loadFromServer(fd, "office"); }, 42},
        {"load, not a document", loadEcho + word(1) + word(0) + word(0) + word(5) + "<data", "loadFromServer",
         [](CTestStore& s, int fd) { return s.loadFromServer(fd, "office"); }, 51},
        {"load, hostile name", "", "loadFromServer", [](CTestStore& s, int fd) { return s.loadFromServer(fd, "../x"); },
         1},
        {"list, status cut", listEcho + word(1), "listFromServer",
         [](CTestStore& s, int fd) { return s.listFromServer(fd); }, 32},
        {"list, negative count", listEcho + word(1) + word(0) + word(-2), "listFromServer",
         [](CTestStore& s, int fd) { return s.listFromServer(fd); }, 32},
        {"list, fewer units than counted", listEcho + word(1) + word(0) + word(3) + unit + unit.substr(0, 60),
         "listFromServer", [](CTestStore& s, int fd) { return s.listFromServer(fd); }, 42},
        {"save, no echo", "", "saveToServer", [](CTestStore& s, int fd) { return s.saveToServer(fd, "office"); }, 51},
        {"save, status cut", saveEcho + word(1), "saveToServer",
         [](CTestStore& s, int fd) { return s.saveToServer(fd, "office"); }, 52},
        {"save, refused", saveEcho + word(0) + word(0) + std::string(12, '\0'), "saveToServer",
         [](CTestStore& s, int fd) { return s.saveToServer(fd, "office"); }, 55},
        {"delete, status cut", request(eStoreReqDelete, "office") + word(1), "clientSimple",
         [](CTestStore& s, int fd) { return s.deleteOnServer(fd, "office"); }, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        CTestStore s(Kind::Mxml);
        // Gives the object content of its own, so that a load that fails too late can be seen to
        // have replaced it.
        s.setText("local");
        const Outcome o = callAgainst(c.reply, c.func, [&](int fd) { return c.call(s, fd); });
        EXPECT_EQ(o.ret, -1);
        EXPECT_EQ(o.step, c.step) << o.log;
        // Content that did not arrive whole never replaces the object's own.
        if (std::string(c.func) == "loadFromServer") {
            // Step 51 is the exception: the content arrived whole and was being read into the
            // object when it failed to parse, so the object ends empty and invalid. Failures
            // before that leave "local" in place.
            EXPECT_EQ(s.m_text, c.step == 51 ? "" : "local");
            EXPECT_EQ(s.isOBJValid(), c.step == 51 ? 0 : 1);
        }
        if (std::string(c.func) == "listFromServer") {
            // Not even the unit that arrived whole makes a valid list; the count must be met in
            // full.
            EXPECT_EQ(s.isLISTValid(), 0);
        }
    }
}

TEST(TransferFile, IsPrivateAndGoesWithItsObject)
{
    // Kept outside the inner block, because the path is needed after the object is gone.
    std::string path;
    {
        CStoreTransferFile file;
        ASSERT_TRUE(file.make());
        path = file.path();
        struct stat st;
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        // Transferred content lies in this file for a while, so nobody but its owner may read it.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(exists(path));
}

TEST_F(ServiceTest, APeerThatClosesMidTransferEndsTheRequest)
{
    CTestStore doc(Kind::Mxml);
    // One MiB is far more than the peers below read, so the sender still has content left when
    // they close.
    doc.setText(std::string(1024 * 1024, 'q'));
    ASSERT_EQ(doc.saveStore("big"), 0);

    // The client reads the start of a large document and goes away: no
    // SIGPIPE, the handler ends with its step.
    send(client(), request(eStoreReqLoad, "big") + word(0));
    std::thread reader([&] {
        // Takes the echo, the four status words and 100 bytes of the document, so the close falls
        // in the middle of the content.
        char start[QOSTORE_REQUEST_SIZE + 16 + 100];
        qostore_recv_full(client(), start, sizeof start);
        closeEnd(0);
    });
    const Outcome o = run("", [&] { return m_manager.execStoreService(kLevel, server()); });
    // The join comes before the checks and before the pair is reopened, as the thread changes the
    // client's descriptor.
    reader.join();
    // A lost peer ends that one request and is not an error of the service, so the return value
    // stays 0 and just the step tells of it.
    EXPECT_EQ(o.ret, 0);
    EXPECT_EQ(stepIn(o.log, "serve"), 35) << o.log;

    // The server goes away while the client sends a save.
    reopen();
    std::thread quitter([&] {
        // Takes the request, the zero word, the length word and 1000 bytes of content before
        // closing.
        char start[QOSTORE_REQUEST_SIZE + 8 + 1000];
        qostore_recv_full(server(), start, sizeof start);
        closeEnd(1);
    });
    const Outcome c = run("saveToServer", [&] { return doc.saveToServer(client(), "big"); });
    quitter.join();
    EXPECT_EQ(c.ret, -1);
    // The client fails while sending content, at 39. With the server gone from the start, as
    // below, it already fails on sending the request, at 15.
    EXPECT_EQ(c.step, 39);

    // A server already gone: the request is not sent.
    reopen();
    closeEnd(1);
    EXPECT_EQ(run("saveToServer", [&] { return doc.saveToServer(client(), "big"); }).step, 15);
}

}  // namespace
