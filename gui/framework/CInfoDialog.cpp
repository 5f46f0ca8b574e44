#include "gui/framework/CInfoDialog.h"

#include "gui/framework/CMainFrame.h"

#include <cstdlib>
#include <cstring>

namespace {

// The button sets, left to right: id and the frame's caption.
struct SSetButton {
    int id;
    const char* const* caption;
};
constexpr int kSets = 6, kMostButtons = 3;
const SSetButton kButtonSets[kSets][kMostButtons] = {
    {{IDOK, &CMainFrame::m_strBtnOK}},
    {{IDOK, &CMainFrame::m_strBtnOK}, {IDCANCEL, &CMainFrame::m_strBtnCancel}},
    {{IDYES, &CMainFrame::m_strBtnYES}, {IDNO, &CMainFrame::m_strBtnNO}},
    {{IDRETRY, &CMainFrame::m_strBtnRetry}, {IDCANCEL, &CMainFrame::m_strBtnCancel}},
    {{IDABORT, &CMainFrame::m_strBtnAbort},
     {IDRETRY, &CMainFrame::m_strBtnRetry},
     {IDIGNORE, &CMainFrame::m_strBtnIgnore}},
    {{IDYES, &CMainFrame::m_strBtnYES}, {IDNO, &CMainFrame::m_strBtnNO}, {IDCANCEL, &CMainFrame::m_strBtnCancel}},
};
const int kButtonCount[kSets] = {1, 2, 2, 2, 3, 3};

bool validSet(int set)
{
    return set >= 0 && set < kSets;
}

// Push buttons with centred text, laid out when the dialog shows.
constexpr DWORD kButtonStyle = WS_VISIBLE | 0x0220;
constexpr DWORD kTextStyle = WS_VISIBLE | 0x4122;

}  // namespace

const _QUOR_CTRLDATA* CInfoDialog::getBtmBtnPtr(int buttonSet)
{
    static _QUOR_CTRLDATA tables[kSets][kMostButtons];
    if (!validSet(buttonSet))
        return nullptr;
    for (int i = 0; i < kButtonCount[buttonSet]; ++i) {
        const SSetButton& b = kButtonSets[buttonSet][i];
        tables[buttonSet][i] =
            _QUOR_CTRLDATA{"pushbutton", kButtonStyle, 0, 0, 0, 0, b.id, *b.caption, nullptr, nullptr, 0, nullptr};
    }
    return tables[buttonSet];
}

int CInfoDialog::getBtmBtnNum(int buttonSet)
{
    return validSet(buttonSet) ? kButtonCount[buttonSet] : 0;
}

CInfoDialog::CInfoDialog(const char* title, const char* text, int buttonSet, int timeout, CWnd* owner)
    : CSkinDialog(title, getBtmBtnNum(buttonSet), getBtmBtnPtr(buttonSet), 0, nullptr, owner),
      m_szText(text ? strdup(text) : nullptr), m_iTimeout(timeout)
{
}

CInfoDialog::~CInfoDialog()
{
    std::free(m_szText);
}

int CInfoDialog::onCreateChild()
{
    RECT r{0, 0, 0, 0};
    getClientRect(&r);
    const _QUOR_CTRLDATA text{
        "quorstatic", kTextStyle, r.left,  r.top, r.right - r.left, r.bottom - r.top, IDC_INFOTEXT,
        m_szText,     nullptr,    nullptr, 0,     nullptr};
    createChildWindows(1, &text);
    return 0;
}

int CInfoDialog::onCreateSpecs()
{
    CSkinDialog::onCreateSpecs();
    if (m_iTimeout >= 1)
        setTimer(getID(), m_iTimeout * 100);
    return 0;
}

int CInfoDialog::onTimer(int timerId)
{
    if (timerId == getID()) {
        endDialog(0, 0);
        killTimer(timerId);
    }
    return 0;
}

int CInfoDialog::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == 0 && id >= IDOK && id <= IDNO)
        endDialog(static_cast<int>(id), 0);
    return 0;
}

int CInfoDialog::setInfoText(const char* text)
{
    if (CWnd* child = getChild(IDC_INFOTEXT))
        child->setCaption(text);
    return 0;
}
