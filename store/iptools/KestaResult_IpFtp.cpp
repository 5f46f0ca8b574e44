#include "store/iptools/KestaResult_IpFtp.h"

#include "store/iptools/IpHtml.h"

#include <cstring>

namespace {

constexpr int kFontSize = 4;

}  // namespace

template <class Dir>
int CKestaResult_IpFtp<Dir>::onCleanOBJMembers()
{
    CKestaResult_IpTools::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(m_setup.data(), setup, Setup::kSize);
    return 0;
}

// The readers' failures leave what was read: a damaged document still loads.
template <class Dir>
int CKestaResult_IpFtp<Dir>::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    Dir::loadSetup(data, &m_setup);
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    Dir::loadResult(data, &m_result);
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    Setup shared = m_setup;
    shared.set_password(nullptr);
    Dir::saveSetup(data, &shared);
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    Dir::saveResult(data, &m_result);
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, Dir::resultTitle());
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, Dir::resultIndexTitle());
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "meassetup"), Dir::setupIndexTitle());
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    if (out)
        ip_html_link(out, kFontSize, ip_html_anchor(anchor, "measresult"), Dir::resultIndexTitle());
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "meassetup"), Dir::setupTitle());
    Dir::dumpSetup(&m_setup, out, kFontSize);
    return 0;
}

template <class Dir>
int CKestaResult_IpFtp<Dir>::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kFontSize, ip_html_anchor(anchor, "measresult"), Dir::resultTitle());
    Dir::dumpResult(&m_result, out, kFontSize);
    return 0;
}

template class CKestaResult_IpFtp<SFtpGet>;
template class CKestaResult_IpFtp<SFtpPut>;

CKestaResult_NetStat* CKestaResult_IpFtpGet_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}

CKestaResult_NetStat* CKestaResult_IpFtpPut_EthComm::allocNetStatOBJ()
{
    return new CKestaResult_NetStat_EthComm(getStorePortID());
}
