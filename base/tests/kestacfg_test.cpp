#include "base/kestacfg.h"

#include "base/qolog.h"
#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(KestacfgTest, OpenFillsThePathPrefixes)
{
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "stale");
    kestacfg_open(0, nullptr);
    EXPECT_STREQ(kesta_fakeroot, "");
    EXPECT_STREQ(kesta_fakehome, "/home/kesta");
    EXPECT_STREQ(kesta_fakeusbd, "/home/usbd");
    EXPECT_EQ(__quor_use_syslog, 0);
    kestacfg_close();
}

// The root prefix comes from the environment when it is a plain absolute
// path; anything else leaves it empty and says why.
TEST(KestacfgTest, RootPrefixFromTheEnvironment)
{
    const std::string longest = "/" + std::string(KESTA_FAKEROOT_MAX - 1, 'r');
    const struct {
        const char* value;  // null: unset
        std::string root;
        bool logged;
    } cases[] = {
        {nullptr, "", false},
        {"", "", false},
        {"/srv/unit", "/srv/unit", false},
        {"/srv/unit/", "/srv/unit", false},
        {"/", "", false},
        {"/srv/a..b/..c", "/srv/a..b/..c", false},
        {longest.c_str(), longest, false},
        {"srv/unit", "", true},
        {"/srv/../etc", "", true},
        {"/srv/..", "", true},
        {"/..", "", true},
        {"/srv/unit\n", "", true},
        {"/srv/\tunit", "", true},
    };
    const std::string tooLong = longest + "x";
    const int32_t savedLevel = __quor_log_level;
    quorlog_set_level("wrn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            ::setenv(KESTA_FAKEROOT_ENV, c.value, 1);
        else
            ::unsetenv(KESTA_FAKEROOT_ENV);
        qotest::StderrCapture cap;
        kestacfg_open(0, nullptr);
        const std::string log = cap.take();
        EXPECT_EQ(kesta_fakeroot, c.root);
        EXPECT_EQ(kesta_fakehome, c.root + "/home/kesta");
        EXPECT_EQ(kesta_fakeusbd, c.root + "/home/usbd");
        EXPECT_EQ(log.find("KESTA_FAKEROOT") != std::string::npos, c.logged) << log;
        EXPECT_EQ(kestacfg_root_refused() != nullptr, c.logged);
        kestacfg_close();
    }
    ::setenv(KESTA_FAKEROOT_ENV, tooLong.c_str(), 1);
    kestacfg_open(0, nullptr);
    EXPECT_STREQ(kesta_fakeroot, "");
    EXPECT_STREQ(kestacfg_root_refused(), "too long");
    kestacfg_close();
    ::unsetenv(KESTA_FAKEROOT_ENV);
    __quor_log_level = savedLevel;
}

TEST(KestacfgTest, SyslogOpensAndCloses)
{
    kestacfg_open(1, "uid");
    EXPECT_NE(__quor_use_syslog, 0);
    kestacfg_close();
    EXPECT_EQ(__quor_use_syslog, 0);
}

// The daemon's state files sit at fixed paths; the case puts back whatever
// was there (files, and the folders it had to make).
class UsbdState : public ::testing::Test {
protected:
    void SetUp() override
    {
        hadPlugged_ = exists(KESTA_USBD_PLUGGED_FILE);
        hadMounted_ = exists(KESTA_USBD_MOUNTED_FILE);
        for (const char* d : {"/tmp/var", "/tmp/var/lib", "/tmp/var/lib/usbd"}) {
            if (::mkdir(d, 0755) == 0)
                made_.insert(made_.begin(), d);
            else
                ASSERT_EQ(errno, EEXIST) << d;
        }
    }
    void TearDown() override
    {
        set(KESTA_USBD_PLUGGED_FILE, hadPlugged_);
        set(KESTA_USBD_MOUNTED_FILE, hadMounted_);
        for (const std::string& d : made_)
            ::rmdir(d.c_str());
    }

    static bool exists(const char* path)
    {
        struct stat st;
        return ::lstat(path, &st) == 0;
    }
    static void set(const char* path, bool present)
    {
        if (present && !exists(path)) {
            const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
            ASSERT_GE(fd, 0) << path;
            ::close(fd);
        } else if (!present && exists(path)) {
            ASSERT_EQ(::unlink(path), 0) << path;
        }
    }

private:
    bool hadPlugged_ = false;
    bool hadMounted_ = false;
    std::vector<std::string> made_;
};

TEST_F(UsbdState, AnswersFollowTheStateFiles)
{
    const struct {
        bool plugged, mounted;
    } cases[] = {{false, false}, {true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        set(KESTA_USBD_PLUGGED_FILE, c.plugged);
        set(KESTA_USBD_MOUNTED_FILE, c.mounted);
        // Read afresh on every call.
        EXPECT_EQ(UsbdIsPlugged(), c.plugged);
        EXPECT_EQ(UsbdIsMounted(), c.mounted);
    }
}

}  // namespace
