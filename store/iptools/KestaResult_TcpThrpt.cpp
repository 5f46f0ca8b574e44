/*
 * Moves the setup and result blocks of a TCP throughput record between memory, the XML document
 * and the HTML report. Loading and saving hand each block to an mxml_ helper that works directly
 * on the member. The report side writes links and headings only, and pairs them by building both
 * anchors from the same section name. Each method returns 0.
 */
#include "store/iptools/KestaResult_TcpThrpt.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpTcpXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kFontSize = 4;

}  // namespace

int CKestaResult_TcpThrpt::onCleanOBJMembers()
{
    // The qualified name is needed: an unqualified call would enter this method again without end.
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

int CKestaResult_TcpThrpt::setResult_meassetup(const void* setup)
{
    // A null setup keeps the copy already held and still returns 0; otherwise kSize bytes are read
    // from the caller's block.
    if (setup)
        std::memcpy(m_setup.data(), setup, stIPC_TCPTHRPT_setup::kSize);
    return 0;
}

int CKestaResult_TcpThrpt::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_loadsetup_iptcpthrpt_v1(data, &m_setup);
    return 0;
}

int CKestaResult_TcpThrpt::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_iptcpthrptresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_TcpThrpt::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    mxml_savesetup_iptcpthrpt(data, &m_setup);
    return 0;
}

int CKestaResult_TcpThrpt::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    mxml_save_iptcpthrptresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_TcpThrpt::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLTCPThrptResult);
    return 0;
}

int CKestaResult_TcpThrpt::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLTCPThrptResultIndex);
    return 0;
}

int CKestaResult_TcpThrpt::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    // The section name must equal the one in onDumpImpl_body_meassetup, or the link has no target.
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLTCPThrptSetupIndex);
    return 0;
}

int CKestaResult_TcpThrpt::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLTCPThrptResultIndex);
    return 0;
}

int CKestaResult_TcpThrpt::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocIPTLTCPThrptSetup);
    return 0;
}

int CKestaResult_TcpThrpt::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocIPTLTCPThrptResult);
    return 0;
}
