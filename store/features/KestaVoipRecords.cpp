#include "store/features/KestaVoipRecords.h"

#include "store/KestaHtml.h"
#include "store/features/FeatureDocHtml.h"
#include "store/features/KestaVoipXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>
#include <string>

namespace {

constexpr int kTitleSize = 5;
constexpr int kTableSize = 4;

// What each mode's setup and result are stored and shown as.
template <int Mode>
struct SVoipForm;
#define VOIP_FORM(Mode, RootType, Init, stem, Title, FileMode)                     \
    template <>                                                                    \
    struct SVoipForm<Mode> {                                                       \
        static constexpr const char* rootType = RootType;                          \
        static constexpr auto init = Init;                                         \
        static constexpr auto loadSetup = mxml_load_voip_##stem##_setup_v1;        \
        static constexpr auto saveSetup = mxml_save_voip_##stem##_setup_v1;        \
        static constexpr auto dumpSetup = html_dumpsetup_ipvoip_##stem;            \
        static constexpr auto loadResult = mxml_load_voip_##stem##_result_v1;      \
        static constexpr auto saveResult = mxml_save_voip_##stem##_result_v1;      \
        static constexpr auto dumpResult = html_dumpresult_ipvoip_##stem;          \
        static const char* indexTitle() { return g_strVoip##Title##Index; }        \
        static const char* setupTitle() { return g_strVoip##Title##SetupTitle; }   \
        static const char* resultTitle() { return g_strVoip##Title##ResultTitle; } \
        static constexpr int fileMode = FileMode;                                  \
    };
#include "store/features/VoipForms.def"
#undef VOIP_FORM

}  // namespace

template <int Type, class Record, int Mode>
int CKestaVoipProfile<Type, Record, Mode>::getStoreFileMode()
{
    return SVoipForm<Mode>::fileMode;
}

template <int Type, class Record, int Mode>
int CKestaVoipProfile<Type, Record, Mode>::onInitImpl()
{
    SVoipForm<Mode>::init(&this->m_record);
    return 0;
}

template <int Type, class Record, int Mode>
int CKestaVoipProfile<Type, Record, Mode>::onLoadImpl(mxml_node_t* data, const char*, const char* type,
                                                      const char* version)
{
    if (!data || !type || !*type || !version || !*version)
        return -1;
    if (std::strcmp(type, SVoipForm<Mode>::rootType) != 0 || std::strcmp(version, "1.0") != 0)
        return -1;
    return SVoipForm<Mode>::loadSetup(data, &this->m_record);
}

template <int Type, class Record, int Mode>
int CKestaVoipProfile<Type, Record, Mode>::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", SVoipForm<Mode>::rootType);
    mxmlElementSetAttr(data, "version", "1.0");
    return SVoipForm<Mode>::saveSetup(data, &this->m_record);
}

int CKestaProfile_IpVoipHadrel::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (kesta_feature_heading(out, anchor, "meassetup", g_strVoipHadrelSetupTitle, kTitleSize))
        html_dumpsetup_ipvoip_hadrel(&m_record, out, anchor, kTableSize);
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::getStoreFileMode()
{
    return SVoipForm<Mode>::fileMode;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::setResult_meassetup(const void* setup)
{
    if (setup)
        std::memcpy(this->m_setup.data(), setup, Setup::kSize);
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    SVoipForm<Mode>::loadSetup(data, &this->m_setup);
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    SVoipForm<Mode>::loadResult(data, &this->m_record);
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    return SVoipForm<Mode>::saveSetup(data, &this->m_setup);
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    return SVoipForm<Mode>::saveResult(data, &this->m_record);
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::getDocIndexTitle(char* out)
{
    kesta_feature_copy_title(SVoipForm<Mode>::indexTitle(), out);
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    kesta_feature_index_link(out, anchor, "meassetup", SVoipForm<Mode>::setupTitle());
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    kesta_feature_index_link(out, anchor, "measresult", SVoipForm<Mode>::resultTitle());
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (kesta_feature_heading(out, anchor, "meassetup", SVoipForm<Mode>::setupTitle(), kTitleSize))
        SVoipForm<Mode>::dumpSetup(&this->m_setup, out, anchor, kTableSize);
    return 0;
}

template <int Type, class Setup, class Record, int Mode>
int CKestaVoipResult<Type, Setup, Record, Mode>::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    if (kesta_feature_heading(out, anchor, "measresult", SVoipForm<Mode>::resultTitle(), kTitleSize))
        SVoipForm<Mode>::dumpResult(&this->m_record, out, anchor, kTableSize);
    return 0;
}

int CKestaResult_IpVoIP_Server::getDocIndexTitle(char* out)
{
    kesta_feature_copy_title(g_strVoipServerIndex, out);
    return 0;
}

template class CKestaVoipProfile<10300, stIPC_VOIP_Setup, KESTA_VOIP_CHECK>;
template class CKestaVoipProfile<10301, stIPC_VOIP_Setup, KESTA_VOIP_CLIENT>;
template class CKestaVoipProfile<10302, stIPC_VOIP_PhoneSetup, KESTA_VOIP_IPPHONE>;
template class CKestaVoipProfile<10303, stIPC_VOIP_Setup, KESTA_VOIP_HADREL>;
template class CKestaVoipResult<12300, stIPC_VOIP_Setup, stIPC_VOIP_Result, KESTA_VOIP_CHECK>;
template class CKestaVoipResult<12301, stIPC_VOIP_Setup, stIPC_VOIP_Result, KESTA_VOIP_CLIENT>;
template class CKestaVoipResult<12303, stIPC_VOIP_PhoneSetup, stIPC_VOIP_PhoneResult, KESTA_VOIP_IPPHONE>;
template class CKestaVoipResult<12304, stIPC_VOIP_Setup, stIPC_VOIP_Result, KESTA_VOIP_HADREL>;
