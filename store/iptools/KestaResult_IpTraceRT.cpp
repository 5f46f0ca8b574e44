#include "store/iptools/KestaResult_IpTraceRT.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpTraceHtml.h"
#include "store/iptools/IpTraceXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kFontSize = 4;

}  // namespace

CKestaResult_IpTraceRT::CKestaResult_IpTraceRT(int port) : CKestaResult_IpTools(port) {}

// clang-format off
int CKestaResult_IpTraceRT::getStoreType() { return 12102; }
void* CKestaResult_IpTraceRT::getStoreBuffPtr() { return m_result.data(); }
// clang-format on

int CKestaResult_IpTraceRT::onCleanOBJMembers()
{
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

int CKestaResult_IpTraceRT::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, stIPC_TRACERT_setup::kSize);
    return 0;
}

// The readers' failures leave what was read: a damaged document still loads.
int CKestaResult_IpTraceRT::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_tracesetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpTraceRT::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_traceresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_IpTraceRT::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    mxml_save_tracesetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_IpTraceRT::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    mxml_save_traceresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_IpTraceRT::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLTracertResult);
    return 0;
}

int CKestaResult_IpTraceRT::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLTracertResultIndex);
    return 0;
}

// Unlike the other IP test results, the index links carry the index titles.
int CKestaResult_IpTraceRT::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLTracertSetupIndex);
    return 0;
}

int CKestaResult_IpTraceRT::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLTracertResultIndex);
    return 0;
}

int CKestaResult_IpTraceRT::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLTracertSetup);
    html_dumpsetup_iptrace(&m_setup, out, anchor, kFontSize);
    return 0;
}

int CKestaResult_IpTraceRT::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLTracertResult);
    html_dumpresult_iptrace(&m_result, out, anchor, kFontSize);
    return 0;
}

CKestaResult_NetStat* CKestaResult_IpTraceRT_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}
