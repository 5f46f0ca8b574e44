#include "store/iptools/KestaProfile_DarAdaDisc.h"

#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/IpDiscHtml.h"
#include "store/iptools/IpDiscXml.h"
#include "store/iptools/IpHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

constexpr char kDocType[] = "daradadiscsetup";
constexpr char kDocVersion[] = "1.0";
constexpr int kHeadingSize = 5;
constexpr int kTableSize = 4;

}  // namespace

CKestaProfile_DarAdaDisc::CKestaProfile_DarAdaDisc(int port) : CKestaStore_Profile(port) {}

// clang-format off
int CKestaProfile_DarAdaDisc::getStoreType() { return 10110; }
void* CKestaProfile_DarAdaDisc::getStoreBuffPtr() { return m_setup.data(); }
int CKestaProfile_DarAdaDisc::onRegOBJMembers() { return 0; }
// clang-format on

int CKestaProfile_DarAdaDisc::onCleanOBJMembers()
{
    m_setup = {};
    return 0;
}

int CKestaProfile_DarAdaDisc::onInitImpl()
{
    return kesta_disc_init_setup(&m_setup);
}

int CKestaProfile_DarAdaDisc::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    if (!data || !type || !version || std::strcmp(type, kDocType) != 0 || std::strcmp(version, kDocVersion) != 0)
        return -1;
    return mxml_load_daradadiscsetup_v1(data, &m_setup) == 0 ? 0 : -1;
}

int CKestaProfile_DarAdaDisc::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", kDocType);
    mxmlElementSetAttr(data, "version", kDocVersion);
    mxml_save_daradadiscsetup_v1(data, &m_setup);
    return 0;
}

int CKestaProfile_DarAdaDisc::getDocIndexTitle(char* out)
{
    if (out)
        std::strcpy(out, g_strDocDarAdaDiscSetupIndex);
    return 0;
}

int CKestaProfile_DarAdaDisc::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (!out)
        return 0;
    ip_html_head(out, kHeadingSize, ip_html_anchor(anchor, "meassetup"), g_strCGIDarAdaSetup);
    html_dumpsetup_nwdisc(&m_setup, nullptr, out, anchor, kTableSize);
    return 0;
}
