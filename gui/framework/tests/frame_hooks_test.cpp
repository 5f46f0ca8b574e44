// The frame's out-of-application region with its input pipe, and the
// screen-change hooks that mark repainted rectangles for the platform frame.
#include "gui/framework/RemoteViewMarks.h"
#include "gui/framework/tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace fwtest;

namespace {

// One input event as the outside program reads it.
struct SEvent {
    uint32_t sec, usec;
    uint16_t type, code;
    int32_t value;
    bool operator==(const SEvent& o) const
    {
        return sec == o.sec && usec == o.usec && type == o.type && code == o.code && value == o.value;
    }
};
void PrintTo(const SEvent& e, std::ostream* os)
{
    *os << "{" << e.sec << "." << e.usec << " type " << e.type << " code " << e.code << " value " << e.value << "}";
}

uint32_t le(const unsigned char* p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

class OutAppRegion : public FrameTest {
protected:
    std::string pipePath() { return m_dir.Path() + "/var/lib/qomg/app0/pipe-inev-s1"; }
    // What a reader of the pipe finds now.
    std::vector<SEvent> readEvents(int fd)
    {
        std::vector<SEvent> out;
        unsigned char buf[16];
        while (read(fd, buf, sizeof buf) == static_cast<ssize_t>(sizeof buf))
            out.push_back(SEvent{le(buf, 4), le(buf + 4, 4), static_cast<uint16_t>(le(buf + 8, 2)),
                                 static_cast<uint16_t>(le(buf + 10, 2)), static_cast<int32_t>(le(buf + 12, 4))});
        return out;
    }
    int openReader()
    {
        int fd = open(pipePath().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        return fd;
    }
};

TEST_F(OutAppRegion, FullOrPartRegionAndWhichMessagesBelongToIt)
{
    RECT client{0, 0, 0, 0};
    m_frame->getClientRect(&client);
    ASSERT_EQ(0, m_frame->switchOutAppRegion(1, 0, 0, -1, -1));
    for (int message : {MSG_KEYDOWN, MSG_LBUTTONDOWN, MSG_PAINT}) {
        SCOPED_TRACE(message);
        EXPECT_EQ(1, m_frame->isMsgInOutAppRegion(message, 0, MAKELONG(5000, 5000))) << "full: everything";
    }
    ASSERT_EQ(0, m_frame->switchOutAppRegion(1, -5, -5, client.right + 10, client.bottom + 10));
    EXPECT_EQ(1, m_frame->isMsgInOutAppRegion(MSG_PAINT, 0, 0)) << "covering the client area is full too";

    ASSERT_EQ(0, m_frame->switchOutAppRegion(1, 10, 20, 100, 50));
    const struct {
        int message, x, y, in;
    } cases[] = {
        {MSG_LBUTTONDOWN, 110, 70, 1},  // the far corner, edges included
        {MSG_LBUTTONDOWN, 111, 70, 0}, {MSG_LBUTTONDOWN, 10, 20, 1}, {MSG_MOUSEMOVE, 9, 30, 0},
        {MSG_LBUTTONUP, 50, 71, 0},    {MSG_KEYDOWN, 50, 50, 0},  // a key without the focus
        {MSG_PAINT, 50, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " at " << c.x << "," << c.y);
        EXPECT_EQ(c.in, m_frame->isMsgInOutAppRegion(c.message, 0, MAKELONG(c.x, c.y)));
    }
    EXPECT_EQ(1, m_frame->focusOutAppRegion(7));
    EXPECT_EQ(1, m_frame->isMsgInOutAppRegion(MSG_KEYUP, 28, 0));
    ASSERT_EQ(0, m_frame->switchOutAppRegion(1, 10, 20, 100, 50));
    EXPECT_EQ(0, m_frame->isMsgInOutAppRegion(MSG_KEYUP, 28, 0)) << "switching clears the focus";

    ASSERT_EQ(0, m_frame->switchOutAppRegion(0, 0, 0, 0, 0));
    EXPECT_EQ(0, m_frame->isMsgInOutAppRegion(MSG_LBUTTONDOWN, 0, MAKELONG(50, 50)));
    EXPECT_EQ(-1, m_frame->getOutAppPipe());
}

TEST_F(OutAppRegion, EventsOfOneMessageShareOneTimeFieldByField)
{
    ASSERT_EQ(0, m_frame->switchOutAppRegion(1, 0, 0, -1, -1));
    struct stat st;
    ASSERT_EQ(0, lstat(pipePath().c_str(), &st));
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(0660u, st.st_mode & 0777u);
    int reader = openReader();

    FakeClock::now = 77LL * 1000000 + 123456;
    ASSERT_EQ(0, m_frame->redirectMsg2OutApp(MSG_KEYDOWN, 0x1C | 0x10000, 0));
    FakeClock::now += 5;
    ASSERT_EQ(0, m_frame->redirectMsg2OutApp(MSG_KEYUP, 0x1C, 0));
    FakeClock::now = 78LL * 1000000;
    ASSERT_EQ(0, m_frame->redirectMsg2OutApp(MSG_LBUTTONDOWN, 0, MAKELONG(120, 80)));
    ASSERT_EQ(0, m_frame->redirectMsg2OutApp(MSG_MOUSEMOVE, 0, MAKELONG(-3, 5)));
    ASSERT_EQ(0, m_frame->redirectMsg2OutApp(MSG_LBUTTONUP, 0, MAKELONG(121, 81)));
    ASSERT_EQ(0, m_frame->redirectMsg2OutApp(MSG_PAINT, 0, 0)) << "others write nothing";
    const std::vector<SEvent> want{
        {77, 123456, 1, 0x1C, 1}, {77, 123456, 0, 0, 0},  // key down, the scan code's low 16 bits
        {77, 123461, 1, 0x1C, 0}, {77, 123461, 0, 0, 0},  // key up
        {78, 0, 3, 0, 120},       {78, 0, 3, 1, 80},     {78, 0, 3, 24, 1}, {78, 0, 0, 0, 0},
        {78, 0, 3, 0, -3},        {78, 0, 3, 1, 5},      {78, 0, 3, 24, 1}, {78, 0, 0, 0, 0},
        {78, 0, 3, 0, 121},       {78, 0, 3, 1, 81},     {78, 0, 3, 24, 0}, {78, 0, 0, 0, 0},
    };
    EXPECT_EQ(want, readEvents(reader));
    close(reader);
}

TEST_F(OutAppRegion, AFullPipeRefusesWritesWithoutBlocking)
{
    EXPECT_EQ(-1, m_frame->redirectMsg2OutApp(MSG_KEYDOWN, 1, 0)) << "no pipe";
    ASSERT_EQ(0, m_frame->switchOutAppRegion(1, 0, 0, -1, -1));
    // Nobody reads: the pipe fills and then takes nothing, at once.
    int accepted = 0, refused = 0;
    for (int i = 0; i < 100000 && refused < 3; ++i)
        (m_frame->redirectMsg2OutApp(MSG_MOUSEMOVE, 0, MAKELONG(i, i)) == 0 ? accepted : refused)++;
    EXPECT_EQ(3, refused);
    EXPECT_GT(accepted, 0);
    // A reader that comes later finds whole messages only.
    int reader = openReader();
    size_t events = 0;
    unsigned char buf[4096];
    ssize_t n;
    size_t bytes = 0;
    while ((n = read(reader, buf, sizeof buf)) > 0)
        bytes += static_cast<size_t>(n);
    events = bytes / 16;
    EXPECT_EQ(0u, bytes % 64);
    EXPECT_EQ(static_cast<size_t>(accepted) * 4, events);
    close(reader);
    EXPECT_EQ(0, m_frame->redirectMsg2OutApp(MSG_KEYDOWN, 1, 0)) << "room again";
}

TEST_F(OutAppRegion, DescriptorZeroIsAnOpenPipe)
{
    // With standard input closed the pipe gets descriptor 0.
    const int saved = dup(0);
    ASSERT_GE(saved, 0);
    close(0);
    const int rc = m_frame->switchOutAppRegion(1, 0, 0, -1, -1);
    const int fd = m_frame->getOutAppPipe();
    const int written = m_frame->redirectMsg2OutApp(MSG_KEYDOWN, 2, 0);
    m_frame->switchOutAppRegion(0, 0, 0, 0, 0);
    const bool closed = fcntl(0, F_GETFD) == -1 && errno == EBADF;
    dup2(saved, 0);
    close(saved);
    EXPECT_EQ(0, rc);
    EXPECT_EQ(0, fd);
    EXPECT_EQ(0, written);
    EXPECT_TRUE(closed) << "switching off closed descriptor 0";
}

TEST_F(OutAppRegion, ALinkOrAFileAtThePipesPathIsRefused)
{
    ASSERT_EQ(0, m_frame->switchOutAppRegion(0, 0, 0, 0, 0));
    ASSERT_EQ(0, CDialog::updateDlg_InfoMark(0, 0)) << "the marker directory exists";
    const std::string target = m_dir.File("elsewhere");
    {
        int fd = open(target.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    ASSERT_EQ(0, symlink(target.c_str(), pipePath().c_str()));
    EXPECT_EQ(-1, m_frame->switchOutAppRegion(1, 0, 0, -1, -1));
    EXPECT_EQ(-1, m_frame->getOutAppPipe());
    EXPECT_EQ(-1, m_frame->redirectMsg2OutApp(MSG_KEYDOWN, 2, 0)) << "nothing written anywhere";
    struct stat st;
    ASSERT_EQ(0, stat(target.c_str(), &st));
    EXPECT_EQ(0, st.st_size);
    EXPECT_EQ(0, lstat(pipePath().c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "left where it was";

    ASSERT_EQ(0, unlink(pipePath().c_str()));
    ASSERT_EQ(0, rename(target.c_str(), pipePath().c_str()));
    EXPECT_EQ(-1, m_frame->switchOutAppRegion(1, 0, 0, -1, -1)) << "a plain file";
    EXPECT_EQ(-1, m_frame->getOutAppPipe());
}

// A frame that records the marks its remote view would get.
class CMarkingFrame : public CTestFrame, public CRemoteViewMarks {
public:
    void vncRectMark(int left, int top, int right, int bottom) override
    {
        marks.push_back(RECT{left, top, right, bottom});
    }
    void vncRectFlush() override { ++flushes; }
    std::vector<RECT> marks;
    int flushes = 0;
};

class ScreenMarks : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_frame = new CMarkingFrame;
        openFrame(m_dir.Path(), m_frame);
        g_pRemoteViewMarks = m_frame;
        // A child with a plain border (2) at (10, 20), 100 x 50: client (12, 22) .. (108, 68).
        m_child = addChild(m_frame, "child", 5, RECT{10, 20, 110, 70}, WS_VISIBLE | WS_BORDER);
        ASSERT_NE(nullptr, m_child);
        kit_test_pump();
        m_frame->marks.clear();
    }
    void TearDown() override
    {
        g_pRemoteViewMarks = nullptr;
        delete m_child;
        closeFrame(m_frame);
    }
    qvfb::test::CTempDir m_dir;
    CMarkingFrame* m_frame = nullptr;
    CTestCtrl* m_child = nullptr;
};

TEST_F(ScreenMarks, PaintMessagesMarkTheirScreenRectangles)
{
    const HWND h = m_child->getHwnd();
    CLIPRGN region{{5, 5, 15, 15}, 0, nullptr};
    RECT erased{1, 2, 3, 4};
    const struct {
        const char* what;
        int message;
        LPARAM lParam;
        std::vector<RECT> want;
    } cases[] = {
        {"paint: the region's bound", MSG_PAINT, reinterpret_cast<LPARAM>(&region), {{17, 27, 27, 37}}},
        {"paint without region: the client area", MSG_PAINT, 0, {{12, 22, 108, 68}}},
        {"non-client paint: the whole window", MSG_NCPAINT, 0, {{10, 20, 110, 70}}},
        {"erase: its rectangle", MSG_ERASEBKGND, reinterpret_cast<LPARAM>(&erased), {{13, 24, 15, 26}}},
        {"erase without one: the client area", MSG_ERASEBKGND, 0, {{12, 22, 108, 68}}},
        {"other messages mark nothing", MSG_COMMAND, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_frame->marks.clear();
        CMainFrame::vnc_hook_winmsg(h, c.message, 0, c.lParam);
        EXPECT_EQ(c.want, m_frame->marks);
    }
    g_pRemoteViewMarks = nullptr;
    m_frame->marks.clear();
    CMainFrame::vnc_hook_winmsg(h, MSG_PAINT, 0, 0);
    EXPECT_TRUE(m_frame->marks.empty()) << "no platform frame";
}

TEST_F(ScreenMarks, TheDispatchMarksARepaintAndEachStepFlushes)
{
    const RECT part{5, 5, 15, 15};
    m_child->invalidateRect(&part, 1, 0);
    kit_test_pump();
    bool covered = false;
    for (const RECT& r : m_frame->marks)
        covered = covered || (r.left <= 17 && r.top <= 27 && r.right >= 27 && r.bottom >= 37);
    EXPECT_TRUE(covered) << m_frame->marks.size() << " marks";
    const int before = m_frame->flushes;
    int quit = 0;
    m_frame->execStep(&quit);
    m_frame->execStep(&quit);
    EXPECT_EQ(before + 2, m_frame->flushes);
}

}  // namespace
