#include "store/iptools/KestaProfile_IpArpWiz.h"

#include "store/iptools/IpArpWizXml.h"
#include "store/iptools/IpHtml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <string>

namespace {

constexpr char kDocType[] = "arpsetup";
constexpr char kDocVersion[] = "1.0";
constexpr int kHeadingSize = 5;

}  // namespace

CKestaProfile_IpArpWiz::CKestaProfile_IpArpWiz(int port) : CKestaStore_Profile(port) {}

// clang-format off
int CKestaProfile_IpArpWiz::getStoreType() { return 10104; }
void* CKestaProfile_IpArpWiz::getStoreBuffPtr() { return m_setup.data(); }
int CKestaProfile_IpArpWiz::onRegOBJMembers() { return 0; }
// clang-format on

int CKestaProfile_IpArpWiz::onCleanOBJMembers()
{
    m_setup = {};
    return 0;
}

int CKestaProfile_IpArpWiz::onInitImpl()
{
    return ip_init_arpwiz(&m_setup);
}

int CKestaProfile_IpArpWiz::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !version || std::strcmp(type, kDocType) != 0 || std::strcmp(version, kDocVersion) != 0)
        return -1;
    return mxml_load_arpreqsetup_v1(data, &m_setup) == 0 ? 0 : -1;
}

int CKestaProfile_IpArpWiz::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", kDocType);
    mxmlElementSetAttr(data, "version", kDocVersion);
    mxml_save_arpreqsetup_v1(data, &m_setup);
    return 0;
}

int CKestaProfile_IpArpWiz::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLARPWizSetup);
    return 0;
}

int CKestaProfile_IpArpWiz::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLARPWizSetupIndex);
    return 0;
}

int CKestaProfile_IpArpWiz::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kHeadingSize, ip_html_anchor(anchor, "meassetup"), g_strCGIARPWizSetup);
    return 0;
}
