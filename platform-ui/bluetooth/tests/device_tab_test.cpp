// The device tab on the kit's memory screen: the adapter's values while one
// is plugged in, empty values and the notice while none is, the tool box's
// Scan at most; the information dialog's tab and its two results.
#include "platform-ui/bluetooth/KestaBTHDevConnectDlg.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Device.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaResultOBJ_BTHList.h"

using namespace bthtest;

namespace {

using Device = CKestaBlueTooth_Device;
constexpr gal_pixel kRed = 0xF800;

class DeviceTab : public BthShellTest {
protected:
    Device* open()
    {
        return dynamic_cast<Device*>(openTab([] { return new Device("Devices", 1004); }));
    }
    void maintain(Device* tab)
    {
        tab->postWndMessage(tab, MSG_MAINTAIN, 0, 1);
        pump();
    }
    std::vector<std::string> values(Device* tab)
    {
        std::vector<std::string> v;
        for (int id = Device::IDC_STATUS; id <= Device::IDC_PASSCODE; ++id)
            v.push_back(caption(tab, id));
        return v;
    }
};

TEST_F(DeviceTab, APluggedAdapterShowsItsValuesAndThePasscodeInRed)
{
    const struct {
        int32_t kind;
        const char* type;
    } kinds[] = {{1, "USB"}, {2, "N/A"}, {-1, "N/A"}};
    Device* tab = open();
    ASSERT_NE(nullptr, tab);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        feed(20500, deviceStatus(k.kind, 1, kAdapter, "hci0 adapter", "Acme Radio Ltd"));
        maintain(tab);
        EXPECT_EQ(
            (std::vector<std::string>{"OK", k.type, "hci0 adapter", "66-55-44-33-22-11", "Acme Radio Ltd", m_passcode}),
            values(tab));
        EXPECT_FALSE(visible(tab, Device::IDC_NODEVICE));
    }
    EXPECT_EQ(kRed, tab->getChildFgColor(Device::IDC_PASSCODE));
    const char* labels[] = {"Status", "Type", "Name", "Mac", "Manufacturer", "Pairing Passcode"};
    for (int id = Device::IDC_STATUS; id <= Device::IDC_PASSCODE; ++id)
        EXPECT_EQ(labels[id - Device::IDC_STATUS], caption(tab, id + Device::IDC_LABEL));
}

TEST_F(DeviceTab, ANewTabShowsTheStatusThatCameBeforeIt)
{
    feed(20500, deviceStatus(1, 1, kAdapter, "hci0", "Acme"));
    Device* tab = open();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ("66-55-44-33-22-11", caption(tab, Device::IDC_MAC));
    EXPECT_FALSE(visible(tab, Device::IDC_NODEVICE));
}

TEST_F(DeviceTab, NamesThatFillTheirFieldsAreShownFromWithinThem)
{
    Device* tab = open();
    ASSERT_NE(nullptr, tab);
    // No zero byte in either field: the name runs into the manufacturer's
    // field and that one to the end of the record.
    feed(20500, deviceStatus(1, 1, kAdapter, std::string(256, 'N'), std::string(256, 'M')));
    maintain(tab);
    EXPECT_EQ(std::string(256, 'N'), caption(tab, Device::IDC_NAME));
    EXPECT_EQ(std::string(256, 'M'), caption(tab, Device::IDC_MANUFACTURER));
}

TEST_F(DeviceTab, WithoutAnAdapterTheValuesAreEmptyAndTheNoticeShows)
{
    Device* tab = open();
    ASSERT_NE(nullptr, tab);
    EXPECT_EQ(std::vector<std::string>(6, ""), values(tab)) << "before any status";
    EXPECT_TRUE(visible(tab, Device::IDC_NODEVICE));
    feed(20500, deviceStatus(1, 1, kAdapter, "hci0", "Acme"));
    maintain(tab);
    ASSERT_EQ("OK", caption(tab, Device::IDC_STATUS));
    feed(20500, deviceStatus(0, 1, kAdapter, "hci0", "Acme"));
    maintain(tab);
    EXPECT_EQ(std::vector<std::string>(6, ""), values(tab)) << "unplugged";
    EXPECT_TRUE(visible(tab, Device::IDC_NODEVICE));
    EXPECT_EQ("No Bluetooth Device Detected!", caption(tab, Device::IDC_NODEVICE));
    EXPECT_EQ(kRed, tab->getChildBkColor(Device::IDC_NODEVICE));
    EXPECT_EQ(0, tab->onCommand(Device::IDC_NODEVICE, 4, nullptr));
}

TEST_F(DeviceTab, TheToolBoxOffersAtMostScan)
{
    const uint8_t phone[6] = {1, 2, 3, 4, 5, 6};
    const auto dialUp = serviceRecord({{0x19, 0x1103, {}}}, 1, 2);
    const struct {
        const char* what;
        int32_t ready;
        int32_t running;
        int32_t paired;
        int scan;
    } cases[] = {
        {"unplugged", -1, 0, 0, 0},
        {"ready, a selection", 1, 0, 0, 1},
        {"ready, scan running", 1, 1, 0, 0},
        {"ready, paired with dial-up", 1, 0, 1, 1},
    };
    Device* tab = open();
    ASSERT_NE(nullptr, tab);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        if (c.ready >= 0)
            feed(20500, deviceStatus(1, c.ready));
        feed(20502, scanReport(c.running, 1, 0, 0x11));
        bth()->getScanRetOBJ()->setScanSelIndex(0);
        if (c.paired)
            feed(20503, pairReport(0, 1, 1, phone, 1, 0, dialUp));
        for (int i = 0; i < g_iKestaBthToolCount; ++i) {
            SCOPED_TRACE(g_stKestaBthTools[i].question);
            EXPECT_EQ(g_stKestaBthTools[i].id == 30701 ? c.scan : 0, (tab->*g_stKestaBthTools[i].ask)());
        }
    }
}

class InfoDialog : public BthShellTest {};

TEST_F(InfoDialog, ShowsTheDeviceTabOrWhilePairedTheConnectionTabAndEndsWithTheButton)
{
    const uint8_t phone[6] = {1, 2, 3, 4, 5, 6};
    const struct {
        bool paired;
        int button;
        const char* tab;
    } cases[] = {{false, 1, "Devices"}, {false, 3, "Devices"}, {true, 1, "Connection"}, {true, 3, "Connection"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " " + std::to_string(c.button));
        reset();
        feed(20500, deviceStatus(1, 1, kAdapter, "hci0", "Acme"));
        if (c.paired)
            feed(20503, pairReport(0, 1, 1, phone, 0, 0, {}));
        std::string shown, buttons;
        bool device = false;
        m_frame->onStep = [&] {
            auto* d = dynamic_cast<CKestaBTHDevConnectDlg*>(CWnd::getModalDialog());
            if (!d || !shown.empty())
                return;
            CWnd* tab = d->getChild(d->getID());
            char text[64] = "?";
            if (tab)
                tab->getCaption(text, sizeof text);
            shown = text;
            device = dynamic_cast<Device*>(tab) != nullptr;
            if (device) {
                EXPECT_EQ("OK", caption(tab, Device::IDC_STATUS));
            }
            buttons = caption(d, 3) + "|" + caption(d, 1);
            d->postWndMessage(d, MSG_COMMAND, static_cast<WPARAM>(c.button), 0);
        };
        auto* dialog = new CKestaBTHDevConnectDlg("Bluetooth Device Infomation", 1004, 0, 0);
        EXPECT_EQ(1004, dialog->getPortID());
        EXPECT_EQ(c.button, dialog->modal(30034, 0, 0, 0));
        m_frame->onStep = nullptr;
        EXPECT_EQ(c.tab, shown);
        EXPECT_EQ(!c.paired, device);
        EXPECT_EQ("Abort|OK", buttons);
    }
}

}  // namespace
