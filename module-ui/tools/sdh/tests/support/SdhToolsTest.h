#pragma once
// The SDH/SONET tool pages' tests: the framework's test frame (recording the
// commands that reach it) over the whole engine of two instances on the USB
// stand-in (the dual-port mode), a page window of the frame's size to put the pages under, and
// the signal structures the cases set.

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGuiObject;
class CWnd;

namespace sdhtoolstest {

// A signal structure sent and expected alike, in the generic blocks' values.
struct SStructure {
    bool sonet;
    int rate;
    int auType;
    int vcType;
};

// The titles of the entries a tab control offers now, in order.
template <int N>
std::vector<std::string> OfferedTabs(const sdhtools::CSdhTabs<N>& tabs)
{
    std::vector<std::string> titles;
    for (int i = 0; i < N; ++i)
        if (CTabSheetTabCtrl::CTabParameter* e = tabs.getEntry(i))
            if (e->isValid())
                titles.push_back(e->getName());
    return titles;
}
// The title a widget row shows; "" for no row.
std::string Title(const CGuiObject* row);
// Whether the child with this id of the window is visible.
bool ChildShown(CWnd* parent, int id);

class SdhTools : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The frame the case runs under; a fixture may give one of its own kind.
    virtual widgetstest::CRecordingFrame* MakeFrame() { return new widgetstest::CRecordingFrame; }

    // One transaction on the port: whether it was accepted.
    bool Write(int port, const std::function<void()>& writes);
    // Both directions of the port carry the structure.
    bool Structure(int port, const SStructure& s);
    void Pump() { kit_test_pump(); }
    // The commands that reached the frame since the last call.
    std::vector<widgetstest::SCommand> Taken();

    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    widgetstest::CRecordingFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_page;
};

}  // namespace sdhtoolstest
