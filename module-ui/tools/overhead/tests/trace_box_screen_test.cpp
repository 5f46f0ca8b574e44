// The trace byte box on the frame-buffer program: its title band, its trace
// cell in the right half of the third row and nothing below the rows, by
// screenshot regions.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/overhead/CTraceMsgBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using namespace blocktest::values;

int Count(const CShot& shot, const RECT& rc, guitest::SRgb colour)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (shot.at(x, y) == colour)
                ++n;
    return n;
}

class TraceBoxScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        m_page = std::make_unique<fwtest::CTestMain>("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 420, 41101, m_frame, WS_VISIBLE, 0));
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamTxLine[0]->Write(SDH, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamTxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC4, 0);
        ppParamTxSdhVcType[0]->Write(VC4, 0);
        ASSERT_TRUE(transaction.Commit()) << m_engine->Refusal();
    }
    void TearDown() override
    {
        if (m_page)
            m_page->destroyWindow(0);
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        m_engine.reset();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_page;
};

class CFixedTrace : public CTraceAccess {
public:
    unsigned char Read(unsigned index) override { return static_cast<unsigned char>("NODE A"[index < 6 ? index : 6]); }
    unsigned getLength() override { return 16; }
};

class CTraceOnlyAccess : public CUint8ArrayAccess {
public:
    CTraceOnlyAccess() : CUint8ArrayAccess(nullptr) {}
    unsigned getSize() override { return 0; }
    unsigned char Read(unsigned, unsigned, unsigned) override { return 0; }
    void Write(unsigned, unsigned, unsigned, unsigned char) override {}
};

TEST_F(TraceBoxScreen, TheTraceBoxShowsItsBandAndRows)
{
    CFixedTrace trace;
    CTraceOnlyAccess access;
    access.setTrace(&trace, 0);
    CTraceMsgBox box(0, "Byte Decoder", "J0", &access, 0, 6, 0, false);
    ASSERT_EQ(1, box.createWindow(0, 0, 660, 360, CTraceMsgBox::PAGE_ID, m_page.get(), WS_VISIBLE, 0));
    const CShot shot = Shot();
    const RECT whole = OnScreen(&box);
    const int w = whole.right - whole.left;
    const RECT band{whole.left, whole.top, whole.right, whole.top + 40};
    EXPECT_GT(Count(shot, band, rgbOf(PIXEL_darkblue)), w * 30) << "the title band";
    EXPECT_GT(Count(shot, band, rgbOf(PIXEL_lightwhite)), 30) << "its caption";
    CWnd* cell = box.getChild(CTraceMsgBox::ID_TRACE);
    ASSERT_NE(cell, nullptr);
    const RECT traceCell = OnScreen(cell);
    // The cell's client area, inside its border.
    EXPECT_GE(traceCell.left - whole.left, w / 2);
    EXPECT_LE(traceCell.left - whole.left, w / 2 + 2);
    EXPECT_GE(traceCell.top - whole.top, 110);
    EXPECT_LE(traceCell.top - whole.top, 112);
    const RECT free{whole.left, whole.top + 145, whole.right, whole.bottom};
    const guitest::SRgb background = shot.at(free.left + 5, free.top + 5);
    EXPECT_EQ(Count(shot, free, background), (free.right - free.left) * (free.bottom - free.top))
        << "nothing below the three rows";
    box.destroyWindow(0);
}

}  // namespace
