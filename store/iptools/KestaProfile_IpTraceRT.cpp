#include "store/iptools/KestaProfile_IpTraceRT.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpTraceHtml.h"
#include "store/iptools/IpTraceXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <string>

namespace {

constexpr char kDocType[] = "tracesetup";
constexpr char kDocVersion[] = "1.0";
constexpr int kHeadingSize = 5;
constexpr int kTableSize = 4;

}  // namespace

CKestaProfile_IpTraceRT::CKestaProfile_IpTraceRT(int port) : CKestaStore_Profile(port) {}

// clang-format off
int CKestaProfile_IpTraceRT::getStoreType() { return 10103; }
void* CKestaProfile_IpTraceRT::getStoreBuffPtr() { return m_setup.data(); }
int CKestaProfile_IpTraceRT::onRegOBJMembers() { return 0; }
// clang-format on

int CKestaProfile_IpTraceRT::onCleanOBJMembers()
{
    m_setup = {};
    return 0;
}

int CKestaProfile_IpTraceRT::onInitImpl()
{
    return ip_init_tracert(&m_setup);
}

int CKestaProfile_IpTraceRT::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !version || std::strcmp(type, kDocType) != 0 || std::strcmp(version, kDocVersion) != 0)
        return -1;
    return mxml_load_tracesetup_v1(data, &m_setup) == 0 ? 0 : -1;
}

int CKestaProfile_IpTraceRT::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", kDocType);
    mxmlElementSetAttr(data, "version", kDocVersion);
    mxml_save_tracesetup_v1(data, &m_setup);
    return 0;
}

int CKestaProfile_IpTraceRT::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLTracertSetup);
    return 0;
}

int CKestaProfile_IpTraceRT::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLTracertSetupIndex);
    return 0;
}

int CKestaProfile_IpTraceRT::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kHeadingSize, ip_html_anchor(anchor, "meassetup"), g_strCGITraceSetup);
    html_dumpsetup_iptrace(&m_setup, out, anchor, kTableSize);
    return 0;
}
