#include "module-ui/tools/overhead/TOhAlyTab.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CEdit.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhByteMessages.h"
#include "module-ui/tools/overhead/OhTexts.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const _QUORCTRL_TABCONTROLITEM kTabs[3] = {{0, "SOH", -1}, {1, "POH", -1}, {2, "Summary", -1}};

constexpr int kCell = 36;
constexpr int kColumn = 73;
constexpr unsigned kCentred = 17;  // centred, word break
constexpr unsigned kSummaryValue = 1;
constexpr unsigned kSummaryText = 0;

gal_pixel rgb(int r, int g, int b)
{
    return CDC::RGB2Pixel(r, g, b, 255);
}

gal_pixel rowColour(int row)
{
    if (row < 3)
        return PIXEL_yellow;
    return row == 3 ? rgb(246, 150, 150) : rgb(145, 157, 199);
}

uint8_t bank()
{
    return CGuiObject::getGroup();
}

template <class T>
T* at(T* const* array, int port)
{
    return array ? array[port] : nullptr;
}

bool reads(CBoolParameter* p)
{
    return sdhtools::reads(p);
}

bool readsResult(CBoolResult* r)
{
    return r && r->Read(bank());
}

// The bytes named here carry an error count or a pointer: a paint shows "xx".
bool countedByte(const char* t)
{
    static const char* const names[] = {"B1", "B2", "M1", "J0", "H1", "H2", "H3"};
    for (const char* n : names)
        if (std::strcmp(t, n) == 0)
            return true;
    return false;
}

bool fixedByte(const char* t)
{
    static const char* const names[] = {"J0", "B1", "B2", "H1", "H2", "H3", "A1", "A2", "J1", "B3", "H4", "J2", "M1"};
    for (const char* n : names)
        if (std::strcmp(t, n) == 0)
            return true;
    return false;
}

std::string hexText(uint8_t v)
{
    char h[3];
    toHex(v, h, sizeof h);
    return h;
}

RECT rectOf(const ohUnitInfo& i)
{
    return RECT{i.left, i.top, i.right, i.bottom};
}

}  // namespace

TOhAlyTab::TOhAlyTab(int port, bool analyser, bool generator)
    : CMainPage("TOhAlyTab", 3, kTabs), m_bGenerator(generator), m_bAnalyser(analyser), m_nPort(sdhtools::portOf(port))
{
    std::memset(m_soh, 0, sizeof m_soh);
    const int p = m_nPort;
    const uint8_t g = bank();
    CBoolParameter* const* const levelArrays[4] = {
        analyser ? ppParamRxSdhStm0 : ppParamTxSdhStm0, analyser ? ppParamRxSdhStm1 : ppParamTxSdhStm1,
        analyser ? ppParamRxSdhStm4 : ppParamTxSdhStm4, analyser ? ppParamRxSdhStm16 : ppParamTxSdhStm16};
    int level = -1;
    for (int i = 0; i < 4 && level < 0; ++i) {
        CBoolParameter* flag = at(levelArrays[i], p);
        if (flag && flag->Read(g))
            level = i;
    }
    static const uint8_t kChannels[4] = {1, 1, 4, 16};
    if (level >= 0) {
        m_nChannels = kChannels[level];
        m_bStm0 = level == 0;
        if (analyser) {
            CUint8ArrayResult** table = nullptr;
            switch (level) {
            case 0: table = &ppResultSdhSohStm0[p]; break;
            case 1: table = &ppResultSdhSohStm1[p]; break;
            case 2:
                table = &ppResultSdhSohStm4[kStm4Channels * p];
                m_pViewChannel = at(ppParamRxSdhViewChanStm4, p);
                break;
            default:
                table = &ppResultSdhSohStm16[kStm16Channels * p];
                m_pViewChannel = at(ppParamRxSdhViewChanStm16, p);
                break;
            }
            m_pSohAccess = new CRxUint8MultiArrayAccess(table, at(ppParamRxSdhRsTraceLen, p), 9, m_nChannels);
        } else {
            CUint8MultiArrayParameter* const* soh[4] = {ppParamTxStm0Soh, ppParamTxStm1Soh, ppParamTxStm4Soh,
                                                        ppParamTxStm16Soh};
            CBoolMultiArrayParameter* const* thru[4] = {ppParamTxStm0SohThru, ppParamTxStm1SohThru,
                                                        ppParamTxStm4SohThru, ppParamTxStm16SohThru};
            m_pSohAccess = new CTxUint8MultiArrayAccess(at(soh[level], p), at(ppParamTxSdhRsTraceLen, p),
                                                        at(ppParamTxPayloadThru, p), at(thru[level], p), m_nChannels);
        }
    }
    if (analyser) {
        if (m_pSohAccess)
            addTrace(m_pSohAccess, new CRxUint8ArrayTraceAccess(at(ppResultSdhRsTrace, p), 1),
                     new CRxUint8ArrayTraceAccess(at(ppResultSdhRsTrace, p), 16));
        m_pHpAccess = new CRxUint8ArrayAccess(at(ppResultSdhHpPoh, p), at(ppParamRxSdhHpTraceLen, p));
        addTrace(m_pHpAccess, new CRxUint8ArrayTraceAccess(at(ppResultSdhHpTrace, p), 16),
                 new CRxUint8ArrayTraceAccess(at(ppResultSdhHpTrace, p), 64));
        if (reads(at(ppParamRxSdhContainsLom, p)))
            m_pLpAccess = new CRxUint8ArrayAccess(at(ppResultSdhLpPoh, p), at(ppParamRxSdhLpTraceLen, p));
        else if (reads(at(ppParamRxSdhTu3, p)))
            m_pLpAccess = new CRxUint8ArrayAccess(at(ppResultSdhLpPohVc3, p), at(ppParamRxSdhLpTraceLen, p));
        if (m_pLpAccess)
            addTrace(m_pLpAccess, new CRxUint8ArrayTraceAccess(at(ppResultSdhLpTrace, p), 16),
                     new CRxUint8ArrayTraceAccess(at(ppResultSdhLpTrace, p), 64));
    } else {
        CBoolParameter* thru = at(ppParamTxPayloadThru, p);
        if (m_pSohAccess)
            addTrace(m_pSohAccess, new CTxUint8TraceAccess(at(ppParamTxSdhRsTrace1, p)),
                     new CTxStringTraceAccess(at(ppParamTxSdhRsTrace16, p), 15));
        m_pHpAccess = new CTxUint8ArrayAccess(at(ppParamTxSdhHpPoh, p), at(ppParamTxSdhHpTraceLen, p), thru);
        addTrace(m_pHpAccess, new CTxStringTraceAccess(at(ppParamTxSdhHpTrace16, p), 15),
                 new CTxStringTraceAccess(at(ppParamTxSdhHpTrace64, p), 62));
        if (reads(at(ppParamTxSdhContainsLom, p)))
            m_pLpAccess = new CTxUint8ArrayAccess(at(ppParamTxSdhLpPoh, p), at(ppParamTxSdhLpTraceLen, p), thru);
        else if (reads(at(ppParamTxSdhTu3, p)))
            m_pLpAccess = new CTxUint8ArrayAccess(at(ppParamTxSdhLpPohVc3, p), at(ppParamTxSdhLpTraceLen, p), thru);
        if (m_pLpAccess)
            addTrace(m_pLpAccess, new CTxStringTraceAccess(at(ppParamTxSdhLpTrace16, p), 15),
                     new CTxStringTraceAccess(at(ppParamTxSdhLpTrace64, p), 62));
    }
    initSohMap();
    initPohVec();
}

TOhAlyTab::~TOhAlyTab()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pChannelEdit;
    relaseAllMap();
    delete m_pSohAccess;
    delete m_pHpAccess;
    delete m_pLpAccess;
    for (CTraceAccess* t : m_traces)
        delete t;
}

void TOhAlyTab::addTrace(CUint8ArrayAccess* access, CTraceAccess* first, CTraceAccess* second)
{
    access->setTrace(first, 0);
    access->setTrace(second, 1);
    m_traces.push_back(first);
    m_traces.push_back(second);
}

void TOhAlyTab::initSohMap()
{
    for (int c = 0; c < m_nChannels; ++c) {
        const char* const* titles = overhead::sohTitles(m_nChannels, m_bStm0, c);
        for (int r = 0; r < 9; ++r)
            for (int k = 0; k < 9; ++k) {
                ohUnitInfo& i = m_soh[c][r][k];
                i.title = titles[9 * r + k];
                i.access = m_pSohAccess;
                i.row = r;
                i.column = k;
                i.colour = rowColour(r);
                i.left = kColumn * k + 2;
                i.top = kCell * (r + 1);
                i.right = kColumn * (k + 1) + 2;
                i.bottom = kCell * r + 72;
                i.value = 0;
                i.shown = false;
            }
    }
}

void TOhAlyTab::initPohVec()
{
    const bool sonet = sdhtools::sonet(m_nPort);
    auto add = [&](CUint8ArrayAccess* a, int index, int name, int column, gal_pixel colour, int left, int right) {
        m_poh.push_back(new ohUnitInfo{overhead::pohTitle(sonet, name), a, left, kCell * (index + 1), right,
                                       kCell * index + 72, index, column, colour, 0, false});
    };
    if (m_pHpAccess)
        for (unsigned i = 0; i < m_pHpAccess->getSize(); ++i)
            add(m_pHpAccess, i, i, 0, rgb(211, 195, 222), 2, 75);
    if (m_pLpAccess) {
        const unsigned size = m_pLpAccess->getSize();
        for (unsigned i = 0; i < size; ++i)
            add(m_pLpAccess, i, size == 9 ? i : i + 9, 1, rgb(62, 182, 73), 75, 148);
    }
}

void TOhAlyTab::relaseAllMap()
{
    for (ohUnitInfo* i : m_poh)
        delete i;
    m_poh.clear();
}

int TOhAlyTab::onCreateChild()
{
    if (m_nChannels > 1 && !m_pChannelEdit) {
        const int32_t limits[2] = {1, m_nChannels};
        m_pChannelEdit = new CEdit("1", "#", EEDIT_NUMEDIT, 0, nullptr, limits);
        m_pChannelEdit->createWindow(178, 2, 59, 23, CHANNEL_EDIT_ID, this, WS_VISIBLE | WS_BORDER, 0);
        m_pChannelEdit->setCaption("1");
    }
    m_nChannel = 0;
    writeViewChannel(1);
    if (m_bAnalyser)
        setTimer(REFRESH_TIMER, 3);
    setCurTabByIndex(0);
    m_nTab = TAB_SOH;
    return CMainPage::onCreateChild();
}

int TOhAlyTab::onDeleteChild(int deleteAll)
{
    const int ret = CMainPage::onDeleteChild(deleteAll);
    bool kept = false;
    for (CWnd* c = getNextChild(nullptr); c && !kept; c = getNextChild(c))
        kept = c == m_pChannelEdit;
    if (!kept)
        m_pChannelEdit = nullptr;
    return ret;
}

void TOhAlyTab::writeViewChannel(int value)
{
    if (!m_pViewChannel || m_pViewChannel->Read(bank()) == value)
        return;
    CParamManager* manager = m_pViewChannel->getManager();
    if (!manager)
        return;
    // A refused value is rolled back.
    CWriteTransaction transaction(manager, bank());
    m_pViewChannel->Write(static_cast<uint8_t>(value), bank());
    transaction.Commit();
}

int TOhAlyTab::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != CHANNEL_EDIT_ID || code != EDITN_CHANGED || !m_pChannelEdit)
        return 0;
    char text[21] = "";
    m_pChannelEdit->getCaption(text, sizeof text);
    // Only a whole number of a channel the signal has selects it.
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || n < 1 || n > m_nChannels)
        return 0;
    m_nChannel = static_cast<int>(n) - 1;
    writeViewChannel(static_cast<int>(n));
    invalidateRect(nullptr, 0, 0);
    return 0;
}

int TOhAlyTab::onTabChangeNotify(int newTab, int index)
{
    if (newTab == m_nTab)
        return 0;
    clearScreen();
    if (m_pChannelEdit && m_pChannelEdit->getHwnd() != HWND_INVALID) {
        if (m_nTab == TAB_SOH)
            m_pChannelEdit->showWindow(SW_HIDE, 0);
        if (newTab == TAB_SOH)
            m_pChannelEdit->showWindow(SW_SHOW, 0);
    }
    invalidateRect(nullptr, 0, 0);
    m_nTab = newTab;
    return setCurTabByIndex(index);
}

int TOhAlyTab::onTimer(int id)
{
    if (id != REFRESH_TIMER)
        return CMainPage::onTimer(id);
    // One counter for every instance: the refresh goes on where it was.
    static int counter = 0;
    ++counter;
    const int step = counter % 9;
    switch (m_nTab) {
    case TAB_SOH: updateSohMap(step); break;
    case TAB_POH: updatePohVec(step); break;
    default:
        if (step == 0)
            drawSummary();
        break;
    }
    return 0;
}

int TOhAlyTab::getTopNavigationText(char* buffer, size_t size)
{
    std::snprintf(buffer, size, "%s", m_bAnalyser ? g_pSdhToolsAnalyzerNavStr : g_pSdhToolsGeneratorNavStr);
    return 1;
}

int TOhAlyTab::onPaint(CDC* dc)
{
    CMainPage::onPaint(dc);
    switch (m_nTab) {
    case TAB_SOH: drawSohMap(dc); break;
    case TAB_POH: drawPohVec(dc); break;
    default: drawSummary(dc); break;
    }
    return 0;
}

void TOhAlyTab::clearScreen()
{
    if (getHwnd() == HWND_INVALID)
        return;
    HDC hdc = GetClientDC(getHwnd());
    if (!hdc)
        return;
    {
        CDC dc(this, hdc);
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        dc.setBrushColor(g_stUIScheme.wndBkColor);
        dc.fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    }
    ReleaseDC(hdc);
}

const char* TOhAlyTab::sohCellText(ohUnitInfo& info, bool valid, char* hex, size_t size)
{
    if (!valid) {
        info.shown = false;
        return "**";
    }
    if (countedByte(info.title)) {
        info.shown = false;
        return "xx";
    }
    if (info.access->IsThru(info.row, info.column, m_nChannel)) {
        info.shown = false;
        return "RX";
    }
    info.value = info.access->Read(info.row, info.column, m_nChannel);
    info.shown = true;
    toHex(info.value, hex, size);
    return hex;
}

void TOhAlyTab::drawSohMap(CDC* dc)
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setPenColor(PIXEL_black);
    // The channel field's label, framed, only where there is a channel to
    // choose (STM-4 and STM-16): at STM-1 an empty frame would stand alone.
    if (m_pChannelEdit) {
        dc->rectangle(118, 2, 178, 25);
        RECT label{118, 2, 178, 25};
        dc->setTextColor(PIXEL_lightwhite);
        dc->drawText(sdhtools::sonet(m_nPort) ? g_pStmNoStrSonet : g_pStmNoStrSdh, -1, &label,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    for (int r = 0; r < 9; ++r) {
        const int y = kCell * (r + 1);
        dc->setBrushColor(rowColour(r));
        dc->fillBox(client.left + 2, y, client.right - client.left - 4, kCell);
        dc->moveTo(client.left + 2, y);
        dc->lineTo(client.right - 3, y);
    }
    for (int i = 0; i <= 9; ++i) {
        dc->moveTo(kColumn * i + 2, kCell);
        dc->lineTo(kColumn * i + 2, client.bottom - 1);
    }
    if (!m_pSohAccess)
        return;
    RECT bounds{0, 0, 0, 0};
    dc->getBoundsRect(&bounds);
    const bool valid = m_pSohAccess->isValid(m_nChannel);
    dc->setTextColor(PIXEL_black);
    for (int r = 0; r < 9; ++r)
        for (int k = 0; k < 9; ++k) {
            if (!stmColumnShown(k))
                continue;
            ohUnitInfo& info = m_soh[m_nChannel][r][k];
            RECT cell = rectOf(info);
            dc->drawText(info.title, -1, &cell, kCentred);
            cell.top += 12;
            // A partial repaint must not mark cells as drawn.
            ohUnitInfo copy = info;
            char hex[3];
            const char* text = sohCellText(containsRect(bounds, rectOf(info)) ? info : copy, valid, hex, sizeof hex);
            dc->drawText(text, -1, &cell, kCentred);
        }
}

void TOhAlyTab::drawPohVec(CDC* dc)
{
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(PIXEL_black);
    for (ohUnitInfo* i : m_poh) {
        RECT cell = rectOf(*i);
        dc->setBrushColor(i->colour);
        dc->fillBox(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
        dc->rectangle(cell.left, cell.top, cell.right, cell.bottom);
        dc->drawText(i->title, -1, &cell, kCentred);
        cell.top += 12;
        char hex[3] = "";
        const char* text = hex;
        if (!i->access->isValid(0)) {
            text = "**";
            i->shown = false;
        } else if (!std::strcmp(i->title, "B3") || !std::strcmp(i->title, "J1") || !std::strcmp(i->title, "J2")) {
            text = "xx";
            i->shown = false;
        } else if (i->access->IsThru(i->row, 0, 0)) {
            text = "RX";
        } else {
            i->value = i->access->Read(i->row, 0, 0);
            i->shown = true;
            toHex(i->value, hex, sizeof hex);
        }
        dc->drawText(text, -1, &cell, kCentred);
    }
}

void TOhAlyTab::drawCellValue(CDC* dc, ohUnitInfo& info, const char* text)
{
    RECT cell = rectOf(info);
    cell.top += 12;
    dc->setBrushColor(info.colour);
    dc->fillBox(cell.left + 2, cell.top + 2, cell.right - cell.left - 4, cell.bottom - cell.top - 3);
    dc->drawText(text, -1, &cell, kCentred);
}

// The text a refresh draws for a record; null when its cell stays as drawn.
const char* TOhAlyTab::refreshText(ohUnitInfo& info, bool valid, uint8_t byte, char* hex, size_t size)
{
    if (!valid) {
        if (!info.shown)
            return nullptr;
        info.shown = false;
        return "**";
    }
    if (info.shown && info.value == byte)
        return nullptr;
    info.value = byte;
    info.shown = true;
    toHex(byte, hex, size);
    return hex;
}

void TOhAlyTab::drawCells(SCellText* cells, int count)
{
    // No client DC for a row without a change.
    if (count == 0 || getHwnd() == HWND_INVALID)
        return;
    HDC hdc = GetClientDC(getHwnd());
    if (!hdc)
        return;
    {
        CDC dc(this, hdc);
        dc.setBkMode(BM_TRANSPARENT);
        dc.setTextColor(PIXEL_black);
        for (int i = 0; i < count; ++i)
            drawCellValue(&dc, *cells[i].info, cells[i].text);
    }
    ReleaseDC(hdc);
}

void TOhAlyTab::updateSohMap(int row)
{
    if (!m_pSohAccess || row < 0 || row > 8)
        return;
    const bool valid = m_pSohAccess->isValid(m_nChannel);
    SCellText cells[9];
    int count = 0;
    for (int k = 0; k < 9; ++k) {
        if (!stmColumnShown(k))
            continue;
        ohUnitInfo& info = m_soh[m_nChannel][row][k];
        uint8_t byte = 0;
        if (valid && !std::strcmp(info.title, "J0")) {
            CTraceAccess* trace = m_pSohAccess->getTrace();
            byte = trace ? trace->Read(0) : 0;
        } else if (valid) {
            byte = m_pSohAccess->Read(row, k, m_nChannel);
        }
        SCellText& c = cells[count];
        if ((c.text = refreshText(info, valid, byte, c.hex, sizeof c.hex)) != nullptr) {
            c.info = &info;
            ++count;
        }
    }
    drawCells(cells, count);
}

void TOhAlyTab::updatePohVec(int index)
{
    SCellText cells[2];
    int count = 0;
    for (ohUnitInfo* i : m_poh) {
        if (i->row != index || count == 2)
            continue;
        const bool valid = i->access->isValid(0);
        const uint8_t byte = valid ? i->access->Read(index, 0, 0) : 0;
        SCellText& c = cells[count];
        if ((c.text = refreshText(*i, valid, byte, c.hex, sizeof c.hex)) != nullptr) {
            c.info = i;
            ++count;
        }
    }
    drawCells(cells, count);
}

bool TOhAlyTab::pathRows()
{
    return m_bAnalyser || reads(at(ppParamTxNormalMode, m_nPort));
}

std::string TOhAlyTab::traceText(CUint8ArrayAccess* access)
{
    CTraceAccess* trace = access ? access->getTrace() : nullptr;
    if (!trace)
        return "**";
    const unsigned n = trace->getLength();
    std::string text(n, '.');
    for (unsigned i = 0; i < n; ++i) {
        const unsigned char c = trace->Read(i);
        if (c >= 0x20 && c <= 0x7E)
            text[i] = static_cast<char>(c);
    }
    return text;
}

std::vector<TOhAlyTab::SSummaryRow> TOhAlyTab::summaryRows()
{
    const int p = m_nPort;
    const bool alarms = m_bAnalyser;
    std::vector<SSummaryRow> rows;
    char buf[96];

    SSummaryRow j0{"J0", 36, alarms && readsResult(at(ppResultSdhRsTimCur, p)), "N/A", "**"};
    if (m_pSohAccess && m_pSohAccess->isValid(0)) {
        CTraceAccess* trace = m_pSohAccess->getTrace();
        if (trace && trace->getLength() == 1) {
            std::snprintf(buf, sizeof buf, "0x%X", trace->Read(0));
            j0.text = buf;
        } else {
            j0.text = traceText(m_pSohAccess);
        }
    }
    rows.push_back(j0);
    const bool path = pathRows();
    auto traceRow = [&](const char* name, CUint8ArrayAccess* a, CBoolResult* alarm) {
        rows.push_back(
            {name, 36, alarms && readsResult(alarm), "N/A", a && a->isValid(0) ? traceText(a) : std::string("**")});
    };
    if (path)
        traceRow("J1", m_pHpAccess, at(ppResultSdhHpTimCur, p));
    if (path && m_pLpAccess)
        traceRow("J2", m_pLpAccess, at(ppResultSdhLpTimCur, p));

    auto sohRow = [&](const char* name, unsigned r, unsigned k, auto decode) {
        SSummaryRow row{name, 18, false, "**", "**"};
        if (m_pSohAccess && m_pSohAccess->IsThru(r, k, 0)) {
            row.value.clear();
            row.text = g_pFromRxStr;
        } else if (m_pSohAccess && m_pSohAccess->isValid(0)) {
            const uint8_t b = m_pSohAccess->Read(r, k, 0);
            row.value = hexText(b);
            row.text = decode(b);
        }
        rows.push_back(row);
    };
    sohRow("K1", 4, 3, [&](uint8_t b) {
        std::snprintf(buf, sizeof buf, "%d;%s", b & 15, CK1MsgBox::getK1Message(p, b >> 4));
        return std::string(buf);
    });
    sohRow("K2", 4, 6, [&](uint8_t b) {
        std::snprintf(buf, sizeof buf, "%d;%s;%s", b >> 4, CK2MsgBox::getK2Message(p, b & 7),
                      CK2MsgBox::getK2Path(p, static_cast<char>((b >> 3) & 1)));
        return std::string(buf);
    });
    sohRow("S1", 8, 0, [&](uint8_t b) { return std::string(CS1MsgBox::getS1Message(p, b & 15)); });

    if (path) {
        SSummaryRow c2{"C2", 18, alarms && readsResult(at(ppResultSdhHpPlmCur, p)), "**", "**"};
        if (m_pHpAccess && m_pHpAccess->isValid(0)) {
            const uint8_t b = m_pHpAccess->Read(2, 0, 0);
            c2.value = hexText(b);
            c2.text = CC2MsgBox::getC2Message(p, b);
        }
        rows.push_back(c2);
    }
    if (path && m_pLpAccess) {
        const bool vc3 = m_pLpAccess->getSize() == 9;
        SSummaryRow lp{vc3 ? "C2" : "V5", 18, alarms && readsResult(at(ppResultSdhLpPlmCur, p)), "**", "**"};
        if (m_pLpAccess->isValid(0)) {
            const uint8_t b = m_pLpAccess->Read(vc3 ? 2 : 0, 0, 0);
            lp.value = hexText(b);
            lp.text = vc3 ? CC2MsgBox::getC2Message(p, b) : CV5MsgBox::getV5Message((b & 0x0E) >> 1);
        }
        rows.push_back(lp);
    }
    return rows;
}

void TOhAlyTab::drawSummary(CDC* dc)
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int L = client.left, T = client.top, R = client.right;
    const gal_pixel bk = g_stUIScheme.wndBkColor;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setPenColor(PIXEL_black);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(bk);
    int top = T + 22;
    for (const SSummaryRow& row : summaryRows()) {
        const int bottom = top + row.height;
        dc->moveTo(L, bottom);
        dc->lineTo(R, bottom);
        RECT name{L, top, L + 30, bottom};
        dc->drawText(row.name, -1, &name, kCentred);
        RECT value{L + 30, top, L + 60, bottom};
        RECT text{L + 62, top, R, bottom};
        const bool trace = row.height == 36;
        if (!trace)
            dc->fillBox(value.left + 1, top + 1, value.right - value.left - 2, row.height - 2);
        if (row.alarm)
            dc->setBrushColor(PIXEL_red);
        dc->fillBox(text.left - 1, top + 1, text.right - text.left - 1, row.height - 1);
        dc->setBrushColor(bk);
        dc->drawText(row.value.c_str(), -1, &value, trace ? kCentred : kSummaryValue);
        dc->drawText(row.text.c_str(), -1, &text, kSummaryText);
        top = bottom;
    }
    dc->rectangle(L + 1, T + 22, R - 1, top);
    dc->moveTo(L + 30, 22);
    dc->lineTo(L + 30, top);
    dc->moveTo(L + 60, 22);
    dc->lineTo(L + 60, top);
}

void TOhAlyTab::drawSummary()
{
    if (getHwnd() == HWND_INVALID)
        return;
    HDC hdc = GetClientDC(getHwnd());
    if (!hdc)
        return;
    {
        CDC dc(this, hdc);
        drawSummary(&dc);
    }
    ReleaseDC(hdc);
}

int TOhAlyTab::boxAt(int x, int y, ohByteBoxArgs* args)
{
    ohUnitInfo* hit = nullptr;
    int channel = 0;
    if (m_nTab == TAB_SOH) {
        if (!m_pSohAccess || y < 39 || y > 361 || x < 3 || x > 658)
            return 0;
        const int column = (x - 2) / kColumn;
        const int row = (y - 38) / kCell;
        if (!stmColumnShown(column))
            return 0;
        channel = m_nChannel;
        hit = &m_soh[channel][row][column];
    } else if (m_nTab == TAB_POH) {
        for (ohUnitInfo* i : m_poh)
            if (i->left < x && x < i->right && i->top < y && y < i->bottom) {
                hit = i;
                break;
            }
        if (!hit || hit->access->IsThru(hit->row, 0, 0))
            return 0;
    }
    if (!hit || !hit->access || !hit->access->isValid(channel))
        return 0;
    *args = ohByteBoxArgs{m_bGenerator ? "Byte Generator" : "Byte Decoder",
                          hit->title,
                          hit->access,
                          hit->row,
                          hit->column,
                          channel,
                          m_bGenerator && !fixedByte(hit->title)};
    return overhead::boxPage(hit->title);
}

int TOhAlyTab::onLeftButtonDown(unsigned int flags, int x, int y)
{
    ohByteBoxArgs args{};
    if (const int page = boxAt(x, y, &args))
        gotoPage(page, &args, static_cast<int>(sizeof args), 1, 0, 0);
    return CMainPage::onLeftButtonDown(flags, x, y);
}
