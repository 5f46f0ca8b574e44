#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/WexaPatternLists.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

const wexa::SSearchState<CWexaDs3AutoConfigBox> kStates[] = {
#define STATE(Value, StepFn, Tick) {Value, StepFn, Tick},
#include "module-ui/wexa/WexaDs3AutoConfigStates.def"
#undef STATE
};

const wexa::SCopyRow kCopyRows[] = {
    {"RX:RATE:LO", "TX:RATE:LO", false},           {"RX:PDH:45M:LINE:CODE", "TX:PDH:45M:LINE:CODE", false},
    {"RX:PDH:45M:FRAM", "TX:PDH:45M:FRAM", false}, {"RX:PDH:45M:CHAN", "TX:PDH:45M:CHAN", false},
    {"RX:PDH:1M5:FRAM", "TX:PDH:1M5:FRAM", false}, {"RX:PRBS:PATT", "TX:PRBS:PATT", true},
    {"RX:PRBS:INVERT", "TX:PRBS:INVERT", true},
};

const char* framingName(const char* second, const char* third, int value)
{
    const char* const table[] = {g_strWexaUnframed, second, third};
    return wexa::nameOf(table, 3, value);
}

}  // namespace

CWexaDs3AutoConfigBox::CWexaDs3AutoConfigBox(int port, bool monitor, CWnd* parent)
    : CWexaAutoConfigFrame("Autoconfigure", port, monitor, true, kCopyRows, sizeof kCopyRows / sizeof kCopyRows[0],
                           parent)
{
    wexa::fillNameTables();
}

CWexaDs3AutoConfigBox::~CWexaDs3AutoConfigBox() = default;

const int32_t* CWexaDs3AutoConfigBox::patternList() const
{
    // Chosen at each call, so it follows the low rate the search wrote.
    CBoolParameter* ds1 = ppParamRxContains1m5[m_nPort];
    if (ds1 && ds1->Read(0))
        return m_bMonitor ? wexa::ds1MonitorPrbsList : wexa::ds1PrbsList;
    return wexa::otherPrbsList;
}

int CWexaDs3AutoConfigBox::getPattern(int index) const
{
    return wexa::listEntry(patternList(), index);
}

bool CWexaDs3AutoConfigBox::setOne(const char* key, int value, int* stored)
{
    const bool ok = transact([&] { writeValue(param(key), value); });
    if (ok)
        *stored = value;
    return noted(ok);
}

bool CWexaDs3AutoConfigBox::setLoRate(int rate)
{
    return setOne("RX:RATE:LO", rate, &m_nLoRate);
}

bool CWexaDs3AutoConfigBox::setFraming(int framing)
{
    return setOne("RX:PDH:45M:FRAM", framing, &m_nDs3Framing);
}

bool CWexaDs3AutoConfigBox::setLineCode(int code)
{
    return setOne("RX:PDH:45M:LINE:CODE", code, &m_nLineCode);
}

bool CWexaDs3AutoConfigBox::setDs1Framing(int framing)
{
    const bool ok = transact([&] {
        writeValue(param("RX:PDH:1M5:FRAM"), framing);
        writeValue(param("RX:PDH:45M:CHAN"), 1);
    });
    if (ok)
        m_nDs1Framing = framing;
    return noted(ok);
}

int CWexaDs3AutoConfigBox::updateState(int state)
{
    return runStep(kStates, state, DS3_REFUSED);
}

wexa::ETickAction CWexaDs3AutoConfigBox::tickAction(int state) const
{
    return tickOf(kStates, state);
}

int CWexaDs3AutoConfigBox::stepStart()
{
    if (on("LOS:CUR"))
        return DS3_NO_SIGNAL;
    if (validOn("45M:STS1:CUR"))
        return DS3_STS1;
    setRapidUpdate(true);
    const bool ok = setFraming(2) && setLoRate(5) && setLineCode(1) && setDs1Framing(2) && setPrbs(0, false);
    return ok ? DS3_LINE_CODE : DS3_REFUSED;
}

int CWexaDs3AutoConfigBox::stepLineCode()
{
    if (validOn("45M:STS1:CUR"))
        return DS3_STS1;
    if (suppressed("CODE:CUR"))
        return DS3_REFUSED;
    if (!on("CODE:CUR"))
        return DS3_FRAMING;
    if (m_nLineCode == 1) {
        setLineCode(0);
        return DS3_LINE_CODE;
    }
    return DS3_REFUSED;
}

int CWexaDs3AutoConfigBox::stepDs3Framing()
{
    const bool failure = on("45M:LOF:CUR") || on("45M:OOF:CUR") || (m_nDs3Framing == 2 && on("45M:CPAR:CUR"));
    if (on("45M:AIS:CUR") && !suppressed("45M:AIS:CUR"))
        return DS3_AIS;
    if (suppressed("45M:LOF:CUR"))
        return DS3_REFUSED;
    if (!failure)
        return DS3_DS1_FRAMING;
    if (m_nDs3Framing == 2) {
        setFraming(1);
        return DS3_FRAMING;
    }
    // Unframed: the pattern is sought on the DS3 itself.
    setLoRate(6) && setFraming(0);
    return DS3_PATTERN;
}

int CWexaDs3AutoConfigBox::stepDs1Framing()
{
    if (on("1M5:AIS:CUR") && !suppressed("1M5:AIS:CUR"))
        return DS3_DS1_AIS;
    if (suppressed("1M5:LOF:CUR")) {
        setLoRate(6);
        return DS3_PATTERN;
    }
    if (!on("1M5:LOF:CUR"))
        return DS3_PATTERN;
    if (m_nDs1Framing == 2) {
        setDs1Framing(1);
        return DS3_DS1_FRAMING;
    }
    // No framed DS1 inside: measure the DS3.
    setLoRate(6);
    return DS3_PATTERN;
}

int CWexaDs3AutoConfigBox::stepPattern()
{
    if (suppressed("LSS:CUR"))
        return m_nLoRate == 5 && on("1M5:YELL:CUR") && !suppressed("1M5:YELL:CUR") ? DS3_DS1_YELLOW : DS3_LIVE;
    if (!on("LSS:CUR") && !on("BIT:CUR"))
        return DS3_FOUND;
    int index = m_nPatternIndex;
    if (wexa::nextPattern(patternList(), &index, m_bInverted)) {
        setPrbs(index, m_bInverted);
        return DS3_PATTERN;
    }
    if (!m_bInverted && !m_bMonitor) {
        setPrbs(0, true);
        return DS3_PATTERN;
    }
    return DS3_LIVE;
}

const std::string& CWexaDs3AutoConfigBox::getRow(int row) const
{
    return lineOf(m_rows, row);
}

int CWexaDs3AutoConfigBox::onPaint(CDC* dc)
{
    const RECT rc = beginPaint(dc);
    const int width = rc.right - rc.left;
    for (std::string& row : m_rows)
        row.clear();
    const int s = m_nState;
    if (s == DS3_START)
        return 0;
    if (s == DS3_NO_SIGNAL || s == DS3_STS1) {
        dc->fillBox(0, 0, width, rc.bottom - rc.top);
        m_rows[2] = s == DS3_STS1 ? "STS-1 Signal detected" : "No Signal detected";
        RECT band{0, 80, width, 100};
        dc->drawText(m_rows[2].c_str(), -1, &band, 0x111);
        return 0;
    }
    char text[96];
    const bool failed = s == DS3_REFUSED;
    const bool ds1Failed = failed || s == DS3_AIS || s == DS3_DS1_AIS;
    std::snprintf(text, sizeof text, failed ? "Line Code: Failed" : "Line Code: %s",
                  wexa::nameOf(wexa::b3zsNames, 2, m_nLineCode));
    m_rows[0] = text;
    std::snprintf(text, sizeof text, failed ? "DS3 Framing: Failed" : "DS3 Framing: %s",
                  framingName("M13", "C-BIT", m_nDs3Framing));
    m_rows[1] = text;
    if (ds1Failed) {
        m_rows[2] = "DS1 Framing: Failed";
    } else if (m_nLoRate == 5) {
        std::snprintf(text, sizeof text, "DS1 Framing: %s", framingName("SF", "ESF", m_nDs1Framing));
        m_rows[2] = text;
    } else {
        m_rows[2] = "DS1: not present";
    }
    if (ds1Failed) {
        m_rows[3] = "Test Pattern: Failed";
    } else if (s == DS3_LIVE) {
        m_rows[3] = "Test Pattern: Live";
    } else {
        std::snprintf(text, sizeof text, "Test Pattern: %s %s", wexa::patternName(readInt("RX:PRBS:PATT")),
                      readBool("RX:PRBS:INVERT") ? "Inv" : "");
        m_rows[3] = text;
    }
    switch (s) {
    case DS3_REFUSED: m_rows[4] = "Higher level alarms prevent detection"; break;
    case DS3_AIS: m_rows[4] = "DS3 AIS/Blue alarm detected"; break;
    case DS3_DS1_AIS: m_rows[4] = "DS1 AIS/Blue alarm detected"; break;
    case DS3_DS1_YELLOW: m_rows[4] = "DS1 Yellow alarm detected"; break;
    case DS3_LIVE:
    case DS3_FOUND: m_rows[4] = "Complete"; break;
    default: break;
    }
    for (int i = 0; i < ROWS; ++i) {
        if (i < 4)
            dc->fillBox(20, 20 + 40 * i, width - 40, 20);
        RECT line{20, 20 + 40 * i, width - 20, 40 + 40 * i};
        if (!m_rows[i].empty())
            dc->drawText(m_rows[i].c_str(), -1, &line, 0x110);
    }
    return 0;
}
