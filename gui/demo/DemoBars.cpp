/*
 * Lays out buttons and text labels in the frame's two bars and the tool box, and rewrites the
 * labels from the state of the main frame. createTools() keeps the label in m_text, which stays
 * null when its window cannot be made, so resetContent() tests it before writing. The buttons only
 * send their ids; CDemoFrame::onCommand() acts on ID_CLOSE and ID_NOTICE.
 */
#include "gui/demo/DemoBars.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/CStatic.h"

#include <cstdio>

namespace {

const DWORD kText = WS_VISIBLE | CStatic::STATIC_BLUEONWHITE | QSS_LEFT;

// A push button of the bar; none when its window cannot be made.
void addButton(CWnd* bar, const char* caption, int id, int x, int y, int w, int h)
{
    auto* button = new CPushButton(caption, nullptr);
    if (!button->createWindow(x, y, w, h, id, bar, WS_VISIBLE, 0))
        delete button;
}

CStatic* addText(CWnd* bar, int x, int y, int w, int h)
{
    auto* text = new CStatic("", nullptr);
    if (text->createWindow(x, y, w, h, 0, bar, kText, 0))
        return text;
    delete text;
    return nullptr;
}

}  // namespace

int CDemoTopBar::createTools()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    // The text keeps 10 pixels free on each side: a bar width of 400 gives a label 380 wide.
    m_text = addText(this, 10, 10, getTextBarWidth() - 20, client.bottom - 20);
    addButton(this, "Close page", ID_CLOSE, m_rcTools.right - 160, 10, 150, client.bottom - 20);
    return 0;
}

int CDemoTopBar::resetContent(int)
{
    char text[256] = "";
    CMainFrame* frame = AfxGetMainFrame();
    if (CMainPage* top = frame ? frame->getMainPage(0) : nullptr)
        top->getTopText(text, sizeof text);
    if (m_text)
        m_text->setCaption(text[0] ? text : "No page open");
    return 0;
}

int CDemoBottomBar::createTools()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    addButton(this, "Notice", ID_NOTICE, m_rcTools.left + 10, 4, 150, client.bottom - 8);
    m_text = addText(this, m_rcTools.right + 10, 4, getTextBarWidth() - 20, client.bottom - 8);
    return 0;
}

int CDemoBottomBar::resetContent(int)
{
    CMainFrame* frame = AfxGetMainFrame();
    char text[40];
    std::snprintf(text, sizeof text, "Pages open: %d", frame ? frame->getMainPageNumber() : 0);
    if (m_text)
        m_text->setCaption(text);
    return 0;
}

int CDemoToolBox::createTools()
{
    const char* captions[] = {"Start", "Stop", "Back"};
    const int w = m_rcTools.right - m_rcTools.left - 20;
    // The ids count up from ID_START, so the captions must stay in the order of the enum: i = 2 is
    // Back with id 603. Rows start 60 apart and are 50 high, which leaves gaps of 10.
    for (int i = 0; i < 3; ++i)
        addButton(this, captions[i], ID_START + i, m_rcTools.left + 10, m_rcTools.top + 10 + 60 * i, w, 50);
    return 0;
}
