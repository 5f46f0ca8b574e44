// The DS1 manual setup page on the frame-buffer program: each tab tapped on
// the screen shows its own sheet over the page's client area (the others
// gone), a sheet shown again after another tab looks as it did, and a clock
// source set to "Offset" brings the "Clock Offset" row under "Clock Src".
#include "engine/blocks/BlockList.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/UiCodes.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/wexa/CBrennWexaSetupPage.h"
#include "module-ui/wexa/CWexaConfigureSetup.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

using guitest::CShot;

namespace {

using wexatest::Changed;
using wexatest::OnScreen;

// Sets several enum parameters of port 0 in one transaction, so the rules vote on the finished
// combination and not on each step towards it. A name that is not found, or is not an enum, is
// passed over, so true means that the vote passed, not that each name was written.
bool PutEnums(std::initializer_list<std::pair<const char*, int>> settings)
{
    CParamManager* m = ppParameterManager[0];
    m->StartWrite(0);
    for (const auto& kv : settings)
        if (auto* e = dynamic_cast<CEnumParameter*>(m->Find(kv.first)))
            e->Write(kv.second, 0);
    // Execute follows only a passed vote; a refused one goes through Recover instead and returns
    // false, which SetUp turns into a failed assertion.
    if (!m->Vote(0)) {
        m->Recover(0);
        return false;
    }
    m->Execute(0);
    return true;
}

class ManualSetupScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        InitBrennProfiles();
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        // The frame gets its pages from this factory: only id 41161 yields one, and it is bound to
        // port 0 like the engine parameters the tests read.
        m_frame->make = [](int id) -> CMainPage* {
            return id == 41161 ? new CBrennWexaDs1SetupPage("Setup", 0) : nullptr;
        };
        // The port as the DS1 mode leaves it.
        ASSERT_TRUE(PutEnums({{"RX:RATE:HI", 3}, {"TX:RATE:HI", 3}, {"RX:RATE:LO", 5}, {"TX:RATE:LO", 5}}));
    }
    // Popups go first, then the workers are waited for, then the window and the frame, and the
    // engine last, since widgets and workers still use its parameters until then. The test on
    // m_frame is needed because gtest runs TearDown even after a failed assertion in SetUp.
    void TearDown() override
    {
        if (m_frame) {
            // At most ten rounds, so a popup that does not close cannot hang the teardown.
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
                kit_test_pump();
            }
            CWexaWorker::WaitForAll();
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_engine.reset();
    }
    CBrennWexaSetupPage* Open()
    {
        m_frame->gotoPage(41161, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        return stack ? dynamic_cast<CBrennWexaSetupPage*>(stack->getPageByIndex(-1)) : nullptr;
    }
    // Pumps first so that pending paints are in the picture. A failed dump is only an EXPECT,
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // Taps the middle of a screen rectangle: corners (200, 0) and (300, 40) give "tap 250 20".
    bool TapAt(const RECT& rc)
    {
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    // The tabs' screen rectangles and titles, by id.
    std::map<int, std::pair<RECT, std::string>> Tabs(CWnd* page)
    {
        // Read from the tab control's own data, so a tap lands where the control has laid the tab
        // out. Without that data the map is empty and the test stops at its count of three.
        std::map<int, std::pair<RECT, std::string>> out;
        const auto* data = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(page->getHwnd()));
        if (!data)
            return out;
        for (int i = 0; i < data->count; ++i) {
            // A copy, because the conversion to screen coordinates below works in place and must
            // not move the control's own rectangle.
            RECT rc = data->rects[i];
            WindowToScreen(page->getHwnd(), &rc.left, &rc.top);
            WindowToScreen(page->getHwnd(), &rc.right, &rc.bottom);
            out[data->items[i].id] = {rc, data->items[i].text ? data->items[i].text : ""};
        }
        return out;
    }

    // Declared first, so the screen session exists before the other members and is destroyed after
    // them.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    wexatest::CWexaFrame* m_frame = nullptr;
};

TEST_F(ManualSetupScreen, EachTappedTabShowsItsSheetOverTheClientArea)
{
    CBrennWexaSetupPage* page = Open();
    ASSERT_NE(nullptr, page);
    const auto tabs = Tabs(page);
    ASSERT_EQ(3u, tabs.size());
    EXPECT_EQ("Interface", tabs.at(201).second);
    EXPECT_EQ("Measurements", tabs.at(202).second);
    EXPECT_EQ("General", tabs.at(203).second);
    const RECT client = OnScreen(page);
    ASSERT_GT(client.bottom - client.top, 100);
    // Asks the page anew on each call, since a tab change deletes one sheet and builds another.
    // Null means that the tab's sheet does not exist at the moment.
    const auto sheetOf = [&](int tab) -> CWnd* {
        switch (tab) {
        case 201: return page->getSignalSetup();
        case 202: return page->getMeasurementSetup();
        default: return page->getGeneralSetup();
        }
    };
    // The rows above the page selector (whose band the last row of a full
    // page reaches into).
    const RECT rows{client.left, client.top, client.right, client.bottom - 40};
    // The first picture of each sheet, by tab id. The opening page supplies 201, so the last step
    // of the loop has something to compare with, as has the second visit to 202.
    std::map<int, CShot> first;
    first[201] = Shot();
    // Measurements, General, back to Measurements, then Interface.
    int previous = 201;
    for (int tab : {202, 203, 202, 201}) {
        SCOPED_TRACE(tab);
        const CShot before = Shot();
        ASSERT_TRUE(TapAt(tabs.at(tab).first));
        int current = -1, index = -1;
        page->getCurTab(&current, &index);
        EXPECT_EQ(tab, current);
        // All three tabs are checked on each step: exactly the tapped one may have a sheet.
        for (int other : {201, 202, 203})
            EXPECT_EQ(other == tab, sheetOf(other) != nullptr) << "sheet " << other;
        CWnd* sheet = sheetOf(tab);
        ASSERT_NE(nullptr, sheet);
        EXPECT_EQ(tab, sheet->getID());
        EXPECT_EQ(client, OnScreen(sheet));
        const CShot after = Shot();
        EXPECT_GT(Changed(before, after, client), 500) << "another sheet from " << previous;
        if (first.count(tab)) {
            EXPECT_EQ(0, Changed(first[tab], after, rows)) << "built again, it looks as it did";
        } else {
            first[tab] = after;
        }
        previous = tab;
    }
}

TEST_F(ManualSetupScreen, OffsetBringsTheClockOffsetRowUnderTheClockSource)
{
    CBrennWexaSetupPage* page = Open();
    ASSERT_NE(nullptr, page);
    auto* sheet = dynamic_cast<CWexaConfigureSetup*>(page->getSignalSetup());
    ASSERT_NE(nullptr, sheet);
    auto* source = dynamic_cast<CGuiEnumParameter*>(sheet->getRow(0, 2));
    CGuiObject* offset = sheet->getRow(0, 3);
    CGuiObject* port = sheet->getRow(0, 4);
    ASSERT_NE(nullptr, source);
    ASSERT_NE(nullptr, offset);
    // The row object exists from the start and is merely not valid. The same pointer is used again
    // below, so the refresh must make this row valid and not replace it.
    ASSERT_FALSE(offset->IsValid());
    const RECT sourceRect = OnScreen(source);
    const CShot before = Shot();
    ASSERT_TRUE(source->setValue(3));  // "Offset"
    EXPECT_EQ(3, ppParamTx1M5ClkSrc[0]->Read(0));
    // Hands the page the change notice directly; the row is looked at only after the page has
    // handled it.
    page->onCommand(0, UICODE_CHANGED, nullptr);
    kit_test_pump();
    ASSERT_TRUE(offset->IsValid());
    ASSERT_NE(HWND_INVALID, offset->getHwnd());
    EXPECT_TRUE(IsWindowVisible(offset->getHwnd()));
    const RECT offsetRect = OnScreen(offset);
    EXPECT_EQ(sourceRect.left, offsetRect.left);
    EXPECT_GE(offsetRect.top, sourceRect.bottom) << "the next row";
    // A gap of up to 4 pixels is allowed: under a source row ending at 80 the new row must start
    // between 80 and 84.
    EXPECT_LE(offsetRect.top, sourceRect.bottom + 4);
    EXPECT_FALSE(port && port->IsValid()) << "no external clock rows";
    const CShot after = Shot();
    // Counted inside the new row's rectangle only, so redrawing elsewhere on the page cannot
    // satisfy it.
    EXPECT_GT(Changed(before, after, offsetRect), 50) << "the new row is drawn";
}

}  // namespace
