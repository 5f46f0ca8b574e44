// The setup sub-tab of the Ping tab.
#include "platform-ui/iptools/KestaIpTools_SetupPing.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned int kProfileLoaded = 60101, kEditApplied = 61201;
constexpr DWORD kLabelStyle = 0x8400400;
constexpr DWORD kControlStyle = 0x8400000;
constexpr int kTextSize = 64;
// The smallest length stays below the edit's highest value.
constexpr int kMinLengthCap = 1516;

enum EPlace { Row, Control, LabelSplit, ControlSplit };
enum ELimits { None, Fixed, MinLength, Speed };
enum EField { Host, Continuous, Number, Length, Rate, Timeout };

struct SRow {
    int row;
    EPlace place;
    int id;
    const char* cls;
    const char* const* caption;
    const char* const* label;
    ELimits limits;
    int low, high;
    EField field;
};

const SRow kRows[] = {
#define KESTA_PINGSETUP_ROW(row, place, id, cls, caption, label, limits, low, high, field) \
    {row, place, id, cls, caption, label, limits, low, high, field},
#include "platform-ui/iptools/KestaPingSetupRows.def"
#undef KESTA_PINGSETUP_ROW
};

const SRow* rowOf(int id)
{
    for (const SRow& r : kRows)
        if (r.id == id)
            return &r;
    return nullptr;
}

int32_t wordAt(const void* block, int offset)
{
    int32_t v = 0;
    std::memcpy(&v, static_cast<const unsigned char*>(block) + offset, sizeof v);
    return v;
}

}  // namespace

CKestaIpTools_SetupPing::CKestaIpTools_SetupPing(const char* name, int port, CKestaNetTestClient_ping* client)
    : CKestaIpProfileTab(name, IDC_PROFILE, client ? client->getProfileOBJ() : nullptr), m_iPortID(port),
      m_pClient(client), m_pSetup(client ? static_cast<stIPC_PING_setup*>(client->getMeasSetupPtr()) : nullptr)
{
}

int CKestaIpTools_SetupPing::getSpeedRange(int* low, int* high)
{
    if (low)
        *low = 1;
    if (high)
        *high = 1000;
    return 0;
}

int CKestaIpTools_SetupPing::smallestLength(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    if (!net)
        return 0;
    int64_t base = 0;
    int countAt = 0;
    if (net->isInPPPoEMode()) {
        base = 54;
        countAt = 44;
    } else if (net->isInIPv4Mode()) {
        base = 46;
        countAt = 48;
    } else if (net->isInIPv6Mode()) {
        base = 66;
        countAt = 48;
    } else {
        return 0;
    }
    if (const void* status = net->getNetResultPtr(nullptr))
        base += 4 * static_cast<int64_t>(wordAt(status, countAt));
    return static_cast<int>(std::clamp<int64_t>(base, 0, kMinLengthCap));
}

int CKestaIpTools_SetupPing::onCreatePrepare()
{
    CTabControl::onCreatePrepare();
    m_iMinLength = smallestLength(m_iPortID);
    if (m_pSetup) {
        record_put_le(m_pSetup->reserved0(), 4, static_cast<uint32_t>(m_iMinLength));
        if (m_pSetup->length() < m_iMinLength) {
            m_pSetup->set_length(m_iMinLength + 2);
            quorlog(2, "change ping packet size to %d automatically!", m_pSetup->length());
        }
    }
    return 0;
}

int CKestaIpTools_SetupPing::onCreateChild()
{
    quorlog(2, "start ...");
    const SRowFrame frame = placeProfileBox(g_strProfileTitle);
    const int left = frame.left, width = frame.width, title = frame.title, rowH = frame.row;

    std::vector<_QUORCTRL_EDITLIMITS> limits(sizeof kRows / sizeof kRows[0]);
    std::vector<_QUOR_CTRLDATA> table;
    for (size_t i = 0; i < limits.size(); ++i) {
        const SRow& r = kRows[i];
        int low = r.low, high = r.high;
        if (r.limits == MinLength)
            low = m_iMinLength;
        else if (r.limits == Speed)
            getSpeedRange(&low, &high);
        limits[i] = {{low, high}};
        const int y = frame.top + r.row * rowH;
        int labelX = left, labelW = title, ctrlX = left + title, ctrlW = width - title;
        if (r.place == LabelSplit || r.place == ControlSplit) {
            const int x = r.place == LabelSplit ? left : left + title;
            const int w = r.place == LabelSplit ? title : width - title;
            labelX = x;
            labelW = w / 2;
            ctrlX = x + w / 2;
            ctrlW = w - w / 2;
        }
        const char* label = r.label ? *r.label : "";
        if (r.place != Control)
            table.push_back(
                {"quorstatic", kLabelStyle, labelX, y, labelW, rowH, 0, label, nullptr, nullptr, 0, nullptr});
        table.push_back({r.cls, kControlStyle, ctrlX, y, ctrlW, rowH, r.id, r.caption ? *r.caption : "", label,
                         r.limits == None ? nullptr : &limits[i], 0, nullptr});
    }
    const int ret = createChildWindows(static_cast<int>(table.size()), table.data()) == 0 ? 0 : -1;
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_SetupPing::onMaintain(int)
{
    quorlog(2, "start ...");
    if (m_pSetup) {
        char text[kTextSize];
        setChildCaption(104, m_pSetup->host().c_str());
        const struct {
            int id;
            int32_t value;
        } numbers[] = {
            {106, m_pSetup->number()}, {107, m_pSetup->length()}, {108, m_pSetup->speed()}, {109, m_pSetup->timeout()}};
        for (const auto& n : numbers) {
            std::snprintf(text, sizeof text, "%d", n.value);
            setChildCaption(n.id, text);
        }
        const int continuous = m_pSetup->continuous() == 1;
        setChildChecked(110, continuous ? 1 : 0);
        enableChildWindow(106, continuous ? 0 : 1);
    }
    auto* tab = dynamic_cast<CKestaIpTools_Base*>(getParent());
    setReadOnly(tab && !tab->isAbleStartTest() ? 1 : 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_SetupPing::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PROFILE && code == kProfileLoaded) {
        quorlog(2, "profile changed!");
        recreateChild(0);
        return 0;
    }
    const SRow* r = rowOf(static_cast<int>(id));
    if (!r || !m_pSetup)
        return 0;
    if (r->field == Continuous) {
        m_pSetup->set_continuous(getChildChecked(110) ? 0 : 1);
    } else {
        if (code != kEditApplied)
            return 0;
        char text[kTextSize] = {};
        if (getChildCaption(r->id, text, sizeof text) != 0)
            return 0;
        text[kTextSize - 1] = '\0';
        if (r->field == Host) {
            m_pSetup->set_host(text);
        } else {
            // A hardware Enter skips the keyboard's check: the limits hold here.
            const int value = std::atoi(text);
            int low = r->low, high = r->high;
            if (r->limits == MinLength)
                low = m_iMinLength;
            else if (r->limits == Speed)
                getSpeedRange(&low, &high);
            if (value < low || value > high) {
                quorlog(1, "value %d of %u outside %d..%d refused", value, id, low, high);
                return 0;
            }
            if (r->field == Number)
                m_pSetup->set_number(value);
            else if (r->field == Length)
                m_pSetup->set_length(value);
            else if (r->field == Rate)
                m_pSetup->set_speed(value);
            else
                m_pSetup->set_timeout(value);
        }
    }
    if (m_pProfile)
        m_pProfile->forceOBJModified(1);
    sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}
