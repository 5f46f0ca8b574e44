// The received-voice driver against the USB server stand-in's voice ring.

#include "engine/blocks/generic/IsdnRxVoiceDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/blocks/generic/tests/support/GenTestSupport.h"
#include "engine/hw/BitPorts.h"
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/hw/UsbArea.h"
#include "platform/usb-server/UsbServer.h"

namespace {

using gentest::Captured;
const uint32_t kVoiceRxBase = 0x4000;
const uint16_t kVoiceControl = kVoiceRxBase + 0xC12;

class IsdnRxVoiceDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        usbsim::CUsbServerOptions options;
        options.frozen = true;
        server.reset(new usbsim::CUsbServer(options));
        ASSERT_TRUE(server->Start());
        Captured([&] { usb.reset(new CUsbArea("", server->Port())); });
        ASSERT_TRUE(usb->IsConnected());
        rx.reset(new CPelkeDirectArea(usb.get(), kVoiceRxBase, 0x4000, "DRX", "RRRRRR"));
        writeAddress.reset(new CROPort16(rx.get(), 0xC10));
        readAddress.reset(new CWOPort16(rx.get(), 0xC10, 0));
        control.reset(new CWOPort8(rx.get(), 0xC12, 0));
        autoIncrement.reset(new CBitPort8(control.get(), 0, 1));
        resetWriteAddress.reset(new CBitPort8(control.get(), 1, 1));
        data.reset(new CROPort8(rx.get(), 0xC12));
        driver.reset(new CIsdnRxVoiceDriver(writeAddress.get(), readAddress.get(), autoIncrement.get(),
                                            resetWriteAddress.get(), data.get()));
        ASSERT_EQ(Status("voice 0"), "ok 0 0 0 0");
    }

    void TearDown() override
    {
        driver.reset();
        Captured([&] { usb.reset(); });
        server->Stop();
    }

    std::string Status(const std::string& line)
    {
        std::string answer = server->Control(line);
        return answer.substr(0, answer.size() - 1);
    }

    static std::string PushLine(const std::vector<uint8_t>& bytes)
    {
        std::string line = "voice 0 push";
        for (uint8_t b : bytes)
            line += " " + std::to_string(b);
        return line;
    }

    // The driver's read, while the line delivers the bytes once the driver
    // has let the ring run (the first read's start write).
    uint32_t ReadDelivering(const std::vector<uint8_t>& bytes, uint8_t* buffer, uint32_t maximum)
    {
        const uint64_t from = server->Log().NextSeq();
        std::thread line([&] {
            const bool started = server->Log().WaitFor(
                [](const usbsim::CLogEntry& e) {
                    return e.op == usbsim::ELogOp::Write && e.address == kVoiceControl && (e.value & 0x02) == 0;
                },
                from, std::chrono::milliseconds(5000));
            EXPECT_TRUE(started);
            EXPECT_EQ(Status(PushLine(bytes)), "ok " + std::to_string(bytes.size()));
        });
        const uint32_t n = driver->Read(buffer, maximum);
        line.join();
        return n;
    }

    std::unique_ptr<usbsim::CUsbServer> server;
    std::unique_ptr<CUsbArea> usb;
    std::unique_ptr<CPelkeDirectArea> rx;
    std::unique_ptr<CROPort16> writeAddress;
    std::unique_ptr<CWOPort16> readAddress;
    std::unique_ptr<CWOPort8> control;
    std::unique_ptr<CBitPort8> autoIncrement;
    std::unique_ptr<CBitPort8> resetWriteAddress;
    std::unique_ptr<CROPort8> data;
    std::unique_ptr<CIsdnRxVoiceDriver> driver;
};

std::vector<uint8_t> Pattern(uint32_t count, uint8_t seed)
{
    std::vector<uint8_t> bytes(count);
    for (uint32_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + seed);
    return bytes;
}

TEST_F(IsdnRxVoiceDriver, RingRunsOnlyFromTheFirstReadAndTimesOutWithoutData)
{
    driver->Initialise();
    usb->ReadEeprom(0);  // the server has taken what was sent before
    // Write address held at 0, reading from 0 with auto-increment.
    EXPECT_EQ(Status("voice 0"), "ok 0 0 1 1");
    EXPECT_EQ(Status("voice 0 push 1 2 3"), "ok 0");

    uint8_t buffer[16] = {};
    uint32_t n = 99;
    EXPECT_EQ(Captured([&] { n = driver->Read(buffer, 16); }), "CIsdnRxVoiceDriver timeout\n");
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(Status("voice 0"), "ok 0 0 1 0");

    EXPECT_EQ(Status("voice 0 push 1 2 3"), "ok 3");
    EXPECT_EQ(driver->Read(buffer, 16), 3u);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 3), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(IsdnRxVoiceDriver, CopiesAtMostTheMaximumAndFollowsTheRingRoundItsEnd)
{
    driver->Initialise();
    const std::vector<uint8_t> first = Pattern(1500, 1);
    std::vector<uint8_t> buffer(2048, 0);
    uint32_t n = 0;
    // The bytes may arrive between the two reads of the address, or even
    // between the two bytes of the first one (0x0500 or 0x00DC, half of 0
    // and half of 1500): then the third read is the one taken.
    EXPECT_THAT(Captured([&] { n = ReadDelivering(first, buffer.data(), 1024); }),
                ::testing::MatchesRegex("nReadBytes 1500 nAddr1 (0|220|1280|1500) nAddr2 1500 m_nLastAddr 0\n"));
    ASSERT_EQ(n, 1024u);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 1024),
              std::vector<uint8_t>(first.begin(), first.begin() + 1024));
    EXPECT_EQ(Captured([&] { n = driver->Read(buffer.data(), 1024); }), "");
    ASSERT_EQ(n, 476u);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 476),
              std::vector<uint8_t>(first.begin() + 1024, first.end()));

    // 700 more: 548 up to the end of the ring, 152 from its start.
    const std::vector<uint8_t> second = Pattern(700, 9);
    ASSERT_EQ(Status(PushLine(second)), "ok 700");
    ASSERT_EQ(driver->Read(buffer.data(), 2048), 700u);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 700), second);
    EXPECT_EQ(Status("voice 0"), "ok 152 152 1 0");
}

}  // namespace
