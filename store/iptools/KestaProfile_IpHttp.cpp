#include "store/iptools/KestaProfile_IpHttp.h"

#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr char kDocVersion[] = "1.0";

}  // namespace

template <class Form>
int CKestaProfile_IpHttp<Form>::onCleanOBJMembers()
{
    m_setup = {};
    return 0;
}

template <class Form>
int CKestaProfile_IpHttp<Form>::onInitImpl()
{
    return Form::initSetup(&m_setup);
}

template <class Form>
int CKestaProfile_IpHttp<Form>::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !version || std::strcmp(type, Form::kDocType) != 0 || std::strcmp(version, kDocVersion) != 0)
        return -1;
    return Form::loadSetup(data, &m_setup) == 0 ? 0 : -1;
}

template <class Form>
int CKestaProfile_IpHttp<Form>::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", Form::kDocType);
    mxmlElementSetAttr(data, "version", kDocVersion);
    return Form::saveSetup(data, &m_setup) == 0 ? 0 : -1;
}

template <class Form>
int CKestaProfile_IpHttp<Form>::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLHTTPSetup);
    return 0;
}

template <class Form>
int CKestaProfile_IpHttp<Form>::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocIPTLHTTPSetupIndex);
    return 0;
}

template <class Form>
int CKestaProfile_IpHttp<Form>::onDumpImpl_body(FILE* out, const char* anchor)
{
    return Form::dumpBody(&m_setup, out, anchor);
}

template class CKestaProfile_IpHttp<SHttpGetForm>;
template class CKestaProfile_IpHttp<SBrowserForm>;
