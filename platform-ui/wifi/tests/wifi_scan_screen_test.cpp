// The WiFi feature on a frame buffer of its own, by regions of the
// screenshot: the AP List with seven access points over two pages, the
// information dialog of an association, and the top-bar icon's states.
#include "platform-ui/wifi/KestaWiFiWizInfoDlg.h"
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "platform-ui/wifi/KestaWiFiwiz_ScanResult.h"
#include "platform-ui/wifi/KestaWifiDevInfoIcon.h"

#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/shell/tests/support/ShellTest.h"
#include "platform-ui/wifi/tests/support/WifiTest.h"
#include "store/features/FeatureBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using wifitest::kPort;

// Tests drive the client of port 1003 with reports they build themselves, then judge the result by
// pixels: addDataReport fills the client, shot() lets the windows catch up and dumps the screen,
// and ink() or differ() counts within one control's rectangle. m_wifi is borrowed from
// g_pKestaClient. Captions and stored values are left alone here; a control passes when something
// is drawn in it.
class WiFiScanScreen : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        // Goes in before the base SetUp so that set-up already finds it; set afterwards, it would
        // come too late for anything decided there.
        m_onScreen = true;
        ShellTest::SetUp();
        if (!g_pKestaClient->getNetClientOBJ(kPort)) {
            ASSERT_EQ(0, g_pKestaClient->addNetClient(kPort, 0));
        }
        // The cast gives null for an absent client as well as for one of another type, so the one
        // assertion covers both.
        m_wifi = dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(kPort));
        ASSERT_NE(nullptr, m_wifi);
        m_wifi->getStoreOBJ_NetSetup()->forceOBJValid(1);
        shelltest::hooks().page = [](const std::string& feature, int id, void*) -> CMainPage* {
            return feature == "wifi" && id == 31103 ? new CKestaWiFiWizPage("wifi wiz", kPort) : nullptr;
        };
    }
    void TearDown() override
    {
        closeFrame();
        // Slot 6 is the adapter's plugged word, which the icon test sets to 1. Left set, it would
        // show an adapter to whatever runs next on the same client.
        if (g_pKestaClient)
            g_pKestaClient->getGlobalStatus_lumospec()[6] = 0;
        ShellTest::TearDown();
    }
    // Takes the rectangle's top-left pixel as the background and counts the pixels unlike it, so a
    // plain area gives 0. The corner itself must therefore be free of drawing.
    static int ink(const guitest::CShot& shot, const RECT& rc) { return shot.countOther(rc, shot.at(rc.left, rc.top)); }
    static int differ(const guitest::CShot& a, const guitest::CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }
    // Settles and pumps first, so that pending paints are in the dump. A failed dump is noted with
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    guitest::CShot shot()
    {
        settle();
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
    // Sends count + 1 reports: one per record, numbered from 1, then a closing one with the pass
    // flag and no record. With count 7, i = 6 gives record 7, "office-6", channel 7, "Off", "-75
    // dBm".
    void scan(int count)
    {
        for (int i = 0; i <= count; ++i) {
            stIPC_WIFISCAN_result r;
            r.set_flag_valid(1);
            r.set_ap_number(count);
            if (i == count) {
                r.set_flag_pass(1);
            } else {
                r.set_reserved0(1);
                r.set_record_num(i + 1);
                stIPC_WIFISCAN_aprec a;
                const uint8_t bssid[6] = {0x02, 0, 0, 0, 0, static_cast<uint8_t>(i + 1)};
                a.set_bssid(bssid);
                a.set_essid(("office-" + std::to_string(i)).c_str());
                a.set_channel(1 + i);
                a.set_with_enc(i % 2);
                a.set_enctype(i % 2 ? "WPA2" : "Off");
                a.set_str_signal((std::to_string(-45 - 5 * i) + " dBm").c_str());
                // The record travels as raw bytes from byte 28 of the report, so it has to be
                // filled completely before this copy.
                std::memcpy(r.wire + 28, a.wire, sizeof a.wire);
            }
            m_wifi->addDataReport(kPort, 20210, r.wire, static_cast<int>(sizeof r.wire));
        }
    }
    void status(int connected, int quality)
    {
        stIPC_WIFICONN_result r;
        r.set_valid(1);
        r.set_connecting(connected);
        r.set_connected(connected);
        r.set_state(3);
        r.set_essid("office-1");
        const uint8_t bssid[6] = {0x02, 0, 0, 0, 0, 2};
        r.set_bssid(bssid);
        r.set_channel(2);
        r.set_enctype("WPA2");
        r.set_mode("Managed");
        r.set_cur_quality(quality);
        m_wifi->addDataReport(kPort, 20211, r.wire, static_cast<int>(sizeof r.wire));
    }
    CKestaNetClient_wifi* m_wifi = nullptr;
};

TEST_F(WiFiScanScreen, TheApListOfSevenAccessPoints)
{
    scan(7);
    m_frame->gotoPage(31103, nullptr, 0, 0, 0, 0);
    settle();
    auto* page = dynamic_cast<CKestaWiFiWizPage*>(m_frame->getMainPage(31103));
    ASSERT_NE(nullptr, page);
    page->switchToScanResults();
    settle();
    // The id 102 occurs on two levels: the page's child 102 is the Scan tab, and that tab's own
    // child 102 is the AP List.
    CWnd* tab = page->getChild(102);
    ASSERT_NE(nullptr, tab);
    auto* list = dynamic_cast<CKestaWiFiwiz_ScanResult*>(tab->getChild(102));
    ASSERT_NE(nullptr, list);
    list->onCommand(2002, 4, nullptr);
    const guitest::CShot first = shot();
    EXPECT_GT(ink(first, clientOnScreen(list->getChild(121))), 0) << "WiFi Scan: Finished";
    // A cell's id is its column's base plus the row, 2001 to 2006 for the ESSIDs. Seven access
    // points fill all six rows of the first page, so each cell must show ink.
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        for (int column : {2001, 3001, 4001, 5001, 6001})
            EXPECT_GT(ink(first, clientOnScreen(list->getChild(column + r))), 0) << column + r;
    }
    EXPECT_GT(ink(first, clientOnScreen(list->getChild(122))), 0) << "Page 1 of 2";
    const RECT marked = clientOnScreen(list->getChild(1002));
    const RECT unmarked = clientOnScreen(list->getChild(1001));
    EXPECT_GT(ink(first, marked), 0);
    EXPECT_GT(ink(first, unmarked), 0);
    // The two radio boxes differ by the mark alone.
    int diff = 0;
    // Compares two places of one shot at equal offsets. The size comes from the marked box alone,
    // so both boxes must be equally large.
    for (int y = 0; y < marked.bottom - marked.top; ++y)
        for (int x = 0; x < marked.right - marked.left; ++x)
            diff += first.at(marked.left + x, marked.top + y) == first.at(unmarked.left + x, unmarked.top + y) ? 0 : 1;
    EXPECT_GT(diff, 0) << "the selected row's mark";

    auto* box = dynamic_cast<CHorizSpinBox*>(list->getChild(122));
    ASSERT_NE(nullptr, box);
    box->setCurIndex(1);
    list->onCommand(122, 61301, box);
    const guitest::CShot second = shot();
    // Page index 1 starts at record 1 * 6 + 0 = 6, which leaves "office-6" in the first row and
    // nothing in the second.
    EXPECT_GT(ink(second, clientOnScreen(list->getChild(2001))), 0) << "office-6";
    EXPECT_GT(differ(first, second, clientOnScreen(list->getChild(2001))), 0);
    EXPECT_EQ(0, ink(second, clientOnScreen(list->getChild(2002)))) << "an empty row";
    EXPECT_GT(differ(first, second, clientOnScreen(list->getChild(122))), 0) << "Page 2 of 2";
    box->setCurIndex(0);
    list->onCommand(122, 61301, box);
}

TEST_F(WiFiScanScreen, TheInformationDialogOfAnAssociation)
{
    status(1, 70);
    m_frame->gotoPage(31103, nullptr, 0, 0, 0, 0);
    settle();
    const auto* result = reinterpret_cast<const stIPC_WIFICONN_result*>(m_wifi->getWiFiStatusPtr());
    auto* dialog = new CKestaWiFiWizInfoDlg("WiFi Information", result);
    std::vector<int> inked;
    // modal() returns only once the dialog has ended, so the measuring has to happen from this
    // callback while the dialog is up. The callback holds references to locals and is therefore
    // cleared right after modal().
    m_frame->onStep = [&] {
        if (CDialog* d = CWnd::getModalDialog(); d && inked.empty()) {
            const guitest::CShot s = shot();
            for (int id = 201; id <= 205; ++id)
                inked.push_back(ink(s, clientOnScreen(d->getChild(id))));
            inked.push_back(ink(s, clientOnScreen(d->getChild(1))));
            d->endDialog(1, 0);
        }
    };
    dialog->modal(30041, 0, 0, 0);
    m_frame->onStep = nullptr;
    // Five values and child 1 make six counts. Had no dialog come up, the list would be empty and
    // the loop below would pass without checking anything.
    ASSERT_EQ(6u, inked.size());
    for (size_t i = 0; i < inked.size(); ++i)
        EXPECT_GT(inked[i], 0) << i;
}

TEST_F(WiFiScanScreen, TheIconsStatesOnATestBar)
{
    auto* icon = new CKestaWifiDevInfoIcon(nullptr);
    ASSERT_TRUE(icon->createWindow(700, 0, 60, 60, 30137, m_frame, WS_VISIBLE, 0));
    const RECT rc = clientOnScreen(icon);
    g_pKestaClient->getGlobalStatus_lumospec()[6] = 1;
    auto state = [&](int connected, int quality) {
        status(connected, quality);
        icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
        icon->sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
        // The icon asks for no repaint when its values stay the same, so the whole icon is
        // invalidated to have every shot show a fresh paint.
        icon->invalidateRect(nullptr, 1, 0);
        return shot();
    };
    std::vector<guitest::CShot> shots;
    const int qualities[] = {0, 8, 20, 40, 70, 100};
    shots.push_back(state(0, 0));
    EXPECT_EQ(4, icon->onGetPaintIconIndex());
    for (int q : qualities) {
        shots.push_back(state(1, q));
        SCOPED_TRACE(q);
        EXPECT_GT(ink(shots.back(), rc), 0);
    }
    EXPECT_EQ(10, icon->onGetPaintIconIndex());
    // Each step from 6 on draws its own image.
    for (size_t a = 2; a < shots.size(); ++a)
        for (size_t b = a + 1; b < shots.size(); ++b)
            EXPECT_GT(differ(shots[a], shots[b], rc), 0) << a << " " << b;
    icon->destroyWindow(0);
    delete icon;
}

}  // namespace
