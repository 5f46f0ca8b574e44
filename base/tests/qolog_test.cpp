#include "base/qolog.h"

#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <regex>
#include <string>

// The sanitizer this file is built under: g++ defines a macro for it, clang
// answers __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QO_TEST_SANITIZED 1
#if defined(__SANITIZE_ADDRESS__)
#define QO_TEST_ASAN 1
#endif
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QO_TEST_SANITIZED 1
#endif
#if __has_feature(address_sanitizer)
#define QO_TEST_ASAN 1
#endif
#endif

namespace {

using qotest::StderrCapture;

// Saves and restores the log's globals around each case.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        level_ = __quor_log_level;
        file_ = __quor_log_file;
        func_ = __quor_log_func;
        line_ = __quor_log_line;
        clock_ = quorlog_with_clock;
        syslog_ = __quor_use_syslog;
    }
    void TearDown() override
    {
        __quor_log_level = level_;
        __quor_log_file = file_;
        __quor_log_func = func_;
        __quor_log_line = line_;
        quorlog_with_clock = clock_;
        __quor_use_syslog = syslog_;
        ::unsetenv("quorlog_with_clock");
        ::unsetenv("QOTEST_DBGLEVEL");
    }
    static void at(const char* file, int line, const char* func)
    {
        __quor_log_file = file;
        __quor_log_line = line;
        __quor_log_func = func;
    }

private:
    int32_t level_ = 0;
    const char* file_ = nullptr;
    const char* func_ = nullptr;
    int32_t line_ = -1;
    int32_t clock_ = 0;
    int32_t syslog_ = 0;
};

TEST_F(LogTest, LineFormat)
{
    struct Case {
        int32_t level;
        int32_t withClock;
        uint32_t stamp;
        int line;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, 0, 42, "err(main:0042 func) text\n"},
        {2, 1, 0x1A2B3, 42, "inf(main:0042 func)01a2b3 text\n"},
        {2, 1, 0xFF123456, 42, "inf(main:0042 func)123456 text\n"},  // low 24 bits only
        {3, 0, 0, 12345, "dbg0(main:12345 func) text\n"},
        {9, 0, 0, 42, "dbg4(main:0042 func) text\n"},
        {-3, 0, 0, 42, "err(main:0042 func) text\n"},
    };
    for (const Case& c : cases) {
        at("main", c.line, "func");
        quorlog_with_clock = c.withClock;
        char out[512];
        const size_t n = quorlog_format_line(out, sizeof out, c.level, c.stamp, "text");
        EXPECT_EQ(std::string(out, n), c.expected) << "level " << c.level;
    }
}

TEST_F(LogTest, InternalWritesOneLineToStandardError)
{
    at("main", 42, "func");
    StderrCapture cap;
    __quorlog_internal(0, "%s", "text");
    quorlog_with_clock = 1;
    __quorlog_internal(2, "value=%d", 7);
    const std::string out = cap.take();
    EXPECT_TRUE(std::regex_match(out, std::regex("err\\(main:0042 func\\) text\n"
                                                 "inf\\(main:0042 func\\)[0-9a-f]{6} value=7\n")))
        << out;
}

TEST_F(LogTest, LongMessageIsCutTo255Characters)
{
    at("main", 42, "func");
    const std::string text(300, 'x');
    StderrCapture cap;
    __quorlog_internal(0, "%s", text.c_str());
    EXPECT_EQ(cap.take(), "err(main:0042 func) " + std::string(255, 'x') + "\n");
}

TEST_F(LogTest, MacroRecordsLocationAndFiltersByLevel)
{
    quorlog_set_level("inf");
    StderrCapture cap;
    const int line = __LINE__ + 1;
    quorlog(0, "failure %d", 1);
    quorlog(2, "progress");
    quorlog(3, "detail");   // dbg0 above inf
    quorlog(-1, "silent");  // an area switched off
    char expected[256];
    std::snprintf(expected, sizeof expected,
                  "err(qolog_test.cpp:%.4d TestBody) failure 1\ninf(qolog_test.cpp:%.4d TestBody) progress\n", line,
                  line + 1);
    EXPECT_EQ(cap.take(), expected);
}

TEST_F(LogTest, AreaLevelFromEnvironment)
{
    struct Case {
        const char* env;  // null: unset
        const char* global;
        bool logs;
    };
    const Case cases[] = {
        {"dbg2", "dbg2", true},   {"dbg2", "dbg4", true},     {"dbg2", "dbg1", false},
        {nullptr, "dbg4", false}, {"verbose", "dbg4", false},
    };
    for (const Case& c : cases) {
        if (c.env)
            ::setenv("QOTEST_DBGLEVEL", c.env, 1);
        else
            ::unsetenv("QOTEST_DBGLEVEL");
        const int32_t QOTEST_DBGLEVEL = quorlog_str2level(std::getenv("QOTEST_DBGLEVEL"));
        quorlog_set_level(c.global);
        StderrCapture cap;
        quorlog(QOTEST_DBGLEVEL, "area line");
        EXPECT_EQ(!cap.take().empty(), c.logs) << (c.env ? c.env : "unset") << " at " << c.global;
    }
}

TEST_F(LogTest, LevelNames)
{
    const char* names[] = {"err", "wrn", "inf", "dbg0", "dbg1", "dbg2", "dbg3", "dbg4"};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(quorlog_str2level(names[i]), i);
    for (const char* bad : {"DBG0", "debug", "", "err ", "dbg5"})
        EXPECT_EQ(quorlog_str2level(bad), -1) << bad;
    EXPECT_EQ(quorlog_str2level(nullptr), -1);
}

TEST_F(LogTest, UnknownGlobalLevelSilencesErrors)
{
    quorlog_set_level("debug");
    EXPECT_EQ(__quor_log_level, -1);
    StderrCapture cap;
    quorlog(0, "lost");
    EXPECT_EQ(cap.take(), "");
}

TEST_F(LogTest, OpenReadsClockSetting)
{
    quorlog_with_clock = 0;
    ::setenv("quorlog_with_clock", "", 1);
    qocfg_open(0, nullptr);
    EXPECT_EQ(quorlog_with_clock, 0);
    ::setenv("quorlog_with_clock", "12", 1);
    qocfg_open(0, nullptr);
    EXPECT_EQ(quorlog_with_clock, 12);
    EXPECT_EQ(__quor_use_syslog, 0);
}

TEST_F(LogTest, SyslogModeTakesLinesOffStandardError)
{
    qocfg_open(1, "qocfg_test");
    EXPECT_NE(__quor_use_syslog, 0);
    StderrCapture cap;
    quorlog(0, "to syslog");
    qocfg_close();
    EXPECT_EQ(__quor_use_syslog, 0);
    quorlog(0, "to stderr");
    const std::string out = cap.take();
    EXPECT_EQ(out.find("to syslog"), std::string::npos);
    EXPECT_NE(out.find("to stderr"), std::string::npos);
}

TEST(AllocationTest, SizesRoundUpToEven)
{
    const struct {
        size_t in, out;
    } cases[] = {{0, 2}, {1, 2}, {7, 8}, {8, 8}, {4097, 4098}, {SIZE_MAX - 1, SIZE_MAX - 1}, {SIZE_MAX, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(qo_new_size(c.in), c.out) << c.in;
}

TEST(AllocationTest, NewTakesEvenBlockFromHeap)
{
    void* p = ::operator new(7);
    ASSERT_NE(p, nullptr);
#if defined(QO_TEST_ASAN)
    // The sanitizer's heap reports the size asked of malloc exactly.
    EXPECT_EQ(malloc_usable_size(p), 8u);
#else
    EXPECT_GE(malloc_usable_size(p), 8u);
#endif
    ::operator delete(p);

    char* a = new char[7];
    delete[] a;
    int* n = new (std::nothrow) int(3);
    ASSERT_NE(n, nullptr);
    delete n;
}

TEST(AllocationTest, ExhaustionThrowsBadAlloc)
{
    auto allocate = [](size_t n) { ::operator delete(::operator new(n)); };
    EXPECT_THROW(allocate(SIZE_MAX), std::bad_alloc);
    EXPECT_EQ(::operator new(SIZE_MAX, std::nothrow), nullptr);
#if !defined(QO_TEST_SANITIZED)
    // The sanitizers abort on impossible requests instead of failing them.
    EXPECT_THROW(allocate(SIZE_MAX / 2), std::bad_alloc);
#endif
}

}  // namespace
