/*
 * Two pages show one byte as hexadecimal and binary text, built on a shared base that lays out the
 * rows, paints the title band and fills both edits. The result page reads its byte in onInitChild
 * and keeps its edits disabled. The parameter page also handles edit changes: the typed text is
 * parsed, written in a transaction, and the parameter is read back into both edits, so they agree
 * again after each accepted text.
 */
#include "module-ui/widgets/COverheadMultiMsgBox.h"

#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace bytebox {

// Gathers digits from the left and stops at the first one the base lacks, so "1G" in base 16 gives
// 1. Null text, empty text or a bad first character returns false and leaves *value untouched.
bool parseByte(const char* text, int base, uint8_t* value)
{
    // Two hexadecimal or eight binary digits make at most 255, so the cast to a byte loses
    // nothing; further digits are ignored.
    const int most = base == 16 ? 2 : 8;
    unsigned int v = 0;
    int digits = 0;
    for (const char* p = text; p && *p && digits < most; ++p, ++digits) {
        int d = -1;
        if (*p >= '0' && *p <= '9')
            d = *p - '0';
        else if (*p >= 'a' && *p <= 'f')
            d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F')
            d = *p - 'A' + 10;
        // This one test covers both bases: d is still -1 for a character that is no digit, and '2'
        // or 'A' is too large for base 2.
        if (d < 0 || d >= base)
            break;
        v = v * static_cast<unsigned int>(base) + static_cast<unsigned int>(d);
    }
    if (digits == 0)
        return false;
    *value = static_cast<uint8_t>(v & 0xFF);
    return true;
}

// The mask 0x80 moves right one bit per character, so 0xA5 becomes "10100101". Leading zeros are
// kept, and out needs its ninth character for the terminator.
void binaryText(uint8_t value, char out[9])
{
    for (int i = 0; i < 8; ++i)
        out[i] = (value & (0x80 >> i)) ? '1' : '0';
    out[8] = '\0';
}

}  // namespace bytebox

namespace {

constexpr DWORD kStyle = WS_VISIBLE | WS_BORDER;
_QUORCTRL_EDITLIMITS g_hexData{{2, 2}};
_QUORCTRL_EDITLIMITS g_binaryData{{7, 8}};

}  // namespace

// The base gets no control table because onCreateChild builds one from the byte's data. Title and
// name are kept as pointers, so both strings must outlive the page.
COverheadMultiMsgBox::COverheadMultiMsgBox(const char* title, const char* byteName, int byteNumber, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTitle(title), m_pByteName(byteName),
      m_nByteNumber(byteNumber), m_bEditable(editable)
{
}

// Fills a local control table row by row and hands it to initControls before the base class
// creates its children. Returns -1 when either step fails.
int COverheadMultiMsgBox::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    const int half = w / 2;
    const DWORD editStyle = m_bEditable ? kStyle : kStyle | WS_DISABLED;
    // The table entry holds only a pointer to this text, hence a member buffer and not a local
    // one.
    std::snprintf(m_szNumber, sizeof m_szNumber, "%d", m_nByteNumber);
    // Eight entries are the most the code below can fill: four rows of two. A new row needs a
    // larger table.
    _QUOR_CTRLDATA table[8];
    int n = 0;
    int y = FIRST_ROW;
    auto label = [&](const char* text, int x, int width) {
        table[n++] = _QUOR_CTRLDATA{"quorstatic", kStyle, x, y, width, ROW, -1, text, nullptr, nullptr, 0, nullptr};
    };
    label(g_strByteBoxType, 0, half);
    label(m_pByteName ? m_pByteName : "", half, half);
    y += ROW;
    // Without a number this row is left out and the later ones move up: the value row sits at y 80
    // instead of 110, the binary row at 110 instead of 140.
    if (m_nByteNumber > 0) {
        label(g_strByteBoxByte, 0, half);
        label(m_szNumber, half, half);
        y += ROW;
    }
    label(g_strByteBoxValue, 0, half);
    // The edits take w - half, so they reach the right edge when the width is odd.
    table[n++] = _QUOR_CTRLDATA{"quorhexedit",     editStyle,  half, y,      w - half, ROW, ID_HEX, "",
                                g_strByteBoxValue, &g_hexData, 0,    nullptr};
    y += ROW;
    label("Binary", 0, half);
    table[n++] = _QUOR_CTRLDATA{"quorbinedit",     editStyle,     half, y,      w - half, ROW, ID_BINARY, "",
                                g_strByteBoxValue, &g_binaryData, 0,    nullptr};
    if (!initControls(1, n, table))
        return -1;
    return CMainPage::onCreateChild() == 0 ? 0 : -1;
}

int COverheadMultiMsgBox::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, HEADER);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    char caption[65];
    // Cuts a title to 64 characters and turns a null one into an empty caption.
    std::snprintf(caption, sizeof caption, "%s", m_pTitle ? m_pTitle : "");
    RECT header{rc.left, rc.top, rc.right, rc.top + HEADER};
    dc->drawText(caption, -1, &header, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return CMainPage::onPaint(dc);
}

void COverheadMultiMsgBox::showByte(uint8_t value)
{
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", value);
    char binary[9];
    bytebox::binaryText(value, binary);
    setChildCaption(ID_HEX, hex);
    setChildCaption(ID_BINARY, binary);
}

COverheadMultiResultMsgBox::COverheadMultiResultMsgBox(const char* byteName, int byteNumber, CUint8ArrayResult* result,
                                                       uint32_t index)
    : COverheadMultiMsgBox("Byte Analyzer", byteName, byteNumber, false), m_pResult(result), m_nIndex(index)
{
}

int COverheadMultiResultMsgBox::onInitChild()
{
    // Without a result the page shows "00" and "00000000".
    showByte(m_pResult ? m_pResult->Read(m_nIndex, CGuiObject::getGroup()) : 0);
    return COverheadMultiMsgBox::onInitChild();
}

COverheadMultiParamMsgBox::COverheadMultiParamMsgBox(const char* byteName, int byteNumber,
                                                     CUint8MultiArrayParameter* parameter, uint32_t first,
                                                     uint32_t second, bool editable)
    : COverheadMultiMsgBox("Byte Generator", byteName, byteNumber, editable), m_pParameter(parameter), m_nFirst(first),
      m_nSecond(second)
{
}

uint8_t COverheadMultiParamMsgBox::current() const
{
    return m_pParameter ? m_pParameter->Read(m_nFirst, m_nSecond, CGuiObject::getGroup()) : 0;
}

int COverheadMultiParamMsgBox::onInitChild()
{
    showByte(current());
    return COverheadMultiMsgBox::onInitChild();
}

// Handles change notices of the two edits only when there is a parameter and the page is editable.
// Every command, handled or not, still goes on to CMainPage.
int COverheadMultiParamMsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == EDITN_CHANGED && (id == ID_HEX || id == ID_BINARY) && m_pParameter && m_bEditable) {
        char text[32] = "";
        getChildCaption(static_cast<int>(id), text, sizeof text);
        uint8_t value = 0;
        // Text without a leading digit, such as an edit just emptied, writes nothing and leaves
        // both edits as they are, so the user can go on typing.
        if (bytebox::parseByte(text, id == ID_HEX ? 16 : 2, &value)) {
            // An unchanged byte opens no transaction.
            if (value != current() && m_pParameter->getManager()) {
                // The group is read once so that the transaction and the write inside it use the
                // same one.
                const uint8_t group = CGuiObject::getGroup();
                CWriteTransaction transaction(m_pParameter->getManager(), group);
                m_pParameter->Write(m_nFirst, m_nSecond, value, group);
                transaction.Commit();  // a refusal is rolled back
            }
            // Shows what the parameter holds now, not what was typed. After an accepted "1G" the
            // edits read "01" and "00000001".
            showByte(current());
        }
    }
    return CMainPage::onCommand(id, code, sender);
}
