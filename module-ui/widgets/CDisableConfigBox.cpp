/*
 * Asks for confirmation, then does the work on the box's own thread. OK starts the thread from
 * onCommand, the subclass's Run does its engine work and then calls the base Run, which posts the
 * close to the main frame. The m_bConfiguring flag picks the painted text and blocks both buttons
 * once work has begun. Each destructor joins the thread before its own members go.
 */
#include "module-ui/widgets/CDisableConfigBox.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr DWORD kButtonStyle = WS_VISIBLE | 0x0220;

// Every call refills and returns the same static table.
const _QUOR_CTRLDATA* buttons()
{
    // Captions are read at each box, so they follow the language.
    static _QUOR_CTRLDATA table[2];
    table[0] = _QUOR_CTRLDATA{"pushbutton", kButtonStyle, 0,       0, 0,      0, CDisableConfigBox::ID_OK,
                              g_strBtnOK,   nullptr,      nullptr, 0, nullptr};
    table[1] = _QUOR_CTRLDATA{"pushbutton",   kButtonStyle, 0,       0, 0,      0, CDisableConfigBox::ID_CANCEL,
                              g_strBtnCancel, nullptr,      nullptr, 0, nullptr};
    return table;
}

}  // namespace

CDisableConfigBox::CDisableConfigBox(const char* message, CWnd* parent)
    : CSkinDialog(g_strErrorTitle, 2, buttons(), 0, nullptr, parent), CThread(1), m_pMessage(message)
{
}

CDisableConfigBox::~CDisableConfigBox()
{
    joinWork();
}

void CDisableConfigBox::joinWork()
{
    CThread::Stop(true);
    CThread::WaitForStop();
}

int CDisableConfigBox::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(rc.left, 80, rc.right - rc.left, 40);
    // The same strip as the filled box: 80 down to 80 + 40 = 120.
    RECT band{rc.left, 80, rc.right, 120};
    const char* text = m_bConfiguring ? g_strConfiguringPleaseWait : m_pMessage;
    dc->drawText(text ? text : "", -1, &band, DT_CENTER | DT_WORDBREAK);
    return 0;
}

int CDisableConfigBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    // The flag is never reset, so a second OK cannot start the thread twice, and a Cancel arriving
    // after OK is dropped.
    if (id == ID_OK && !m_bConfiguring) {
        for (int button : {ID_OK, ID_CANCEL})
            if (CWnd* child = getChild(button))
                child->showWindow(SW_HIDE, 0);
        // Set before the repaint and the start, so the next paint already shows the waiting text.
        m_bConfiguring = true;
        invalidateRect(nullptr, 1, 0);
        Start(nullptr);
    } else if (id == ID_CANCEL && !m_bConfiguring) {
        CConfigMsgBox::postClose(getID(), 2, 0);
    }
    return 0;
}

void CDisableConfigBox::Run(void*)
{
    // Tag 0 closes whichever box is shown under this popup id.
    CConfigMsgBox::postClose(getID(), 1, 0);
}

CBoolDisableConfigBox::CBoolDisableConfigBox(const char* message, CBoolParameter* parameter, bool value, CWnd* parent)
    : CDisableConfigBox(message, parent), m_pParameter(parameter), m_bValue(value)
{
}

CBoolDisableConfigBox::~CBoolDisableConfigBox()
{
    // Joining only in the base destructor would be too late: m_pParameter would be gone and the
    // virtual Run would no longer resolve to this class.
    joinWork();
}

void CBoolDisableConfigBox::Run(void* arg)
{
    if (m_pParameter) {
        const uint8_t group = CGuiObject::getGroup();
        CWriteTransaction transaction(m_pParameter->getManager(), group);
        m_pParameter->Write(m_bValue, group);
        // The write is carried out only if the vote agrees; the box closes with result 1 either
        // way.
        if (transaction.Vote())
            transaction.Execute();
    }
    // Must stay last: once the close is posted, the frame may begin deleting this box.
    CDisableConfigBox::Run(arg);
}

CBoolEventDisableConfigBox::CBoolEventDisableConfigBox(const char* message, CBoolStatusEvent* event, CWnd* parent)
    : CDisableConfigBox(message, parent), m_pEvent(event)
{
}

CBoolEventDisableConfigBox::~CBoolEventDisableConfigBox()
{
    joinWork();
}

void CBoolEventDisableConfigBox::Run(void* arg)
{
    if (m_pEvent)
        m_pEvent->FireEvent();
    CDisableConfigBox::Run(arg);
}
