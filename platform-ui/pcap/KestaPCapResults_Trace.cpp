/*
 * Lists the captured packets page by page and lets a click choose one. The result object keeps an
 * index of nodes, linked from the newest to older ones, whose entries give packet number and file
 * position. onMaintain works out the page, finds each row's node with nodeOf and has showRow read
 * the packet's record from the capture file. Stepping the paging box stores the page in the UI
 * settings and ends the automatic move to the last page. A clicked packet goes into the setup
 * record, where the frame tab picks it up.
 */
#include "platform-ui/pcap/KestaPCapResults_Trace.h"

#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/pcap/KestaPCapFetch.h"
#include "platform-ui/pcap/KestaPCapFrameRecords.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"

#include <arpa/inet.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// The control id of the column's top cell is first, and row r has first + r. An id thus carries
// both column and row, which onCommand relies on.
struct SColumn {
    int first;
    const char* heading;
    int width;
};

const SColumn kColumns[] = {
#define KESTA_PCAP_TRACE_COLUMN(first, heading, width) {first, heading, width},
#include "platform-ui/pcap/KestaPCapTraceColumns.def"
#undef KESTA_PCAP_TRACE_COLUMN
};

constexpr unsigned int kPageStepped = 61301;
constexpr unsigned int kClicked = 4;
// Offsets in the UI settings: whether a page was chosen by stepping, and which one.
constexpr int kChosen = 84, kChosenPage = 88;
constexpr int kSelOffset = 8, kSelNumber = 12;
constexpr DWORD kHeaderStyle = WS_VISIBLE | WS_BORDER | 0x402;
constexpr DWORD kNumberStyle = WS_VISIBLE | WS_BORDER | 0xC102;
constexpr DWORD kCellStyle = WS_VISIBLE | WS_BORDER | 0xC100;

// The node of a position, walking on from `from` towards older nodes.
stPCapNodes_node* nodeOf(stPCapNodes_node* from, int position)
{
    // Node numbers fall along the list, so the walk stops at the wanted number or just past it.
    // With 100 entries to a node, position 250 would be entry 50 of node 2. A start already older
    // than the wanted node gives null.
    const int wanted = position / KESTA_PCAP_NODE_ENTRIES;
    while (from && from->num > wanted)
        from = from->next;
    return from && from->num == wanted ? from : nullptr;
}

void addressText(int v6, const uint8_t* address, char* out, size_t size)
{
    if (!inet_ntop(v6 ? AF_INET6 : AF_INET, address, out, static_cast<socklen_t>(size)))
        out[0] = '\0';
}

}  // namespace

CKestaPCapResults_Trace::CKestaPCapResults_Trace(const char* name, int port)
    : CKestaPCapResults_base(name, port, 0, nullptr)
{
    if (m_pNetClient)
        m_pUISettings = reinterpret_cast<unsigned char*>(m_pNetClient->getUISettings());
}

CHorizSpinBox* CKestaPCapResults_Trace::pageBox()
{
    return dynamic_cast<CHorizSpinBox*>(getChild(IDC_PAGE));
}

int CKestaPCapResults_Trace::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int rowH = g_stUIScheme.rowHeight > 0 ? g_stUIScheme.rowHeight : 28;
    std::vector<_QUOR_CTRLDATA> table;
    int x = rc.left;
    for (const SColumn& c : kColumns) {
        table.push_back(
            {"quorstatic", kHeaderStyle, x, rc.top, c.width, rowH, 0, c.heading, nullptr, nullptr, 0, nullptr});
        for (int r = 0; r < ROWS; ++r)
            table.push_back({"quorstatic", c.first == 1001 ? kNumberStyle : kCellStyle, x, rc.top + rowH + r * 2 * rowH,
                             c.width, 2 * rowH, c.first + r, "", nullptr, nullptr, 0, nullptr});
        x += c.width;
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data())) {
        quorlog(2, "done!(ret=%d)", 12);
        return 0;
    }
    CTabControl::onCreateChild();
    auto* box = new CHorizSpinBox("Page %d of %d", 1);
    const int boxW = 235;
    if (!box->createWindow(rc.left + (rc.right - rc.left - boxW) / 2, rc.bottom - rowH, boxW, 25, IDC_PAGE, this,
                           WS_VISIBLE | 0x1, 0)) {
        // The list is still filled without the box, but onCommand then stores no choice of packet.
        delete box;
        quorlog(2, "done!(ret=%d)", 13);
    }
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

// With keepText the row is disabled but still shows its last packet; otherwise it is emptied as
// well.
void CKestaPCapResults_Trace::clearRow(int row, bool keepText)
{
    for (const SColumn& c : kColumns) {
        if (!keepText)
            setChildCaption(c.first + row, "");
        enableChildWindow(c.first + row, 0);
    }
}

// A null node or a position past the count clears the row. Call it only with the capture file
// open, because m_pCapture is used unchecked.
void CKestaPCapResults_Trace::showRow(int row, stPCapNodes_node* node, int position, int count)
{
    const stKesta_PCapEntry* pair =
        node && position < count ? &node->entries[position % KESTA_PCAP_NODE_ENTRIES] : nullptr;
    if (!pair) {
        clearRow(row, false);
        return;
    }
    // A packet whose position the index does not know (0) is shown from the
    // empty record, never read, and is not the one read last.
    const bool known = pair->filePos >= 1;
    // The packet read last is not read again: its captions are taken to be still in place, and the
    // row is only enabled.
    if (!known || pair->filePos != m_iOffset) {
        unsigned char image[KESTA_PCAP_FRAME_RECORD_SIZE] = {};
        if (known) {
            kestaPCapFetch().record(m_pCapture->getCaptureFile(), pair->filePos, 0, image);
            m_iOffset = pair->filePos;
        }
        _PCAP_FRAME_TRACE trace;
        kestaPCapReadTrace(image, &trace);
        char text[64];
        std::snprintf(text, sizeof text, "%d", pair->pktNum);
        setChildCaption(1001 + row, text);
        const time_t t = trace.time;
        struct tm tm {};
        localtime_r(&t, &tm);
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
        setChildCaption(2001 + row, text);
        addressText(trace.isIPv6, trace.source, text, INET6_ADDRSTRLEN);
        setChildCaption(3001 + row, text);
        addressText(trace.isIPv6, trace.destination, text, INET6_ADDRSTRLEN);
        setChildCaption(4001 + row, text);
        setChildCaption(5001 + row, trace.protocol);
        setChildCaption(6001 + row, trace.info);
    }
    for (const SColumn& c : kColumns)
        enableChildWindow(c.first + row, 1);
}

int CKestaPCapResults_Trace::onMaintain(int resultUpdate)
{
    quorlog(2, "start ...");
    stPCapNodes_head* head = m_pResultOBJ ? m_pResultOBJ->getPCapNodes_head() : nullptr;
    const bool file = m_pCapture && m_pCapture->isCaptureFileOpen();
    if (!file || !head) {
        // Without an open file or an index the old text stays on view, disabled. The log tells the
        // two apart: 11 for no open file, 12 for no index.
        for (int r = 0; r < ROWS; ++r)
            clearRow(r, true);
        quorlog(2, "done!(ret=%d)", file ? 12 : 11);
        return -1;
    }
    // A new index numbers from the start of a new file, whose first packet
    // lies where the old one's did.
    if (m_pResultOBJ->getPCapNodes_generation() != m_uGeneration || head->total < m_iIndexed)
        m_iOffset = 0;
    // Updated only after the comparison above, which needs the former values.
    m_uGeneration = m_pResultOBJ->getPCapNodes_generation();
    m_iIndexed = head->total;
    const int count = head->total > 0 ? head->total : 0;
    // Rounds up: if ROWS were 10, 45 packets would fill 5 pages. No packets still make one page.
    const int pages = count > 0 ? (count + ROWS - 1) / ROWS : 1;
    const int32_t chosen = m_pUISettings ? qostore_get32(m_pUISettings + kChosen) : 0;
    const int32_t held = m_pUISettings ? qostore_get32(m_pUISettings + kChosenPage) : 0;
    // Until a page has been stepped to, a result update jumps to the last page, so the list
    // follows the capture. In other cases the stored page is shown, or page 0 without settings.
    const int page = chosen == 0 && resultUpdate == 1 ? pages - 1 : held;
    if (CHorizSpinBox* box = pageBox()) {
        box->setSize(pages);
        box->setCurIndex(page);
    }
    stPCapNodes_node* node = head->newest;
    for (int r = 0; r < ROWS; ++r) {
        // In 64 bits, because the page can come from stored settings and the product could
        // overflow an int. Only a position within the count is narrowed for nodeOf.
        const int64_t position = int64_t{ROWS} * page + r;
        node = position >= 0 && position < count ? nodeOf(node, static_cast<int>(position)) : nullptr;
        showRow(r, node, static_cast<int>(position), count);
        // Each row starts its search at the node the row before it found, which saves walking the
        // list again. nodeOf cannot go back to newer nodes, so after a miss the next search starts
        // at the newest.
        if (!node)
            node = head->newest;
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaPCapResults_Trace::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    CHorizSpinBox* box = pageBox();
    if (id == IDC_PAGE && code == kPageStepped && box) {
        int selected = -1;
        if (box->getSelIndex(&selected) == 0 && selected >= 0) {
            box->setCurIndex(selected);
            if (m_pUISettings) {
                qostore_put32(m_pUISettings + kChosen, 1);
                qostore_put32(m_pUISettings + kChosenPage, selected);
            }
            postWndMessage(this, MSG_MAINTAIN, 0, 0);
        }
    } else if (code == kClicked && id % 1000 >= 1 && id % 1000 <= ROWS && id > 1000 && id < 7000) {
        stPCapNodes_head* head = m_pResultOBJ ? m_pResultOBJ->getPCapNodes_head() : nullptr;
        int page = -1;
        if (box && head && m_pSetup && box->getSelIndex(&page) == 0 && page >= 0) {
            // Splits the row from the cell's id: 3004 is the fourth row of the column that starts
            // at 3001, so row is 3, and on page 2 the position is 2 * ROWS + 3.
            const int row = static_cast<int>(id % 1000) - 1;
            const int position = ROWS * page + row;
            if (stPCapNodes_node* node = nodeOf(head->newest, position)) {
                const stKesta_PCapEntry& pair = node->entries[position % KESTA_PCAP_NODE_ENTRIES];
                qostore_put32(m_pSetup + kSelNumber, pair.pktNum);
                // An entry with position 0 counts as no choice, so a frame tab built afterwards
                // falls back to the first entry of the newest node.
                qostore_put32(m_pSetup + kSelOffset, pair.filePos);
                quorlog(2, "row_index=%d, cell_index=%d, offset=%d", row + 1, position, pair.filePos);
            }
        }
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}
