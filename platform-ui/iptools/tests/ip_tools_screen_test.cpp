// The IP tools page on a frame buffer of its own: the tool box's Connect
// button drawn at row 1 (nothing at rows 2 and 3 on the Setup tab), a tap on
// it connecting the port through the stand-in, and the top bar's text
// repainted with the port's address.
#include "platform-ui/iptools/tests/support/IpToolsTest.h"

#include "client/KestaClient.h"
#include "gui/kit-ext/tests/support/GuiSession.h"

#include <arpa/inet.h>
#include <cstring>

using namespace iptoolstest;

namespace {

class IpToolsScreen : public IpToolsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        IpToolsTest::SetUp();
    }
    static RECT onScreen(CWnd* w)
    {
        RECT rc{};
        w->getClientRect(&rc);
        int x = 0, y = 0;
        ClientToScreen(w->getHwnd(), &x, &y);
        return RECT{x, y, x + rc.right - rc.left, y + rc.bottom - rc.top};
    }
    // A DHCP lease of 192.168.0.101/24 as the stand-in's answer to 10108.
    void lease()
    {
        std::vector<int32_t> w(45, 0);
        w[2] = 6;  // allstep: pass
        w[3] = 1;  // iptype
        in_addr a{};
        inet_pton(AF_INET, "192.168.0.101", &a);
        std::vector<uint8_t> bytes = shelltest::words(w);
        std::memcpy(bytes.data() + 120, &a, 4);
        ASSERT_EQ(0u, send("record 20106 " + daemonsim::toHex(bytes)).rfind("ok", 0));
    }
};

}  // namespace

TEST_F(IpToolsScreen, ConnectAtRowOneAndTheAddressInTheTopBarAfterATap)
{
    CKestaNetClient* net = addClient(1002, 1);
    ASSERT_NE(nullptr, net);
    const std::vector<uint8_t> up = shelltest::words({6, 1, 3, 2, 0, 0, 0});
    net->addDataReport(1002, 20103, up.data(), 28);
    lease();
    ASSERT_NE(nullptr, open(1002));
    CWnd* connect = box() ? box()->getChild(30302) : nullptr;
    ASSERT_NE(nullptr, connect);
    const RECT button = onScreen(connect);
    const RECT area = onScreen(box());
    EXPECT_EQ(area.left + (area.right - area.left - 120) / 2, button.left);
    EXPECT_EQ(area.top + 46, button.top);
    EXPECT_EQ(120, button.right - button.left);
    EXPECT_EQ(40, button.bottom - button.top);

    guitest::CShot before;
    ASSERT_TRUE(m_screen->dump(&before));
    // Rows 2 and 3 show the box's background only; row 1 the button.
    const guitest::SRgb background = before.at(button.left + 60, button.top + 44 + 20);
    const RECT rows23{button.left, button.top + 44, button.right, button.bottom + 88};
    EXPECT_EQ(0, before.countOther(rows23, background));
    EXPECT_GT(before.countOther(button, background), 120 * 40 / 2);

    const uint64_t from = m_daemons->NextSeq();
    const int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
    ASSERT_TRUE(m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP));
    settle();
    ASSERT_TRUE(m_daemons->WaitFor(10108, 5000, nullptr, from));
    for (int i = 0; i < 100 && !net->isNetConnected(); ++i) {
        m_frame->onReceiveIPC(20000);
        pump();
    }
    ASSERT_EQ(1, net->isNetConnected());
    settle();
    EXPECT_EQ(106, m_page->getTestTabID());
    char text[256] = "";
    m_page->getTopText(text, sizeof text);
    EXPECT_NE(nullptr, std::strstr(text, "-- 192.168.0.101"));

    guitest::CShot after;
    ASSERT_TRUE(m_screen->dump(&after));
    // The top bar's text line changed; Disconnect took Connect's place.
    int changed = 0;
    for (int yy = 0; yy < 30; ++yy)
        for (int xx = 0; xx < 400; ++xx)
            changed += after.at(xx, yy) == before.at(xx, yy) ? 0 : 1;
    EXPECT_GT(changed, 50);
    CWnd* disconnect = box()->getChild(30303);
    ASSERT_NE(nullptr, disconnect);
    EXPECT_TRUE(disconnect->isWindowVisible(0));
    EXPECT_FALSE(connect->isWindowVisible(0));
}
