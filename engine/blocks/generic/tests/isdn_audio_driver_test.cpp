// The sound device driver of the voice channel, over a fake device, and the
// OSS device where no sound device is present.

#include "engine/blocks/generic/IsdnAudioDriver.h"
#include "engine/blocks/generic/tests/support/GenTestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using gentest::Captured;
// Lives outside the fake device because the driver takes ownership of that device. The test keeps
// this object to steer the fake and to see what the driver did with it.
struct CFakeState {
    bool openOk = true;
    bool configureOk = true;
    bool open = false;
    std::string path;
    int opens = 0;
    // Counts only closes of an open device, so a needless Close() does not show up here.
    int closes = 0;
    int configured = 0;
    bool aLaw = false;
    int freeFragments = 8;
    int busyPolls = 0;  // OutputEmpty answers false this many times
    // Runs on through the whole test and is not reset, so a test that wants a busy device sets
    // busyPolls relative to it.
    int polls = 0;
    std::vector<uint8_t> played;
};

class CFakeDevice : public CAudioDevice {
public:
    // The state is borrowed, not owned, and must outlive the device.
    explicit CFakeDevice(CFakeState* state) : m_state(state) {}
    bool Open(const char* path) override
    {
        m_state->path = path;
        m_state->opens++;
        // A refused open also leaves the device marked closed, so IsOpen() agrees with the
        // returned result.
        m_state->open = m_state->openOk;
        return m_state->open;
    }
    void Close() override
    {
        if (m_state->open)
            m_state->closes++;
        m_state->open = false;
    }
    bool IsOpen() const override { return m_state->open; }
    bool Configure(bool aLaw) override
    {
        m_state->configured++;
        m_state->aLaw = aLaw;
        return m_state->configureOk;
    }
    // Counts first, then compares: with busyPolls 3 and no polls so far, calls one to three answer
    // false and the fourth answers true.
    bool OutputEmpty() override { return ++m_state->polls > m_state->busyPolls; }
    int FreeOutputFragments() override { return m_state->freeFragments; }
    bool Write(const uint8_t* buffer, uint32_t length) override
    {
        m_state->played.insert(m_state->played.end(), buffer, buffer + length);
        return true;
    }

private:
    CFakeState* m_state;
};

class IsdnAudioDriver : public ::testing::Test {
protected:
    // The default argument gives gtest the constructor without parameters that it needs, while a
    // derived fixture can pass another path.
    explicit IsdnAudioDriver(const std::string& path = CIsdnAudioDriver::kDefaultPath)
        : driver(std::unique_ptr<CAudioDevice>(new CFakeDevice(&state)), path)
    {
    }

    // Must stay declared before the driver. Members are destroyed in reverse order, so the state
    // is still there while the driver and its fake device go away.
    CFakeState state;
    CIsdnAudioDriver driver;
    const std::vector<uint8_t> bytes = {1, 2, 3, 4};
};

TEST_F(IsdnAudioDriver, WriterPlaysUntilTheDeviceRunsFull)
{
    EXPECT_FALSE(driver.Write(bytes.data(), 4));  // no writer yet
    // The first argument is false for a writer and true for a reader; the second selects A-law.
    driver.Initialise(false, true);
    EXPECT_EQ(state.path, "/dev/audio");
    EXPECT_TRUE(state.aLaw);
    EXPECT_TRUE(driver.Write(bytes.data(), 4));

    // Two free fragments or fewer: refused, nothing played.
    state.freeFragments = 2;
    // Captured returns what was printed while the lambda ran, so the refusal and its message are
    // checked together.
    EXPECT_EQ(Captured([&] { EXPECT_FALSE(driver.Write(bytes.data(), 4)); }), "CIsdnAudioDriver overrun\n");
    // Three is the smallest count that is accepted.
    state.freeFragments = 3;
    EXPECT_TRUE(driver.Write(bytes.data(), 2));
    // The refused write left no trace: four bytes from the first write, then two from the last.
    EXPECT_EQ(state.played, (std::vector<uint8_t>{1, 2, 3, 4, 1, 2}));

    EXPECT_EQ(Captured([&] { driver.Shutdown(false); }), "Closing\n");
    EXPECT_EQ(state.closes, 1);
    EXPECT_FALSE(driver.Write(bytes.data(), 4));
}

TEST_F(IsdnAudioDriver, DeviceStaysOpenWhileEitherDirectionHasAUser)
{
    // The reader opens the device and the writer after it joins, hence a single open.
    driver.Initialise(true, false);
    driver.Initialise(false, false);
    EXPECT_EQ(state.opens, 1);
    EXPECT_FALSE(state.aLaw);
    // A reader never waits; a new writer waits until the device has played out.
    state.busyPolls = state.polls + 3;
    driver.Initialise(false, false);
    // The new writer polled until the first true answer: three busy polls, then one more that
    // found the output empty.
    EXPECT_EQ(state.polls, state.busyPolls + 1);

    // One reader and two writers are registered at this point. The reader leaves, the surplus
    // reader shutdown must not use up a writer's place, and one writer leaves. One writer remains,
    // so nothing is printed and the device stays open.
    EXPECT_EQ(Captured([&] {
                  driver.Shutdown(true);
                  driver.Shutdown(true);  // never below 0: the writers still hold it
                  driver.Shutdown(false);
              }),
              "");
    EXPECT_TRUE(state.open);
    EXPECT_EQ(Captured([&] { driver.Shutdown(false); }), "Closing\n");
    // With no user left, another shutdown neither prints nor closes again.
    EXPECT_EQ(Captured([&] { driver.Shutdown(false); }), "");
    EXPECT_EQ(state.closes, 1);

    // The next use opens it again.
    driver.Initialise(false, true);
    EXPECT_EQ(state.opens, 2);
    EXPECT_TRUE(driver.Write(bytes.data(), 1));
}

class IsdnAudioDriverElsewhere : public IsdnAudioDriver {
protected:
    IsdnAudioDriverElsewhere() : IsdnAudioDriver("/dev/snd-voice") {}
};

TEST_F(IsdnAudioDriverElsewhere, MissingDeviceLeavesTheVoiceUnusable)
{
    // Set in the test body, after the driver was built, which works because the device is opened
    // in Initialise and not in the constructor.
    state.openOk = false;
    EXPECT_EQ(Captured([&] { driver.Initialise(false, true); }), "open of /dev/snd-voice failed\n");
    EXPECT_FALSE(driver.Write(bytes.data(), 4));
    // No "Closing" here, as the failed start left nothing open.
    EXPECT_EQ(Captured([&] { driver.Shutdown(false); }), "");
    EXPECT_TRUE(state.played.empty());

    // A device that refuses its settings is no better: closed, writes refused.
    state.openOk = true;
    state.configureOk = false;
    // The fake does open this time and then refuses its configuration. The message is the same as
    // for a failed open.
    EXPECT_EQ(Captured([&] { driver.Initialise(false, true); }), "open of /dev/snd-voice failed\n");
    EXPECT_FALSE(state.open);
    EXPECT_FALSE(driver.Write(bytes.data(), 4));
}

class OssAudioDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "audioXXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer. A
        // failure here is fatal and keeps the test body from running.
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed cleanup cannot fail the
        // test.
        std::filesystem::remove_all(dir, ignored);
    }
    std::string dir;
};

TEST_F(OssAudioDevice, NoSoundDeviceThere)
{
    const std::vector<uint8_t> bytes(16, 0);
    {
        // Nothing at the path.
        const std::string path = dir + "/audio";
        // Given only a path, the driver works with its real device instead of the fake.
        CIsdnAudioDriver driver(path);
        EXPECT_EQ(Captured([&] { driver.Initialise(false, false); }), "open of " + path + " failed\n");
        EXPECT_FALSE(driver.Write(bytes.data(), 16));
    }
    {
        // A plain file: it opens, but it is no sound device and must not be
        // waited on or written to.
        const std::string path = dir + "/file";
        // O_EXCL makes the call fail if the file already exists, so the test knows that it starts
        // empty.
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
        CIsdnAudioDriver driver(path);
        EXPECT_EQ(Captured([&] { driver.Initialise(false, false); }), "open of " + path + " failed\n");
        EXPECT_FALSE(driver.Write(bytes.data(), 16));
        // Still zero bytes: neither Initialise nor the refused write put anything into the file.
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
}

}  // namespace
