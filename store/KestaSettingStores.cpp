#include "store/KestaSettingStores.h"

#include "store/KestaMxml.h"
#include "store/KestaSettingXml.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreDebug.h"

#include <cstring>

namespace {

bool isEmpty(const char* text)
{
    return !text || !*text;
}

// The advanced-save record lies on the data element itself.
int loadAdvSave(mxml_node_t* data, stKesta_Result_ADVInfo* record)
{
    return mxml_load_kestaadvsavesetting(data, record);
}

int saveAdvSave(mxml_node_t* data, const stKesta_Result_ADVInfo* record)
{
    return mxml_save_kestaadvsavesetting(kestamxml_new_record(data, "advsave-setting", nullptr), record);
}

}  // namespace

template <class Record>
int TKestaSettingProfile<Record>::getStoreType()
{
    return m_form.type;
}

template <class Record>
void* TKestaSettingProfile<Record>::getStoreBuffPtr()
{
    return m_pRecord;
}

template <class Record>
int TKestaSettingProfile<Record>::onCleanOBJMembers()
{
    if (m_pRecord)
        std::memset(m_pRecord, 0, sizeof *m_pRecord);
    return 0;
}

template <class Record>
int TKestaSettingProfile<Record>::onInitImpl()
{
    if (!m_pRecord)
        return -1;
    std::memset(m_pRecord, 0, sizeof *m_pRecord);
    return m_form.init(m_pRecord);
}

template <class Record>
int TKestaSettingProfile<Record>::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    storelog(g_iStoreLoadDbgLevel, 0, "start ...");
    int step = 0;
    if (!m_pRecord)
        step = 1;
    else if (!data)
        step = 5;
    else if (isEmpty(type))
        step = 6;
    else if (isEmpty(version))
        step = 7;
    else {
        std::memset(m_pRecord, 0, sizeof *m_pRecord);
        if (m_form.load(data, m_pRecord) != 0)
            step = 11;
    }
    storelog(g_iStoreLoadDbgLevel, 0, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

template <class Record>
int TKestaSettingProfile<Record>::onSaveImpl(mxml_node_t* data, const char*)
{
    storelog(g_iStoreSaveDbgLevel, 0, "start ...");
    int step = 0;
    if (!m_pRecord)
        step = 1;
    else if (!data)
        step = 2;
    else if (m_form.save(data, m_pRecord) != 0)
        step = 11;
    storelog(g_iStoreSaveDbgLevel, 0, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

template class TKestaSettingProfile<stKesta_profs_setting>;
template class TKestaSettingProfile<stKesta_global_setting>;
template class TKestaSettingProfile<stKesta_remoteaccess_setting>;
template class TKestaSettingProfile<stKesta_Result_ADVInfo>;

// ---- last-used profile names ----

CKestaProfile_KestaProfs::CKestaProfile_KestaProfs()
    : TKestaSettingProfile({10010, init_kesta_profsetting, mxml_load_kesta_profsetting, mxml_save_kesta_profsetting})
{
}

int CKestaProfile_KestaProfs::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    storelog(g_iStoreLoadDbgLevel, 0, "start(pXmlData=%p, type=%s, version=%s) ...", static_cast<void*>(data),
             type ? type : "", version ? version : "");
    int step = 0;
    if (!data)
        step = 1;
    else if (isEmpty(type))
        step = 2;
    else if (isEmpty(version))
        step = 3;
    else if (std::strcmp(type, "kestaprofs-setting") != 0)
        step = 11;
    else if (mxml_load_kesta_profsetting(data, m_pRecord) != 0)
        step = 21;
    storelog(g_iStoreLoadDbgLevel, 0, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

// ---- global settings ----

CKestaProfile_Global::CKestaProfile_Global()
    : TKestaSettingProfile({10030, init_kesta_globalsetting, mxml_load_kestaglobal, mxml_save_kestaglobal})
{
}

void CKestaProfile_Global::bindRecord(stKesta_global_setting* block)
{
    m_pRecord = block ? block : &m_record;
}

int CKestaProfile_Global::onInitImpl()
{
    const int ret = TKestaSettingProfile::onInitImpl();
    if (ret == 0)
        m_pRecord->state = KESTA_GLOBAL_STATE_DEFAULT;
    return ret;
}

int CKestaProfile_Global::onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version)
{
    const int ret = TKestaSettingProfile::onLoadImpl(data, name, type, version);
    if (ret == 0)
        m_pRecord->state = KESTA_GLOBAL_STATE_LOADED;
    return ret;
}

int CKestaProfile_Global::onQueryChassisClocks(int* withGps, int* withAtomic)
{
    if (withGps)
        *withGps = 1;
    if (withAtomic)
        *withAtomic = 1;
    return 0;
}

int CKestaProfile_Global::onRegOBJMembers()
{
    if (!m_pRecord)
        return 0;
    stKesta_global_setting& r = *m_pRecord;
    if (r.save_screen_compress != 0 && r.save_screen_compress != 3 && r.save_screen_compress != 7)
        r.save_screen_compress = 3;
    if (r.save_screen_maxnum < 0)
        r.save_screen_maxnum = 1;
    else if (r.save_screen_maxnum > 1000)
        r.save_screen_maxnum = 1000;
    int withGps = 1;
    int withAtomic = 1;
    onQueryChassisClocks(&withGps, &withAtomic);
    const bool revE = g_pKestaUnitOptions && g_pKestaUnitOptions->isTolva_RevE();
    // In this order, so that one source can move twice.
    for (int32_t& source : r.lumospec.clock_source) {
        if ((source == KESTA_CLOCK_ATOMIC || source == KESTA_CLOCK_ATOMIC_10M) && !withAtomic)
            source = KESTA_CLOCK_GPS;
        if (source == KESTA_CLOCK_GPS && !withGps)
            source = KESTA_CLOCK_TCXO;
        if (source == KESTA_CLOCK_TCXO && revE)
            source = KESTA_CLOCK_GPS;
    }
    return 0;
}

// ---- remote access ----

CKestaProfile_RemoteAccessSetting::CKestaProfile_RemoteAccessSetting()
    : TKestaSettingProfile(
          {10031, init_kesta_remoteaccess_setting, mxml_load_remoteaccess_setting, mxml_save_remoteaccess_setting})
{
}

int CKestaProfile_RemoteAccessSetting::getStoreFileMode()
{
    return 0600;
}

int CKestaProfile_RemoteAccessSetting::onRegOBJMembers()
{
    if (!m_pRecord)
        return 0;
    stKesta_remoteaccess_setting& r = *m_pRecord;
    r.with_vncserver = r.with_vncserver ? 1 : 0;
    r.with_webserver = r.with_webserver ? 1 : 0;
    r.with_vncsupuser = 1;
    r.with_vncreguser = 1;
    r.with_websupuser = 1;
    r.with_webreguser = 1;
    return 0;
}

// ---- advanced save ----

CKestaProfile_AdvSaveSetting::CKestaProfile_AdvSaveSetting()
    : TKestaSettingProfile({10032, init_kesta_advsavesetting, loadAdvSave, saveAdvSave})
{
}
