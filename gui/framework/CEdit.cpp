#include "gui/framework/CEdit.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <cstdlib>
#include <cstring>

namespace {

// Which pair of record words takes the caller's two limit words.
enum LimitPair { LIMITS_NONE, LIMITS_LENGTH, LIMITS_INT, LIMITS_FLOAT };

struct SEditKind {
    int32_t mode;
    LimitPair limits;
};

// By edit type; any other value is single-line text without limits.
constexpr SEditKind kKinds[] = {
    {KBD_MODE_SLTEXT, LIMITS_LENGTH},   {KBD_MODE_MLTEXT, LIMITS_LENGTH},    {KBD_MODE_IPV4, LIMITS_NONE},
    {KBD_MODE_IPV6, LIMITS_NONE},       {KBD_MODE_MACADDR, LIMITS_NONE},     {KBD_MODE_BINTEXT, LIMITS_LENGTH},
    {KBD_MODE_HEXTEXT, LIMITS_LENGTH},  {KBD_MODE_DECNUM, LIMITS_INT},       {KBD_MODE_FLOATNUM, LIMITS_FLOAT},
    {KBD_MODE_USERNAME, LIMITS_LENGTH}, {KBD_MODE_PASSWORD, LIMITS_LENGTH},  {KBD_MODE_RAWTEXT, LIMITS_LENGTH},
    {KBD_MODE_URLTEXT, LIMITS_LENGTH},  {KBD_MODE_SCIENTIFIC, LIMITS_FLOAT},
};

SEditKind kindOf(eEdit_type type)
{
    const int t = static_cast<int>(type);
    if (t < 0 || t >= static_cast<int>(sizeof kKinds / sizeof kKinds[0]))
        return SEditKind{KBD_MODE_SLTEXT, LIMITS_NONE};
    return kKinds[t];
}

void setLimits(QUOREDIT_DWADDDATA* d, eEdit_type type, LimitPair pair, const void* limits)
{
    if (!limits || pair == LIMITS_NONE)
        return;
    // Two 32-bit words taken as they are, float limits included.
    int32_t words[2];
    std::memcpy(words, limits, sizeof words);
    switch (pair) {
    case LIMITS_LENGTH:
        d->minLength = words[0];
        d->maxLength = words[1];
        // A binary edit's second word is also its number of bits.
        if (type == EEDIT_BINEDIT && words[1] > 0) {
            d->intMin = 0;
            d->intMax = static_cast<int32_t>((1u << (static_cast<uint32_t>(words[1]) & 31u)) - 1u);
        }
        break;
    case LIMITS_INT:
        d->intMin = words[0];
        d->intMax = words[1];
        break;
    case LIMITS_FLOAT:
        std::memcpy(&d->floatMin, &words[0], sizeof d->floatMin);
        std::memcpy(&d->floatMax, &words[1], sizeof d->floatMax);
        break;
    case LIMITS_NONE: break;
    }
}

}  // namespace

CEdit::CEdit(const char* caption, const char* title, eEdit_type type, int count, const _QUORCTRL_EDITITEM* items,
             const void* limits)
    : CControlWnd(caption, 0, nullptr)
{
    quorlog(CWnd::logLine(0), "start ...");
    setClassName("quoredit1");
    m_pAddData = allocAddData(type, title, count, items, limits);
    m_dwAddData = reinterpret_cast<DWORD_PTR>(m_pAddData);
    quorlog(CWnd::logLine(0), "done!");
}

CEdit::~CEdit()
{
    quorlog(CWnd::logLine(0), "start ...");
    // The window goes first: the box reads its creation data until then.
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    freeAddData(m_pAddData);
    m_pAddData = nullptr;
    m_dwAddData = 0;
    std::memset(m_szText, 0, sizeof m_szText);
    quorlog(CWnd::logLine(0), "done!");
}

QUOREDIT_DWADDDATA* CEdit::allocAddData(eEdit_type type, const char* title, int count, const _QUORCTRL_EDITITEM* items,
                                        const void* limits)
{
    auto* d = static_cast<QUOREDIT_DWADDDATA*>(std::calloc(1, sizeof(QUOREDIT_DWADDDATA)));
    if (!d)
        return nullptr;
    const SEditKind kind = kindOf(type);
    d->mode = kind.mode;
    if (title && *title)
        d->title = strdup(title);
    if (count >= 1 && items) {
        d->items = static_cast<PQUORITEM>(std::calloc(static_cast<size_t>(count), sizeof(QUORITEM)));
        if (d->items) {
            for (int i = 0; i < count; ++i) {
                d->items[i].mask = 0x06;
                d->items[i].text = items[i].text ? strdup(items[i].text) : nullptr;
            }
            d->itemCount = count;
        }
    }
    setLimits(d, type, kind.limits, limits);
    d->clearPassword = type == EEDIT_PASSWORDEDIT && g_stUIScheme.showPasswords != 0 ? 1 : 0;
    return d;
}

void CEdit::freeAddData(QUOREDIT_DWADDDATA* data)
{
    if (!data)
        return;
    std::free(data->title);
    _quoritem_del(data->items, data->itemCount);
    std::free(data);
}

DWORD CEdit::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

int CEdit::isEdit()
{
    quorlog(6, "called");
    return 1;
}

void CEdit::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndFgColors(normal, active, disabled);
    if (normal)
        *normal = 0;
    if (active)
        *active = 0;
    if (disabled)
        *disabled = PIXEL_darkgray;
}

void CEdit::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    CControlWnd::getWndBkColors(normal, active, disabled);
    if (normal)
        *normal = 0xFFFF;
    if (active)
        *active = 0x64DF;
    if (disabled)
        *disabled = 0xFFFF;
}

int CEdit::isReadOnly()
{
    return m_hWnd == HWND_INVALID ? 0 : m_bReadOnly;
}

int CEdit::setReadOnly(int readOnly, int)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    m_bReadOnly = readOnly != 0 ? 1 : 0;
    return 0;
}

int CEdit::setCaption(const char* text)
{
    quorlog(5, "called");
    // The text itself is never logged: it may be a password.
    return updateCaption(text, true);
}

int CEdit::showSoftKBD(int show)
{
    if (!show) {
        if (m_pKbdDialog && isValidCWnd(m_pKbdDialog) && m_pKbdDialog->isDialog())
            CDialog::closeDialog(static_cast<CDialog*>(m_pKbdDialog), 1, 0);
        return 0;
    }
    if (m_pKbdDialog)
        return 0;
    if (isReadOnly() || (getWindowStyle() & WS_DISABLED))
        return -1;
    getCaption(m_szText, sizeof m_szText);
    const int result = CSoftKBDDialog::modalInput(m_pAddData ? m_pAddData->title : nullptr, m_szText, getID(), this);
    // An applied text is taken (and the copy cleared) by the EDITN_APPLY
    // command; a cancelled one leaves nothing behind.
    if (result != 1)
        std::memset(m_szText, 0, sizeof m_szText);
    return 0;
}

int CEdit::getSoftKBDState()
{
    return m_pKbdDialog ? 0 : 1;
}

int CEdit::onEditClicked()
{
    if (!isReadOnly())
        postWndMessage(this, EDITM_SOFTKBD, 0, 1);
    return 0;
}

int CEdit::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id != static_cast<unsigned>(getID() & 0xFFFF) || code != EDITN_APPLY)
        return 0;
    setCaption(m_szText);
    std::memset(m_szText, 0, sizeof m_szText);
    postWndMessage(this, EDITM_SOFTKBD, 0, 0);
    CWnd* parent = getParent();
    HWND from = sender ? sender->getHwnd() : HWND_INVALID;
    postWndMessage(parent, MSG_COMMAND, MAKELONG(id, EDITN_CHANGED), static_cast<LPARAM>(from));
    return 0;
}

int CEdit::onPopupOpened(int id, CWnd* popup)
{
    if (isValidCWnd(popup))
        m_pKbdDialog = popup;
    return CControlWnd::onPopupOpened(id, popup);
}

int CEdit::onPopupClosing(int id, int result, CWnd* popup)
{
    if (popup && popup == m_pKbdDialog)
        m_pKbdDialog = nullptr;
    return CControlWnd::onPopupClosing(id, result, popup);
}

int CEdit::canHandleMiscMsg(int message)
{
    if (message == EDITM_CLICK || message == EDITM_SOFTKBD || message == EDITM_GETSOFTKBD)
        return 1;
    return CControlWnd::canHandleMiscMsg(message);
}

int CEdit::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EDITM_CLICK: return onEditClicked() != 0 ? -1 : 0;
    case EDITM_SOFTKBD: return showSoftKBD(static_cast<int>(lParam)) != 0 ? -1 : 0;
    case EDITM_GETSOFTKBD:
        if (int* state = reinterpret_cast<int*>(lParam))
            *state = getSoftKBDState();
        return 0;
    default: return CControlWnd::onMiscMsg(message, wParam, lParam);
    }
}
