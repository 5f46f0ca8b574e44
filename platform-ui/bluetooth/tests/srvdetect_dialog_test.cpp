// The service detection dialog and the service record view on the kit's
// memory screen: the request byte for byte, the list and detail pages, the
// passcode lines, the rebuilds, and the lines of one record.
#include "platform-ui/bluetooth/KestaBTHServiceRecUICtrl.h"
#include "platform-ui/bluetooth/KestaBTHSrvDetectDlg.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include "client/KestaResultOBJ_BTHList.h"
#include "gui/framework/CHorizSpinBox.h"
#include "store/StoreWire.h"

#include <cstring>
#include <string>
#include <vector>

using namespace bthtest;

namespace {

using Dlg = CKestaBTHSrvDetectDlg;
using View = CKestaBTHServiceRecUICtrl;

// The dialog is a window of its own, not a child of the host page, so TearDown() ends it and pumps
// before the base takes the frame down. A test that ends the dialog itself must set m_dlg to null,
// or it would be ended twice.
class SrvDetectDialog : public BthShellTest {
protected:
    void TearDown() override
    {
        if (m_dlg)
            m_dlg->endDialog(1, 1);
        pump();
        BthShellTest::TearDown();
    }
    Dlg* open()
    {
        m_dlg = new Dlg("[Phone] Bluetooth Service Detect", 1004);
        if (!m_dlg->show(30071, 0, 0, 0))
            return nullptr;
        pump();
        return m_dlg;
    }
    // Two devices with different addresses, so that a request built from the wrong record would
    // show. The copy at byte 32 replaces the whole address, including the byte scanReport() set.
    void selectDevice()
    {
        std::vector<uint8_t> r = scanReport(0, 2, 0, 0x10);
        const uint8_t address[6] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
        std::memcpy(r.data() + 32, address, 6);
        feed(20502, r);
        feed(20502, scanReport(0, 2, 1, 0x99));
        ASSERT_EQ(0, bth()->getScanRetOBJ()->setScanSelIndex(0));
    }
    void services(int n, int running = 0)
    {
        for (int i = 0; i < n; ++i) {
            // Reports before the last say in progress, and the last carries the caller's value:
            // with n = 7 and running = 0, indexes 0 to 5 send 1 and index 6 sends 0. A return of 1
            // means the dialog took the report.
            std::vector<uint8_t> r =
                srvReport(i + 1 < n ? 1 : running, 0, 0, n, i, namedService("Service " + std::to_string(i + 1)));
            ASSERT_EQ(1, m_dlg->onTestReport(20501, 1004, r.data(), static_cast<int>(r.size())));
        }
        pump();
    }
    void gotoPage(int page)
    {
        auto* box = dynamic_cast<CHorizSpinBox*>(m_dlg->getChild(Dlg::IDC_PAGE));
        ASSERT_NE(nullptr, box);
        // The box is moved before the command goes out, so it already holds the new page when the
        // dialog handles 61301. The pump lets a rebuild finish before the caller looks up
        // children.
        box->setCurIndex(page);
        m_dlg->onCommand(Dlg::IDC_PAGE, 61301, box);
        pump();
    }
    int boxSize()
    {
        auto* box = dynamic_cast<CHorizSpinBox*>(m_dlg->getChild(Dlg::IDC_PAGE));
        int size = 0;
        // getSize() returns 0 on success. A missing box or a failed call gives -1, which no page
        // count equals.
        return box && box->getSize(&size) == 0 ? size : -1;
    }
    Dlg* m_dlg = nullptr;
};

TEST_F(SrvDetectDialog, StartSendsTheRequestForTheSelectedDeviceWithTheDialogAsReplyWindow)
{
    selectDevice();
    ASSERT_NE(nullptr, open());
    m_frame->commands.clear();
    EXPECT_EQ(0, m_dlg->bthServiceDetectStart());
    ASSERT_EQ(1u, m_frame->commands.size());
    const auto& c = m_frame->commands[0];
    EXPECT_EQ(10501, c.command);
    EXPECT_EQ(0, c.port);
    EXPECT_EQ(m_dlg, c.sender);
    // Sixteen bytes: eight that start with 1, the six address bytes of device 0 at 8 to 13, and
    // two zeros. The address keeps the order of the scan report here and is not turned round as in
    // the scan list's captions.
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0, 0}), c.bytes);
}

TEST_F(SrvDetectDialog, WithoutASelectionNothingIsSentAndPageZeroShowsThePasscode)
{
    ASSERT_NE(nullptr, open());
    m_frame->commands.clear();
    m_dlg->bthServiceDetectStart();
    EXPECT_TRUE(m_frame->commands.empty());
    m_dlg->sendWndMessage(m_dlg, MSG_MAINTAIN, 0, 0);
    pump();
    EXPECT_EQ("Detect Status : ", caption(m_dlg, Dlg::IDC_STATUS));
    EXPECT_TRUE(visible(m_dlg, Dlg::IDC_PASSINFO));
    EXPECT_EQ("If Requested from your pairing device, please use the following passcode:",
              caption(m_dlg, Dlg::IDC_PASSINFO));
    EXPECT_TRUE(visible(m_dlg, Dlg::IDC_PASSCODE));
    EXPECT_EQ(m_passcode, caption(m_dlg, Dlg::IDC_PASSCODE));
    EXPECT_EQ(1, m_dlg->getTotalPages());
    for (int r = 0; r < Dlg::LIST_ROWS; ++r)
        EXPECT_FALSE(visible(m_dlg, Dlg::IDC_ROW + r)) << r;
    // Other reports are not taken.
    std::vector<uint8_t> scan = scanReport(0, 1, 0, 1);
    EXPECT_EQ(0, m_dlg->onTestReport(20502, 1004, scan.data(), static_cast<int>(scan.size())));
    std::vector<uint8_t> shortOne = srvReport(0, 0, 0, 1, 0);
    // One byte less than the 208 of a whole report, which is 44 bytes of status and a 164-byte
    // service record.
    EXPECT_EQ(0, m_dlg->onTestReport(20501, 1004, shortOne.data(), 207));
    EXPECT_EQ(0, m_dlg->onTestReport(20501, 1004, nullptr, 208));
    // OK ends with 1.
    m_dlg->onCommand(Dlg::IDC_OK, 0, nullptr);
    // Read before the pump, since the dialog need not outlive the handling of its end. For the
    // same reason m_dlg is cleared afterwards.
    EXPECT_EQ(1, m_dlg->getResult());
    pump();
    m_dlg = nullptr;
}

TEST_F(SrvDetectDialog, SevenServicesMakeTwoListPagesAndFourDetailPages)
{
    ASSERT_NE(nullptr, open());
    services(7);
    int list = -1, detail = -1;
    // List pages hold six rows and detail pages two records: seven services need 2 list pages and
    // 4 detail pages, 6 in all. The list pages come first, so pages 0 and 1 are lists and 2 to 5
    // are details.
    m_dlg->evalPageInfo(&list, &detail);
    EXPECT_EQ(2, list);
    EXPECT_EQ(4, detail);
    EXPECT_EQ(0, m_dlg->evalPageInfo(nullptr, nullptr));
    EXPECT_EQ(6, m_dlg->getTotalPages());
    EXPECT_EQ(6, boxSize());
    EXPECT_EQ("Detect Status : Accomplished", caption(m_dlg, Dlg::IDC_STATUS));
    EXPECT_FALSE(visible(m_dlg, Dlg::IDC_PASSINFO)) << "a count came";
    EXPECT_FALSE(visible(m_dlg, Dlg::IDC_PASSCODE));
    for (int r = 0; r < Dlg::LIST_ROWS; ++r)
        EXPECT_EQ(std::to_string(r + 1) + ") Service " + std::to_string(r + 1), caption(m_dlg, Dlg::IDC_ROW + r));

    gotoPage(1);
    EXPECT_EQ(1, m_dlg->getCurPage());
    EXPECT_EQ("7) Service 7", caption(m_dlg, Dlg::IDC_ROW));
    for (int r = 1; r < Dlg::LIST_ROWS; ++r)
        EXPECT_FALSE(visible(m_dlg, Dlg::IDC_ROW + r)) << r;
    EXPECT_FALSE(visible(m_dlg, Dlg::IDC_PASSINFO)) << "a list page after page 0 is only refilled";

    // The last list page to the first detail page rebuilds.
    gotoPage(2);
    // Page 2 less the two list pages is detail page 0, which shows records 0 and 1. The list rows
    // are destroyed with the change of layout, not hidden.
    EXPECT_EQ(1, m_dlg->isDetailLayout());
    EXPECT_EQ(0, m_dlg->isListLayout());
    EXPECT_EQ(nullptr, m_dlg->getChild(Dlg::IDC_ROW));
    auto* first = dynamic_cast<View*>(m_dlg->getChild(Dlg::IDC_SERVICE));
    auto* second = dynamic_cast<View*>(m_dlg->getChild(Dlg::IDC_SERVICE + 1));
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("1) Service 1", caption(first, View::IDC_NAME));
    EXPECT_EQ("2) Service 2", caption(second, View::IDC_NAME));
    // Two detail pages: only refilled.
    gotoPage(5);
    // The same pointer shows that the view was kept and refilled. Page 5 is detail page 3 and
    // starts at record 3 * 2 = 6, the seventh service; there is no record 7, so the second view is
    // hidden.
    EXPECT_EQ(first, m_dlg->getChild(Dlg::IDC_SERVICE));
    EXPECT_EQ("7) Service 7", caption(first, View::IDC_NAME));
    EXPECT_TRUE(visible(m_dlg, Dlg::IDC_SERVICE));
    EXPECT_FALSE(visible(m_dlg, Dlg::IDC_SERVICE + 1));
    // And back to a list page: rebuilt again.
    gotoPage(0);
    EXPECT_EQ(1, m_dlg->isListLayout());
    EXPECT_EQ(nullptr, m_dlg->getChild(Dlg::IDC_SERVICE));
    EXPECT_EQ("1) Service 1", caption(m_dlg, Dlg::IDC_ROW));
}

TEST_F(SrvDetectDialog, ADetectionWithoutServicesHasOnePageAndItsStatus)
{
    const struct {
        int32_t failed, aborted;
        const char* status;
    } cases[] = {
        {0, 0, "Detect Status : Accomplished"}, {1, 1, "Detect Status : FAILED"}, {0, 1, "Detect Status : Aborted"}};
    ASSERT_NE(nullptr, open());
    // The three cases run on one dialog, so each report also has to replace the status left by the
    // one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        std::vector<uint8_t> r = srvReport(0, c.failed, c.aborted, 0, 0);
        ASSERT_EQ(1, m_dlg->onTestReport(20501, 1004, r.data(), static_cast<int>(r.size())));
        pump();
        EXPECT_EQ(c.status, caption(m_dlg, Dlg::IDC_STATUS));
        EXPECT_EQ(1, m_dlg->getTotalPages());
        EXPECT_TRUE(visible(m_dlg, Dlg::IDC_PASSCODE)) << "no count";
    }
}

class RecordView : public BthShellTest {
protected:
    View* open()
    {
        return dynamic_cast<View*>(openTab([] { return new View("server service"); }));
    }
};

TEST_F(RecordView, ClassesAndProtocolsMakeTheirLines)
{
    View* view = open();
    ASSERT_NE(nullptr, view);
    const std::vector<SUuid> two = {{0x19, 0x1103, {}}, {0x19, 0x1101, {}}};
    std::vector<uint8_t> record = namedService("Dial-up Networking", two, 0, 1, 3, 0);
    view->setServiceRecord("1) ", record.data());
    pump();
    EXPECT_EQ("1) Dial-up Networking", caption(view, View::IDC_NAME));
    // The record has room for four classes, but lines are created for the two it counts; the other
    // two ids must have no child at all.
    for (int id = View::IDC_CLASS; id < View::IDC_CLASS + 4; ++id)
        EXPECT_EQ(id < View::IDC_CLASS + 2, view->getChild(id) != nullptr) << id;
    EXPECT_EQ("Dialup Networking (0x1103)", caption(view, View::IDC_CLASS));
    EXPECT_EQ(nullptr, view->getChild(View::IDC_L2CAP));
    EXPECT_EQ(nullptr, view->getChild(View::IDC_OBEX));
    EXPECT_EQ("RFCOMM(chan=3)", caption(view, View::IDC_RFCOMM));
    EXPECT_EQ(1, view->getChildChecked(View::IDC_RFCOMM));

    // The same lines only refill; other lines rebuild.
    CWnd* name = view->getChild(View::IDC_NAME);
    std::vector<uint8_t> same = namedService("Serial Port", two, 0, 1, 5, 0);
    view->setServiceRecord("2) ", same.data());
    EXPECT_EQ(name, view->getChild(View::IDC_NAME));
    EXPECT_EQ("2) Serial Port", caption(view, View::IDC_NAME));
    EXPECT_EQ("RFCOMM(chan=5)", caption(view, View::IDC_RFCOMM));

    std::vector<uint8_t> nine = namedService("Many", two, 1, 0, 0, 1);
    // Byte 64 holds the class count. The four class slots take bytes 80 to 159 and the channel
    // follows at 160, so a count of 9 has to be cut to 4, or the view would read beyond the slots.
    qostore_put32(nine.data() + 64, 9);
    view->setServiceRecord("3) ", nine.data());
    pump();
    for (int id = View::IDC_CLASS; id < View::IDC_CLASS + 4; ++id)
        EXPECT_NE(nullptr, view->getChild(id)) << "a count of 9 reads as 4: " << id;
    EXPECT_EQ(1, view->getChildChecked(View::IDC_L2CAP));
    EXPECT_EQ(1, view->getChildChecked(View::IDC_OBEX));
    EXPECT_EQ(nullptr, view->getChild(View::IDC_RFCOMM));
}

TEST_F(RecordView, AnEmptyNameShowsAnEmptyLineAndANullRecordEmptiesTheView)
{
    View* view = open();
    ASSERT_NE(nullptr, view);
    std::vector<uint8_t> record = namedService("");
    view->setServiceRecord("4) ", record.data());
    pump();
    ASSERT_NE(nullptr, view->getChild(View::IDC_NAME));
    // The prefix "4) " is left out as well. caption() also returns an empty string for a missing
    // child, which is why the child is checked first.
    EXPECT_EQ("", caption(view, View::IDC_NAME));
    std::vector<uint8_t> full = namedService(std::string(70, 'N'));
    // namedService() cuts the 70 letters to 64, which fills the name field and leaves no
    // terminator in it. The view must stop at 64 by itself. The null prefix puts nothing before
    // the name.
    view->setServiceRecord(nullptr, full.data());
    EXPECT_EQ(std::string(64, 'N'), caption(view, View::IDC_NAME)) << "within its 64 bytes";
    EXPECT_EQ(0, View::isNeedChildWnd(nullptr, View::IDC_NAME));
    // A prefix does not keep the view filled: without a record the name line goes too.
    view->setServiceRecord("5) ", nullptr);
    pump();
    EXPECT_EQ(0, view->isRecordPresent());
    EXPECT_EQ(nullptr, view->getChild(View::IDC_NAME));
}

}  // namespace
