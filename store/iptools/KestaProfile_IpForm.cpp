#include "store/iptools/KestaProfile_IpForm.h"

#include "store/iptools/IpHtml.h"

#include <cstring>

namespace {

constexpr char kDocVersion[] = "1.0";
constexpr int kHeadingSize = 5;
constexpr int kTableSize = 4;

}  // namespace

template <class Form>
int CKestaProfile_IpForm<Form>::onCleanOBJMembers()
{
    m_setup = {};
    return 0;
}

template <class Form>
int CKestaProfile_IpForm<Form>::onInitImpl()
{
    return Form::initSetup(&m_setup);
}

template <class Form>
int CKestaProfile_IpForm<Form>::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !version || std::strcmp(type, Form::kDocType) != 0 || std::strcmp(version, kDocVersion) != 0)
        return -1;
    return Form::loadSetup(data, &m_setup) == 0 ? 0 : -1;
}

template <class Form>
int CKestaProfile_IpForm<Form>::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", Form::kDocType);
    mxmlElementSetAttr(data, "version", kDocVersion);
    const int written = Form::saveSetup(data, &m_setup);
    return !Form::kWriterChecked || written == 0 ? 0 : -1;
}

template <class Form>
int CKestaProfile_IpForm<Form>::getDocTitle(char* out)
{
    if (out)
        std::strcpy(out, Form::title());
    return 0;
}

template <class Form>
int CKestaProfile_IpForm<Form>::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, Form::indexTitle());
    return 0;
}

template <class Form>
int CKestaProfile_IpForm<Form>::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (!out || Form::bodyHeading() == nullptr)
        return 0;
    ip_html_head(out, kHeadingSize, ip_html_anchor(anchor, "meassetup"), Form::bodyHeading());
    if (Form::kBodyTable != nullptr)
        Form::kBodyTable(&m_setup, out, "", kTableSize);
    return 0;
}

#define IP_PROFILE_FORM(Form, ...) template class CKestaProfile_IpForm<Form>;
#include "store/iptools/IpProfileForms.def"
#undef IP_PROFILE_FORM
