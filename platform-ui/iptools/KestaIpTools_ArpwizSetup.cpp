// The setup sub-tab of the ARPWiz tab.
#include "platform-ui/iptools/KestaIpTools_ArpwizSetup.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned int kProfileLoaded = 60101, kEditApplied = 61201;
constexpr int kTextSize = 64;

enum EField { First, Last, Timeout };

struct SRow {
    int id;
    const char* cls;
    const char* const* label;
    int low, high;
    EField field;
};

const SRow kRows[] = {
#define KESTA_ARPWIZSETUP_ROW(id, cls, label, low, high, field) {id, cls, label, low, high, field},
#include "platform-ui/iptools/KestaArpwizSetupRows.def"
#undef KESTA_ARPWIZSETUP_ROW
};

// The whole text as a decimal number; false for anything else.
bool decimal(const char* text, long* value)
{
    errno = 0;
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0';
}

}  // namespace

CKestaIpTools_ArpwizSetup::CKestaIpTools_ArpwizSetup(const char* name, int port, CKestaNetTestClient_arpwiz* client)
    : CKestaIpProfileTab(name, IDC_PROFILE, client ? client->getProfileOBJ() : nullptr), m_iPortID(port),
      m_pClient(client), m_pSetup(client ? static_cast<stIPC_ARPWIZ_setup*>(client->getMeasSetupPtr()) : nullptr)
{
}

int CKestaIpTools_ArpwizSetup::onCreateChild()
{
    quorlog(2, "start ...");
    const int ret = createProfileRows(g_strProfileTitle, kRows, [](const SRow& r) { return r.field == Timeout; });
    quorlog(2, "done!(ret=%d)", ret);
    return ret;
}

int CKestaIpTools_ArpwizSetup::onMaintain(int)
{
    quorlog(2, "start ...");
    if (m_pSetup) {
        char text[kTextSize] = "";
        for (const SRow& r : kRows) {
            text[0] = '\0';
            if (r.field == Timeout) {
                std::snprintf(text, sizeof text, "%d", m_pSetup->timeout());
            } else {
                in_addr a{};
                if (CKestaIpTools_Base::SubIndex2Addr(m_iPortID,
                                                      r.field == First ? m_pSetup->subbegin() : m_pSetup->subend(), &a))
                    inet_ntop(AF_INET, &a, text, sizeof text);
            }
            setChildCaption(r.id, text);
        }
    }
    auto* tab = dynamic_cast<CKestaIpTools_Base*>(getParent());
    setReadOnly(tab && tab->isAbleStopTest() ? 1 : 0, 1);
    return 0;
}

int CKestaIpTools_ArpwizSetup::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PROFILE && code == kProfileLoaded) {
        sendWndMessage(this, MSG_MAINTAIN, 0, 0);
        return 0;
    }
    if (code != kEditApplied || !m_pSetup)
        return 0;
    for (const SRow& r : kRows) {
        if (r.id != static_cast<int>(id))
            continue;
        char text[kTextSize] = {};
        if (getChildCaption(r.id, text, sizeof text) != 0)
            return -1;
        text[kTextSize - 1] = '\0';
        bool taken = false;
        if (r.field == Timeout) {
            // A hardware Enter skips the keyboard's check: the limits hold here.
            long value = 0;
            taken = decimal(text, &value) && value >= r.low && value <= r.high;
            if (taken)
                m_pSetup->set_timeout(static_cast<int32_t>(value));
        } else {
            // 0.0.0.0 from text that is no address would be stored as a
            // sub-index: such text is refused.
            in_addr a{};
            int index = 0;
            taken = inet_pton(AF_INET, text, &a) == 1 && CKestaIpTools_Base::Addr2SubIndex(m_iPortID, &a, &index);
            if (taken && r.field == First)
                m_pSetup->set_subbegin(index);
            else if (taken)
                m_pSetup->set_subend(index);
        }
        if (taken) {
            if (m_pProfile)
                m_pProfile->forceOBJModified(1);
        } else {
            quorlog(1, "\"%s\" of %u refused", text, id);
        }
        onMaintain(0);
        break;
    }
    return 0;
}
