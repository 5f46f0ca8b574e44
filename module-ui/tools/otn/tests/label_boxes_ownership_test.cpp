// The Payload Label page and every PSI and FTFL box built, shown and deleted
// for both ports, each tab of the page selected once, with the windows
// destroyed before the objects or with the objects: nothing is left and
// nothing is deleted twice (run under the sanitizers too).
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnFtflBoxes.h"
#include "module-ui/tools/otn/COtnLabelSetup.h"
#include "module-ui/tools/otn/COtnPsiBoxes.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds and deletes the page and the boxes over objects that outlive them, so a wrong owner shows
// as a double deletion or a leak. Both lines are flagged as OTN on both ports before any page is
// made, which gives the page its TX and RX tabs.
class LabelOwnership : public otntest::OtnFrame {
protected:
    void SetUp() override
    {
        OtnFrame::SetUp();
        for (int p : {0, 1})
            objects.SetLines(p, true, true);
    }
    otntest::COtnObjects objects;
    // This must stay below the objects member, whose manager it is built on; members are destroyed
    // in reverse order.
    otntest::CRxLabelObjects rx{&objects.manager};
};

TEST_F(LabelOwnership, ThePageIsBuiltShownAndDeletedForBothPorts)
{
    for (int port : {0, 1})
        for (bool destroyFirst : {true, false}) {
            SCOPED_TRACE("port " + std::to_string(port) + (destroyFirst ? ", window first" : ", with the object"));
            auto page = std::make_unique<COtnLabelSetup>(port);
            ASSERT_EQ(1, page->createWindow(0, 0, 656, 352, COtnLabelSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
            kit_test_pump();
            // RX is selected first and TX after it, so both grids have had a window by the time
            // the page is deleted.
            for (int order : {1, 0}) {
                page->getTabs()->onTabChangeNotify(COpuLabelTab::SHEET_ID + order, 0);
                kit_test_pump();
                COpuLabelGrid* grid = page->getTabs()->getGrid(order);
                ASSERT_NE(nullptr, grid);
                EXPECT_NE(HWND_INVALID, grid->getHwnd());
                // Only RX, order 1, has a third row; on TX getRow(2) gives null.
                EXPECT_EQ(order == 1, grid->getRow(2) != nullptr);
            }
            // In the other round the window is still there when the page is deleted, so the
            // deletion has to deal with it.
            if (destroyFirst)
                page->destroyWindow(0);
            page.reset();
            // Pumping after the deletion gives any message still queued a chance to run while the
            // page no longer exists.
            kit_test_pump();
        }
}

TEST_F(LabelOwnership, EveryBoxIsBuiltShownAndDeletedForBothPorts)
{
    for (int port : {0, 1}) {
        otntest::COtnObjects::SPort& s = objects.port[port];
        // Functions are stored rather than boxes, so each box is made just before its own round
        // and deleted at the end of it. They hold s by reference, which is why the list is built
        // anew for each port.
        const std::vector<std::pair<int, std::function<CMainPage*()>>> boxes = {
            {COtnPsiResultBox::PAGE_ID, [&] { return new COtnPsiResultBox("OPU PSI", s.oh.get(), 62); }},
            {COtnPsiParamBox::PAGE_ID, [&] { return new COtnPsiParamBox("OPU PSI", s.txLabel.get()); }},
            {COtnFtflResultBox::PAGE_ID,
             [&] { return new COtnFtflResultBox("ODU FTFL", s.rxFtfl[0].get(), s.rxFtfl[1].get()); }},
            {COtnFtflParamBox::PAGE_ID,
             [&] { return new COtnFtflParamBox("ODU FTFL", s.txFtfl[0].get(), s.txFtfl[1].get()); }},
            // The factory's boxes for a record without objects.
            {COtnPsiResultBox::PAGE_ID, [] { return new COtnPsiResultBox("OPU PSI", nullptr, 62); }},
            {COtnFtflParamBox::PAGE_ID, [] { return new COtnFtflParamBox("ODU FTFL", nullptr, nullptr); }},
        };
        for (const auto& b : boxes) {
            SCOPED_TRACE("port " + std::to_string(port) + " box " + std::to_string(b.first));
            // If the window assertion below ends the test, the box is still deleted.
            std::unique_ptr<CMainPage> box(b.second());
            ASSERT_EQ(1, box->createWindow(0, 0, 400, 300, b.first, m_frame, WS_VISIBLE, 0));
            kit_test_pump();
            box->invalidateRect(nullptr, TRUE, 0);
            kit_test_pump();
            // The same command goes to every kind of box, including the two whose objects are
            // null; they have to take it without using them.
            box->onCommand(52, 1, nullptr);
            box->destroyWindow(0);
            box.reset();
        }
    }
}

}  // namespace
