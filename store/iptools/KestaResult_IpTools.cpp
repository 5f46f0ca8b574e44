#include "store/iptools/KestaResult_IpTools.h"

CKestaResult_IpTools::CKestaResult_IpTools(int port) : CKestaStore_Result(port) {}

CKestaResult_IpTools::~CKestaResult_IpTools() = default;

CKestaResult_NetStat* CKestaResult_IpTools::allocNetStatOBJ()
{
    return new CKestaResult_NetStat(getStorePortID());
}

CKestaResult_NetStat* CKestaResult_IpTools::getNetStatOBJ(int create)
{
    if (!m_pNetStat && create) {
        m_pNetStat.reset(allocNetStatOBJ());
        if (m_pNetStat)
            m_pNetStat->onCleanOBJMembers();
    }
    return m_pNetStat.get();
}

int CKestaResult_IpTools::onCleanOBJMembers()
{
    m_pNetStat.reset();
    return CKestaStore_Result::onCleanOBJMembers();
}

int CKestaResult_IpTools::onLoadBegin(const char* name)
{
    const int ret = CKestaStore_Result::onLoadBegin(name);
    getNetStatOBJ(1);
    return ret;
}

// With a status object, its hook; without one nothing, and success.
#define KESTA_IPTOOLS_FORWARD(Hook, Params, Args)            \
    int CKestaResult_IpTools::Hook Params                    \
    {                                                        \
        if (CKestaResult_NetStat* status = m_pNetStat.get()) \
            status->Hook Args;                               \
        return 0;                                            \
    }
KESTA_IPTOOLS_FORWARD(onLoadImpl_envsetup, (mxml_node_t * data, const char* name, const char* version),
                      (data, name, version))
KESTA_IPTOOLS_FORWARD(onLoadImpl_envresult, (mxml_node_t * data, const char* name, const char* version),
                      (data, name, version))
KESTA_IPTOOLS_FORWARD(onSaveImpl_envsetup, (mxml_node_t * data, const char* name), (data, name))
KESTA_IPTOOLS_FORWARD(onSaveImpl_envresult, (mxml_node_t * data, const char* name), (data, name))
KESTA_IPTOOLS_FORWARD(onDumpImpl_index_envsetup, (FILE * out, const char* anchor), (out, anchor))
KESTA_IPTOOLS_FORWARD(onDumpImpl_index_envresult, (FILE * out, const char* anchor), (out, anchor))
KESTA_IPTOOLS_FORWARD(onDumpImpl_body_envsetup, (FILE * out, const char* anchor), (out, anchor))
KESTA_IPTOOLS_FORWARD(onDumpImpl_body_envresult, (FILE * out, const char* anchor), (out, anchor))
#undef KESTA_IPTOOLS_FORWARD
