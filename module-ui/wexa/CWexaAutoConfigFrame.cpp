/*
 * Runs a search whose states a derived box defines: a timer tick asks the box for the next state
 * and carries out the action tied to it, and the timer is armed again only while that action is to
 * run on. Parameters and results are accessed by key in group 0, and writes are grouped into
 * transactions. Found settings are kept by copying them to the transmitter, because the destructor
 * always sets the receiver from there. A box destroyed before such a copy therefore leaves the
 * receiver on the transmitter's settings.
 */
#include "module-ui/wexa/CWexaAutoConfigFrame.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "store/strtable/QuorStrTable.h"

namespace wexa {

const char* nameOf(const char* const* table, int count, int value)
{
    // A null entry inside the table gives "?" as well.
    return value >= 0 && value < count && table[value] ? table[value] : "?";
}

}  // namespace wexa

namespace {

constexpr DWORD kShown = WS_VISIBLE | 0x0220;
constexpr DWORD kHidden = 0x0220;

// Captions are read at each box, so "Rescan" follows the language.
const _QUOR_CTRLDATA* buttons(bool monitor)
{
    // Static because the array is handed to the base class after this function has returned.
    static _QUOR_CTRLDATA btnData[1];
    static _QUOR_CTRLDATA btnDataMonitor[3];
    if (!monitor) {
        btnData[0] = {"pushbutton", kShown,  0,       0, 0,      0, CWexaAutoConfigFrame::ID_OK,
                      "OK",         nullptr, nullptr, 0, nullptr};
        return btnData;
    }
    // OK and Rescan start hidden in monitor mode; act() shows them once the search has come to a
    // state that offers them.
    btnDataMonitor[0] = {"pushbutton", kHidden, 0,       0, 0,      0, CWexaAutoConfigFrame::ID_OK,
                         "OK",         nullptr, nullptr, 0, nullptr};
    btnDataMonitor[1] = {"pushbutton",    kHidden, 0,       0, 0,      0, CWexaAutoConfigFrame::ID_RESCAN,
                         g_strWexaRescan, nullptr, nullptr, 0, nullptr};
    btnDataMonitor[2] = {"pushbutton", kShown,  0,       0, 0,      0, CWexaAutoConfigFrame::ID_EXIT,
                         "Exit",       nullptr, nullptr, 0, nullptr};
    return btnDataMonitor;
}

}  // namespace

CWexaAutoConfigFrame::CWexaAutoConfigFrame(const char* title, int port, bool monitor, bool evaluateAtOpen,
                                           const wexa::SCopyRow* rows, int rowCount, CWnd* parent)
    : CSkinDialog(title, monitor ? 3 : 1, buttons(monitor), 0, nullptr, parent), m_bMonitor(monitor), m_nPort(port),
      m_bEvaluateAtOpen(evaluateAtOpen), m_pRows(rows), m_nRows(rowCount)
{
}

CWexaAutoConfigFrame::~CWexaAutoConfigFrame()
{
    // However the box goes (its page, the frame, shutdown), no rapid update
    // and no half-searched receiver stay behind.
    setRapidUpdate(false);
    // The derived box is already gone here, so nothing called from this destructor may use
    // updateState(), tickAction() or getPattern().
    restoreSettings();
}

CParameter* CWexaAutoConfigFrame::param(const char* key) const
{
    CParamManager* manager = ppParameterManager[m_nPort];
    return manager ? manager->Find(key) : nullptr;
}

// Tries the three parameter kinds in turn. A missing parameter or one of another kind gives -1,
// which callers can tell from a real 0.
int CWexaAutoConfigFrame::readInt(const char* key) const
{
    CParameter* p = param(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        return e->Read(0);
    if (auto* n = dynamic_cast<CUint8Parameter*>(p))
        return n->Read(0);
    if (auto* b = dynamic_cast<CBoolParameter*>(p))
        return b->Read(0) ? 1 : 0;
    return -1;
}

bool CWexaAutoConfigFrame::readBool(const char* key) const
{
    // Comparing with 1 keeps the -1 of a missing parameter from counting as true.
    return readInt(key) == 1;
}

CBoolResult* CWexaAutoConfigFrame::result(const char* key) const
{
    CResultManager* manager = ppResultManager[m_nPort];
    return manager ? dynamic_cast<CBoolResult*>(manager->FindResult(key)) : nullptr;
}

// Takes the value without asking whether it is valid; validOn() asks for both.
bool CWexaAutoConfigFrame::on(const char* key) const
{
    CBoolResult* r = result(key);
    return r && r->Read(0);
}

bool CWexaAutoConfigFrame::validOn(const char* key) const
{
    CBoolResult* r = result(key);
    return r && r->IsValid(0) && r->Read(0);
}

bool CWexaAutoConfigFrame::suppressed(const char* key) const
{
    CBoolResult* r = result(key);
    return r && r->ReadSuppressed(0);
}

// A null p matches none of the casts, so writing to a parameter the port does not have does
// nothing.
void CWexaAutoConfigFrame::writeValue(CParameter* p, int value)
{
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        e->Write(value, 0);
    else if (auto* n = dynamic_cast<CUint8Parameter*>(p))
        n->Write(static_cast<uint8_t>(value), 0);
    else if (auto* b = dynamic_cast<CBoolParameter*>(p))
        b->Write(value != 0, 0);
}

bool CWexaAutoConfigFrame::setOutOfService(bool value)
{
    return transact([&] { writeValue(param("RX:PRBS:OOS"), value ? 1 : 0); });
}

void CWexaAutoConfigFrame::setRapidUpdate(bool on)
{
    if (CEvaluationManager* m = ppEvaluationManager[m_nPort])
        m->setRapidUpdate(on);
}

bool CWexaAutoConfigFrame::copyRows(bool toTx, bool withPattern)
{
    // Checked before transact(), which builds its transaction on this manager; the destructor
    // comes through here too.
    if (ppParameterManager[m_nPort] == nullptr)
        return false;
    return transact([&] {
        for (int i = 0; i < m_nRows; ++i) {
            const wexa::SCopyRow& row = m_pRows[i];
            // Pattern rows move only in copyToTx(true), so a restore leaves the receiver's pattern
            // as the search last set it.
            if (row.pattern && !withPattern)
                continue;
            CParameter* from = param(toTx ? row.rx : row.tx);
            CParameter* to = param(toTx ? row.tx : row.rx);
            // A row with only one of its two parameters present is skipped, and the others are
            // still copied.
            if (from && to)
                writeValue(to, readInt(from->getName()));
        }
    });
}

bool CWexaAutoConfigFrame::copyToTx(bool withPattern)
{
    return copyRows(true, withPattern);
}

bool CWexaAutoConfigFrame::restoreSettings()
{
    return copyRows(false, false);
}

void CWexaAutoConfigFrame::showButton(int id, bool show)
{
    if (CWnd* button = getChild(id))
        button->showWindow(show ? SW_SHOW : SW_HIDE, 0);
}

void CWexaAutoConfigFrame::restart()
{
    if (m_bEvaluateAtOpen) {
        m_nState = updateState(0);
        setTimer(TIMER_ID, FIRST_TICKS);
    } else {
        setTimer(TIMER_ID, STEP_TICKS);
    }
}

int CWexaAutoConfigFrame::onCreateChild()
{
    const int ret = CSkinDialog::onCreateChild();
    // Started here and not in the constructor, because restart() may call updateState(), which is
    // pure virtual until the derived box is built.
    restart();
    return ret;
}

void CWexaAutoConfigFrame::act(int state)
{
    switch (tickAction(state)) {
    // The one action that arms the timer again. After the others the search rests until Rescan.
    case wexa::TICK_RUN: setTimer(TIMER_ID, STEP_TICKS); break;
    case wexa::TICK_RESTORE: restoreSettings(); break;
    case wexa::TICK_RESCAN_RESTORE:
        if (m_bMonitor)
            showButton(ID_RESCAN, true);
        restoreSettings();
        break;
    case wexa::TICK_LIVE:
        setOutOfService(false);
        copyToTx(false);
        if (m_bMonitor) {
            showButton(ID_OK, true);
            showButton(ID_RESCAN, true);
        }
        break;
    case wexa::TICK_FOUND:
        copyToTx(true);
        if (m_bMonitor) {
            showButton(ID_OK, true);
            showButton(ID_RESCAN, true);
        }
        break;
    case wexa::TICK_IN_SERVICE: setOutOfService(false); break;
    case wexa::TICK_NONE: break;
    }
}

int CWexaAutoConfigFrame::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CSkinDialog::onTimer(timerId);
    // Makes each tick a single shot; a further one comes only if the code below arms the timer
    // again.
    killTimer(TIMER_ID);
    if (m_bEvaluateAtOpen) {
        // A final state an evaluation reaches is acted on at the next tick.
        invalidateRect(nullptr, 0, 0);
        // Example: a tick in a running state evaluates, gets a state with TICK_FOUND and arms the
        // timer. The next tick sees TICK_FOUND, copies the settings in act() and leaves the timer
        // off.
        if (tickAction(m_nState) == wexa::TICK_RUN) {
            m_nState = updateState(m_nState);
            setTimer(TIMER_ID, STEP_TICKS);
        } else {
            act(m_nState);
        }
    } else {
        // In this mode one tick evaluates and acts on the new state straight away, and act() does
        // the arming.
        m_nState = updateState(m_nState);
        invalidateRect(nullptr, 0, 0);
        act(m_nState);
    }
    return 0;
}

int CWexaAutoConfigFrame::onCommand(unsigned int id, unsigned int, CWnd*)
{
    switch (id) {
    case ID_OK:
    case ID_EXIT:
        setRapidUpdate(false);
        // The close is posted, and the button's id goes along as the result, so the receiver of it
        // can tell OK (1) from Exit (2).
        CConfigMsgBox::postClose(getID(), static_cast<int>(id), 0);
        break;
    case ID_RESCAN:
        showButton(ID_OK, false);
        showButton(ID_RESCAN, false);
        // Must be reset before restart(), which without an evaluation at opening only arms the
        // timer and would carry on from the old final state.
        m_nState = 0;
        invalidateRect(nullptr, 1, 0);
        restart();
        break;
    default: break;
    }
    return 0;
}

// The caller has to stop at the end of the pattern list, since the -1 from getPattern() would be
// written like a value.
bool CWexaAutoConfigFrame::setPrbs(int index, bool inverted)
{
    const bool ok = transact([&] {
        writeValue(param("RX:PRBS:OOS"), 1);
        writeValue(param("RX:PRBS:PATT"), getPattern(index));
        writeValue(param("RX:PRBS:INVERT"), inverted ? 1 : 0);
    });
    // Remembered only after a commit, so after a refusal both members still describe the last
    // accepted setting.
    if (ok) {
        m_nPatternIndex = index;
        m_bInverted = inverted;
    }
    return noted(ok);
}

bool CWexaAutoConfigFrame::noted(bool ok)
{
    // Accumulates: a refusal followed by an accepted write still counts as refused. runStep()
    // clears the flag before each step and reads it afterwards.
    m_bRefused |= !ok;
    return ok;
}

RECT CWexaAutoConfigFrame::beginPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightwhite);
    return rc;
}
