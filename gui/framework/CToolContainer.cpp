/*
 * Turns a tab control without tabs into a host for tools. Creation runs onCreateChild, which
 * stores the tools rectangle before createTools, so that a subclass finds its area ready there;
 * onInitChild then asks resetContent for the full content. Commands of the tools go to the target
 * or, without one, to the parent.
 */
#include "gui/framework/CToolContainer.h"

#include "gui/framework/CBitMap.h"
#include "gui/kit-ext/OwnControls.h"

CToolContainer::CToolContainer(const char* caption, CWnd* target, const char* skin)
    : CTabControl(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pTarget(target)
{
    // Kept also when the image does not load: the window then gets no skin.
    if (skin && *skin)
        m_pSkin = new CBitMap(skin, this, -1, -1);
}

CToolContainer::~CToolContainer()
{
    // The window outlives this part of the object: it keeps no freed image.
    if (m_hWnd != HWND_INVALID)
        SetWindowSkin(m_hWnd, nullptr);
    delete m_pSkin;
    m_pSkin = nullptr;
}

int CToolContainer::createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    if (!CControlWnd::createWindow(x, y, w, h, id, parent, style, exStyle))
        return 0;
    if (m_pSkin && (style & WS_VISIBLE)) {
        SetWindowSkin(m_hWnd, *m_pSkin);
        invalidateRect(nullptr, 1, 0);
    }
    return 1;
}

int CToolContainer::onCreateChild()
{
    // The inherited step is not called, so a control table given to initControls makes no children
    // here.
    getToolsRect(&m_rcTools);
    createTools();
    return 0;
}

int CToolContainer::onInitChild()
{
    resetContent(-1);
    return 0;
}

int CToolContainer::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // The parent is looked up at the time of the command, so it need not be known at construction.
    sendWndMessage(m_pTarget ? m_pTarget : getParent(), MSG_COMMAND, MAKELONG(id, code),
                   static_cast<LPARAM>(HWND_INVALID));
    return 0;
}

int CToolContainer::resetContent(int)
{
    return 0;
}

int CToolContainer::getToolsRect(RECT* rc)
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    if (rc)
        *rc = client;
    return 0;
}

int CToolContainer::createTools()
{
    return 0;
}
