/*
 * Builds the surroundings of a tool page test in layers: a two-port engine, a recording frame, and
 * a parent page window inside it. Structure sets a port's signal through Write, which wraps its
 * writes in one transaction, and Taken hands over the commands the frame has recorded.
 */
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"

#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

namespace sdhtoolstest {

std::string Title(const CGuiObject* row)
{
    // A missing row and a null title both become an empty string, which std::string could not be
    // built from null.
    const char* title = row ? row->getTitle() : nullptr;
    return title ? title : "";
}

bool ChildShown(CWnd* parent, int id)
{
    CWnd* child = parent->getChild(id);
    return child && child->isWindowVisible(0);
}

void SdhTools::SetUp()
{
    FrameworkTest::SetUp();
    m_engine.reset(new blocktest::CBlockEngine(2, 2, true, AllBlocks()));
    ASSERT_TRUE(m_engine->IsReady());
    m_frame = static_cast<widgetstest::CRecordingFrame*>(fwtest::openFrame(m_dir.Path(), MakeFrame()));
    ASSERT_NE(m_frame, nullptr);
    m_page = std::make_unique<fwtest::CTestMain>("page");
    ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 420, 41101, m_frame, WS_VISIBLE, 0));
    Pump();
    // Drops the commands recorded during creation, so a case sees its own only.
    Taken();
}

void SdhTools::TearDown()
{
    // TearDown also runs after a failed assertion in SetUp, hence the null checks. The page goes
    // before its parent frame, and the engine last.
    if (m_page)
        m_page->destroyWindow(0);
    m_page.reset();
    if (m_frame)
        fwtest::closeFrame(m_frame);
    m_frame = nullptr;
    m_engine.reset();
    FrameworkTest::TearDown();
}

bool SdhTools::Write(int port, const std::function<void()>& writes)
{
    CWriteTransaction transaction(ppParameterManager[port], 0);
    writes();
    return transaction.Commit();
}

bool SdhTools::Structure(int port, const SStructure& s)
{
    using namespace blocktest::values;
    return Write(port, [&] {
        ppParamRxLine[port]->Write(SDH, 0);
        ppParamRxPortType[port]->Write(OPT, 0);
        ppParamTxLine[port]->Write(SDH, 0);
        ppParamTxPortType[port]->Write(OPT, 0);
        ppParamSonetMode[port]->Write(s.sonet, 0);
        ppParamRxSdhRate[port]->Write(s.rate, 0);
        ppParamTxSdhRate[port]->Write(s.rate, 0);
        // The AU type is written for SDH only; with sonet true the auType field is ignored.
        if (!s.sonet) {
            ppParamRxSdhAuType[port]->Write(s.auType, 0);
            ppParamTxSdhAuType[port]->Write(s.auType, 0);
        }
        ppParamRxSdhVcType[port]->Write(s.vcType, 0);
        ppParamTxSdhVcType[port]->Write(s.vcType, 0);
    });
}

std::vector<widgetstest::SCommand> SdhTools::Taken()
{
    std::vector<widgetstest::SCommand> out;
    // The swap leaves the frame's list empty for the next call.
    out.swap(m_frame->commands);
    return out;
}

}  // namespace sdhtoolstest
