#include "module-ui/tools/sdh/CTribDetailsBox.h"

#include "gui/framework/CDC.h"
#include "module-ui/tools/sdh/CLabelGrids.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/tools/sdh/TribNumbers.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

using namespace sdhtools;

namespace {

const _QUOR_CTRLDATA kOk[1] = {
    {"pushbutton", 0x8000220, 0, 0, 0, 0, CTribDetailsBox::ID_OK, g_pOkStr, nullptr, nullptr, 0, nullptr},
};

constexpr unsigned kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr unsigned kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

}  // namespace

const char* tribLabelName(bool sonet, uint8_t label)
{
    const tKnownValues* table = sonet ? sV5KnownStringsSonet : sV5KnownStringsSdh;
    for (int i = 0; i < 8; ++i)
        if (table[i].value == label)
            return table[i].meaning;
    return "";
}

CTribDetailsBox::CTribDetailsBox(int port, tTribResult record, int index, int groups, int tpg)
    : CSkinDialog(g_pEventDetailsStr, 1, kOk, 0, nullptr, nullptr), m_nPort(portOf(port)), m_record(record),
      m_nIndex(index), m_nTpg(tpg > 0 ? tpg : 3), m_nGroups(groups > 0 ? groups : 1)
{
    m_record.trace[sizeof m_record.trace - 1] = '\0';
}

CTribDetailsBox::~CTribDetailsBox() = default;

void CTribDetailsBox::texts(STexts* out) const
{
    const bool s = sonet(m_nPort);
    if (s) {
        const tribscan::STribNumbers n = tribscan::sonetNumbers(m_nIndex, m_nTpg);
        out->columns = 3;
        out->titles[0] = g_pTug3StrSonet;
        out->titles[1] = g_pTug2StrSonet;
        out->titles[2] = g_pTu12StrSonet;
        out->titles[3] = "";
        const int values[3] = {n.channel, n.k, n.l};
        for (int c = 0; c < 3; ++c)
            std::snprintf(out->numbers[c], sizeof out->numbers[c], "%d", values[c]);
        out->numbers[3][0] = '\0';
    } else {
        const tribscan::STribNumbers n = tribscan::sdhNumbers(m_nIndex, m_nGroups, m_nTpg);
        out->columns = 4;
        out->titles[0] = g_pStmNStrSdh;
        out->titles[1] = g_pTug3StrSdh;
        out->titles[2] = g_pTug2StrSdh;
        out->titles[3] = g_pTu12StrSdh;
        const int values[4] = {n.channel, n.k, n.l, n.m};
        for (int c = 0; c < 4; ++c)
            std::snprintf(out->numbers[c], sizeof out->numbers[c], "%d", values[c]);
    }
    std::snprintf(out->trace, sizeof out->trace, "%s%s",
                  s ? "VT J2: " : "LP J2: ", m_record.traceValid ? m_record.trace : "*");
    if (m_record.labelValid)
        std::snprintf(out->label, sizeof out->label, "V5 %s: %s", g_pLabelStr, tribLabelName(s, m_record.label));
    else
        std::snprintf(out->label, sizeof out->label, "V5 %s: *", g_pLabelStr);
}

int CTribDetailsBox::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    STexts t{};
    texts(&t);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightgray);
    dc->fillBox(0, 40, w, 20);
    dc->setPenColor(PIXEL_black);
    auto line = [&](int x0, int y0, int x1, int y1) {
        dc->moveTo(x0, y0);
        dc->lineTo(x1, y1);
    };
    line(0, 60, w, 60);
    line(0, 80, w, 80);
    for (int c = 1; c < t.columns; ++c)
        line(w * c / t.columns, 40, w * c / t.columns, 80);
    for (int c = 0; c < t.columns; ++c) {
        RECT title{w * c / t.columns, 41, w * (c + 1) / t.columns, 59};
        dc->drawText(t.titles[c], -1, &title, kCentred);
        RECT number{w * c / t.columns, 61, w * (c + 1) / t.columns, 79};
        dc->drawText(t.numbers[c], -1, &number, kCentred);
    }
    RECT trace{1, 81, 219, 99};
    dc->drawText(t.trace, -1, &trace, kLeft);
    RECT label{1, 101, 219, 119};
    dc->drawText(t.label, -1, &label, kLeft);
    return 0;
}

int CTribDetailsBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != ID_OK)
        return 0;
    CConfigMsgBox::postClose(getID(), 1, 0);
    return 0;
}
