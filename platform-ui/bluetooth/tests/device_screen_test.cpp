// The device tab on a frame buffer of its own: the red passcode and the red
// notice by regions of the screenshot, with an adapter plugged in and then
// without one.
#include "platform-ui/bluetooth/KestaBlueTooth_Device.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

using namespace bthtest;

namespace {

using Device = CKestaBlueTooth_Device;

class DeviceScreen : public BthShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        BthShellTest::SetUp();
    }
    // A child's client area on the screen.
    static RECT onScreen(CWnd* parent, int id) { return clientOnScreen(parent->getChild(id)); }
    static int area(const RECT& rc) { return (rc.right - rc.left) * (rc.bottom - rc.top); }
    // Red pixels of the region.
    int red(const guitest::CShot& shot, const RECT& rc) const { return area(rc) - shot.countOther(rc, kRed); }
    const guitest::SRgb kRed = guitest::rgbOf(0xF800);
};

TEST_F(DeviceScreen, PluggedThenUnplugged)
{
    const uint8_t adapter[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    feed(20500, deviceStatus(1, 1, adapter, "hci0", "Acme"));
    auto* tab = dynamic_cast<Device*>(openTab([] { return new Device("Devices", 1004); }));
    ASSERT_NE(nullptr, tab);
    pump();
    const RECT passcode = onScreen(tab, Device::IDC_PASSCODE), notice = onScreen(tab, Device::IDC_NODEVICE);
    const RECT status = onScreen(tab, Device::IDC_STATUS);
    ASSERT_GT(area(passcode), 0);
    ASSERT_GT(area(notice), 0);

    guitest::CShot plugged;
    ASSERT_TRUE(m_screen->dump(&plugged));
    EXPECT_GT(red(plugged, passcode), 0) << "the passcode in red";
    EXPECT_EQ(0, red(plugged, status)) << "other values are not red";
    EXPECT_EQ(0, red(plugged, notice)) << "no notice";

    feed(20500, deviceStatus(0, 0));
    tab->postWndMessage(tab, MSG_MAINTAIN, 0, 1);
    pump();
    guitest::CShot unplugged;
    ASSERT_TRUE(m_screen->dump(&unplugged));
    EXPECT_EQ(0, red(unplugged, passcode)) << "the passcode emptied";
    EXPECT_GT(red(unplugged, notice), area(notice) / 2) << "the notice on red";
    EXPECT_LT(red(unplugged, notice), area(notice)) << "with its text";
}

}  // namespace
