// The control language over the control port, as scripts and the engine's
// tests use it.

#include "platform/usb-server/tests/support/RawClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using usbsim::test::Bytes;
using usbsim::test::CRawClient;
using usbsim::test::CServerFixture;

usbsim::CUsbServerOptions withControl()
{
    usbsim::CUsbServerOptions o = CServerFixture::Frozen();
    o.control = true;
    return o;
}

class UsbControl : public ::testing::Test, public CServerFixture {
protected:
    UsbControl() : CServerFixture(withControl()) { EXPECT_TRUE(control.Connect(server->ControlPort())); }

    // Sends one command; returns its data lines and, last, the status line.
    std::vector<std::string> Command(const std::string& line)
    {
        std::vector<std::string> out;
        if (!control.SendText(line + "\n"))
            return out;
        for (;;) {
            std::string reply = control.ReceiveLine();
            out.push_back(reply);
            if (reply.empty() || reply == "ok" || reply.rfind("ok ", 0) == 0 || reply.rfind("fail ", 0) == 0)
                return out;
        }
    }
    std::string Status(const std::string& line) { return Command(line).back(); }

    CRawClient control;
};

TEST_F(UsbControl, SetsAndShowsTheRegisterPlanes)
{
    EXPECT_EQ(Status("poke 0x4010 0x12 0xAB 7"), "ok");
    EXPECT_EQ(Status("peek 0x4010 3"), "ok 0x12 0xAB 0x07");
    EXPECT_EQ(Exchange({0x91, 0x40, 0x11, 0x90, 0x10, 0x87}, 2), (Bytes{0xAB, 0x12}));
    ASSERT_EQ(Exchange({0x93, 0x00, 0x01, 0x9E, 0x90, 0x01, 0x87}, 1).size(), 1u);
    EXPECT_EQ(Status("written 0x0001"), "ok 0x9E");
    EXPECT_EQ(Status("peek 0x0001"), "ok 0x00");
    EXPECT_EQ(Status("rw add 0x0001"), "ok");
    ASSERT_EQ(Exchange({0x93, 0x00, 0x01, 0x9F, 0x87, 0x9C, 0x00}, 1).size(), 1u);
    EXPECT_EQ(Status("peek 0x0001"), "ok 0x9F");
    EXPECT_EQ(Status("rw none"), "ok");
    EXPECT_EQ(Command("rw list"), std::vector<std::string>{"ok 0"});
    EXPECT_EQ(Status("rw add 0x0100 4"), "ok");
    EXPECT_EQ(Status("rw remove 0x0101"), "ok");
    EXPECT_EQ(Command("rw list"), (std::vector<std::string>{"0x0100", "0x0102-0x0103", "ok 2"}));
    EXPECT_EQ(Status("rw default"), "ok");
    EXPECT_EQ(Command("rw list")[0], "0x0041");
}

TEST_F(UsbControl, DrivesTheTickAndItsScripts)
{
    EXPECT_EQ(Status("tick"), "ok 0x00 0x00");
    EXPECT_EQ(Status("script add 0x4300 2 0x10"), "ok");
    EXPECT_EQ(Status("script cycle 0x4310 1 1 0"), "ok");
    EXPECT_EQ(Command("script list"),
              (std::vector<std::string>{"add 0x4300 2 0x10", "cycle 0x4310 1 0x1 0x0 (next 0)", "ok 2"}));
    EXPECT_EQ(Status("step"), "ok 0x01 0x01");
    EXPECT_EQ(Status("step 2"), "ok 0x03 0x03");
    EXPECT_EQ(Status("peek 0x4300 2"), "ok 0x30 0x00");
    EXPECT_EQ(Status("peek 0x4310"), "ok 0x01");
    EXPECT_EQ(Status("skip 250"), "ok 0xFD 0xFD");
    EXPECT_EQ(Status("peek 0x4300 2"), "ok 0x30 0x00");
    EXPECT_EQ(Status("script clear"), "ok");
    EXPECT_EQ(Status("run"), "ok");
    EXPECT_EQ(Status("status").rfind("ok connected=1 frozen=0 ", 0), 0u);
    EXPECT_EQ(Status("freeze"), "ok");
    EXPECT_EQ(Status("status").rfind("ok connected=1 frozen=1 ", 0), 0u);
}

TEST_F(UsbControl, ACountedScriptIsABurstThatEndsByItself)
{
    EXPECT_EQ(Status("script add 0x4300 2 0x10 3"), "ok");
    EXPECT_EQ(Status("script xor 0x4310 1 0x01 2"), "ok");
    EXPECT_EQ(Command("script list"),
              (std::vector<std::string>{"add 0x4300 2 0x10 (ticks 3)", "xor 0x4310 1 0x1 (ticks 2)", "ok 2"}));
    EXPECT_EQ(Status("step"), "ok 0x01 0x01");
    EXPECT_EQ(Command("script list"),
              (std::vector<std::string>{"add 0x4300 2 0x10 (ticks 2)", "xor 0x4310 1 0x1 (ticks 1)", "ok 2"}));
    EXPECT_EQ(Status("step 4"), "ok 0x05 0x05");
    // Three adds and two toggles, then nothing more.
    EXPECT_EQ(Status("peek 0x4300 2"), "ok 0x30 0x00");
    EXPECT_EQ(Status("peek 0x4310"), "ok 0x00");
    EXPECT_EQ(Command("script list"), std::vector<std::string>{"ok 0"});
    for (const char* line : {"script add 0x4300 2 1 0", "script add 0x4300 2 1 x", "script add 0x4300 2 1 2 3",
                             "script seq 0x4300 1 1 2 (ticks)"}) {
        const std::string status = Status(line);
        EXPECT_EQ(status.rfind("fail ", 0), 0u) << '"' << line << "\" -> " << status;
    }
    EXPECT_EQ(Command("script list"), std::vector<std::string>{"ok 0"});
}

TEST_F(UsbControl, EepromImageAndSerialLatches)
{
    EXPECT_EQ(Status("eeprom set 126 0x01 0x02"), "ok");
    EXPECT_EQ(Status("eeprom get 125"), "ok 0xFF 0x01 0x02");
    EXPECT_EQ(Status("eeprom get 126 1"), "ok 0x01");
    EXPECT_EQ(Exchange({0x9C, 0x7E}, 1), Bytes{0x01});
    EXPECT_EQ(Command("serial"), std::vector<std::string>{"ok 0"});
    ASSERT_EQ(Exchange({0x93, 0x80, 0x30, 0x01, 0x92, 0x31, 0x02, 0x92, 0x32, 0x03, 0x92, 0x33,
                        0x04, 0x92, 0x34, 0x20, 0x99, 0x92, 0x34, 0x00, 0x87, 0x9C, 0x00},
                       1)
                  .size(),
              1u);
    EXPECT_EQ(Command("serial"), (std::vector<std::string>{"0x8030 register 1 = 0x04030201 loads 1", "ok 1"}));
}

TEST_F(UsbControl, LogShowsEveryOperationWithItsBatch)
{
    ASSERT_EQ(Exchange({0x9F, 0x01, 0x9D, 0x91, 0x00, 0x12, 0x90, 0x34, 0x93, 0x01, 0x78, 0x56, 0x87, 0x87}, 4).size(),
              4u);
    ASSERT_EQ(Exchange({0x9E, 0x9C, 0x05}, 1).size(), 1u);
    const std::vector<std::string> expected = {
        "1 connect",
        "2 fpga download 1 -> 1  (9F 01)",
        "3 calibration lock -> 1  (9D)",
        "4 batch 1: read 0x0012 -> 0x00  (91 00 12)",
        "5 batch 1: read 0x0034 -> 0x00  (90 34)",
        "6 batch 1: write 0x0178 <- 0x56  (93 01 78 56)",
        "7 batch 1: end of batch  (87)",
        "8 batch 2: end of batch  (87)",
        "9 calibration unlock  (9E)",
        "10 eeprom 0x05 -> 0xFF  (9C 05)",
        "ok 11",
    };
    EXPECT_EQ(Command("log"), expected);
    EXPECT_EQ(Command("log 9"), std::vector<std::string>(expected.end() - 3, expected.end()));
    EXPECT_EQ(Status("log clear"), "ok");
    EXPECT_EQ(Command("log"), std::vector<std::string>{"ok 11"});
    EXPECT_EQ(Status("drop"), "ok 1");
    EXPECT_TRUE(client.WaitClosed());
    EXPECT_EQ(Status("drop"), "ok 0");
    EXPECT_EQ(Command("log"), (std::vector<std::string>{"11 disconnect (dropped)", "ok 12"}));
}

// Two batches a client sends 50 ms apart: "log times" shows the gap.
TEST_F(UsbControl, TimedLogShowsTheGapsBetweenBatches)
{
    ASSERT_EQ(Exchange({0x93, 0x00, 0x02, 0x01, 0x87, 0x9C, 0x00}, 1).size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(Exchange({0x93, 0x00, 0x02, 0x00, 0x87, 0x9C, 0x00}, 1).size(), 1u);
    const std::vector<std::string> lines = Command("log times 2");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), "ok 8");
    std::vector<double> ms;
    for (size_t k = 0; k + 1 < lines.size(); ++k) {
        SCOPED_TRACE(lines[k]);
        const size_t plus = lines[k].find(" +");
        ASSERT_NE(plus, std::string::npos);
        ms.push_back(std::stod(lines[k].substr(plus + 2)));
    }
    EXPECT_NE(lines[0].find(" batch 1: write 0x0002 <- 0x01"), std::string::npos);
    EXPECT_NE(lines[3].find(" batch 2: write 0x0002 <- 0x00"), std::string::npos);
    EXPECT_GE(ms[3] - ms[1], 50.0);
    EXPECT_TRUE(std::is_sorted(ms.begin(), ms.end()));
    EXPECT_EQ(Status("log times x"), "fail usage: log [FROM] | log times [FROM] | log clear");
}

TEST_F(UsbControl, BadCommandsFailAndChangeNothing)
{
    ASSERT_EQ(Status("poke 0xFFFE 1 2"), "ok");
    ASSERT_EQ(Status("eeprom set 0 0x33"), "ok");
    const char* const bad[] = {
        "",
        "frobnicate",
        "poke",
        "poke 0xFFFE 5 6 7",  // runs past the register space
        "poke 0xFFFE 0x100",  // not a byte
        "poke 0xFFFE -1",
        "poke 65536 1",
        "poke 0xFFFE 010x",
        "peek 0xFFFF 2",
        "peek 0 0",
        "peek 0 1 2",
        "rw add 0xFFFF 2",
        "rw frob",
        "eeprom set 127 1 2",
        "eeprom set 128 1",
        "eeprom get 0 129",
        "eeprom get 100 29",
        "step 0",
        "step 1000001",
        "skip x",
        "script add 0x10 3 1",
        "script add 0xFFFF 2 1",
        "script add 0x10 1 0x100",
        "script add 0x10 1",
        "script seq 0x10 1",
        "script cycle 0x10 2 1 0x10000",
        "log x",
        "tick 1",
        "drop now",
    };
    for (const char* line : bad) {
        const std::string status = Status(line);
        EXPECT_EQ(status.rfind("fail ", 0), 0u) << '"' << line << "\" -> " << status;
    }
    EXPECT_EQ(Status("peek 0xFFFE 2"), "ok 0x01 0x02");
    EXPECT_EQ(Status("eeprom get 0 1"), "ok 0x33");
    EXPECT_EQ(Command("script list"), std::vector<std::string>{"ok 0"});
    EXPECT_EQ(Status("tick"), "ok 0x00 0x00");
    EXPECT_TRUE(server->Connected());
    EXPECT_EQ(Exchange({0x91, 0xFF, 0xFE, 0x87}, 1), Bytes{0x01});
}

TEST_F(UsbControl, OverlongLineIsRefusedAndTheNextLineServed)
{
    ASSERT_TRUE(control.SendText(std::string(200000, 'x') + "\ntick\r\n"));
    EXPECT_EQ(control.ReceiveLine(), "fail line too long");
    EXPECT_EQ(control.ReceiveLine(), "ok 0x00 0x00");
}

TEST_F(UsbControl, InProcessFormAnswersAlike)
{
    EXPECT_EQ(server->Control("poke 0x10 0x22"), "ok\n");
    EXPECT_EQ(server->Control("peek 0x10"), "ok 0x22\n");
    EXPECT_EQ(server->Control("rw list").substr(0, 7), "0x0041\n");
    EXPECT_EQ(server->Control("nope").rfind("fail ", 0), 0u);
}

TEST(UsbLog, KeepsTheNewestEntriesWithinItsLimit)
{
    usbsim::COperationLog log(3);
    for (int i = 0; i < 5; ++i) {
        usbsim::CLogEntry e;
        e.op = usbsim::ELogOp::Read;
        e.address = static_cast<uint16_t>(i);
        log.Add(e);
    }
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front().seq, 3u);
    EXPECT_EQ(entries.front().address, 2u);
    EXPECT_EQ(log.Dropped(), 2u);
    EXPECT_EQ(log.NextSeq(), 6u);
}

// Entries and WaitFor from a sequence number: those with it and after, also
// once the oldest have gone by the limit or by a clear.
TEST(UsbLog, EntriesFromASequenceNumberAreThatOneAndTheNewer)
{
    usbsim::COperationLog log(3);
    auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            usbsim::CLogEntry e;
            e.op = usbsim::ELogOp::Write;
            e.address = static_cast<uint16_t>(log.NextSeq());
            log.Add(e);
        }
    };
    auto seqs = [&](uint64_t from) {
        std::vector<uint64_t> out;
        for (const auto& e : log.Entries(from)) {
            EXPECT_EQ(e.address, e.seq);
            out.push_back(e.seq);
        }
        return out;
    };
    add(5);  // 1 and 2 dropped
    const struct {
        uint64_t from;
        std::vector<uint64_t> seqs;
    } cases[] = {{0, {3, 4, 5}}, {2, {3, 4, 5}}, {4, {4, 5}}, {5, {5}}, {6, {}}, {1000, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(seqs(c.from), c.seqs);
    }
    log.Clear();
    add(2);  // 6 and 7
    EXPECT_EQ(seqs(0), (std::vector<uint64_t>{6, 7}));
    EXPECT_EQ(seqs(4), (std::vector<uint64_t>{6, 7}));
    EXPECT_EQ(seqs(7), (std::vector<uint64_t>{7}));
    auto at = [](uint64_t seq) { return [seq](const usbsim::CLogEntry& e) { return e.seq == seq; }; };
    EXPECT_TRUE(log.WaitFor(at(7), 7, std::chrono::milliseconds(0)));
    EXPECT_TRUE(log.WaitFor(at(6), 2, std::chrono::milliseconds(0)));
    EXPECT_FALSE(log.WaitFor(at(6), 7, std::chrono::milliseconds(10)));
}

}  // namespace
