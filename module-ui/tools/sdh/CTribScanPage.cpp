#include "module-ui/tools/sdh/CTribScanPage.h"

#include "base/qolog.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CHorizSpinBox.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/tools/sdh/TribNumbers.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

using namespace sdhtools;

namespace {

constexpr int kRowHeight = 20;
constexpr int kTextPad = 2;
constexpr int kFirstRow = 45;  // the band of row r: 45 + 20r to 65 + 20r
constexpr int kSpinWidth = 240;
constexpr int kSpinHeight = 30;
constexpr int kSpinTop = 300;
constexpr unsigned kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

const char* const kLssText = "LSS";
const char* const kBitText = "BIT";

// How a check's result holds.
enum EHolds { kSuppressed, kRaw, kValid };

struct SCheck {
    CBoolResult** result;
    EHolds holds;
    const char* const* sdh;
    const char* const* sonet;
};

#define TRIB_CHECK(Result, Holds, Sdh, Sonet) {Result, Holds, Sdh, Sonet},
const SCheck kChecks[] = {
#include "module-ui/tools/sdh/TribChecks.def"
};
#undef TRIB_CHECK

const _QUOR_CTRLDATA kButtons[2] = {
    {"pushbutton", WS_VISIBLE, 280, 350, 100, 20, CTribScanPage::ID_START, g_pStartStr, nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 280, 350, 100, 20, CTribScanPage::ID_STOP, g_pStopStr, nullptr, nullptr, 0, nullptr},
};

uint8_t bank()
{
    return CGuiObject::getGroup();
}

template <class T>
T* of(T* const* array, int port)
{
    return array ? array[port] : nullptr;
}

template <class T>
uint8_t readByte(T* const* array, int port)
{
    const CUint8Parameter* p = of(array, port);
    return p ? p->Read(bank()) : 1;
}

bool holds(const SCheck& c, int port)
{
    const CBoolResult* r = of(c.result, port);
    if (!r)
        return false;
    switch (c.holds) {
    case kSuppressed: return r->ReadSuppressed(bank());
    case kRaw: return r->Read(bank());
    default: return r->IsValid(bank()) && r->Read(bank());
    }
}

}  // namespace

CTribScanPage::CTribScanPage(int port, bool tu12, bool au3)
    : CConfigPage(g_pSdhToolsTribScanNavStr, 2, kButtons), m_nPort(portOf(port)), m_bTu12(tu12), m_bAu3(au3),
      m_nTpg(tu12 ? 3 : 4), m_nGroups(reads(ppParamRxSdhStm0[portOf(port)]) ? 1 : 3)
{
    for (int i = 0; i < m_nGroups * 448 * m_nTpg && i < RECORDS; ++i)
        m_results[i].recorded = false;
}

CTribScanPage::~CTribScanPage()
{
    if (m_bRunning) {
        // Leaving a running scan puts the receiver back, as Stop does.
        if (getHwnd() != HWND_INVALID)
            killTimer(TIMER_ID);
        m_bRunning = false;
        writeBack();
    }
    delete m_pSpin;
}

int CTribScanPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    delete m_pSpin;
    m_pSpin = new CHorizSpinBox(g_strPageInfoText, 1);
    m_pSpin->createWindow((rc.right - rc.left - kSpinWidth) / 2, kSpinTop, kSpinWidth, kSpinHeight, ID_SPIN, this,
                          WS_VISIBLE, 0);
    m_pSpin->setCurIndex(0);
    m_pSpin->setSize((m_nGroups * 7 * m_nTpg - 1) / ROWS + 1);
    const int ret = CConfigPage::onCreateChild();
    showButtons();
    return ret;
}

int CTribScanPage::destroyWindow(int flag)
{
    if (m_pSpin) {
        m_pSpin->destroyWindow(0);
        delete m_pSpin;
        m_pSpin = nullptr;
    }
    return CConfigPage::destroyWindow(flag);
}

int CTribScanPage::onDeleteChild(int deleteAll)
{
    if (m_pSpin && (deleteAll || isNeedRecreate(m_pSpin)))
        m_pSpin = nullptr;
    return CConfigPage::onDeleteChild(deleteAll);
}

int CTribScanPage::shownPage()
{
    int page = 0;
    if (!m_pSpin || m_pSpin->getCurIndex(&page) != 0 || page < 0)
        return 0;
    return page;
}

void CTribScanPage::showButtons()
{
    showChildWindow(ID_START, m_bRunning ? SW_HIDE : SW_SHOWNORMAL);
    showChildWindow(ID_STOP, m_bRunning ? SW_SHOWNORMAL : SW_HIDE);
}

int CTribScanPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == ID_SPIN) {
        int page = 0;
        if (m_pSpin && m_pSpin->getSelIndex(&page) == 0)
            m_pSpin->setCurIndex(page);
        invalidateRect(nullptr, 1, 0);
        return 0;
    }
    if (id == ID_START && code == 0) {
        start();
        return 0;
    }
    if (id == ID_STOP && code == 0) {
        stop();
        return 0;
    }
    return CConfigPage::onCommand(id, code, sender);
}

int CTribScanPage::onTimer(int id)
{
    if (id != TIMER_ID)
        return CConfigPage::onTimer(id);
    updateResult();
    return 0;
}

void CTribScanPage::start()
{
    m_bRunning = true;
    showButtons();
    invalidateRect(nullptr, 1, 0);
    const int p = m_nPort;
    m_nChannels = 1;
    if (reads(ppParamRxSdhStm16[p])) {
        m_nChannels = 16;
        m_saved[1] = readByte(ppParamRxStm16Chan, p);
    } else if (reads(ppParamRxSdhStm4[p])) {
        m_nChannels = 4;
        m_saved[1] = readByte(ppParamRxStm4Chan, p);
    }
    m_nStsLimit = static_cast<uint8_t>(m_nChannels * m_nGroups);
    m_saved[0] = readByte(ppParamRxStsChan, p);
    m_saved[2] = readByte(m_bAu3 ? ppParamRxTug3ChanHp : ppParamRxTug3ChanLp, p);
    m_saved[3] = readByte(ppParamRxTug2Chan, p);
    m_saved[4] = readByte(m_bTu12 ? ppParamRxTu12Chan : ppParamRxTu11Chan, p);
    m_bWriteBackRefused = false;
    m_bStopPosted = false;
    const int n = getTributaryCount();
    if (m_pSpin) {
        m_pSpin->setCurIndex(0);
        m_pSpin->setSize((n - 1) / ROWS + 1);
    }
    for (int i = 0; i < n; ++i)
        m_results[i].recorded = false;
    for (uint8_t& v : m_pos)
        v = 1;
    m_nTicks = 0;
    if (!select(1, 1, 1, 1)) {
        postStop();
        return;
    }
    setTimer(TIMER_ID, PERIOD);
}

void CTribScanPage::stop()
{
    m_bRunning = false;
    m_bStopPosted = false;
    showButtons();
    if (getHwnd() != HWND_INVALID)
        killTimer(TIMER_ID);
    writeBack();
    invalidateRect(nullptr, 1, 0);
}

void CTribScanPage::postStop()
{
    m_bStopPosted = true;
    if (getHwnd() != HWND_INVALID)
        PostMessage(getHwnd(), MSG_COMMAND, ID_STOP, 0);
    else
        stop();
}

int CTribScanPage::currentIndex() const
{
    if (sonet(m_nPort))
        return tribscan::sonetIndex(m_pos[0], m_pos[3], m_pos[4], m_nTpg);
    return tribscan::sdhIndex(m_pos[1], m_pos[2], m_pos[3], m_pos[4], m_nGroups, m_nTpg);
}

void CTribScanPage::updateResult()
{
    if (!m_bRunning || m_bStopPosted)
        return;
    const int i = currentIndex();
    if (i < 0 || i >= getTributaryCount() || i >= RECORDS) {
        postStop();
        return;
    }
    if (m_nTicks >= 10) {
        record(i);
        incTrib();
    } else if (m_nTicks >= 5) {
        check(i);
        if (m_results[i].report != g_pOKStr) {
            record(i);
            incTrib();
        } else {
            ++m_nTicks;
        }
    } else {
        ++m_nTicks;
    }
}

void CTribScanPage::check(int index)
{
    tTribResult& r = m_results[index];
    const bool s = sonet(m_nPort);
    r.report = g_pOKStr;
    for (const SCheck& c : kChecks)
        if (holds(c, m_nPort)) {
            r.report = *(s ? c.sonet : c.sdh);
            break;
        }
    const uint8_t g = bank();
    const CUint8ArrayResult* trace = of(ppResultSdhLpTrace, m_nPort);
    if (trace && trace->IsValid(g)) {
        uint32_t length = reads(ppParamRxSdhLpTraceLen16[m_nPort]) ? 16 : 64;
        if (length > trace->getSize(g))
            length = trace->getSize(g);
        for (uint32_t k = 0; k < length; ++k)
            r.trace[k] = static_cast<char>(trace->Read(k, g));
        r.trace[length] = '\0';
        r.traceValid = true;
    } else {
        r.traceValid = false;
        std::snprintf(r.trace, sizeof r.trace, "*");
    }
    const CUint8ArrayResult* poh = of(ppResultSdhLpPoh, m_nPort);
    if (poh && poh->IsValid(g) && poh->getSize(g) >= 1) {
        r.label = static_cast<uint8_t>((poh->Read(0, g) >> 1) & 7);
        r.labelValid = true;
    } else {
        r.label = 0;
        r.labelValid = false;
    }
}

void CTribScanPage::record(int index)
{
    m_results[index].recorded = true;
    repaintRow(index);
}

void CTribScanPage::repaintRow(int index)
{
    if (getHwnd() == HWND_INVALID || index / ROWS != shownPage())
        return;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int row = index % ROWS;
    const RECT band{rc.left, rc.top + kFirstRow + kRowHeight * row, rc.right,
                    rc.top + kFirstRow + kRowHeight * (row + 1)};
    invalidateRect(&band, 1, 0);
}

void CTribScanPage::incTrib()
{
    m_nTicks = 0;
    if (getHwnd() != HWND_INVALID)
        killTimer(TIMER_ID);
    uint8_t& tu = m_pos[4];
    uint8_t& tug2 = m_pos[3];
    if (tu < m_nTpg) {
        ++tu;
    } else if (tug2 < 7) {
        tu = 1;
        ++tug2;
    } else if (sonet(m_nPort)) {
        if (m_pos[0] >= m_nStsLimit) {
            postStop();
            return;
        }
        tu = tug2 = 1;
        ++m_pos[0];
    } else if (m_pos[2] < m_nGroups) {
        tu = tug2 = 1;
        ++m_pos[2];
    } else if (m_pos[1] < m_nChannels) {
        tu = tug2 = m_pos[2] = 1;
        ++m_pos[1];
    } else {
        postStop();
        return;
    }
    const bool s = sonet(m_nPort);
    if (!select(s ? m_pos[0] : m_pos[1], m_pos[2], tug2, tu)) {
        postStop();
        return;
    }
    setTimer(TIMER_ID, PERIOD);
}

// One transaction: SDH (STM-N channel, TUG-3, TUG-2, TU) or, by the mode
// now, SONET (STS-1 in `channel`, VT group, VT).
bool CTribScanPage::select(int channel, int tug3, int tug2, int tu)
{
    const int p = m_nPort;
    CUint8Parameter* tuParam = of(m_bTu12 ? ppParamRxTu12Chan : ppParamRxTu11Chan, p);
    CUint8Parameter* tug2Param = of(ppParamRxTug2Chan, p);
    if (!tuParam || !tug2Param || !tuParam->getManager())
        return false;
    CWriteTransaction transaction(tuParam->getManager(), bank());
    if (sonet(p)) {
        if (CUint8Parameter* sts = of(ppParamRxStsChan, p))
            sts->Write(static_cast<uint8_t>(channel), bank());
    } else {
        CUint8Parameter* stm = nullptr;
        if (reads(ppParamRxSdhStm16[p]))
            stm = of(ppParamRxStm16Chan, p);
        else if (reads(ppParamRxSdhStm4[p]))
            stm = of(ppParamRxStm4Chan, p);
        if (stm)
            stm->Write(static_cast<uint8_t>(channel), bank());
        if (CUint8Parameter* t3 = of(m_bAu3 ? ppParamRxTug3ChanHp : ppParamRxTug3ChanLp, p))
            t3->Write(static_cast<uint8_t>(tug3), bank());
    }
    tug2Param->Write(static_cast<uint8_t>(tug2), bank());
    tuParam->Write(static_cast<uint8_t>(tu), bank());
    return transaction.Commit();
}

void CTribScanPage::writeBack()
{
    if (m_bWriteBackRefused)
        return;
    const bool s = sonet(m_nPort);
    if (!select(s ? m_saved[0] : m_saved[1], m_saved[2], m_saved[3], m_saved[4])) {
        m_bWriteBackRefused = true;
        quorlog(0, "tributary scan %d: the selection before the scan was refused", m_nPort);
    }
}

void CTribScanPage::numberText(int index, char* out, size_t size) const
{
    tribscan::numberText(out, size, index, sonet(m_nPort), m_nGroups, m_nTpg);
}

int CTribScanPage::onLeftButtonDown(unsigned int flags, int x, int y)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (y > rc.top + kFirstRow && y < rc.top + kFirstRow + kRowHeight * ROWS) {
        const int i = shownPage() * ROWS + (y - rc.top - kFirstRow) / kRowHeight;
        if (i < getTributaryCount() && i < RECORDS && m_results[i].recorded) {
            auto* box = new CTribDetailsBox(m_nPort, m_results[i], i, m_nGroups, m_nTpg);
            if (!box->show(DETAILS_ID, DETAILS_FLAGS, 0, 0))
                delete box;
        }
        return 0;
    }
    return CConfigPage::onLeftButtonDown(flags, x, y);
}

int CTribScanPage::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int l = rc.left, t = rc.top, w = rc.right - rc.left;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setBrushColor(PIXEL_lightgray);
    dc->fillBox(l, t + 30, w, 20);
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(l, t + 50, w, 180);
    dc->setPenColor(PIXEL_black);
    auto line = [&](int x0, int y0, int x1, int y1) {
        dc->moveTo(l + x0, t + y0);
        dc->lineTo(l + x1, t + y1);
    };
    for (int x : {1, w / 4, w / 2, 3 * w / 4, w - 1})
        line(x, 30, x, 230);
    for (int k = 0; k <= 10; ++k)
        line(1, 30 + kRowHeight * k, w - 1, 30 + kRowHeight * k);
    // Texts stand clear of the grid lines, centred in their rows.
    const int from[4] = {1 + kTextPad, w / 4 + 1 + kTextPad, w / 2 + 1 + kTextPad, 3 * w / 4 + 1 + kTextPad};
    const int to[4] = {w / 4 - 1, w / 2 - 1, 3 * w / 4 - 1, w - 2};
    dc->setTextColor(PIXEL_black);
    const char* const headings[4] = {"K.L.M.", g_pReportStr, g_pJ2TraceStr, g_pLabelStr};
    for (int c = 0; c < 4; ++c) {
        RECT cell{l + from[c], t + 31, l + to[c], t + 30 + kRowHeight};
        dc->drawText(headings[c], -1, &cell, kLeft);
    }
    const int n = getTributaryCount();
    const int first = shownPage() * ROWS;
    for (int i = first; i < first + ROWS && i < n && i < RECORDS; ++i) {
        const int top = t + 50 + kRowHeight * (i - first);
        char texts[4][72] = {};
        numberText(i, texts[0], sizeof texts[0]);
        const tTribResult& r = m_results[i];
        if (r.recorded) {
            std::snprintf(texts[1], sizeof texts[1], "%s", r.report ? r.report : "");
            std::snprintf(texts[2], sizeof texts[2], "%s", r.traceValid ? r.trace : "*");
            if (r.labelValid)
                std::snprintf(texts[3], sizeof texts[3], "0x%X", r.label);
            else
                std::snprintf(texts[3], sizeof texts[3], "*");
        }
        for (int c = 0; c < 4; ++c) {
            RECT cell{l + from[c], top + 1, l + to[c], top + kRowHeight};
            dc->drawText(texts[c], -1, &cell, kLeft);
        }
    }
    return 0;
}
