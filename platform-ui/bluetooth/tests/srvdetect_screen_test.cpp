// The scan list and the service detection dialog on a frame buffer of their
// own, by regions of the screenshot: the shown rows carry ink, the hidden
// ones none; a detail page draws its check boxes where a list page has rows.
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/bluetooth/KestaBTHSrvDetectDlg.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Scan.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "gui/framework/CHorizSpinBox.h"

#include <cstring>
#include <string>

using namespace bthtest;

namespace {

using Result = CKestaBlueTooth_ScanResult;
using Dlg = CKestaBTHSrvDetectDlg;

class BthListScreen : public BthShellTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        BthShellTest::SetUp();
    }
    static RECT onScreen(CWnd* parent, int id) { return clientOnScreen(parent->getChild(id)); }
    // Takes the top left pixel of the region as its background and counts the pixels that differ.
    // Zero means one even colour, so a region whose corner pixel is itself drawn on would count
    // the wrong way round.
    static int ink(const guitest::CShot& shot, const RECT& rc) { return shot.countOther(rc, shot.at(rc.left, rc.top)); }
    // The pump comes first so that pending paint messages reach the frame buffer before it is
    // dumped.
    guitest::CShot shot()
    {
        pump();
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        return s;
    }
};

TEST_F(BthListScreen, TheScanListDrawsItsDevicesAndTheChoice)
{
    // The devices are fed before the tab is opened, so the view finds them when it is created and
    // needs no maintain message.
    for (int i = 0; i < 2; ++i) {
        std::vector<uint8_t> r = scanReport(0, 2, i, static_cast<uint8_t>(0xA0 + i));
        const std::string name = i ? "Desk phone" : "Field phone";
        std::memcpy(r.data() + 40, name.data(), name.size());
        feed(20502, r);
    }
    auto* tab = dynamic_cast<CKestaBlueTooth_Scan*>(openTab([] { return new CKestaBlueTooth_Scan("Scan", 1004, 0); }));
    ASSERT_NE(nullptr, tab);
    auto* view = dynamic_cast<Result*>(tab->getChild(CKestaBlueTooth_Scan::IDC_RESULT));
    ASSERT_NE(nullptr, view);
    pump();
    const RECT radio = onScreen(view, Result::radioId(0));
    const guitest::CShot before = shot();
    EXPECT_GT(ink(before, onScreen(view, Result::nameId(0))), 0);
    EXPECT_GT(ink(before, onScreen(view, Result::addressId(1))), 0);
    EXPECT_GT(ink(before, onScreen(view, Result::IDC_STATUS)), 0);
    // A hidden row still has its windows, so its region can be looked up; what must be missing is
    // the drawing.
    const RECT hidden = onScreen(view, Result::nameId(2));
    EXPECT_EQ(0, ink(before, hidden)) << "row 3 hidden";
    view->onCommand(Result::nameId(0), 4, nullptr);
    const guitest::CShot after = shot();
    int changed = 0;
    // Compares the two shots pixel by pixel inside the radio box of the chosen row, because the
    // check mark may change few pixels and its look is not fixed here.
    for (int y = radio.top; y < radio.bottom; ++y)
        for (int x = radio.left; x < radio.right; ++x)
            changed += before.at(x, y) == after.at(x, y) ? 0 : 1;
    EXPECT_GT(changed, 0) << "the radio box checked";
}

TEST_F(BthListScreen, TheDialogDrawsAListPageThenADetailPage)
{
    auto* dlg = new Dlg("[Phone] Bluetooth Service Detect", 1004);
    ASSERT_TRUE(dlg->show(30071, 0x10, 0, 0));
    pump();
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> r = srvReport(
            0, 0, 0, 3, i, namedService("Service " + std::to_string(i + 1), {{0x19, 0x1103, {}}}, 1, 1, 3, 0));
        dlg->onTestReport(20501, 1004, r.data(), static_cast<int>(r.size()));
    }
    const guitest::CShot list = shot();
    // Three records fill rows 0 to 2 of the single list page; row 3 exists but stays hidden.
    for (int r = 0; r < 3; ++r)
        EXPECT_GT(ink(list, onScreen(dlg, Dlg::IDC_ROW + r)), 0) << r;
    const RECT fourth = onScreen(dlg, Dlg::IDC_ROW + 3);
    EXPECT_EQ(0, ink(list, fourth)) << "row 4 hidden";

    auto* box = dynamic_cast<CHorizSpinBox*>(dlg->getChild(Dlg::IDC_PAGE));
    ASSERT_NE(nullptr, box);
    // Three services make one list page and two detail pages, so index 1 is the first detail page,
    // with records 0 and 1. Both views should therefore carry ink.
    box->setCurIndex(1);
    dlg->onCommand(Dlg::IDC_PAGE, 61301, box);
    pump();
    auto* first = dynamic_cast<CKestaBTHServiceRecUICtrl*>(dlg->getChild(Dlg::IDC_SERVICE));
    ASSERT_NE(nullptr, first);
    const guitest::CShot detail = shot();
    EXPECT_GT(ink(detail, onScreen(first, CKestaBTHServiceRecUICtrl::IDC_NAME)), 0);
    EXPECT_GT(ink(detail, onScreen(first, CKestaBTHServiceRecUICtrl::IDC_CLASS)), 0);
    EXPECT_GT(ink(detail, onScreen(first, CKestaBTHServiceRecUICtrl::IDC_RFCOMM)), 0);
    EXPECT_GT(ink(detail, onScreen(dlg, Dlg::IDC_SERVICE + 1)), 0) << "the second record";
    // The fixture does not know this dialog, so the test ends it and pumps before the base
    // TearDown() runs.
    dlg->endDialog(1, 1);
    pump();
}

}  // namespace
