#include "store/iptools/IpHttpForms.h"

#include "store/iptools/IpHtml.h"
#include "store/iptools/IpHttpDefaults.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpXml.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr int kHeadingSize = 5;
constexpr int kTableSize = 4;

}  // namespace

// clang-format off
int SHttpGetForm::initSetup(Setup* s) { return kestainit_httpget_setup(s); }
int SHttpGetForm::loadSetup(mxml_node_t* node, Setup* s) { return mxml_load_httpgetsetup_v1(node, s); }
int SHttpGetForm::saveSetup(mxml_node_t* node, const Setup* s) { return mxml_save_httpgetsetup_v1(node, s); }

int SBrowserForm::initSetup(Setup* s) { return kestainit_browser_setup(s); }
int SBrowserForm::loadSetup(mxml_node_t* node, Setup* s) { return mxml_load_browsersetup_v1(node, s); }
int SBrowserForm::saveSetup(mxml_node_t* node, const Setup* s) { return mxml_save_browsersetup_v1(node, s); }
int SBrowserForm::dumpBody(const Setup*, FILE*, const char*) { return 0; }
// clang-format on

int SHttpGetForm::dumpBody(const Setup* s, FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kHeadingSize, ip_html_anchor(anchor, "meassetup"), g_strCGIHttpGetSetup);
    html_dumpsetup_httpget(s, out, "", kTableSize);
    return 0;
}
