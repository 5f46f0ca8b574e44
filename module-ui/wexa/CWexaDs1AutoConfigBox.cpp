#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"

#include "gui/framework/CDC.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/WexaPatternLists.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

const wexa::SSearchState<CWexaDs1AutoConfigBox> kStates[] = {
#define STATE(Value, StepFn, Tick) {Value, StepFn, Tick},
#include "module-ui/wexa/WexaDs1AutoConfigStates.def"
#undef STATE
};

const wexa::SCopyRow kCopyRows[] = {
    {"RX:RATE:LO", "TX:RATE:LO", false},           {"RX:PDH:1M5:LINE:CODE", "TX:PDH:1M5:LINE:CODE", false},
    {"RX:PDH:1M5:FRAM", "TX:PDH:1M5:FRAM", false}, {"RX:PRBS:PATT", "TX:PRBS:PATT", true},
    {"RX:PRBS:INVERT", "TX:PRBS:INVERT", true},
};

const char* ds1FramingName(int value)
{
    const char* const Ds1FramingString[] = {g_strWexaUnframed, "SF", "ESF"};
    return wexa::nameOf(Ds1FramingString, 3, value);
}

}  // namespace

CWexaDs1AutoConfigBox::CWexaDs1AutoConfigBox(int port, bool monitor, CWnd* parent)
    : CWexaAutoConfigFrame(monitor ? "DS1 Auto Monitor" : "Autoconfigure", port, monitor, false, kCopyRows,
                           sizeof kCopyRows / sizeof kCopyRows[0], parent)
{
    wexa::fillNameTables();
}

CWexaDs1AutoConfigBox::~CWexaDs1AutoConfigBox() = default;

int CWexaDs1AutoConfigBox::getPattern(int index) const
{
    return wexa::listEntry(m_bMonitor ? wexa::ds1MonitorPrbsList : wexa::ds1PrbsList, index);
}

bool CWexaDs1AutoConfigBox::setFraming(int framing)
{
    const bool ok = transact([&] { writeValue(param("RX:PDH:1M5:FRAM"), framing); });
    if (ok)
        m_nFraming = framing;
    return noted(ok);
}

bool CWexaDs1AutoConfigBox::setLineCode(int code)
{
    const bool ok = transact([&] {
        writeValue(param("RX:RATE:LO"), 5);
        writeValue(param("RX:PDH:1M5:LINE:CODE"), code);
    });
    if (ok)
        m_nLineCode = code;
    return noted(ok);
}

int CWexaDs1AutoConfigBox::updateState(int state)
{
    return runStep(kStates, state, DS1_REFUSED);
}

wexa::ETickAction CWexaDs1AutoConfigBox::tickAction(int state) const
{
    return tickOf(kStates, state);
}

int CWexaDs1AutoConfigBox::stepStart()
{
    const bool los = on("LOS:CUR");
    std::printf("LOS %d port %d\n", los ? 1 : 0, m_nPort);
    if (los)
        return DS1_NO_SIGNAL;
    setRapidUpdate(true);
    const bool ok = setFraming(2) && setLineCode(0) && setPrbs(0, false);
    return ok ? DS1_LINE_CODE : DS1_REFUSED;
}

int CWexaDs1AutoConfigBox::stepLineCode()
{
    if (suppressed("CODE:CUR"))
        return DS1_REFUSED;
    if (m_nLineCode == 0 && (on("1M5:EX0:CUR") || on("CODE:CUR"))) {
        setLineCode(1);
        return DS1_LINE_CODE;
    }
    return on("CODE:CUR") ? DS1_REFUSED : DS1_FRAMING;
}

int CWexaDs1AutoConfigBox::stepFraming()
{
    if (on("1M5:AIS:CUR") && !suppressed("1M5:AIS:CUR"))
        return DS1_AIS;
    if (suppressed("1M5:LOF:CUR"))
        return DS1_REFUSED;
    if (!on("1M5:LOF:CUR"))
        return DS1_PATTERN;
    if (m_nFraming == 2) {
        setFraming(1);
        return DS1_FRAMING;
    }
    // Neither ESF nor SF: unframed, not checked.
    setFraming(0);
    return DS1_PATTERN;
}

int CWexaDs1AutoConfigBox::stepPattern()
{
    if (suppressed("LSS:CUR"))
        return on("1M5:YELL:CUR") && !suppressed("1M5:YELL:CUR") ? DS1_YELLOW : DS1_LIVE;
    if (!on("LSS:CUR") && !on("BIT:CUR"))
        return DS1_FOUND;
    int index = m_nPatternIndex;
    if (wexa::nextPattern(m_bMonitor ? wexa::ds1MonitorPrbsList : wexa::ds1PrbsList, &index, m_bInverted)) {
        setPrbs(index, m_bInverted);
        return DS1_PATTERN;
    }
    if (!m_bInverted && !m_bMonitor) {
        setPrbs(0, true);
        return DS1_PATTERN;
    }
    return DS1_LIVE;
}

const std::string& CWexaDs1AutoConfigBox::getRow(int row) const
{
    return lineOf(m_rows, row);
}

int CWexaDs1AutoConfigBox::onPaint(CDC* dc)
{
    const RECT rc = beginPaint(dc);
    const int width = rc.right - rc.left;
    for (std::string& row : m_rows)
        row.clear();
    const int s = m_nState;
    if (s == DS1_START)
        return 0;
    if (s == DS1_NO_SIGNAL || s == DS1_AIS) {
        if (s == DS1_AIS)
            dc->fillBox(0, 0, width, rc.bottom - rc.top);
        else
            dc->fillBox(0, 80, width, 20);
        m_rows[1] = s == DS1_AIS ? "AIS/Blue alarm detected" : "No Signal detected";
        RECT band{0, 80, width, 100};
        dc->drawText(m_rows[1].c_str(), -1, &band, 0x111);
        return 0;
    }
    char text[96];
    const bool failed = s == DS1_REFUSED;
    if (!m_bMonitor) {
        std::snprintf(text, sizeof text, failed ? "Line Code: Failed" : "Line Code: %s",
                      wexa::nameOf(wexa::b8zsNames, 2, m_nLineCode));
        m_rows[0] = text;
    }
    if (failed || s == DS1_AIS) {
        m_rows[1] = "DS1 Framing: Failed";
        m_rows[2] = "Test Pattern: Failed";
    } else {
        std::snprintf(text, sizeof text, "Framing: %s", ds1FramingName(m_nFraming));
        m_rows[1] = text;
        if (s == DS1_YELLOW || s == DS1_LIVE) {
            m_rows[2] = "Test Pattern: Live";
        } else {
            std::snprintf(text, sizeof text, "Test Pattern: %s %s", wexa::patternName(readInt("RX:PRBS:PATT")),
                          readBool("RX:PRBS:INVERT") ? "Inv" : "");
            m_rows[2] = text;
        }
    }
    if (failed)
        m_rows[3] = "Higher level alarms prevent detection";
    else if (s == DS1_YELLOW)
        m_rows[3] = "Yellow alarm detected";
    else if (s == DS1_LIVE || s == DS1_FOUND)
        m_rows[3] = "Complete";
    for (int i = 0; i < ROWS; ++i) {
        if (i < 3)
            dc->fillBox(20, 40 + 40 * i, width - 40, 20);
        RECT line{20, 40 + 40 * i, width - 20, 60 + 40 * i};
        if (!m_rows[i].empty())
            dc->drawText(m_rows[i].c_str(), -1, &line, 0x110);
    }
    return 0;
}
