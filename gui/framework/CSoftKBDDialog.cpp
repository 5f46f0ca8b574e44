#include "gui/framework/CSoftKBDDialog.h"

#include "gui/framework/CMainFrame.h"
#include "gui/framework/CSoftKBDControl.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <cstring>

namespace {

// A hardware key-up as a key of the keyboard: plain and with left Shift.
struct SHardKey {
    int scancode;
    int key, shifted;
};

constexpr SHardKey kHardKeys[] = {
    {58, KBD_KEY_CAPS, KBD_KEY_CAPS},
    {42, KBD_KEY_SHIFT, KBD_KEY_SHIFT},
    {14, KBD_KEY_BACKSPACE, KBD_KEY_BACKSPACE},
    {2, 2, 301},     // 1 !
    {3, 3, 327},     // 2 @
    {4, 4, 302},     // 3 #
    {5, 5, 303},     // 4 $
    {6, 6, 304},     // 5 %
    {7, 7, 305},     // 6 ^
    {8, 8, 306},     // 7 &
    {9, 9, 307},     // 8 *
    {10, 10, 308},   // 9 (
    {11, 11, 309},   // 0 )
    {12, 319, 310},  // - _
    {13, 312, 311},  // = +
    {43, 324, 325},  // backslash, bar
    {39, 314, 313},  // ; :
    {40, 316, 315},  // ' "
    {51, 317, 320},  // , <
    {52, 328, 321},  // . >
    {53, 323, 322},  // / ?
    {41, 0, 0},      // grave: nothing
};

constexpr int kOwnerIdNone = -1;
constexpr DWORD kShowFlags = 0x1002;  // no caption, no frame

int ownerIdOf(int id)
{
    return id >= 1 && id <= 0xFFFF ? id : kOwnerIdNone;
}

}  // namespace

CSoftKBDDialog::CSoftKBDDialog(const char* title, char* text, int ownerId, CWnd* owner)
    : CDialog(title, 0, nullptr, owner), m_pText(text), m_iOwnerId(ownerIdOf(ownerId))
{
}

CSoftKBDDialog::CSoftKBDDialog(const char* title, char* text, int ownerId, CWnd* owner, eEdit_type type, int count,
                               const _QUORCTRL_EDITITEM* items, const void* limits)
    : CSoftKBDDialog(title, text, ownerId, owner)
{
    m_pOwnData = CEdit::allocAddData(type, title, count, items, limits);
}

CSoftKBDDialog::~CSoftKBDDialog()
{
    quorlog(CWnd::logLine(0), "start ...");
    if (m_hWnd != HWND_INVALID)
        destroyWindow(0);
    CEdit::freeAddData(m_pOwnData);
    m_pOwnData = nullptr;
    std::memset(m_szKeyText, 0, sizeof m_szKeyText);
    quorlog(CWnd::logLine(0), "done!");
}

int CSoftKBDDialog::modalInput(const char* title, char* text, int ownerId, CWnd* owner)
{
    auto* dialog = new CSoftKBDDialog(title, text, ownerId, owner);
    return dialog->modal(CMainFrame::IDD_UILIB_SOFTKEYBOARD, kShowFlags, CSoftKBDControl::SOFTKEYBOARD_WIDTH,
                         CSoftKBDControl::SOFTKEYBOARD_HEIGHT);
}

int CSoftKBDDialog::modalInput(const char* title, char* text, int ownerId, CWnd* owner, eEdit_type type, int count,
                               const _QUORCTRL_EDITITEM* items, const void* limits)
{
    auto* dialog = new CSoftKBDDialog(title, text, ownerId, owner, type, count, items, limits);
    return dialog->modal(CMainFrame::IDD_UILIB_SOFTKEYBOARD, kShowFlags, CSoftKBDControl::SOFTKEYBOARD_WIDTH,
                         CSoftKBDControl::SOFTKEYBOARD_HEIGHT);
}

CSoftKBDDialog* CSoftKBDDialog::allocFileNameDlg(const char* title, char* text, int ownerId, CWnd* owner)
{
    if (CSoftKBDDialog* platform = allocFileNameDlgExImpl(title, text, ownerId, owner))
        return platform;
    return new CSoftKBDDialog(title, text, ownerId, owner);
}

HWND CSoftKBDDialog::getKBDControl()
{
    return m_pKeyboard ? m_pKeyboard->getHwnd() : HWND_INVALID;
}

int CSoftKBDDialog::onKBDInit_adddata(void*)
{
    return 0;
}

int CSoftKBDDialog::onKBDInit_style(unsigned long* style)
{
    if (!style)
        return 0;
    *style = WS_VISIBLE | WS_TABSTOP | KBDS_DARK | KBDES_SELECTALL;
    if (!g_stUIScheme.showPasswords)
        *style |= KBDS_PASSWORD;
    return 0;
}

int CSoftKBDDialog::onCreateChild()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const QUOREDIT_DWADDDATA* data = m_pOwnData;
    CWnd* owner = getOwner();
    if (!data && isValidCWnd(owner) && owner->isEdit() && owner->getHwnd() != HWND_INVALID)
        data = reinterpret_cast<const QUOREDIT_DWADDDATA*>(GetWindowAdditionalData(owner->getHwnd()));
    if (!data) {
        m_stDefaultData = QUOREDIT_DWADDDATA{};
        m_stDefaultData.mode = KBD_MODE_SLTEXT;
        m_stDefaultData.title = const_cast<char*>(getName());
        m_stDefaultData.minLength = 1;
        m_stDefaultData.maxLength = 63;
        onKBDInit_adddata(&m_stDefaultData);
        data = &m_stDefaultData;
    }
    if (m_pText) {
        unsigned long style = 0;
        onKBDInit_style(&style);
        m_pKeyboard = CSoftKBDControl::allocKBDControl(m_pText, data);
        if (!m_pKeyboard->createWindow(client.left, client.top, client.right - client.left, client.bottom - client.top,
                                       KEYBOARD_ID, this, static_cast<DWORD>(style), 0)) {
            quorlog(0, "keyboard not created");
            delete m_pKeyboard;
            m_pKeyboard = nullptr;
        }
    }
    return CDialog::onCreateChild();
}

int CSoftKBDDialog::onInitChild()
{
    CDialog::onInitChild();
    if (m_pKeyboard)
        m_pKeyboard->focusApplyBtn();
    return 0;
}

int CSoftKBDDialog::onDeleteChild(int deleteAll)
{
    delete m_pKeyboard;
    m_pKeyboard = nullptr;
    return CDialog::onDeleteChild(deleteAll);
}

int CSoftKBDDialog::onKeyUp(int scancode, unsigned int keyFlags)
{
    if (scancode == SCANCODE_ENTER) {
        onKBDApply();
        return 0;
    }
    const bool shifted = (keyFlags & KS_LEFTSHIFT) != 0;
    int key = scancode;
    LPARAM with = reinterpret_cast<LPARAM>(m_szKeyText);
    for (const SHardKey& k : kHardKeys) {
        if (k.scancode != scancode)
            continue;
        key = shifted ? k.shifted : k.key;
        if (key == KBD_KEY_CAPS || key == KBD_KEY_SHIFT || key == KBD_KEY_BACKSPACE)
            with = reinterpret_cast<LPARAM>(&m_dwKeyWord);
        break;
    }
    HWND keyboard = getKBDControl();
    if (key != 0 && keyboard != HWND_INVALID)
        SendMessage(keyboard, MSG_COMMAND, MAKELONG(key, 0), with);
    return 0;
}

int CSoftKBDDialog::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == KEYBOARD_ID && code == EDITN_APPLY)
        onKBDApply();
    return 0;
}

int CSoftKBDDialog::onKBDApply()
{
    HWND keyboard = getKBDControl();
    if (m_pText && keyboard != HWND_INVALID) {
        char text[QUOREDIT_TEXT_SIZE] = {};
        SendMessage(keyboard, MSG_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        std::memcpy(m_pText, text, sizeof text);
        std::memset(text, 0, sizeof text);
    }
    m_bApplied = 1;
    endDialog(1, 0);
    CWnd* owner = getOwner();
    const bool toEdit = isValidCWnd(owner) && owner->isEdit();
    const unsigned id = m_iOwnerId == kOwnerIdNone ? 0xFFFFu : static_cast<unsigned>(m_iOwnerId);
    postWndMessage(owner, MSG_COMMAND, MAKELONG(id, toEdit ? EDITN_APPLY : EDITN_CHANGED), static_cast<LPARAM>(-1));
    return 0;
}

void CSoftKBDDialog::onKillFocus()
{
    // A dialog that has applied keeps its result.
    if (!m_bApplied)
        endDialog(0, 0);
    CDialog::onKillFocus();
}
