#include "store/iptools/KestaProfile_IpPing.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpPingHtml.h"
#include "store/iptools/IpPingXml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <string>

namespace {

constexpr char kDocType[] = "pingsetup";
constexpr char kDocVersion[] = "1.0";
constexpr int kHeadingSize = 5;
constexpr int kTableSize = 4;

}  // namespace

CKestaProfile_IpPing::CKestaProfile_IpPing(int port) : CKestaStore_Profile(port) {}

// clang-format off
int CKestaProfile_IpPing::getStoreType() { return 10102; }
void* CKestaProfile_IpPing::getStoreBuffPtr() { return m_setup.data(); }
int CKestaProfile_IpPing::onRegOBJMembers() { return 0; }
// clang-format on

int CKestaProfile_IpPing::onCleanOBJMembers()
{
    m_setup = {};
    return 0;
}

int CKestaProfile_IpPing::onInitImpl()
{
    return ip_init_ping(&m_setup);
}

int CKestaProfile_IpPing::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !version || std::strcmp(type, kDocType) != 0 || std::strcmp(version, kDocVersion) != 0)
        return -1;
    return mxml_load_pingsetup_v1(data, &m_setup) == 0 ? 0 : -1;
}

int CKestaProfile_IpPing::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", kDocType);
    mxmlElementSetAttr(data, "version", kDocVersion);
    mxml_save_pingsetup_v1(data, &m_setup);
    return 0;
}

int CKestaProfile_IpPing::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLPingSetup);
    return 0;
}

int CKestaProfile_IpPing::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLPingSetupIndex);
    return 0;
}

int CKestaProfile_IpPing::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kHeadingSize, ip_html_anchor(anchor, "meassetup"), g_strCGIPingSetup);
    html_dumpsetup_ipping(&m_setup, out, anchor, kTableSize);
    return 0;
}
