/*
 * Lays out and fills the tab for a single packet. The choice lives in the setup record as file
 * position and packet number, and a position below 1 means that none is chosen. onCreateChild
 * turns the row table into controls according to what is expanded, then posts a maintain message;
 * onMaintain reads the packet's details and payload if they are not yet held and writes the
 * captions. A click on a toggle flips its flag and rebuilds the controls.
 */
#include "platform-ui/pcap/KestaPCapResults_Frames.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/pcap/KestaPCapFetch.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// The condition under which a row is built, tested by rowShown. The row table pastes its names
// after SHOW_, so renaming one here means changing the table's entries too.
enum EShown { SHOW_ALWAYS, SHOW_FRAME, SHOW_ETHERNET, SHOW_VLAN1, SHOW_VLAN2, SHOW_MPLS1, SHOW_MPLS2 };

struct SPair {
    const char* label;
    int id;
};

// With a nonzero toggle, a block's title beside its +/- box; otherwise an optional heading and up
// to four label and value pairs. A pair with id 0 is an empty slot.
struct SRow {
    EShown shown;
    int toggle;
    int title;
    const char* heading;
    SPair pairs[4];
};

const SRow kRows[] = {
#define KESTA_PCAP_FRAME_ROW(shown, toggle, title, heading, l1, v1, l2, v2, l3, v3, l4, v4) \
    {SHOW_##shown, toggle, title, heading, {{l1, v1}, {l2, v2}, {l3, v3}, {l4, v4}}},
#include "platform-ui/pcap/KestaPCapFrameRows.def"
#undef KESTA_PCAP_FRAME_ROW
};

constexpr const char kFontName[] = "rbf-fixed-rrncnn-8-16-ISO8859-1";
constexpr unsigned int kPageStepped = 61301;
constexpr unsigned int kClicked = 4;
constexpr int kSelOffset = 8, kSelNumber = 12;
constexpr DWORD kToggleStyle = WS_VISIBLE | WS_BORDER | 0x8402;
constexpr DWORD kValueStyle = WS_VISIBLE | 0x4000;
constexpr DWORD kLabelStyle = WS_VISIBLE;
constexpr DWORD kLineStyle = WS_VISIBLE | WS_BORDER;

bool rowShown(EShown shown, int frame, int ethernet, const _PCAP_FRAME_DETAILS& d)
{
    const int vlans = kestaPCapTagCount(d.vlan_num), mpls = kestaPCapTagCount(d.mpls_num);
    switch (shown) {
    case SHOW_ALWAYS: return true;
    case SHOW_FRAME: return frame != 0;
    case SHOW_ETHERNET: return ethernet != 0;
    case SHOW_VLAN1: return ethernet && vlans > 0;
    // A second tag row gives way to the other kind of tag: two VLAN tags with one MPLS label show
    // only VLAN1 and MPLS1, while two VLAN tags without MPLS show both VLAN rows.
    case SHOW_VLAN2: return ethernet && vlans > 1 && mpls == 0;
    case SHOW_MPLS1: return ethernet && mpls > 0;
    case SHOW_MPLS2: return ethernet && mpls > 1 && vlans == 0;
    }
    return false;
}

void macText(const uint8_t* m, char* out, size_t size)
{
    std::snprintf(out, size, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
}

}  // namespace

CKestaPCapResults_Frames::CKestaPCapResults_Frames(const char* name, int port)
    : CKestaPCapResults_base(name, port, 0, nullptr)
{
    m_pFont = CreateLogFontByName(kFontName);
    // An existing choice is kept. Only without one does the tab choose for itself, and it writes
    // that choice to the setup record.
    if (!m_pSetup || !m_pResultOBJ || qostore_get32(m_pSetup + kSelOffset) >= 1)
        return;
    const stPCapNodes_head* head = m_pResultOBJ->getPCapNodes_head();
    if (head && head->newest) {
        qostore_put32(m_pSetup + kSelNumber, head->newest->entries[0].pktNum);
        qostore_put32(m_pSetup + kSelOffset, head->newest->entries[0].filePos);
    }
}

CKestaPCapResults_Frames::~CKestaPCapResults_Frames()
{
    std::free(m_pPayload);
    // The lines go before the font they are drawn in.
    deleteChildWindow(IDC_LINE);
    deleteChildWindow(IDC_LINE + 1);
    if (m_pFont)
        DestroyLogFont(m_pFont);
}

// The packet's position in the capture file, or 0 without a setup record. A result of 1 or more
// therefore also proves that m_pSetup is set, which showValues relies on.
int32_t CKestaPCapResults_Frames::selected() const
{
    return m_pSetup ? qostore_get32(m_pSetup + kSelOffset) : 0;
}

int CKestaPCapResults_Frames::onCreateChild()
{
    quorlog(4, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int width = rc.right - rc.left;
    const int rowH = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    const int indent = 12;
    std::vector<_QUOR_CTRLDATA> table;
    int y = rc.top;
    quorlog(4, "m_frameDetails->vlan_num is %d", m_frameDetails.vlan_num);
    for (const SRow& row : kRows) {
        // On the first build both flags are 0, so only SHOW_ALWAYS rows appear and the tag counts,
        // not yet read, do not matter. A skipped row takes no height.
        if (!rowShown(row.shown, m_bFrame, m_bEthernet, m_frameDetails))
            continue;
        if (row.toggle) {
            table.push_back(
                {"quorstatic", kToggleStyle, rc.left, y, 30, 30, row.toggle, "+", nullptr, nullptr, 0, nullptr});
            table.push_back({"quorstatic", kValueStyle, rc.left + 34, y, width - 34, rowH, row.title, "", nullptr,
                             nullptr, 0, nullptr});
        } else {
            int x = rc.left + indent;
            const int pairs = static_cast<int>(
                std::count_if(std::begin(row.pairs), std::end(row.pairs), [](const SPair& p) { return p.id != 0; }));
            int room = width - indent;
            if (row.heading) {
                // With a width of 512, 500 remain after the indent; the heading takes 150 and
                // leaves 350. Two pairs then get 175 each, 42 for the label and 133 for the value;
                // a single pair gets all 350, split in halves.
                const int headW = (width - indent) * 3 / 10;
                table.push_back(
                    {"quorstatic", kLabelStyle, x, y, headW, rowH, 0, row.heading, nullptr, nullptr, 0, nullptr});
                x += headW;
                room -= headW;
            }
            // A row without pairs must not divide by zero.
            const int pairW = pairs > 0 ? room / pairs : room;
            // Short labels beside each other leave the room to their values.
            const int labelW = pairs > 1 ? 42 : pairW / 2;
            for (const SPair& p : row.pairs) {
                if (!p.id)
                    continue;
                table.push_back(
                    {"quorstatic", kLabelStyle, x, y, labelW, rowH, 0, p.label, nullptr, nullptr, 0, nullptr});
                table.push_back({"quorstatic", kValueStyle, x + labelW, y, pairW - labelW, rowH, p.id, "", nullptr,
                                 nullptr, 0, nullptr});
                x += pairW;
            }
        }
        y += rowH;
    }
    // The two payload lines sit directly under the last row built, so they move down as blocks
    // expand.
    for (int i = 0; i < 2; ++i)
        table.push_back({"quorstatic", kLineStyle, rc.left, y + i * (rowH - 2), width, rowH - 2, IDC_LINE + i, "",
                         nullptr, nullptr, 0, nullptr});
    // A failed build also returns 0, but creates no paging box and posts no maintain message.
    if (!initControls(1, static_cast<int>(table.size()), table.data())) {
        quorlog(4, "done!(ret=%d)", 12);
        return 0;
    }
    CTabControl::onCreateChild();
    m_pPageBox = new CHorizSpinBox("Page %d of %d", 1);
    const int boxW = 180;
    if (!m_pPageBox->createWindow(rc.left + (width - boxW) / 2, rc.bottom - rowH, boxW, 25, IDC_PAGE, this,
                                  WS_VISIBLE | 0x1, 0)) {
        delete m_pPageBox;
        m_pPageBox = nullptr;
    }
    if (m_pFont) {
        setChildFont(IDC_LINE, m_pFont);
        setChildFont(IDC_LINE + 1, m_pFont);
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(4, "done!(ret=%d)", 0);
    return 0;
}

// Writes every value caption without asking whether its row is built. Call it only with a packet
// selected, because m_pSetup is read unchecked.
void CKestaPCapResults_Frames::showValues()
{
    const _PCAP_FRAME_DETAILS& d = m_frameDetails;
    const int32_t number = qostore_get32(m_pSetup + kSelNumber);
    const int length = static_cast<int>(d.length);
    char text[160], src[24], dst[24];
    std::snprintf(text, sizeof text, "Frame %d (%d bytes on wire, %d bytes captured)", number, length, length);
    setChildCaption(93, text);
    const time_t t = d.time;
    struct tm tm {};
    localtime_r(&t, &tm);
    std::snprintf(text, sizeof text, "%02d %02d, %04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    setChildCaption(94, text);
    std::snprintf(text, sizeof text, "%d", number);
    setChildCaption(95, text);
    std::snprintf(text, sizeof text, "%d bytes", length);
    setChildCaption(96, text);
    setChildCaption(97, text);
    macText(d.source, src, sizeof src);
    macText(d.destination, dst, sizeof dst);
    std::snprintf(text, sizeof text, "Ethernet II, Src: %s, Dst: %s", src, dst);
    setChildCaption(99, text);
    setChildCaption(100, dst);
    setChildCaption(101, src);
    setChildCaption(102, d.type);
    // Priority, CFI and id of a VLAN tag; label, Exp, S and TTL of MPLS.
    const int vlanWords[] = {1, 2, 3};
    // The captions run label, Exp, S, TTL, but the record holds S before Exp, hence word 2 ahead
    // of word 1.
    const int mplsWords[] = {0, 2, 1, 3};
    for (int tag = 0; tag < 2; ++tag) {
        for (int i = 0; i < 3; ++i) {
            std::snprintf(text, sizeof text, "%d", d.vlan[tag].words[vlanWords[i]]);
            // VLAN captions take ids 103 to 108 and MPLS captions 109 to 116, right up to IDC_PAGE
            // at 117, so a third tag of either kind would collide.
            setChildCaption(103 + 3 * tag + i, text);
        }
        for (int i = 0; i < 4; ++i) {
            std::snprintf(text, sizeof text, "%d", d.mpls[tag].words[mplsWords[i]]);
            setChildCaption(109 + 4 * tag + i, text);
        }
    }
}

void CKestaPCapResults_Frames::showPayload(int resultUpdate)
{
    // Looked up again: a rebuild of the controls makes a new one.
    m_pPageBox = dynamic_cast<CHorizSpinBox*>(getChild(IDC_PAGE));
    const int lines = std::max<int32_t>(m_line_num, 0);
    const int pages = std::max(1, (lines + 1) / 2);
    int page = -1;
    if (m_pPageBox)
        m_pPageBox->getSelIndex(&page);
    page = kestaShowPage(m_pPageBox, pages, resultUpdate == 1 ? -1 : page);
    for (int i = 0; i < 2; ++i) {
        const int line = 2 * page + i;
        // Payload lines are blocks of exactly LINE_SIZE bytes; the extra zeroed byte ends the
        // string even when a block is full.
        char text[LINE_SIZE + 1] = "";
        if (line < lines)
            std::memcpy(text, m_pPayload + static_cast<size_t>(line) * LINE_SIZE, LINE_SIZE);
        setChildCaption(IDC_LINE + i, text);
    }
}

int CKestaPCapResults_Frames::onMaintain(int resultUpdate)
{
    quorlog(4, "start ...");
    // onCommand reads these captions back to decide whether a click expands or collapses, so they
    // must match the flags.
    setChildCaption(IDC_FRAME_TOGGLE, m_bFrame ? "-" : "+");
    setChildCaption(IDC_ETHERNET_TOGGLE, m_bEthernet ? "-" : "+");
    if (selected() < 1) {
        quorlog(4, "done!(ret=%d)", 0);
        return 0;
    }
    const int file = m_pCapture ? m_pCapture->getCaptureFile() : -1;
    // Length 0 stands for details not read yet, so a record that gives 0 is fetched again at the
    // next refresh.
    if (m_frameDetails.length == 0) {
        unsigned char image[KESTA_PCAP_FRAME_RECORD_SIZE] = {};
        kestaPCapFetch().record(file, selected(), 1, image);
        kestaPCapReadDetails(image, &m_frameDetails);
    }
    showValues();
    // Once taken, the buffer belongs to this object and is freed in the destructor. A failed fetch
    // leaves m_pPayload null, so the next refresh tries again.
    if (!m_pPayload) {
        int32_t lines = 0;
        char* buffer = nullptr;
        if (kestaPCapFetch().payload(file, selected(), &lines, &buffer) == 0 && buffer) {
            m_pPayload = buffer;
            m_line_num = lines;
        } else {
            std::free(buffer);
        }
    }
    quorlog(4, "m_pPayload=%p, m_line_num=%d", static_cast<void*>(m_pPayload), m_line_num);
    // The frame and Ethernet values are already on view here; only the payload lines stay
    // unwritten.
    if (!m_pPayload) {
        quorlog(4, "done!(ret=%d)", 21);
        return -1;
    }
    showPayload(resultUpdate);
    quorlog(4, "done!(ret=%d)", 0);
    return 0;
}

int CKestaPCapResults_Frames::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (selected() < 1)
        return -1;
    if ((id == IDC_FRAME_TOGGLE || id == IDC_ETHERNET_TOGGLE) && code == kClicked) {
        char caption[64] = "";
        if (getChildCaption(static_cast<int>(id), caption, sizeof caption) != 0)
            return -1;
        // A + means the block is collapsed, so the click opens it; another caption closes it.
        const int32_t expand = std::strcmp(caption, "+") == 0 ? 1 : 0;
        (id == IDC_FRAME_TOGGLE ? m_bFrame : m_bEthernet) = expand;
        m_pPageBox = nullptr;
        recreateChild(1);
        return 0;
    }
    m_pPageBox = dynamic_cast<CHorizSpinBox*>(getChild(IDC_PAGE));
    if (id == IDC_PAGE && code == kPageStepped && m_pPageBox) {
        int page = -1;
        if (m_pPageBox->getSelIndex(&page) == 0 && page >= 0)
            m_pPageBox->setCurIndex(page);
        postWndMessage(this, MSG_MAINTAIN, 0, 0);
    }
    return 0;
}
