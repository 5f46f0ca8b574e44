// The result sub-tab of the Ping tab.
#include "platform-ui/iptools/KestaIpTools_ResultPing.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_copy.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaTabFrame.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Shows a port's ping result. onCreateChild places labels and empty value fields from a cell table
// and posts a maintain message; onMaintain then writes the result block into those fields by
// control id. The status line comes from statusLine, which searches a table of conditions, and the
// times are formatted by strtrans_us2ms.
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kValueStyle = 0x8400100;

// Line and Heading span the full width and differ in style; Row is a label with its value; Left
// and Right are such pairs within the title column and the rest of the width.
enum EPlace { Line, Heading, Row, Left, Right };

struct SCell {
    int row;
    EPlace place;
    int id;
    const char* const* label;
};

const SCell kCells[] = {
#define KESTA_PINGRESULT_ROW(row, place, id, label) {row, place, id, label},
#include "platform-ui/iptools/KestaPingResultRows.def"
#undef KESTA_PINGRESULT_ROW
};

enum EReplies { Received, Missed, NoReply };

// One condition and its text; a negative status or resolve matches any value.
struct SStatus {
    EReplies replies;
    int status;
    int resolve;
    const char* const* text;
};

// Searched from the top and the first match wins, so narrow conditions must stand before general
// ones.
const SStatus kStatusLines[] = {
#define KESTA_PING_STATUS(replies, status, resolve, text) {replies, status, resolve, text},
#include "platform-ui/iptools/KestaPingStatusLines.def"
#undef KESTA_PING_STATUS
};

}  // namespace

const char* strtrans_us2ms(int us)
{
    static char s_text[64];
    std::memset(s_text, 0, sizeof s_text);
    if (us >= 1000)
        std::snprintf(s_text, sizeof s_text, "%.3f", us / 1000.0);
    else if (us >= 1)
        std::snprintf(s_text, sizeof s_text, "0.%.3d", us);
    return s_text;
}

CKestaIpTools_ResultPing::CKestaIpTools_ResultPing(const char* name, int port, CKestaNetTestClient_ping* client)
    : CTabControl(name, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_iPortID(port), m_pClient(client),
      m_pResultOBJ(client ? client->getResultOBJ() : nullptr),
      m_pResult(client ? static_cast<stIPC_PING_result*>(client->getMeasResultPtr()) : nullptr)
{
}

const char* CKestaIpTools_ResultPing::statusLine(const stIPC_PING_result& r)
{
    // A single reply outweighs any misses: 3 received and 1 missed counts as Received, and Missed
    // needs 0 received.
    const EReplies replies = r.pkt_recv() ? Received : r.pkt_miss() ? Missed : NoReply;
    // The unresolved field is compared only as zero or not zero, so any value but 0 matches a
    // resolve of 1. With no match the line is empty.
    for (const SStatus& s : kStatusLines)
        if (s.replies == replies && (s.status < 0 || s.status == r.state()) &&
            (s.resolve < 0 || (r.unresolved() != 0) == (s.resolve != 0)))
            return s.text ? *s.text : "";
    return "";
}

int CKestaIpTools_ResultPing::onCreateChild()
{
    quorlog(2, "start ...");
    const auto [rc, width, title, rowH] = kestaTabFrame(this);
    std::vector<_QUOR_CTRLDATA> table;
    for (const SCell& c : kCells) {
        const int y = rc.top + c.row * rowH;
        const char* label = *c.label;
        if (c.place == Line) {
            table.push_back(
                {"quorstatic", kValueStyle, rc.left, y, width, rowH, c.id, label, nullptr, nullptr, 0, nullptr});
            continue;
        }
        if (c.place == Heading) {
            table.push_back(
                {"quorstatic", kLabelStyle, rc.left, y, width, rowH, c.id, label, nullptr, nullptr, 0, nullptr});
            continue;
        }
        int labelX = rc.left, labelW = title, valueX = rc.left + title, valueW = width - title;
        // The value takes what the halving leaves over, so no pixel is lost: a width of 101 gives
        // 50 for the label and 51 for the value.
        if (c.place != Row) {
            const int x = c.place == Left ? rc.left : rc.left + title;
            const int w = c.place == Left ? title : width - title;
            labelX = x;
            labelW = w / 2;
            valueX = x + w / 2;
            valueW = w - w / 2;
        }
        // The label has id 0 and the value carries the cell's id, by which onMaintain finds it.
        table.push_back({"quorstatic", kLabelStyle, labelX, y, labelW, rowH, 0, label, nullptr, nullptr, 0, nullptr});
        table.push_back({"quorstatic", kValueStyle, valueX, y, valueW, rowH, c.id, "", nullptr, nullptr, 0, nullptr});
    }
    // The table's controls must be set up before the base creates the children; if that fails, the
    // base is not called and the result is -1.
    const int ret = initControls(1, static_cast<int>(table.size()), table.data()) ? CTabControl::onCreateChild() : -1;
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_ResultPing::onMaintain(int)
{
    quorlog(2, "start ...");
    if (!m_pResult) {
        quorlog(2, "done!(ret=%d)", 0);
        return 0;
    }
    const stIPC_PING_result& r = *m_pResult;
    char text[64];
    const int status = r.state();
    // States 4 and 6 fill every field and 5 only the missed count. In any other state just the
    // status line changes, and the fields keep their earlier texts.
    if (status == 4 || status == 6) {
        // Large enough for both address families, and empty from the start so that a failed
        // conversion shows no address.
        char address[INET6_ADDRSTRLEN] = "";
        if (r.ipv6())
            inet_ntop(AF_INET6, r.dst_addr6(), address, sizeof address);
        else
            inet_ntop(AF_INET, r.dst_addr(), address, sizeof address);
        setChildCaption(51, address);
        const struct {
            int id;
            int32_t value;
        } counts[] = {{52, r.pkt_sent()}, {53, r.pkt_recv()}, {54, r.pkt_unreach()}, {55, r.pkt_miss()}};
        for (const auto& c : counts) {
            std::snprintf(text, sizeof text, "%d", c.value);
            setChildCaption(c.id, text);
        }
        const struct {
            int id;
            int32_t us;
        } times[] = {{56, r.rtp_cur()}, {57, r.rtp_avg()}, {58, r.rtp_min()}, {59, r.rtp_max()}};
        for (const auto& t : times)
            setChildCaption(t.id, strtrans_us2ms(t.us));
    } else if (status == 5) {
        // In this state a count of 0 empties the field, where states 4 and 6 write "0".
        text[0] = '\0';
        if (r.pkt_miss() > 0)
            std::snprintf(text, sizeof text, "%d", r.pkt_miss());
        setChildCaption(55, text);
    }
    setChildCaption(IDC_STATUS, statusLine(r));
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}
