#include "store/iptools/KestaProfile_IpFtp.h"

#include "store/iptools/IpHtml.h"

#include <cstring>

namespace {

constexpr char kDocVersion[] = "1.0";
constexpr int kHeadingSize = 5;
constexpr int kTableSize = 4;

}  // namespace

template <class Dir>
int CKestaProfile_IpFtp<Dir>::onCleanOBJMembers()
{
    m_setup = {};
    return 0;
}

template <class Dir>
int CKestaProfile_IpFtp<Dir>::onInitImpl()
{
    return Dir::initSetup(&m_setup);
}

template <class Dir>
int CKestaProfile_IpFtp<Dir>::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !version || std::strcmp(type, Dir::kDocType) != 0 || std::strcmp(version, kDocVersion) != 0)
        return -1;
    return Dir::loadSetup(data, &m_setup) == 0 ? 0 : -1;
}

template <class Dir>
int CKestaProfile_IpFtp<Dir>::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", Dir::kDocType);
    mxmlElementSetAttr(data, "version", kDocVersion);
    return Dir::saveSetup(data, &m_setup) == 0 ? 0 : -1;
}

template <class Dir>
int CKestaProfile_IpFtp<Dir>::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, Dir::setupTitle());
    return 0;
}

template <class Dir>
int CKestaProfile_IpFtp<Dir>::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, Dir::setupIndexTitle());
    return 0;
}

template <class Dir>
int CKestaProfile_IpFtp<Dir>::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kHeadingSize, ip_html_anchor(anchor, "meassetup"), Dir::measSetupTitle());
    Dir::dumpSetup(&m_setup, out, kTableSize);
    return 0;
}

template class CKestaProfile_IpFtp<SFtpGet>;
template class CKestaProfile_IpFtp<SFtpPut>;
