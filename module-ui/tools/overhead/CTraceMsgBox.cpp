/*
 * Turns a trace accessor into three lines of fixed text: the byte's name, the length and the
 * trace. Creation fills the text buffers first, then builds a control table that points into them,
 * then makes the controls. Nothing here reads the trace again afterwards.
 */
#include "module-ui/tools/overhead/CTraceMsgBox.h"

#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace {

struct SDescription {
    const char* name;
    const char* sdh;
    const char* sonet;
};

const SDescription kDescriptions[] = {
#define TRACE_DESCRIPTION(Name, Sdh, Sonet) {Name, Sdh, Sonet},
#include "module-ui/tools/overhead/TraceBoxTexts.def"
#undef TRACE_DESCRIPTION
};

constexpr DWORD kStyle = WS_VISIBLE | WS_BORDER;
constexpr int kNoId = 0;
// Stands in the length and trace rows when there is no accessor or it has no trace for the length
// in use.
const char kMissing[] = "*";

// Passing a null pointer to the %s format is undefined, so null becomes an empty text.
const char* text(const char* s)
{
    return s ? s : "";
}

}  // namespace

const char* CTraceMsgBox::getDescription(int port, const char* byteName)
{
    if (!byteName)
        return nullptr;
    // An exact, case-sensitive search; a name not in the table gives null, and the byte row then
    // shows the name alone.
    for (const SDescription& d : kDescriptions)
        if (std::strcmp(d.name, byteName) == 0)
            return sdhtools::sonet(sdhtools::portOf(port)) ? d.sonet : d.sdh;
    return nullptr;
}

CTraceMsgBox::CTraceMsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row,
                           int column, int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nPort(sdhtools::portOf(port)),
      m_pByteName(byteName), m_pAccess(access), m_nRow(static_cast<unsigned>(row)),
      m_nColumn(static_cast<unsigned>(column)), m_nChannel(static_cast<unsigned>(channel)), m_bEditable(editable),
      m_pDescription(getDescription(port, byteName))
{
}

void CTraceMsgBox::fillTexts()
{
    if (m_pDescription)
        std::snprintf(m_szByteText, sizeof m_szByteText, "%s [%s]", text(m_pByteName), m_pDescription);
    else
        std::snprintf(m_szByteText, sizeof m_szByteText, "%s", text(m_pByteName));

    CTraceAccess* trace = m_pAccess ? m_pAccess->getTrace() : nullptr;
    if (!trace) {
        std::snprintf(m_szLengthText, sizeof m_szLengthText, "%s", kMissing);
        std::snprintf(m_szTraceText, sizeof m_szTraceText, "%s", kMissing);
        return;
    }
    // The length is read once, so the length text and the loop below agree. Both 15 and 16 give
    // "16 Bytes", 62 and 64 give "64 Bytes", and a length of 20 gives "20 Bytes".
    const unsigned length = trace->getLength();
    // The generator's text accessors hold the 15 or 62 characters of a 16-
    // or 64-byte trace: named by the length in use.
    if (length == 1)
        std::snprintf(m_szLengthText, sizeof m_szLengthText, "1 Byte");
    else if (length == 15 || length == 16)
        std::snprintf(m_szLengthText, sizeof m_szLengthText, "16 Bytes");
    else if (length == 62 || length == 64)
        std::snprintf(m_szLengthText, sizeof m_szLengthText, "64 Bytes");
    else
        std::snprintf(m_szLengthText, sizeof m_szLengthText, "%u Bytes", length);

    // A single byte is shown as a number without padding: 5 becomes 0x5 and 0xA3 becomes 0xA3.
    if (length == 1) {
        std::snprintf(m_szTraceText, sizeof m_szTraceText, "0x%X", static_cast<unsigned>(trace->Read(0)));
        return;
    }
    // At most 64 characters are copied, which leaves the last of the buffer's 65 places for the
    // terminator.
    const unsigned shown = length < kMaxTrace ? length : kMaxTrace;
    for (unsigned i = 0; i < shown; ++i) {
        const unsigned char c = trace->Read(i);
        // Anything outside printable ASCII becomes a space. A zero byte would otherwise end the
        // text early, and the later characters keep their positions.
        m_szTraceText[i] = c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : ' ';
    }
    m_szTraceText[shown] = '\0';
}

std::vector<_QUOR_CTRLDATA> CTraceMsgBox::controlTable(int width) const
{
    const int half = width / 2;
    // The right column takes the odd pixel: a width of 401 splits into 200 and 201.
    const int rest = width - half;
    std::vector<_QUOR_CTRLDATA> table;
    int y = ohbox::kFirstRow;
    // Each call adds a label and its value side by side and moves y down one row, so the order of
    // the calls is the order on the screen. The table keeps pointers to the member buffers, so it
    // must not outlive the box.
    auto row = [&](const char* label, const char* value, int id) {
        table.push_back(_QUOR_CTRLDATA{"quorstatic", kStyle, 0, y, half, ohbox::kRowHeight, kNoId, label, nullptr,
                                       nullptr, 0, nullptr});
        table.push_back(_QUOR_CTRLDATA{"quorstatic", kStyle, half, y, rest, ohbox::kRowHeight, id, value, nullptr,
                                       nullptr, 0, nullptr});
        y += ohbox::kRowHeight;
    };
    row(text(g_pByteStr), m_szByteText, kNoId);
    row(text(g_pLengthStr), m_szLengthText, kNoId);
    row(text(g_pTraceStr), m_szTraceText, ID_TRACE);
    return table;
}

int CTraceMsgBox::onCreateChild()
{
    // The texts must be ready before the controls are made from them.
    fillTexts();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const std::vector<_QUOR_CTRLDATA> table = controlTable(rc.right - rc.left);
    // Creation stops with -1 if the controls cannot be set up, and the main page's own step is
    // then not run.
    if (!initControls(1, static_cast<int>(table.size()), table.data()))
        return -1;
    return CMainPage::onCreateChild() == 0 ? 0 : -1;
}

int CTraceMsgBox::onPaint(CDC* dc)
{
    ohbox::paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}
