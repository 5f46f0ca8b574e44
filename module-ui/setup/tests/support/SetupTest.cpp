/*
 * Runs the setup page in a test frame over a real one-instance engine, and lets tests open it,
 * type into it, tap it and read it back. The session builds the engine first and the frame second,
 * and takes them down in reverse. Nothing keeps a pointer to the page: each lookup finds it again
 * on top of the frame's stack, and gives an empty value or -1 when another page lies there. The
 * two fixtures differ only in what surrounds that session, the framework's own set-up or a real
 * screen.
 */
#include "module-ui/setup/tests/support/SetupTest.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/CtrlTabControl.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/widgets/CGuiEditParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiObject.h"

#include <gtest/gtest.h>

#include <sstream>

namespace setuptest {

std::vector<std::string> ChoiceNames(const CGuiObject* row)
{
    std::vector<std::string> names;
    auto* w = dynamic_cast<const CGuiEnumParameter*>(row);
    for (int i = 0; w && i < w->getChoiceCount(); ++i)
        names.emplace_back(w->getChoices()[i].text);
    return names;
}

// A failed ASSERT leaves only this function, so the calling test runs on unless it checks for the
// failure itself. Setting the caption is followed by a change notice sent by hand, with no sender.
void TypeText(CGuiObject* row, const char* text)
{
    auto* w = dynamic_cast<CGuiEditParameter*>(row);
    ASSERT_NE(nullptr, w);
    ASSERT_NE(nullptr, w->getEdit());
    w->getEdit()->setCaption(text);
    w->onCommand(static_cast<unsigned>(w->getControlId()), EDITN_CHANGED, nullptr);
}

std::string SavedLine(CParameter* p)
{
    std::ostringstream out;
    p->Save(out, 0);
    return out.str();
}

CMainPage* CSetupFrame::allocMainPage(int pageId, void* params)
{
    if (pageId == 41111)
        return make ? make() : new CBrennSetupPage("Setup", CGuiObject::getCurrentPort());
    return CTestFrame::allocMainPage(pageId, params);
}

// The port is chosen before engine and frame exist. When the engine is not ready no frame is
// opened and m_frame stays null, which End accepts but Open and Popup do not.
bool CSetupSession::Begin(const std::string& infoTop)
{
    CGuiObject::setCurrentPort(0);
    m_engine.reset(new sohtxtest::CSohTxEngine(1));
    if (!m_engine->IsReady())
        return false;
    m_frame = static_cast<CSetupFrame*>(fwtest::openFrame(infoTop, new CSetupFrame));
    return m_frame != nullptr;
}

void CSetupSession::End()
{
    // gtest calls TearDown even after a failed SetUp, so there may be no frame here.
    if (m_frame) {
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
    m_engine.reset();
}

CBrennSetupPage* CSetupSession::Open()
{
    m_frame->gotoPage(41111, nullptr, 0, 1, 0, 0);
    kit_test_pump();
    return Page();
}

CBrennSetupPage* CSetupSession::Page()
{
    CPopwndStack* stack = m_frame->getPageStack(0);
    CMainPage* top = stack ? stack->getPageByIndex(-1) : nullptr;
    return dynamic_cast<CBrennSetupPage*>(top);
}

std::string CSetupSession::InfoText(int id)
{
    CDialog* box = Popup(id);
    char text[128] = "";
    if (CWnd* info = box ? box->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
        info->getCaption(text, sizeof text);
    return text;
}

void CSetupSession::ClosePopups()
{
    while (CDialog* box = Popup(0)) {
        m_frame->closePopupDialog(box->getID(), 0);
        kit_test_pump();
        // The same box still there after a pump means it did not close; stopping keeps the test
        // from hanging.
        if (Popup(0) == box)
            break;
    }
}

int CSetupSession::CurrentTab()
{
    int id = -1, index = -1;
    if (CBrennSetupPage* page = Page())
        page->getCurTab(&id, &index);
    return id;
}

std::vector<int> CSetupSession::ShownRows()
{
    std::vector<int> rows;
    CBrennSetupPage* page = Page();
    CGeneralSetup* general = page ? page->getGeneralSetup() : nullptr;
    for (int i = 0; general && i < CGeneralSetup::ROWS; ++i)
        if (general->getGrid()->isCreated(i))
            rows.push_back(i);
    return rows;
}

void SetupFrame::SetUp()
{
    FrameworkTest::SetUp();
    ASSERT_TRUE(Begin(m_dir.Path()));
}

void SetupFrame::TearDown()
{
    End();
    FrameworkTest::TearDown();
}

void SetupScreen::SetUp()
{
    ASSERT_TRUE(m_screen.ok());
    ASSERT_TRUE(Begin(m_dir.Path()));
}

void SetupScreen::TearDown()
{
    End();
}

guitest::CShot SetupScreen::Shot()
{
    kit_test_pump();
    guitest::CShot s;
    EXPECT_TRUE(m_screen.dump(&s));
    return s;
}

bool SetupScreen::Tap(int x, int y)
{
    const bool delivered = m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    kit_test_pump();
    return delivered;
}

// x and y hold a screen position only when this returns true. A tab spanning 100 to 180 gives 140
// in the window, which is then converted in place.
bool SetupScreen::TabCentre(int tabId, int* x, int* y)
{
    CBrennSetupPage* page = Page();
    if (!page)
        return false;
    const auto* data = reinterpret_cast<const VTABCONTROLDATA*>(GetWindowAdditionalData2(page->getHwnd()));
    if (!data)
        return false;
    for (int i = 0; i < data->count; ++i)
        if (data->items[i].id == tabId) {
            const RECT& r = data->rects[i];
            *x = (r.left + r.right) / 2;
            *y = (r.top + r.bottom) / 2;
            return WindowToScreen(page->getHwnd(), x, y) != FALSE;
        }
    return false;
}

}  // namespace setuptest
