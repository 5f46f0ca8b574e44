/*
 * Turns a row table into controls and keeps them in step with one overhead byte. Creation lays out
 * the controls and the first fill sets them all; from then on a read-only box polls by timer,
 * while an editable one reacts to commands. A command becomes a whole new byte in build, goes out
 * through the accessor and is read back by refresh, so the fields show what the accessor now
 * returns. To skip needless updates, refresh compares with the texts and codes it last set.
 */
#include "module-ui/tools/overhead/OhBoxFrame.h"

#include "base/qolog.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainPage.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhTexts.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace ohbox {

_QUORCTRL_COMBOBOXITEM pThruListRowInfo[2] = {{0, "Normal"}, {1, "From RX"}};
// The id 256 lies above any byte value, so it can't be mistaken for a field's code.
_QUORCTRL_COMBOBOXITEM pUnknownInfo[1] = {{kUnknownId, "Unknown"}};

_QUORCTRL_EDITLIMITS pHexEditInfo{{2, 2}};
_QUORCTRL_EDITLIMITS pBinEditInfo{{7, 8}};
_QUORCTRL_EDITLIMITS pBin1EditInfo{{0, 1}};
_QUORCTRL_EDITLIMITS pBin2EditInfo{{1, 2}};
_QUORCTRL_EDITLIMITS pBin3EditInfo{{2, 3}};
_QUORCTRL_EDITLIMITS pBin4EditInfo{{3, 4}};

namespace {

constexpr DWORD kStyle = WS_VISIBLE | WS_BORDER;
constexpr int kNoId = -1;
constexpr int32_t kCaptionFault = 11;

// Turns a null string into an empty one, so that %s is not handed a null pointer.
const char* text(const char* s)
{
    return s ? s : "";
}

// The boxes' log lines carry the area "tohmsgbox" whatever file holds them.
void logCaptionFault()
{
    constexpr int32_t kLevel = 6;
    if (kLevel <= __quor_log_level) {
        // These globals describe the log line and are set before the call; the function named is
        // the caller, onCommand.
        __quor_log_file = "tohmsgbox";
        __quor_log_func = "onCommand";
        __quor_log_line = __LINE__;
        __quorlog_internal(kLevel, "done!(ret=%d)", kCaptionFault);
    }
}

// The digits of the base up to the first other character, low 8 bits kept.
unsigned parse(const char* s, unsigned base)
{
    unsigned v = 0;
    for (; s && *s; ++s) {
        // Starting at base makes a character that is no digit fail the test below just as a digit
        // too large does. "1F" in base 16 gives 31, "102" in base 2 stops at the 2 and gives 2,
        // and null or empty text gives 0.
        unsigned d = base;
        if (*s >= '0' && *s <= '9')
            d = static_cast<unsigned>(*s - '0');
        else if (*s >= 'a' && *s <= 'f')
            d = static_cast<unsigned>(*s - 'a' + 10);
        else if (*s >= 'A' && *s <= 'F')
            d = static_cast<unsigned>(*s - 'A' + 10);
        if (d >= base)
            break;
        v = (v * base + d) & 0xFF;
    }
    return v;
}

unsigned fieldMask(const SBoxRow& row)
{
    // Three digits give 0x07. From eight on the mask stays 0xFF, which also keeps the shift below
    // the width of the type.
    return row.digits >= 8 ? 0xFFu : (1u << row.digits) - 1u;
}

bool payloadThru(int port)
{
    // Port 1 uses entry 1 and any other number entry 0; a null parameter counts as off.
    CBoolParameter* p = ppParamTxPayloadThru[port == 1 ? 1 : 0];
    return p && p->Read(CGuiObject::getGroup());
}

}  // namespace

void fillSharedTexts()
{
    pThruListRowInfo[0].text = text(g_pNormalStr);
    pThruListRowInfo[1].text = text(g_pFromRxStr);
    pUnknownInfo[0].text = text(g_pUnknownStr);
}

_QUORCTRL_EDITLIMITS* binLimits(int digits)
{
    switch (digits) {
    case 1: return &pBin1EditInfo;
    case 2: return &pBin2EditInfo;
    case 3: return &pBin3EditInfo;
    case 4: return &pBin4EditInfo;
    default: return &pBinEditInfo;
    }
}

void bin2Str(unsigned value, char* out, int n)
{
    if (!out)
        return;
    if (n > 8)
        n = 8;
    // Value 0x16 with n = 3 gives "110", from bits 2, 1 and 0 in turn. The text needs room for n +
    // 1 characters, and n = 0 leaves it empty.
    int i = 0;
    for (; i < n; ++i)
        out[i] = (value >> (n - 1 - i)) & 1 ? '1' : '0';
    out[i] = '\0';
}

// The rows are kept by pointer, so they must outlive the frame. The count is capped because the
// arrays of shown values have kMaxRows entries. Payload through is read once here, so a later
// change neither adds nor removes the Through row.
COhBoxFrame::COhBoxFrame(const SBoxArgs& args, const char* description, const SBoxRow* rows, int count, bool thruRow)
    : m_args(args), m_pDescription(description), m_pRows(rows), m_nRows(count < kMaxRows ? count : kMaxRows),
      m_bThruRow(thruRow && payloadThru(args.port))
{
    if (m_pDescription)
        std::snprintf(m_szByteText, sizeof m_szByteText, "%s [%s]", text(m_args.byteName), m_pDescription);
    else
        std::snprintf(m_szByteText, sizeof m_szByteText, "%s", text(m_args.byteName));
}

// The entries point at m_szByteText, the row labels and the lists, so the frame and its rows must
// stay in place while the table is in use.
std::vector<_QUOR_CTRLDATA> COhBoxFrame::controlTable(int width) const
{
    // An odd width leaves its spare pixel on the right: 301 splits into 150 and 151.
    const int half = width / 2;
    const int rest = width - half;
    std::vector<_QUOR_CTRLDATA> table;
    int y = kFirstRow;
    auto add = [&](const char* cls, DWORD style, bool right, int id, const char* caption, const char* second,
                   void* extra, int items, const _QUORCTRL_COMBOBOXITEM* list) {
        table.push_back(_QUOR_CTRLDATA{cls, style, right ? half : 0, y, right ? rest : half, kRowHeight, id, caption,
                                       second, extra, items, const_cast<void*>(static_cast<const void*>(list))});
    };
    add("quorstatic", kStyle, false, kNoId, text(g_pByteStr), nullptr, nullptr, 0, nullptr);
    add("quorstatic", kStyle, true, kNoId, m_szByteText, nullptr, nullptr, 0, nullptr);
    if (m_bThruRow) {
        y += kRowHeight;
        add("quorstatic", kStyle, false, kNoId, "Through", nullptr, nullptr, 0, nullptr);
        add("vcombobox", kStyle, true, kThruId, "", "Through", nullptr, 2, pThruListRowInfo);
    }
    // The first table row stands at 80, or at 110 when the Through row has taken 80.
    for (int i = 0; i < m_nRows; ++i) {
        const SBoxRow& r = m_pRows[i];
        y += kRowHeight;
        const char* label = r.slot ? text(*r.slot) : text(r.label);
        const bool takesInput = m_args.editable && r.rule == kFollowsBox;
        // A decoded row becomes a list only in an editable box and with items. The same condition
        // in refresh chooses between setting an item and setting a caption, so the two must change
        // together.
        if (r.kind == kDecoded) {
            if (m_args.editable && r.items)
                add("vcombobox", kStyle, true, r.id, "", label, nullptr, r.itemCount, r.items);
            else
                add("quorstatic", kStyle, true, r.id, text(g_pUnknownStr), nullptr, nullptr, 0, nullptr);
            continue;
        }
        add("quorstatic", kStyle, false, kNoId, label, nullptr, nullptr, 0, nullptr);
        // A row that takes no input still gets an edit, but a disabled one. onCommand doesn't look
        // at the rule again, so this style is what keeps the field from being typed in.
        const bool hex = r.kind == kHexEdit;
        add(hex ? "quorhexedit" : "quorbinedit", takesInput ? kStyle : kStyle | WS_DISABLED, true, r.id, "",
            text(g_pValueStr), hex ? &pHexEditInfo : binLimits(r.digits), 0, nullptr);
    }
    return table;
}

int COhBoxFrame::onCreateChild(CMainPage* box)
{
    // The shared texts must be in place before initControls gets entries that point at those item
    // tables.
    fillSharedTexts();
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    const std::vector<_QUOR_CTRLDATA> table = controlTable(rc.right - rc.left);
    if (!box->initControls(1, static_cast<int>(table.size()), table.data()))
        return -1;
    // An editable box gets no timer, so no poll replaces digits while they are being typed.
    if (!m_args.editable)
        box->setTimer(kRefreshTimer, kRefreshTicks);
    // The qualified name calls the base version directly; a virtual call would come back through
    // the box's override into this hook.
    return box->CMainPage::onCreateChild() == 0 ? 0 : -1;
}

int COhBoxFrame::onInitChild(CMainPage* box)
{
    if (m_bThruRow && m_args.access)
        box->setChildCurItemById(kThruId, m_args.access->IsThru(m_args.row, m_args.column, m_args.channel) ? 1 : 0);
    // Forced because the remembered codes start at 0 and the texts empty: a list whose code is 0
    // would otherwise count as already set.
    refresh(box, true);
    return box->CMainPage::onInitChild();
}

uint8_t COhBoxFrame::readByte() const
{
    return m_args.access ? m_args.access->Read(m_args.row, m_args.column, m_args.channel) : 0;
}

// Replaces one field and keeps the other bits of the current byte. With 3 digits at shift 1, value
// 2 turns 0x5B into 0x55: clearing 0x0E leaves 0x51, and 2 << 1 adds 0x04.
int COhBoxFrame::build(const SBoxRow& row, unsigned value) const
{
    const unsigned mask = fieldMask(row);
    const unsigned cleared = readByte() & ~(mask << row.shift);
    return static_cast<int>((cleared | ((value & mask) << row.shift)) & 0xFF);
}

void COhBoxFrame::fieldText(const SBoxRow& row, uint8_t byte, char* out, size_t size) const
{
    // The binary case passes the bits unmasked, as bin2Str takes only the lowest row.digits of
    // them. A decoded row without a decoder, or whose decoder returns null, shows the Unknown
    // text.
    switch (row.kind) {
    case kHexEdit: toHex(byte, out, size); break;
    case kBinEdit:
        // At most eight digits and the terminator.
        if (size > 8)
            bin2Str(byte >> row.shift, out, row.digits);
        else if (size)
            out[0] = '\0';
        break;
    case kDecoded: {
        const unsigned code = (byte >> row.shift) & fieldMask(row);
        const char* meaning = row.decoder ? row.decoder(m_args.port, static_cast<int>(code)) : nullptr;
        std::snprintf(out, size, "%s", meaning ? meaning : text(g_pUnknownStr));
        break;
    }
    }
}

int COhBoxFrame::refresh(CMainPage* box, bool force)
{
    // One read serves all rows, so they agree with each other even if the byte changes during the
    // pass.
    const uint8_t byte = readByte();
    int set = 0;
    for (int i = 0; i < m_nRows; ++i) {
        const SBoxRow& r = m_pRows[i];
        if (r.kind == kDecoded && m_args.editable && r.items) {
            const int code = static_cast<int>((byte >> r.shift) & fieldMask(r));
            if (force || code != m_nShownCode[i]) {
                box->setChildCurItemById(r.id, code);
                m_nShownCode[i] = code;
                ++set;
            }
            continue;
        }
        char now[kCaptionSize + 1];
        fieldText(r, byte, now, sizeof now);
        if (force || std::strcmp(now, m_szShown[i]) != 0) {
            box->setChildCaption(r.id, now);
            std::memcpy(m_szShown[i], now, sizeof now);
            ++set;
        }
    }
    return set;
}

int COhBoxFrame::onCommand(CMainPage* box, unsigned int id, unsigned int code)
{
    CUint8ArrayAccess* a = m_args.access;
    if (!a)
        return 1;
    // The m_bThruRow test matters because kThruId is 51, a number CV5MsgBox also uses, as ID_HEX.
    // Without it, a command from that field would be taken for the Through switch.
    if (m_bThruRow && id == static_cast<unsigned>(kThruId)) {
        a->SetThru(m_args.row, m_args.column, m_args.channel, code != 0);
        box->invalidateRect(nullptr, TRUE, 0);
        // The state is read back because an accessor may ignore SetThru, as the base class does;
        // the list then returns to the real setting.
        box->setChildCurItemById(kThruId, a->IsThru(m_args.row, m_args.column, m_args.channel) ? 1 : 0);
        return 1;
    }
    // -1 means no new byte, so a foreign id, another edit notification or the Unknown item writes
    // nothing.
    int byte = -1;
    for (int i = 0; i < m_nRows && byte < 0; ++i) {
        const SBoxRow& r = m_pRows[i];
        if (id != static_cast<unsigned>(r.id))
            continue;
        if (r.kind != kDecoded && code == EDITN_CHANGED) {
            char typed[kCaptionSize + 1] = "";
            if (box->getChildCaption(r.id, typed, sizeof typed) != 0) {
                logCaptionFault();
                return 0;
            }
            byte = build(r, parse(typed, r.kind == kHexEdit ? 16 : 2));
        } else if (r.kind == kDecoded && code < static_cast<unsigned>(kUnknownId)) {
            byte = build(r, code);
        }
        break;
    }
    if (byte >= 0) {
        // The other rows show parts of the same byte, so all are set again from what the accessor
        // reads back, which may differ if it dropped the write.
        a->Write(m_args.row, m_args.column, m_args.channel, static_cast<unsigned char>(byte));
        refresh(box, true);
    }
    return 1;
}

int COhBoxFrame::onTimer(CMainPage* box, int id)
{
    if (id != kRefreshTimer)
        return 0;
    refresh(box, false);
    return 1;
}

void paintTitleBand(CWnd* box, CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    dc->setBrushColor(PIXEL_darkblue);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, kTitleBand);
    // With a transparent background the text leaves the band's colour visible between the letters.
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    PLOGFONT previous = nullptr;
    if (g_stUIScheme.skinDlgCaptionFont)
        previous = dc->selectFont(g_stUIScheme.skinDlgCaptionFont);
    char caption[kCaptionSize + 1];
    std::snprintf(caption, sizeof caption, "%s", text(box->getName()));
    RECT band{rc.left, rc.top, rc.right, rc.top + kTitleBand};
    dc->drawText(caption, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Puts the earlier font back, so later drawing on this dc doesn't inherit the caption font.
    if (previous)
        dc->selectFont(previous);
}

}  // namespace ohbox
