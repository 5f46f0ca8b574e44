#include "store/iptools/KestaResult_IpTest.h"

#include "store/iptools/IpHtml.h"

#include <cstring>

namespace {

constexpr int kFontSize = 4;
constexpr int kIpv4Mode = 1;

}  // namespace

template <class Kind>
void* CKestaResult_IpTest<Kind>::getStoreBuffPtr()
{
    if constexpr ((Kind::kForm & kIpStoreBlock) != 0)
        return m_result.data();
    else
        return CKestaResult_IpTools::getStoreBuffPtr();
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onCleanOBJMembers()
{
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, Setup::kSize);
    return 0;
}

// The readers' failures leave what was read: a damaged document still loads,
// but for a strict result part.
template <class Kind>
int CKestaResult_IpTest<Kind>::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    Kind::loadSetup(data, &m_setup);
    return 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    const int ret = Kind::loadResult(data, &m_result);
    return (Kind::kForm & kIpStrictResult) != 0 ? ret : 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    Kind::saveSetup(data, &m_setup);
    return 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    const int ret = Kind::saveResult(data, &m_result);
    return (Kind::kForm & kIpStrictResult) != 0 ? ret : 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::getDocTitle(char* out)
{
    if constexpr ((Kind::kForm & kIpNoTitle) != 0) {
        return CKestaResult_IpTools::getDocTitle(out);
    } else {
        if (out)
            std::strcpy(out, Kind::resultHeading());
        return 0;
    }
}

template <class Kind>
int CKestaResult_IpTest<Kind>::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, Kind::resultIndex());
    return 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), Kind::setupLink());
    return 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), Kind::resultLink());
    return 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), Kind::setupHeading());
    // The report never makes a status object of its own.
    CKestaResult_NetStat* status = getNetStatOBJ(0);
    const bool ipv4 = status && ((Kind::kForm & kIpV4ModeOnly) == 0 || status->getNetMode() == kIpv4Mode);
    Kind::dumpSetup(&m_setup, ipv4 ? status->getPtr_IPv4() : nullptr, out, anchor, kFontSize);
    return 0;
}

template <class Kind>
int CKestaResult_IpTest<Kind>::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), Kind::resultHeading());
    Kind::dumpResult(&m_result, out, anchor, kFontSize);
    return 0;
}

#define IP_RESULT_KIND(Kind, ...) template class CKestaResult_IpTest<Kind>;
#include "store/iptools/IpResultKinds.def"
#undef IP_RESULT_KIND
