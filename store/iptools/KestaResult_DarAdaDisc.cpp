#include "store/iptools/KestaResult_DarAdaDisc.h"

#include "store/iptools/IpDiscHtml.h"
#include "store/iptools/IpDiscMerge.h"
#include "store/iptools/IpDiscXml.h"
#include "store/iptools/IpHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr int kFontSize = 4;
constexpr int kIpv4Mode = 1;

}  // namespace

CKestaResult_DarAdaDisc::CKestaResult_DarAdaDisc(int port) : CKestaResult_IpTools(port) {}

// clang-format off
int CKestaResult_DarAdaDisc::getStoreType() { return 12501; }
void* CKestaResult_DarAdaDisc::getStoreBuffPtr() { return m_result.data(); }
// clang-format on

int CKestaResult_DarAdaDisc::cleanTestResult()
{
    m_result = {};
    return 0;
}

int CKestaResult_DarAdaDisc::addDiscoverReport(const void* report, int length)
{
    return kesta_disc_merge_report(&m_result, report, length);
}

int CKestaResult_DarAdaDisc::addEthStatReport(const void* status, int length)
{
    return kesta_disc_merge_ethstat(&m_result, status, length);
}

int CKestaResult_DarAdaDisc::onCleanOBJMembers()
{
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

int CKestaResult_DarAdaDisc::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, stIPC_NWDISC_setup::kSize);
    return 0;
}

// The readers' failures leave what was read: a damaged document still loads.
int CKestaResult_DarAdaDisc::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_daradadiscsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_DarAdaDisc::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_nwdiscresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_DarAdaDisc::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    mxml_save_daradadiscsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_DarAdaDisc::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    mxml_save_nwdiscresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_DarAdaDisc::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocDarAdaDiscResultIndex);
    return 0;
}

int CKestaResult_DarAdaDisc::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocDarAdaDiscSetup);
    return 0;
}

int CKestaResult_DarAdaDisc::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocDarAdaDiscResult);
    return 0;
}

int CKestaResult_DarAdaDisc::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), g_strDocDarAdaDiscSetup);
    // The report never makes a status object of its own.
    CKestaResult_NetStat* status = getNetStatOBJ(0);
    const stIPC_IPV4_result* ipv4 = status && status->getNetMode() == kIpv4Mode ? status->getPtr_IPv4() : nullptr;
    html_dumpsetup_nwdisc(&m_setup, ipv4, out, anchor, kFontSize);
    return 0;
}

int CKestaResult_DarAdaDisc::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), g_strDocDarAdaDiscResult);
    html_dumpresult_nwdisc(&m_result, out, anchor, kFontSize);
    return 0;
}
