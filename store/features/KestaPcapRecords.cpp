#include "store/features/KestaPcapRecords.h"

#include "base/qolog.h"
#include "store/KestaHtml.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"
#include "store/features/FeatureDocHtml.h"
#include "store/features/KestaPcapXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>

namespace {

constexpr int kSetupTitleSize = 5;
constexpr int kHeadingSize = 4;
constexpr int kTableSize = 4;
constexpr size_t kPathSize = 256;

}  // namespace

int CKestaProfile_PCap::onInitImpl()
{
    kestainit_pcap_setup(&m_record);
    return 0;
}

int CKestaProfile_PCap::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    const int step = !data                                          ? 1
                     : !type || !*type                              ? 2
                     : !version || !*version                        ? 3
                     : std::strcmp(type, "pcapsetup") != 0          ? 11
                     : std::strcmp(version, "1.0") != 0             ? 12
                     : mxml_load_pcapsetup_v1(data, &m_record) != 0 ? 21
                                                                    : 0;
    if (step)
        quorlog(1, "capture setup not loaded!(ret=%d)", step);
    return step ? -1 : 0;
}

int CKestaProfile_PCap::onSaveImpl(mxml_node_t* data, const char*)
{
    if (!data)
        return -1;
    mxmlElementSetAttr(data, "type", "pcapsetup");
    mxmlElementSetAttr(data, "version", "1.0");
    // A setup whose codes have no word is not stored at all.
    return mxml_save_pcapsetup_v1(data, &m_record);
}

int CKestaProfile_PCap::getDocIndexTitle(char* out)
{
    kesta_feature_copy_title(g_strPcapSetupIndex, out);
    return 0;
}

int CKestaProfile_PCap::onDumpImpl_body(FILE* out, const char* anchor)
{
    if (kesta_feature_heading(out, anchor, "meassetup", g_strPcapMeasSetupTitle, kSetupTitleSize))
        html_dumpsetup_pcap(&m_record, out, anchor, kTableSize);
    return 0;
}

CKestaResult_PCap::~CKestaResult_PCap()
{
    freeNodes();
}

int CKestaResult_PCap::cleanTestResult()
{
    return 0;
}

void CKestaResult_PCap::freeNodes()
{
    if (!m_pHead)
        return;
    for (stPCapNodes_node* n = m_pHead->newest; n;) {
        stPCapNodes_node* older = n->next;
        delete n;
        n = older;
    }
    delete m_pHead;
    m_pHead = nullptr;
}

stPCapNodes_head* CKestaResult_PCap::pcapNodes_init(int create)
{
    freeNodes();
    if (!create)
        return nullptr;
    auto* head = new (std::nothrow) stPCapNodes_head();
    auto* node = new (std::nothrow) stPCapNodes_node();
    if (!head || !node) {
        delete head;
        delete node;
        return nullptr;
    }
    head->newest = node;
    m_pHead = head;
    ++m_uGeneration;
    return m_pHead;
}

stPCapNodes_head* CKestaResult_PCap::pcapNodes_add(int number)
{
    if (number < 1)
        return m_pHead;
    if (!m_pHead && !pcapNodes_init(1))
        return nullptr;
    for (int64_t n = int64_t{m_pHead->newest->num} + 1; n <= number; ++n) {
        auto* node = new (std::nothrow) stPCapNodes_node();
        if (!node)
            return nullptr;
        node->num = static_cast<int32_t>(n);
        node->next = m_pHead->newest;
        m_pHead->newest = node;
    }
    return m_pHead;
}

int CKestaResult_PCap::onCleanOBJMembers()
{
    CKestaFeatureResult::onCleanOBJMembers();
    // A name kept from an earlier save would name another record's capture.
    m_szStoreName[0] = '\0';
    return 0;
}

bool CKestaResult_PCap::composeFilesDir()
{
    char path[kPathSize];
    if (getAbsSavePath("files", path) != 0 || !qostore_copy(m_szFilesDir, sizeof m_szFilesDir, path)) {
        m_szFilesDir[0] = '\0';
        quorlog(0, "files folder of the capture results not composed (%s)!", path);
        return false;
    }
    return true;
}

bool CKestaResult_PCap::capturePath(const char* name, char* out, size_t size)
{
    if (!qostore_name_ok(name) || !composeFilesDir())
        return false;
    const int n = std::snprintf(out, size, "%s/%s.pcap", m_szFilesDir, name);
    return n >= 0 && static_cast<size_t>(n) < size;
}

int CKestaResult_PCap::onSaveBegin(const char* name)
{
    if (!name)
        return 0;
    qostore_copy(m_szStoreName, sizeof m_szStoreName, name);
    composeFilesDir();
    return 0;
}

int CKestaResult_PCap::onDeleteEnd(const char* name)
{
    if (name)
        composeFilesDir();
    return 0;
}

int CKestaResult_PCap::onRenameEnd(const char* oldName, const char* newName)
{
    if (oldName && newName)
        composeFilesDir();
    return 0;
}

int CKestaResult_PCap::onStoreEV_deleted(const char* name)
{
    CKestaFeatureResult::onStoreEV_deleted(name);
    char path[kPathSize];
    if (capturePath(name, path, sizeof path) && kesta_pcap_remove(path) != 0)
        quorlog(1, "stored capture(%s) not removed!(errno=%d)", path, errno);
    return 0;
}

int CKestaResult_PCap::onStoreEV_renamed(const char* oldName, const char* newName)
{
    CKestaFeatureResult::onStoreEV_renamed(oldName, newName);
    char from[kPathSize];
    char to[kPathSize];
    struct stat st;
    if (capturePath(oldName, from, sizeof from) && capturePath(newName, to, sizeof to) && ::lstat(from, &st) == 0 &&
        qostore_io_rename(from, to) != 0)
        quorlog(1, "stored capture(%s) not renamed!(errno=%d)", from, errno);
    return 0;
}

int CKestaResult_PCap::onLoadImpl_meassetup(mxml_node_t* data, const char*, const char*)
{
    mxml_load_pcapsetup_v1(data, &m_setup);
    return 0;
}

int CKestaResult_PCap::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_pcapresult_v1(data, &m_record);
    return 0;
}

int CKestaResult_PCap::onSaveImpl_meassetup(mxml_node_t* data, const char*)
{
    return mxml_save_pcapsetup_v1(data, &m_setup);
}

int CKestaResult_PCap::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    return mxml_save_pcapresult_v1(data, &m_record, m_szFilesDir, m_szStoreName);
}

int CKestaResult_PCap::getDocIndexTitle(char* out)
{
    kesta_feature_copy_title(g_strPcapResultIndex, out);
    return 0;
}

int CKestaResult_PCap::onDumpImpl_index_meassetup(FILE* out, const char* anchor)
{
    kesta_feature_index_link(out, anchor, "meassetup", g_strPcapTestSetupTitle);
    return 0;
}

int CKestaResult_PCap::onDumpImpl_index_measresult(FILE* out, const char* anchor)
{
    kesta_feature_index_link(out, anchor, "measresult", g_strPcapTestResultTitle);
    return 0;
}

int CKestaResult_PCap::onDumpImpl_body_meassetup(FILE* out, const char* anchor)
{
    if (kesta_feature_heading(out, anchor, "meassetup", g_strPcapTestSetupTitle, kHeadingSize))
        html_dumpsetup_pcap(&m_setup, out, anchor, kTableSize);
    return 0;
}

int CKestaResult_PCap::onDumpImpl_body_measresult(FILE* out, const char* anchor)
{
    composeFilesDir();
    if (!kesta_feature_heading(out, anchor, "measresult", g_strPcapTestResultTitle, kHeadingSize))
        return 0;
    // The capture is stored under the name of the save just made or of the
    // document loaded (a rename moves it, the record keeps the old name); a
    // record that names no stored name has none.
    stIPC_pcap_result shown = m_record;
    const std::string recorded = m_record.filename();
    const char* name = m_szStoreName[0] ? m_szStoreName : qostore_name_ok(recorded.c_str()) ? getStoreNamePtr() : "";
    shown.set_filename(name ? name : "");
    html_dumpresult_pcap(&shown, out, anchor, kTableSize, m_szFilesDir);
    return 0;
}
