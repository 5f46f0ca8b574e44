/*
 * Runs one result save inside a modal progress dialog. When its children are initialised, the
 * control asks the page or the frame to compose the result into the store object, marks the object
 * valid and starts the store step. The store's saved callback then closes the bracket with ok = 1,
 * while every earlier way out goes through closeSave with ok = 0. The started and ended flags keep
 * those two paths from both reporting the end. The dialog itself lays out the control and a Cancel
 * button and turns their commands into its result.
 */
#include "platform-ui/shell/dialogs/KestaResultSaveDialog.h"

#include "gui/framework/CDC.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "store/StoreOBJ_base.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// Indexed by the PHASE_ values, so the order must follow that enum; slot 0 is PHASE_NONE and has
// no text.
const char* const kPhaseText[] = {nullptr, "Composing ...", "Composed!", "Saving ...", "Saved!"};
// Centred both ways.
constexpr UINT kCentred = 5;

}  // namespace

CKestaResultSaveControl::CKestaResultSaveControl(const char* caption, CStoreOBJ_base* store, CMainPage* page,
                                                 char* nameBuf, size_t nameSize)
    : CKestaStoreControl(caption, store, nameBuf, nameSize), m_pPage(page)
{
}

CKestaResultSaveControl::~CKestaResultSaveControl()
{
    // Must run here and not in the base destructor, since composeEnd needs m_pPage and the store
    // object together.
    closeSave();
}

// The page's hooks when a page composes, else the frame's.
int CKestaResultSaveControl::composeBegin(CStoreOBJ_base* obj)
{
    if (m_pPage)
        return m_pPage->saveResultBegin(obj, m_szName);
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    // With neither page nor frame the answer is -1, which onInitChild treats as a failed compose.
    return frame ? frame->saveResultBegin(obj, m_szName) : -1;
}

int CKestaResultSaveControl::composeEnd(CStoreOBJ_base* obj, int ok)
{
    if (m_pPage)
        return m_pPage->saveResultEnd(obj, m_szName, ok);
    CKestaMainFrame* frame = CKestaMainFrame::g_pKestaMainFrame;
    return frame ? frame->saveResultEnd(obj, m_szName, ok) : 0;
}

int CKestaResultSaveControl::onInitChild()
{
    m_bStarted = m_bEnded = m_bFailed = 0;
    m_iPhase = PHASE_NONE;
    CStoreOBJ_base* obj = getExecStoreOBJ();
    if (!obj)
        return 0;
    m_iPhase = PHASE_COMPOSING;
    invalidateRect(nullptr, 1, 1);
    const int composed = composeBegin(obj);
    // Set even when composing failed, so that the composer still gets its end call with ok = 0
    // from closeSave.
    m_bStarted = 1;
    if (composed == 0) {
        obj->forceOBJValid(1);
        m_iPhase = PHASE_COMPOSED;
    } else {
        // The phase stays at PHASE_COMPOSING, so the text becomes "Failed: Composing ..." and no
        // store step is started.
        m_bFailed = 1;
    }
    invalidateRect(nullptr, 1, 1);
    if (!m_bFailed) {
        m_iPhase = PHASE_SAVING;
        invalidateRect(nullptr, 1, 1);
        execStoreStep(0, 1, 0, 0);
    }
    return 0;
}

int CKestaResultSaveControl::onStoreOBJ_saved(CStoreOBJ_base* obj, const char*)
{
    composeEnd(obj, 1);
    m_bEnded = 1;
    m_iPhase = PHASE_SAVED;
    invalidateRect(nullptr, 1, 1);
    return 0;
}

// May be called repeatedly: onDeleteChild and the destructor both come here, and m_bEnded lets
// just the first call through. After a finished save it does nothing.
int CKestaResultSaveControl::closeSave()
{
    if (m_bStarted && !m_bEnded) {
        composeEnd(getExecStoreOBJ(), 0);
        m_bEnded = 1;
    }
    return 0;
}

int CKestaResultSaveControl::onDeleteChild(int deleteAll)
{
    // Done before the base class deletes the children, while the store object can still be handed
    // to the composer.
    closeSave();
    return CKestaStoreControl::onDeleteChild(deleteAll);
}

int CKestaResultSaveControl::getPhaseText(char* buf, int size) const
{
    // The range check keeps the table index between 1 and 4; PHASE_NONE gives an empty text, or
    // "Failed!" if the failed flag is set.
    const char* phase = m_iPhase > PHASE_NONE && m_iPhase <= PHASE_SAVED ? kPhaseText[m_iPhase] : nullptr;
    if (m_bFailed && phase)
        std::snprintf(buf, static_cast<size_t>(size), "Failed: %s", phase);
    else if (m_bFailed)
        std::snprintf(buf, static_cast<size_t>(size), "Failed!");
    else
        std::snprintf(buf, static_cast<size_t>(size), "%s", phase ? phase : "");
    return 0;
}

int CKestaResultSaveControl::onPaint(CDC* dc)
{
    char text[64];
    getPhaseText(text, sizeof text);
    if (!text[0] || !dc)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setTextColor(getWindowFgColor());
    dc->setBkMode(1);
    dc->drawText(text, -1, &rc, kCentred);
    return 0;
}

CKestaResultSaveDialog::CKestaResultSaveDialog(const char* title, CStoreOBJ_base* store, CMainPage* page, char* nameBuf,
                                               CWnd* owner, size_t nameSize)
    : CDialog(title, 0, nullptr, owner), m_pStore(store), m_pPage(page), m_pNameBuf(nameBuf), m_nNameSize(nameSize)
{
}

// A derived dialog can supply its own control here. This one ignores the title and gives the
// control an empty caption.
CKestaResultSaveControl* CKestaResultSaveDialog::allocCtrl_ResultSave(const char*, CStoreOBJ_base* store,
                                                                      CMainPage* page, char* nameBuf, size_t nameSize)
{
    return new CKestaResultSaveControl("", store, page, nameBuf, nameSize);
}

int CKestaResultSaveDialog::onCreateChild()
{
    const int ret = CDialog::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    const int row = g_stUIScheme.rowHeight;
    const int band = g_stUIScheme.skinDlgBottomHeight;
    if (CKestaResultSaveControl* control =
            allocCtrl_ResultSave(getName(), m_pStore, m_pPage, m_pNameBuf, m_nNameSize)) {
        // Centres the row in the area above the button band: with a height of 200, a row of 20 and
        // a band of 40 it starts at (200 - 20 - 40) / 2 = 70.
        if (!control->createWindow(rc.left, rc.top + (h - row - band) / 2, w, row, IDC_SAVECTRL, this, WS_VISIBLE, 0))
            delete control;
    }
    const int bw = g_stUIScheme.skinDlgButtonWidth, bh = g_stUIScheme.skinDlgButtonHeight;
    auto* cancel = new CPushButton(g_strCancel, g_stUIScheme.skinDlgButtonImage);
    // Centres the button in the band: with a bottom of 200, a band of 40 and a button height of 24
    // the top is 200 - 8 - 24 = 168, leaving 8 above and below.
    if (!cancel->createWindow(rc.left + (w - bw) / 2, rc.bottom - (band - bh) / 2 - bh, bw, bh, IDC_CANCEL, this,
                              0x8000002, 0))
        delete cancel;
    return ret;
}

int CKestaResultSaveDialog::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == IDC_SAVECTRL && code == KESTA_STORE_SAVED)
        endDialog(1, 0);
    else if (id == IDC_CANCEL && code == 0)
        endDialog(0, 0);
    return CDialog::onCommand(id, code, sender);
}
