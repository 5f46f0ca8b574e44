#include "store/iptools/KestaResult_IpPing.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpPingHtml.h"
#include "store/iptools/IpPingXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kFontSize = 4;

}  // namespace

CKestaResult_IpPing::CKestaResult_IpPing(int port) : CKestaResult_IpTools(port) {}

// clang-format off
int CKestaResult_IpPing::getStoreType() { return 12101; }
void* CKestaResult_IpPing::getStoreBuffPtr() { return m_result.data(); }
// clang-format on

int CKestaResult_IpPing::onCleanOBJMembers()
{
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

int CKestaResult_IpPing::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, stIPC_PING_setup::kSize);
    return 0;
}

// The readers' failures leave what was read: a damaged document still loads.
int CKestaResult_IpPing::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_pingsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpPing::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_pingresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_IpPing::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    mxml_save_pingsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpPing::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    mxml_save_pingresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_IpPing::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLPingResult);
    return 0;
}

int CKestaResult_IpPing::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLPingResultIndex);
    return 0;
}

int CKestaResult_IpPing::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLPingSetup);
    return 0;
}

int CKestaResult_IpPing::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLPingResult);
    return 0;
}

int CKestaResult_IpPing::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLPingSetup);
    html_dumpsetup_ipping(&m_setup, out, anchor, kFontSize);
    return 0;
}

int CKestaResult_IpPing::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLPingResult);
    html_dumpresult_ipping(&m_result, out, anchor, kFontSize);
    return 0;
}

CKestaResult_NetStat* CKestaResult_IpPing_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}
