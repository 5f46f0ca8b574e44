/*
 * Puts the engine binary, the tool recorder and the log paths in place for a test, opens the page
 * through the frame's page factory and reads back dialogs, files and child windows. prepare()
 * changes process-wide engine settings and environment variables, and TearDown() puts them back
 * once the frame is closed and the engines are stopped. m_mode has to be set before prepare()
 * runs.
 */
#include "platform-ui/wsa/tests/support/WsaPageTest.h"

#include "gui/framework/CInfoDialog.h"
#include "platform-ui/wsa/KestaWSAEngine.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wsatest {

void WsaPageTest::prepare()
{
    m_root.put("/usr/local/bin/.keep", "");
    const std::string to = m_root.file("/usr/local/bin/wsa_raw");
    std::ifstream in(wsaEngineBinary(), std::ios::binary);
    std::ofstream(to, std::ios::binary) << in.rdbuf();
    // The stream above is a temporary, closed by now, and it creates the file without execute
    // permission.
    chmod(to.c_str(), 0755);
    wsaEngineSettings() = SWsaEngineSettings{};
    wsaEngineSettings().mountTool = wsaToolRecorder();
    wsaEngineSettings().pause = [this](int ms) { m_pauses.push_back(ms); };
    setenv("DCARD_TOOL_LOG", m_root.file("/tools.log").c_str(), 1);
    setenv("WSA_ENGINE_LOG", m_root.file("/engine.log").c_str(), 1);
    if (m_mode.empty())
        unsetenv("WSA_ENGINE_MODE");
    else
        setenv("WSA_ENGINE_MODE", m_mode.c_str(), 1);
}

void WsaPageTest::TearDown()
{
    closeFrame();
    StopAppEngines();
    // The pause function holds this fixture's pointer and must not outlive it.
    wsaEngineSettings() = SWsaEngineSettings{};
    unsetenv("DCARD_TOOL_LOG");
    unsetenv("WSA_ENGINE_LOG");
    unsetenv("WSA_ENGINE_MODE");
    ShellTest::TearDown();
}

CKestaWSA* WsaPageTest::openPage()
{
    m_frame->pages = [](int id, void*) -> CMainPage* { return id == CKestaWSA::PAGE_ID ? new CKestaWSA() : nullptr; };
    m_frame->gotoPage(CKestaWSA::PAGE_ID, nullptr, 0, 0, 0, 0);
    settle();
    return page();
}

CKestaWSA* WsaPageTest::page() const
{
    // Null when the page is absent or of another class.
    return dynamic_cast<CKestaWSA*>(m_frame->getMainPage(CKestaWSA::PAGE_ID));
}

bool WsaPageTest::infoDialog(std::string* title, std::string* text, CWnd** owner) const
{
    CDialog* dialog = m_frame->getPopupDialog(CKestaWSA::IDD_INFO);
    if (!dialog)
        return false;
    char buffer[512] = {};
    if (title) {
        dialog->getCaption(buffer, sizeof buffer);
        *title = buffer;
    }
    if (text) {
        // The buffer may still hold the title; a dialog without a text child has to give an empty
        // text.
        buffer[0] = 0;
        if (CWnd* body = dialog->getChild(CInfoDialog::IDC_INFOTEXT))
            body->getCaption(buffer, sizeof buffer);
        *text = buffer;
    }
    if (owner)
        *owner = dialog->getOwner();
    return true;
}

std::string WsaPageTest::file(const std::string& rel) const
{
    // A missing file reads as an empty string.
    std::ifstream in(m_root.file(rel));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WsaPageTest::shown(CWnd* parent, int id)
{
    CWnd* child = parent ? parent->getChild(id) : nullptr;
    return child && child->isWindowVisible(0);
}

}  // namespace wsatest
