// The received voice channel: the voice sample with the generic block's
// voice drivers, against the USB server stand-in's voice ring and a fake
// sound device, in tick passes run by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/blocks/generic/IsdnAudioDriver.h"
#include "engine/blocks/generic/IsdnRxVoiceDriver.h"
#include "engine/blocks/generic/tests/support/GenTestSupport.h"
#include "engine/hw/BitPorts.h"
#include "engine/hw/Driver.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/VoiceSample.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using gentest::Captured;
using measuretest::CManualTick;
using measuretest::kRxBase;
using usbsim::CLogEntry;
using usbsim::ELogOp;

struct CPlayed {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<uint8_t> bytes;
    bool openOk = true;

    bool WaitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return bytes.size() >= count; });
    }
};

class CFakeSoundDevice : public CAudioDevice {
public:
    explicit CFakeSoundDevice(CPlayed* played) : m_pPlayed(played) {}
    bool Open(const char*) override { return m_bOpen = m_pPlayed->openOk; }
    void Close() override { m_bOpen = false; }
    bool IsOpen() const override { return m_bOpen; }
    bool Configure(bool aLaw) override { return aLaw; }
    bool OutputEmpty() override { return true; }
    int FreeOutputFragments() override { return 16; }
    bool Write(const uint8_t* buffer, uint32_t length) override
    {
        std::lock_guard<std::mutex> lock(m_pPlayed->mutex);
        m_pPlayed->bytes.insert(m_pPlayed->bytes.end(), buffer, buffer + length);
        m_pPlayed->changed.notify_all();
        return true;
    }

private:
    CPlayed* m_pPlayed;
    bool m_bOpen = false;
};

class ReceivedVoice : public ::testing::Test {
protected:
    static constexpr uint32_t kVoiceControl = kRxBase + 0xC12;
    static constexpr uint32_t kSelector = kRxBase + 0x002;

    ReceivedVoice()
        : writeAddress(&tick.Rx(), 0xC10), readAddress(&tick.Rx(), 0xC10, 0), control(&tick.Rx(), 0xC12, 0),
          autoIncrement(&control, 0, 1), resetWriteAddress(&control, 1, 1), data(&tick.Rx(), 0xC12),
          selectorPort(&tick.Rx(), 0x002, 0x55), selector(&selectorPort),
          rxVoice(&writeAddress, &readAddress, &autoIncrement, &resetWriteAddress, &data),
          audio(std::unique_ptr<CAudioDevice>(new CFakeSoundDevice(&played)), CIsdnAudioDriver::kDefaultPath),
          voice(&tick.Samples(), &rxVoice, &audio, &selector, true)
    {
    }

    void SetUp() override { ASSERT_TRUE(tick.IsReady()); }
    void TearDown() override { voice.Unregister(); }

    // The status line of a control command.
    std::string Status(const std::string& line)
    {
        std::string answer = tick.Server().Control(line);
        answer.pop_back();
        const size_t cut = answer.rfind('\n');
        return cut == std::string::npos ? answer : answer.substr(cut + 1);
    }

    void Mark() { mark = tick.Server().Log().NextSeq(); }

    // Starts the thread and delivers the bytes once it has let the ring run.
    void StartAndDeliver(const std::vector<uint8_t>& bytes)
    {
        ASSERT_EQ(Status("voice 0"), "ok 0 0 0 0");
        Mark();
        voice.Register();
        voice.Init();
        ASSERT_TRUE(tick.Server().Log().WaitFor(
            [](const CLogEntry& e) {
                return e.op == ELogOp::Write && e.address == kVoiceControl && (e.value & 0x02) == 0;
            },
            mark, std::chrono::milliseconds(5000)));
        std::string line = "voice 0 push";
        for (uint8_t b : bytes)
            line += " " + std::to_string(b);
        ASSERT_EQ(Status(line), "ok " + std::to_string(bytes.size()));
    }

    static std::vector<uint8_t> Pattern(uint32_t count)
    {
        std::vector<uint8_t> bytes(count);
        for (uint32_t i = 0; i < count; ++i)
            bytes[i] = static_cast<uint8_t>(i * 5 + 3);
        return bytes;
    }

    CManualTick tick;
    uint64_t mark = 0;
    CROPort16 writeAddress;
    CWOPort16 readAddress;
    CWOPort8 control;
    CBitPort8 autoIncrement;
    CBitPort8 resetWriteAddress;
    CROPort8 data;
    CWOPort8 selectorPort;
    CUint8Driver selector;
    CIsdnRxVoiceDriver rxVoice;
    CPlayed played;
    CIsdnAudioDriver audio;
    CVfSample voice;
};

TEST_F(ReceivedVoice, ReadersGetTheFirst1024BytesOfATickAndAllArePlayed)
{
    uint8_t out[2048];
    EXPECT_EQ(voice.Read(out, sizeof out), 0u);
    const std::vector<uint8_t> line = Pattern(1500);
    StartAndDeliver(line);
    ASSERT_TRUE(played.WaitFor(1024 + line.size()));
    {
        std::lock_guard<std::mutex> lock(played.mutex);
        EXPECT_EQ(std::vector<uint8_t>(played.bytes.begin(), played.bytes.begin() + 1024),
                  std::vector<uint8_t>(1024, 0));  // the lead of silence
        EXPECT_EQ(std::vector<uint8_t>(played.bytes.begin() + 1024, played.bytes.end()), line);
    }
    std::vector<uint8_t> selectorWritten;
    tick.Server().Module().GetWritten(kSelector, 1, &selectorWritten);
    EXPECT_EQ(selectorWritten, std::vector<uint8_t>{0});

    voice.Sample();  // the tick's swap
    ASSERT_EQ(voice.Read(out, sizeof out), 1024u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 1024), std::vector<uint8_t>(line.begin(), line.begin() + 1024));
    EXPECT_EQ(voice.Read(out, 10), 10u);

    // The last unregistration stops the thread, which lets the device go.
    voice.Unregister();
    EXPECT_FALSE(voice.IsRunning());
    EXPECT_FALSE(audio.Write(out, 1));
}

TEST_F(ReceivedVoice, WithoutASoundDeviceTheVoiceIsStillKeptForReaders)
{
    played.openOk = false;
    const std::vector<uint8_t> line = Pattern(300);
    uint8_t out[1024];
    uint32_t n = 0;
    const std::string printed = Captured([&] {
        StartAndDeliver(line);
        // The bytes show up in exactly one tick, once the thread has them.
        for (int i = 0; i < 1000 && n == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            voice.Sample();
            n = voice.Read(out, sizeof out);
        }
    });
    EXPECT_NE(printed.find("open of /dev/audio failed\n"), std::string::npos) << printed;
    ASSERT_EQ(n, line.size());
    EXPECT_EQ(std::vector<uint8_t>(out, out + n), line);
    std::lock_guard<std::mutex> lock(played.mutex);
    EXPECT_TRUE(played.bytes.empty());
}

}  // namespace
