// Every page the module's factory makes, on the whole engine: each is opened
// as a button opens it while the kit watches the texts drawn, and no text of
// the page, its bars or its tool box may be wider than the box it is drawn
// in (the kit's own text extent), for three lines a port can be set to.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "kit/testing.h"
#include "module-ui/shell/BrennPageRows.h"
#include "module-ui/shell/tests/support/ShellFrame.h"

#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using blocktest::SWrite;
namespace v = blocktest::values;

// The kinds whose pages need a record of their opener (a byte box, the
// start and end pages' flags): the factory makes none without it.
bool madeWithoutRecord(brennpages::EArgs kind)
{
    switch (kind) {
    case brennpages::kInit:
    case brennpages::kExit:
    case brennpages::kByteBox:
    case brennpages::kOtnBox:
    case brennpages::kResultByte:
    case brennpages::kParamByte: return false;
    default: return true;
    }
}

// The window the text was drawn in, by its nearest window object's class.
std::string ownerOf(HWND hwnd)
{
    for (HWND h = hwnd; h != HWND_INVALID && h != 0; h = GetParent(h))
        if (CWnd* w = CWnd::fromHwnd(h))
            return typeid(*w).name();
    return "(no window object)";
}

// A frame that ends any modal box a page runs on entry (an automatic
// configuration's, a refusal's) after a few turns of its loop, so that
// every page can be drawn.
class CModalEndingFrame : public CBrennMainFrame {
public:
    using CBrennMainFrame::CBrennMainFrame;
    int onReceiveIPC(int wait) override
    {
        if (CDialog* modal = CWnd::getModalDialog())
            if (++m_turns > 20) {
                m_turns = 0;
                modal->endDialog(0, 0);
            }
        return CBrennMainFrame::onReceiveIPC(wait);
    }

private:
    int m_turns = 0;
};

struct SLine {
    const char* name;
    std::vector<SWrite> writes;
};

class PageTexts : public shelltest::ShellFrame {
protected:
    CBrennMainFrame* MakeFrame(int instances) override { return new CModalEndingFrame("2g5", nullptr, 0, instances); }
    void OpenOnEveryBlock()
    {
        m_blocks.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_blocks->IsReady());
        Open(1, false);
    }
    void TearDown() override
    {
        kit_test_text_watch_stop();
        CloseFrame();
        m_blocks.reset();
        ShellFrame::TearDown();
    }
    // The texts wider than their boxes since the watch started.
    std::vector<std::string> Overflows()
    {
        kit_test_pump();
        kit_test_text_watch_stop();
        std::vector<std::string> found;
        std::set<std::string> seen;
        KIT_TEXT_OVERFLOW e{};
        for (int i = 0; kit_test_text_overflow_get(i, &e); ++i) {
            if (e.line.left >= e.box.left && e.line.right <= e.box.right)
                continue;  // across it fits

            std::ostringstream line;
            line << '"' << e.text << "\" in " << ownerOf(e.hwnd) << ": line (" << e.line.left << ',' << e.line.top
                 << ")-(" << e.line.right << ',' << e.line.bottom << ") box (" << e.box.left << ',' << e.box.top
                 << ")-(" << e.box.right << ',' << e.box.bottom << ')';
            if (seen.insert(line.str()).second)
                found.push_back(line.str());
        }
        return found;
    }

    std::unique_ptr<blocktest::CBlockEngine> m_blocks;
};

TEST_F(PageTexts, NoTextOfAnyPageIsWiderThanItsBox)
{
    OpenOnEveryBlock();
    const std::vector<SLine> lines = {
        {"E1", {}},
        {"STM-1 VC-12",
         {{ppParamRxLine, v::SDH},
          {ppParamTxLine, v::SDH},
          {ppParamRxSdhVcType, v::VC12},
          {ppParamTxSdhVcType, v::VC12}}},
        {"DS1",
         {{ppParamRxLine, v::PDH},
          {ppParamTxLine, v::PDH},
          {ppParamRxPdhHiRate, v::HI_1M5},
          {ppParamTxPdhHiRate, v::HI_1M5},
          {ppParamRxPdhLoRate, v::LO_1M5},
          {ppParamTxPdhLoRate, v::LO_1M5}}},
    };
    size_t count = 0;
    const brennpages::SRow* rows = brennpages::rows(&count);
    for (const SLine& l : lines) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(l.writes.empty() || m_blocks->Transaction(l.writes)) << m_blocks->Refusal();
        for (size_t i = 0; i < count; ++i) {
            const brennpages::SRow& row = rows[i];
            if (!madeWithoutRecord(row.args) || row.id == 31005)
                continue;
            SCOPED_TRACE(std::to_string(row.id) + " " + row.className);
            Go(31005, 0);
            kit_test_text_watch_start();
            Go(row.id);
            for (const std::string& o : Overflows())
                ADD_FAILURE() << o;
            // What a page opened for itself (a box, a dialog) goes with it.
            for (int i = 0; i < 10 && Popup(); ++i) {
                Popup()->endDialog(0, 0);
                kit_test_pump();
            }
        }
    }
}

}  // namespace
