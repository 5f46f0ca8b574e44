// Bad and cut-off input, lost connections: a clear error in the log,
// nothing already received lost, and the server ready for the next client.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <ostream>
#include <thread>

namespace {

using usbsim::CLogEntry;
using usbsim::ELogOp;
using usbsim::test::Bytes;
using usbsim::test::CServerFixture;

class UsbWireErrors : public ::testing::Test, public CServerFixture {
protected:
    std::vector<std::string> Errors()
    {
        std::vector<std::string> out;
        for (const CLogEntry& e : server->Log().Entries())
            if (e.op == ELogOp::Error)
                out.push_back(e.Text());
        return out;
    }

    // The next client is served as the first was.
    void ExpectServedAgain()
    {
        ASSERT_TRUE(WaitForLog(ELogOp::Disconnect));
        ASSERT_TRUE(client.Connect(server->Port()));
        server->Module().SetRead(0x0123, {0x5C});
        EXPECT_EQ(Exchange({0x91, 0x01, 0x23, 0x87}, 1), Bytes{0x5C});
    }
};

struct CBadStream {
    const char* name;
    Bytes bytes;
    size_t replies;     // bytes answered before the server gives up or the stream ends
    bool serverCloses;  // the server ends the connection by itself
    const char* error;  // the start of the logged error
};

void PrintTo(const CBadStream& c, std::ostream* os)
{
    *os << c.name;
}

class UsbWireBadStream : public UsbWireErrors, public ::testing::WithParamInterface<CBadStream> {};

TEST_P(UsbWireBadStream, LogsAClearErrorAndServesTheNextClient)
{
    const CBadStream& c = GetParam();
    server->Module().SetRead(0x0012, {0x42});
    ASSERT_TRUE(client.Send(c.bytes));
    EXPECT_EQ(client.Receive(c.replies), Bytes(c.replies, 0x42));
    if (c.serverCloses)
        EXPECT_TRUE(client.WaitClosed());
    else
        client.Close();
    ASSERT_TRUE(WaitForLog(ELogOp::Disconnect));
    const auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].rfind(std::string("error: ") + c.error, 0), 0u) << errors[0];
    // What came before the fault was carried out.
    Bytes written;
    server->Module().GetWritten(0x0077, 1, &written);
    EXPECT_EQ(written, Bytes{0x66});
    ExpectServedAgain();
}

INSTANTIATE_TEST_SUITE_P(
    Streams, UsbWireBadStream,
    ::testing::Values(CBadStream{"UnknownOpcode",
                                 {0x93, 0x00, 0x77, 0x66, 0x91, 0x00, 0x12, 0x12, 0x90, 0x12, 0x87},
                                 1,
                                 true,
                                 "unknown opcode 0x12 at byte 7 of the connection"},
                      CBadStream{"CutInsideAWrite",
                                 {0x93, 0x00, 0x77, 0x66, 0x87, 0x93, 0x01},
                                 0,
                                 false,
                                 "connection closed inside operation 0x93 after 2 of 4 bytes"},
                      CBadStream{"CutInsideABatch",
                                 {0x93, 0x00, 0x77, 0x66, 0x91, 0x00, 0x12},
                                 1,
                                 false,
                                 "connection closed inside batch 1: 2 operations without end of batch"}),
    [](const ::testing::TestParamInfo<CBadStream>& info) { return std::string(info.param.name); });

TEST_F(UsbWireErrors, DropClosesTheConnectionAtOnce)
{
    EXPECT_EQ(Exchange({0x9D}, 1), Bytes{0x01});
    EXPECT_TRUE(server->Connected());
    EXPECT_TRUE(server->Drop());
    EXPECT_TRUE(client.WaitClosed());
    EXPECT_FALSE(server->Connected());
    EXPECT_FALSE(server->Drop());
    EXPECT_FALSE(server->Module().CalibrationHeld());
    const auto lines = LogText();
    EXPECT_EQ(lines.back(), "disconnect (dropped)");
    EXPECT_TRUE(Errors().empty());
    ExpectServedAgain();
}

TEST_F(UsbWireErrors, DropWhileTheClientSendsAndNeverReads)
{
    // Replies pile up unread until the server blocks sending them.
    Bytes reads;
    for (int i = 0; i < 1000000; ++i)
        reads.insert(reads.end(), {0x91, 0x00, 0x12});
    std::thread flood([&] { client.Send(reads); });
    ASSERT_TRUE(WaitForLog(ELogOp::Read));
    EXPECT_TRUE(server->Drop());
    flood.join();
    ExpectServedAgain();
}

TEST_F(UsbWireErrors, OneConnectionAtATime)
{
    usbsim::test::CRawClient second;
    ASSERT_TRUE(second.Connect(server->Port()));  // waits in the backlog
    server->Module().SetRead(0x0012, {0x42});
    EXPECT_EQ(Exchange({0x91, 0x00, 0x12, 0x87}, 1), Bytes{0x42});
    ASSERT_TRUE(second.Send({0x91, 0x00, 0x12, 0x87}));
    client.Close();
    EXPECT_EQ(second.Receive(1), Bytes{0x42});
    const auto lines = LogText();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "disconnect");
    EXPECT_EQ(lines[4], "connect");
}

TEST_F(UsbWireErrors, StopWithAClientConnected)
{
    EXPECT_EQ(Exchange({0x9D}, 1), Bytes{0x01});
    server->Stop();
    EXPECT_TRUE(client.WaitClosed());
    EXPECT_FALSE(client.Connect(server->Port()) && client.Send({0x9D}) && client.Receive(1).size() == 1);
}

// The serving thread waits in a receive on a client that sends nothing: the
// stop ends that wait and logs why.
TEST_F(UsbWireErrors, StopEndsTheWaitOnASilentClient)
{
    ASSERT_TRUE(WaitForLog(ELogOp::Connect));
    server->Stop();
    EXPECT_TRUE(client.WaitClosed());
    const auto lines = LogText();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "disconnect (server stopped)");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
