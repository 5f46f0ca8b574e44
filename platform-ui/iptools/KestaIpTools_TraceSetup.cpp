// The setup sub-tab of the Trace Route tab.
#include "platform-ui/iptools/KestaIpTools_TraceSetup.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_copy.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned int kProfileLoaded = 60101, kEditApplied = 61201;
constexpr int kTextSize = 64;

enum EField { Host, Timeout, HopMax };

// One edit of the sub-tab. The label points at a string-table variable, not at its text, and low
// and high are inclusive limits that onCommand applies to the number fields.
struct SRow {
    int id;
    const char* cls;
    const char* const* label;
    int low, high;
    EField field;
};

const SRow kRows[] = {
#define KESTA_TRACESETUP_ROW(id, cls, label, low, high, field) {id, cls, label, low, high, field},
#include "platform-ui/iptools/KestaTraceSetupRows.def"
#undef KESTA_TRACESETUP_ROW
};

}  // namespace

CKestaIpTools_TraceSetup::CKestaIpTools_TraceSetup(const char* name, int port, CKestaNetTestClient_tracert* client)
    : CKestaIpProfileTab(name, IDC_PROFILE, client ? client->getProfileOBJ() : nullptr), m_iPortID(port),
      m_pClient(client), m_pSetup(client ? static_cast<stIPC_TRACERT_setup*>(client->getMeasSetupPtr()) : nullptr)
{
}

int CKestaIpTools_TraceSetup::onCreateChild()
{
    quorlog(2, "start ...");
    const int ret = createProfileRows(g_strProfileTitle, kRows, [](const SRow& r) { return r.field != Host; });
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_TraceSetup::onMaintain(int)
{
    if (m_pSetup) {
        char text[kTextSize];
        // Ids 31, 32 and 33 are written out here, while onCommand finds its field through kRows.
        // Both must agree with the def file, or an edit would show one field and store another.
        setChildCaption(31, m_pSetup->dst_host().c_str());
        std::snprintf(text, sizeof text, "%d", m_pSetup->timeout());
        setChildCaption(32, text);
        std::snprintf(text, sizeof text, "%d", m_pSetup->hopmax());
        setChildCaption(33, text);
    }
    auto* tab = dynamic_cast<CKestaIpTools_Base*>(getParent());
    // The parent tab decides whether the edits are locked. Under a parent of another class the
    // cast gives null and they stay editable.
    setReadOnly(tab && !tab->isAbleStartTest() ? 1 : 0, 1);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_TraceSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    int ret = 0;
    // The setup pointer is fixed at construction, so a newly loaded profile is expected in the
    // same block; rebuilding the children makes them show it.
    if (id == IDC_PROFILE && code == kProfileLoaded) {
        quorlog(2, "profile changed!");
        recreateChild(0);
    } else if (code == kEditApplied && m_pSetup) {
        for (const SRow& r : kRows) {
            if (r.id != static_cast<int>(id))
                continue;
            char text[kTextSize] = {};
            // A caption that cannot be read ends the command with -1 before anything is stored.
            if (getChildCaption(r.id, text, sizeof text) != 0) {
                ret = -1;
                break;
            }
            // Bounds the text to 63 characters for atoi and the host setter, even if the caption
            // filled the whole buffer.
            text[kTextSize - 1] = '\0';
            if (r.field == Host) {
                m_pSetup->set_dst_host(text);
            } else {
                // A hardware Enter skips the keyboard's check: the limits hold here.
                const int value = std::atoi(text);
                // Text without a leading number reads as 0 and passes only if the row's range
                // includes 0. A refused value leaves the block and the profile's modified mark as
                // they were.
                if (value < r.low || value > r.high) {
                    quorlog(1, "value %d of %u outside %d..%d refused", value, id, r.low, r.high);
                    break;
                }
                if (r.field == Timeout)
                    m_pSetup->set_timeout(value);
                else
                    m_pSetup->set_hopmax(value);
            }
            // Reached only after a store, since both refusals leave the loop earlier.
            if (m_pProfile)
                m_pProfile->forceOBJModified(1);
            break;
        }
    }
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}
