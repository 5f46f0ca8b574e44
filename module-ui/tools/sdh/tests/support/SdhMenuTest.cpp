#include "module-ui/tools/sdh/tests/support/SdhMenuTest.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"

namespace sdhmenutest {

namespace {

CBoolParameter** const kPlanted[] = {
    ppParamRxSdhContains,    ppParamTxSdhContains,     ppParamTxTransparentThru, ppParamTxDropInsertThru,
    ppParamRxSdhTu12,        ppParamRxSdhTu11,         ppParamSonetMode,         ppParamRxSdhLine,
    ppParamTxSdhLine,        ppParamRxContains56k1m5,  ppParamTxContains56k1m5,  ppParamRxContains64k1m5,
    ppParamTxContains64k1m5, ppParamRxContains64k2m,   ppParamTxContains64k2m,   ppParamRxSdhStm1o,
    ppParamTxSdhStm1o,       ppParamRxPrbsOos,         ppParamMeasure,           ppParamJitterNormalMode,
    ppParamWander,           ppJitterMeasParamMeasure, ppWanderMeasParamMeasure,
};

CBoolParameter** const kTrialSwitches[] = {ppParamJitterNormalMode, ppParamWander};

}  // namespace

CMainPage* CMenuFrame::allocMainPage(int pageId, void* params)
{
    switch (pageId) {
    case 41112: return new CBrennSdhTools("SDH/SONET Tools", port);
    case 41210: return new CBrennSdhJitWanTools("SDH/SONET Tools>Jitter/Wander", port);
    default: return CTestFrame::allocMainPage(pageId, params);
    }
}

int CMenuFrame::onGotoPage()
{
    if (!record)
        return CTestFrame::onGotoPage();
    CPopwndStack* stack = getPageStack(0);
    SGoto g{};
    void* params = nullptr;
    if (stack && stack->getNewPageParam(&g.pageId, &params, &g.size, &g.keep, &g.force, &g.closeCount) == 0) {
        g.params = params;
        gotos.push_back(g);
        stack->clearNewPageParam();
    }
    return 0;
}

// Refuses every change while on.
class CFlagBoard::CRefusal : public CRule {
public:
    explicit CRefusal(CBoolParameter* p) : CRule("refused by the test"), m_pParam(p) { p->Register(this); }
    ~CRefusal() override { m_pParam->Unregister(this); }
    bool Vote(uint8_t) override { return !on; }
    bool on = false;

private:
    CBoolParameter* m_pParam;
};

CFlagBoard::CFlagBoard()
{
    for (CBoolParameter** slots : kPlanted)
        for (int port : {0, 1}) {
            SPlanted p{slots, port, std::make_unique<CBoolParameter>(&m_manager, nullptr, nullptr, false), slots[port]};
            slots[port] = p.param.get();
            m_planted.push_back(std::move(p));
        }
    for (CBoolParameter** trial : kTrialSwitches)
        for (int port : {0, 1})
            m_refusals.push_back(std::make_unique<CRefusal>(trial[port]));
}

CFlagBoard::~CFlagBoard()
{
    m_refusals.clear();
    for (SPlanted& p : m_planted)
        p.slots[p.port] = p.saved;
}

void CFlagBoard::Set(CBoolParameter** flags, int port, bool value)
{
    for (SPlanted& p : m_planted)
        if (p.slots == flags && p.port == port) {
            p.param->Write(value, 0);
            p.param->Commit(0);
        }
}

void CFlagBoard::SetAll(int port, bool value)
{
    for (SPlanted& p : m_planted)
        if (p.port == port)
            Set(p.slots, port, value);
}

void CFlagBoard::Refuse(CBoolParameter** trialSwitch)
{
    size_t i = 0;
    for (CBoolParameter** trial : kTrialSwitches)
        for (int port : {0, 1}) {
            (void)port;
            m_refusals[i++]->on = trial == trialSwitch;
        }
}

void CFlagBoard::Remove(CBoolParameter** flags, int port)
{
    for (SPlanted& p : m_planted)
        if (p.slots == flags && p.port == port)
            flags[port] = nullptr;
}

std::vector<bool> CFlagBoard::Values() const
{
    std::vector<bool> values;
    for (const SPlanted& p : m_planted)
        values.push_back(p.param->Read(0));
    return values;
}

void SetMenuButtonSize()
{
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
    InitBrennProfiles();
}

void MenuFrame::SetUp()
{
    FrameworkTest::SetUp();
    m_savedTestMode = g_nTestMode;
    g_nTestMode = 0;
    m_frame = static_cast<CMenuFrame*>(fwtest::openFrame(m_dir.Path(), new CMenuFrame));
    ASSERT_NE(m_frame, nullptr);
    SetMenuButtonSize();
}

void MenuFrame::TearDown()
{
    if (m_frame) {
        ClosePopups();
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
    g_nTestMode = m_savedTestMode;
    FrameworkTest::TearDown();
}

CBrennSdhMenu* MenuFrame::Open(int menuId, int port)
{
    m_frame->record = false;
    m_frame->port = port;
    // In place of every page open before.
    m_frame->gotoPage(menuId, nullptr, 0, 0, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_frame->getPageStack(0);
    m_menu = stack ? dynamic_cast<CBrennSdhMenu*>(stack->getPageByIndex(-1)) : nullptr;
    m_frame->record = true;
    m_frame->gotos.clear();
    return m_menu;
}

void MenuFrame::Press(unsigned int id, unsigned int code)
{
    EXPECT_EQ(m_menu->onCommand(id, code, nullptr), 0);
    kit_test_pump();
}

std::string MenuFrame::BoxText()
{
    CDialog* box = Popup(CBrennSdhMenu::ERROR_DIALOG_ID);
    CWnd* text = box ? box->getChild(101) : nullptr;
    char buf[256] = {};
    if (text)
        text->getCaption(buf, sizeof buf);
    return buf;
}

std::string MenuFrame::BoxTitle()
{
    CDialog* box = Popup(CBrennSdhMenu::ERROR_DIALOG_ID);
    char buf[64] = {};
    if (box)
        box->getCaption(buf, sizeof buf);
    return buf;
}

void MenuFrame::ClosePopups()
{
    for (int i = 0; i < 8 && Popup(0); ++i) {
        m_frame->closePopupDialog(Popup(0)->getID(), 1);
        kit_test_pump();
    }
}

std::vector<int> MenuFrame::Stack()
{
    std::vector<int> ids;
    CPopwndStack* stack = m_frame->getPageStack(0);
    for (int i = 0; stack && i < stack->getPageNumber(); ++i)
        ids.push_back(stack->getPageByIndex(i)->getID());
    return ids;
}

}  // namespace sdhmenutest
