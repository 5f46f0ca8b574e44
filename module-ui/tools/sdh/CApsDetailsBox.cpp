/*
 * Shows one captured K1/K2 pair as a small table with an OK button. Each paint calls rows(), which
 * splits the event's value into the two bytes and has CK1MsgBox and CK2MsgBox put the coded fields
 * into words. The box holds the event until it is destroyed, and OK only posts a close request to
 * the main frame.
 */
#include "module-ui/tools/sdh/CApsDetailsBox.h"

#include "engine/measure/Event.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"
#include "module-ui/widgets/NumberText.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

const _QUOR_CTRLDATA kOk[1] = {
    {"pushbutton", 0x8000220, 0, 0, 0, 0, CApsDetailsBox::ID_OK, g_pOkStr, nullptr, nullptr, 0, nullptr},
};

// Channel 0 has a text of its own. Other numbers are printed through g_pChanneldStr, which is used
// as the format and so must take exactly one int.
void channel(char* out, size_t size, int n)
{
    if (n == 0)
        std::snprintf(out, size, "%s", g_pNullChannelStr);
    else
        std::snprintf(out, size, g_pChanneldStr, n);
}

}  // namespace

CApsDetailsBox::CApsDetailsBox(int port, CEvent* event)
    : CSkinDialog(g_pEventDetailsStr, 1, kOk, 0, nullptr, nullptr), m_nPort(port == 1 ? 1 : 0), m_pEvent(event)
{
}

CApsDetailsBox::~CApsDetailsBox()
{
    delete m_pEvent;
}

// K1 is the low byte of the value and K2 the next one. For 0x25B1, K1 is 0xB1 (request 11, channel
// 1) and K2 is 0x25 (channel 2, architecture bit 0). Row 3 stays blank as the gap between the two
// bytes.
void CApsDetailsBox::rows(SRow (&out)[7]) const
{
    for (SRow& r : out) {
        r.label = "";
        r.value[0] = r.byte[0] = '\0';
    }
    uint32_t value = 0;
    // The type is checked before the cast; with no event or another type both bytes decode as 0.
    if (m_pEvent && m_pEvent->getType() == EVENT_VALUE_EXT)
        value = static_cast<const CValueEventExt*>(m_pEvent)->getValue();
    const uint8_t k1 = value & 0xFF;
    const uint8_t k2 = (value >> 8) & 0xFF;
    out[0].label = g_pByteStr;
    std::snprintf(out[0].byte, sizeof out[0].byte, "K1");
    uint8ToBstr(out[0].value, k1, 8, sizeof out[0].value);
    out[1].label = g_pRequestStr;
    std::snprintf(out[1].value, sizeof out[1].value, "%s", CK1MsgBox::getK1Message(m_nPort, k1 >> 4));
    out[2].label = g_pChannelStr;
    channel(out[2].value, sizeof out[2].value, k1 & 15);
    out[4].label = g_pByteStr;
    std::snprintf(out[4].byte, sizeof out[4].byte, "K2");
    uint8ToBstr(out[4].value, k2, 8, sizeof out[4].value);
    out[5].label = g_pChannelStr;
    channel(out[5].value, sizeof out[5].value, k2 >> 4);
    out[6].label = g_pArchStr;
    std::snprintf(out[6].value, sizeof out[6].value, "%s",
                  CK2MsgBox::getK2Path(m_nPort, static_cast<char>((k2 & 8) >> 3)));
}

int CApsDetailsBox::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int right = rc.right - rc.left;
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(PIXEL_lightgray);
    // Two blocks of three rows, with row 3 (y 60 to 80) left unpainted between them.
    dc->fillBox(0, 0, LABEL_WIDTH, 3 * ROW_HEIGHT);
    dc->fillBox(0, 4 * ROW_HEIGHT, LABEL_WIDTH, 3 * ROW_HEIGHT);
    dc->setPenColor(PIXEL_black);
    auto line = [&](int x0, int y0, int x1, int y1) {
        dc->moveTo(x0, y0);
        dc->lineTo(x1, y1);
    };
    line(LABEL_WIDTH, 0, LABEL_WIDTH, 3 * ROW_HEIGHT);
    line(LABEL_WIDTH, 4 * ROW_HEIGHT, LABEL_WIDTH, 7 * ROW_HEIGHT);
    line(100, 0, 100, ROW_HEIGHT);
    line(100, 4 * ROW_HEIGHT, 100, 5 * ROW_HEIGHT);

    SRow texts[7];
    rows(texts);
    for (int i = 0; i < 7; ++i) {
        const int top = ROW_HEIGHT * i;
        RECT label{0, top, LABEL_WIDTH, top + 18};
        dc->drawText(texts[i].label, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        RECT value{LABEL_WIDTH, top, right, top + 18};
        // Rows 0 and 4 carry a byte name, which takes x 60 to 100 and pushes the value to start at
        // 100.
        if (texts[i].byte[0]) {
            RECT name{LABEL_WIDTH, top, 100, top + 18};
            dc->drawText(texts[i].byte, -1, &name, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            value.left = 100;
        }
        dc->drawText(texts[i].value, -1, &value, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        line(0, top + 19, right, top + 19);
    }
    return 0;
}

int CApsDetailsBox::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != ID_OK)
        return 0;
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return 0;
    // The high word is 1 and the low word this box's id, cut to 16 bits. Posting lets this handler
    // return before the close is dealt with.
    const WPARAM word = (static_cast<WPARAM>(1) << 16) | (static_cast<WPARAM>(getID()) & 0xFFFF);
    CWnd::postWndMessage(frame, MSG_CLOSEPOPUPDIALOG, word, 0);
    return 0;
}
