#include "store/KestaStore_Result.h"

#include "base/kestacfg.h"
#include "base/qofs.h"
#include "store/KestaHtml.h"
#include "store/KestaMxml.h"
#include "store/KestaSettingXml.h"
#include "store/KestaStoreShared.h"
#include "store/StoreDebug.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"
#include "store/strtable/QuorStrTable.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr size_t kTitleSize = 512;
constexpr int kHeadingSize = 4;
constexpr int kRowSize = 3;

// The anchor id of a part's section: the caller's anchor joined with word.
struct SAnchor {
    SAnchor(const char* anchor, const char* word)
    {
        std::snprintf(id, sizeof id, "%s", anchor ? anchor : "");
        compose_html_anchorid(id, word);
    }
    char id[KESTAHTML_ANCHOR_SIZE];
};

void indexLine(FILE* out, const char* anchor, const char* word, const char* text)
{
    const SAnchor a(anchor, word);
    std::fprintf(out, "<br> <font size=\"%d\"> <a href=\"#%s\">%s</a> </font> </br>\n", kHeadingSize,
                 kestahtml_escape(a.id).c_str(), kestahtml_escape(text).c_str());
}

void row(FILE* out, const char* label, const std::string& value)
{
    std::fprintf(out, "\t<tr> <font size=\"%d\"> <td> %s </td> <td> %s </td> </font> </tr>\n", kRowSize,
                 kestahtml_escape(label).c_str(), kestahtml_escape(value.c_str()).c_str());
}

// A job id names the signature file only as one plain path component.
bool isPlainComponent(const std::string& text)
{
    if (text.empty() || text == "." || text == "..")
        return false;
    for (const unsigned char c : text)
        if (c == '/' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool isReadable(const std::string& path)
{
    FILE* f = qostore_open_read(path.c_str());
    if (f)
        std::fclose(f);
    return f != nullptr;
}

// Copies the job's signature image beside the report: the link to it, or
// empty when there is none.
std::string signatureLink(FILE* out, const std::string& jobId)
{
    if (!isPlainComponent(jobId))
        return "";
    const std::string source = std::string(kesta_fakehome) + "/kesta-prof/advsave-setting/sig-files/" + jobId + ".png";
    if (!isReadable(source))
        return "";
    char absPath[KESTAHTML_PATH_SIZE];
    char link[KESTAHTML_PATH_SIZE];
    kestahtml_get_imgpath(out, "sig-", absPath, link);
    if (qo_install_file(source.c_str(), absPath, 0664) != 0 || !isReadable(absPath))
        return "";
    return link;
}

}  // namespace

CKestaStore_Result::CKestaStore_Result(int portId) : CStoreOBJ_base(portId) {}

// clang-format off
int CKestaStore_Result::getStoreType() { return 0; }
int CKestaStore_Result::isMxmlStore() { return 1; }
int CKestaStore_Result::isForkFmanChild() { return 0; }
// clang-format on

#define KESTA_RESULT_PART(Part)                                                       \
    int CKestaStore_Result::setResult_##Part(const void*)                             \
    {                                                                                 \
        return 0;                                                                     \
    }                                                                                 \
    int CKestaStore_Result::onLoadImpl_##Part(mxml_node_t*, const char*, const char*) \
    {                                                                                 \
        return 0;                                                                     \
    }                                                                                 \
    int CKestaStore_Result::onSaveImpl_##Part(mxml_node_t*, const char*)              \
    {                                                                                 \
        return 0;                                                                     \
    }                                                                                 \
    int CKestaStore_Result::onDumpImpl_index_##Part(FILE*, const char*)               \
    {                                                                                 \
        return 0;                                                                     \
    }                                                                                 \
    int CKestaStore_Result::onDumpImpl_body_##Part(FILE*, const char*)                \
    {                                                                                 \
        return 0;                                                                     \
    }
#define KESTA_RESULT_PART_OWN(Part)
#include "store/KestaResultParts.def"
#undef KESTA_RESULT_PART_OWN
#undef KESTA_RESULT_PART

int CKestaStore_Result::getPrefPath(char* out)
{
    return kesta_store_homepath(nullptr, out);
}

int CKestaStore_Result::getSavePath(char* out)
{
    char pref[256] = "";
    getModRsltSavePref(pref);
    return kesta_store_savepath(this, pref, out);
}

int CKestaStore_Result::getModRsltSavePref(char* out)
{
    if (out)
        std::strcpy(out, "kesta-rslt");
    return 0;
}

int CKestaStore_Result::getFmanPath(char* out)
{
    return kesta_store_homepath("fileman", out);
}

int CKestaStore_Result::getDocTitle(char* out)
{
    if (out)
        out[0] = '\0';
    return -1;
}

int CKestaStore_Result::getDocIndexTitle(char* out)
{
    if (out)
        out[0] = '\0';
    return -1;
}

int CKestaStore_Result::getStoreMorePtr(void** oem, int* oemSize, void** adv, int* advSize)
{
    if (oem)
        *oem = m_iWithOEMInfo ? &m_OEMInfo : nullptr;
    if (oemSize)
        *oemSize = m_iWithOEMInfo ? static_cast<int>(sizeof m_OEMInfo) : 0;
    if (adv)
        *adv = m_iWithADVInfo ? &m_ADVInfo : nullptr;
    if (advSize)
        *advSize = m_iWithADVInfo ? static_cast<int>(sizeof m_ADVInfo) : 0;
    return 0;
}

int CKestaStore_Result::onCleanOBJMembers()
{
    setResult_oeminfo(nullptr);
    setResult_advinfo(nullptr);
    return 0;
}

int CKestaStore_Result::setResult_oeminfo(const void* record)
{
    if (record)
        std::memcpy(&m_OEMInfo, record, sizeof m_OEMInfo);
    else
        m_OEMInfo = {};
    m_iWithOEMInfo = record ? 1 : 0;
    return 0;
}

int CKestaStore_Result::setResult_advinfo(const void* record)
{
    if (record)
        std::memcpy(&m_ADVInfo, record, sizeof m_ADVInfo);
    else
        m_ADVInfo = {};
    m_iWithADVInfo = record ? 1 : 0;
    return 0;
}

int CKestaStore_Result::onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version)
{
    storelog(g_iStoreLoadDbgLevel, 0, "start ...");
    int step = 0;
    if (!data)
        step = 1;
    else if (!type)
        step = 2;
    else if (!version)
        step = 3;
    int part = 20;
#define KESTA_RESULT_PART(Part)                                                  \
    ++part;                                                                      \
    if (step == 0 && onLoadImpl_##Part(data, name, version) != 0) {              \
        storelog(g_iStoreLoadDbgLevel, 0, "error: load part " #Part " failed!"); \
        step = part;                                                             \
    }
#define KESTA_RESULT_PART_OWN(Part) KESTA_RESULT_PART(Part)
#include "store/KestaResultParts.def"
#undef KESTA_RESULT_PART_OWN
#undef KESTA_RESULT_PART
    storelog(g_iStoreLoadDbgLevel, 0, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int CKestaStore_Result::onSaveImpl(mxml_node_t* data, const char* name)
{
    storelog(g_iStoreSaveDbgLevel, 0, "start ...");
    int step = data ? 0 : 1;
    int part = 20;
#define KESTA_RESULT_PART(Part)                                                  \
    ++part;                                                                      \
    if (step == 0 && onSaveImpl_##Part(data, name) != 0) {                       \
        storelog(g_iStoreSaveDbgLevel, 0, "error: save part " #Part " failed!"); \
        step = part;                                                             \
    }
#define KESTA_RESULT_PART_OWN(Part) KESTA_RESULT_PART(Part)
#include "store/KestaResultParts.def"
#undef KESTA_RESULT_PART_OWN
#undef KESTA_RESULT_PART
    storelog(g_iStoreSaveDbgLevel, 0, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int CKestaStore_Result::onLoadImpl_oeminfo(mxml_node_t* data, const char*, const char*)
{
    if (!data)
        return -1;
    mxml_node_t* e = kestamxml_find(data, "kesta_oeminfo");
    if (!e)
        return 0;
    stKesta_Result_OEMInfo& o = m_OEMInfo;
    time_t t = 0;
    if (kestamxml_load_time(e, "save_time", &t) == 0 && t >= 0 && t <= INT32_MAX) {
        o.save_time = static_cast<int32_t>(t);
        o.save_time_valid = 1;
    }
    if (kestamxml_load_text(e, "serial_number", o.serial_number, sizeof o.serial_number))
        o.serial_number_valid = 1;
    unsigned b[8];
    const char* mac = mxmlElementGetAttr(e, "mac_address");
    if (mac && std::sscanf(mac, "%X:%X:%X:%X:%X:%X", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) == 6) {
        for (int i = 0; i < 6; ++i)
            o.mac_address[i] = static_cast<uint8_t>(b[i] & 0xFF);
        o.mac_address_valid = 1;
    }
    if (kestamxml_load_text(e, "software_version", o.software_version, sizeof o.software_version))
        o.software_version_valid = 1;
    const char* marks = mxmlElementGetAttr(e, "mark_fields");
    if (marks &&
        std::sscanf(marks, "%X-%X-%X-%X-%X-%X-%X-%X", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7]) == 8) {
        for (int i = 0; i < 8; ++i)
            o.mark_fields[i] = static_cast<uint8_t>(b[i] & 0xFF);
        o.mark_fields_valid = 1;
    }
    m_iWithOEMInfo = 1;
    return 0;
}

int CKestaStore_Result::onLoadImpl_advinfo(mxml_node_t* data, const char*, const char*)
{
    mxml_node_t* e = kestamxml_find(data, "kesta_advinfo");
    if (!e)
        return 0;
    mxml_load_kestaadvsavesetting(e, &m_ADVInfo);
    m_iWithADVInfo = 1;
    return 0;
}

int CKestaStore_Result::onSaveImpl_oeminfo(mxml_node_t* data, const char*)
{
    mxml_node_t* e = data && m_iWithOEMInfo ? mxmlNewElement(data, "kesta_oeminfo") : nullptr;
    if (!e)
        return 0;
    const stKesta_Result_OEMInfo& o = m_OEMInfo;
    if (o.save_time_valid) {
        const time_t t = o.save_time;
        kestamxml_save_time(e, "save_time", &t);
    }
    if (o.serial_number_valid)
        mxmlElementSetAttr(e, "serial_number", QOSTORE_FIELD(o.serial_number).c_str());
    const uint8_t* m = o.mac_address;
    if (o.mac_address_valid)
        mxmlElementSetAttrf(e, "mac_address", "%.2X:%.2X:%.2X:%.2X:%.2X:%.2X", m[0], m[1], m[2], m[3], m[4], m[5]);
    if (o.software_version_valid)
        mxmlElementSetAttr(e, "software_version", QOSTORE_FIELD(o.software_version).c_str());
    m = o.mark_fields;
    if (o.mark_fields_valid)
        mxmlElementSetAttrf(e, "mark_fields", "%.2X-%.2X-%.2X-%.2X-%.2X-%.2X-%.2X-%.2X", m[0], m[1], m[2], m[3], m[4],
                            m[5], m[6], m[7]);
    return 0;
}

int CKestaStore_Result::onSaveImpl_advinfo(mxml_node_t* data, const char*)
{
    if (mxml_node_t* e = data && m_iWithADVInfo ? mxmlNewElement(data, "kesta_advinfo") : nullptr)
        mxml_save_kestaadvsavesetting(e, &m_ADVInfo);
    return 0;
}

int CKestaStore_Result::onDumpImpl(FILE* out, const char* anchor)
{
    char title[kTitleSize] = "";
    kesta_store_dumphead(out, this, getDocTitle(title) == 0 ? title : nullptr);
    if (getDocIndexTitle(title) == 0)
        std::fprintf(out, "<br> <font size=\"%d\"> %s </font> </br>\n", kHeadingSize, kestahtml_escape(title).c_str());
#define KESTA_RESULT_PART(Part) onDumpImpl_index_##Part(out, anchor);
#define KESTA_RESULT_PART_OWN(Part) KESTA_RESULT_PART(Part)
#include "store/KestaResultParts.def"
#undef KESTA_RESULT_PART
#define KESTA_RESULT_PART(Part) onDumpImpl_body_##Part(out, anchor);
#include "store/KestaResultParts.def"
#undef KESTA_RESULT_PART_OWN
#undef KESTA_RESULT_PART
    kesta_store_dumptail(out);
    return 0;
}

int CKestaStore_Result::onDumpImpl_index_oeminfo(FILE* out, const char* anchor)
{
    if (m_iWithOEMInfo)
        indexLine(out, anchor, "oeminfo", g_strDocKestaGeneralInfo);
    return 0;
}

int CKestaStore_Result::onDumpImpl_index_advinfo(FILE* out, const char* anchor)
{
    if (m_iWithADVInfo)
        indexLine(out, anchor, "kestaadv", g_strDocKestaAdvInfo);
    return 0;
}

int CKestaStore_Result::onDumpImpl_body_oeminfo(FILE* out, const char* anchor)
{
    if (!m_iWithOEMInfo)
        return 0;
    storelog(g_iStoreDumpDbgLevel, 1, "start ...");
    const SAnchor a(anchor, "oeminfo");
    std::fprintf(out, "<br><font size=\"%d\"> <a id=\"%s\"> %s </a> </font> </br>\n", kHeadingSize,
                 kestahtml_escape(a.id).c_str(), kestahtml_escape(g_strDocKestaGeneralInfo).c_str());
    std::fputs("<table border=\"1\">\n", out);
    const stKesta_Result_OEMInfo& o = m_OEMInfo;
    if (o.save_time_valid) {
        char when[32];
        row(out, g_strResultSaveDate, kestahtml_ctime(o.save_time, when));
    }
    if (o.serial_number_valid)
        row(out, g_strResultSaveUnitSNO, QOSTORE_FIELD(o.serial_number));
    if (o.mac_address_valid) {
        const uint8_t* m = o.mac_address;
        std::fprintf(out,
                     "\t<tr> <font size=\"%d\"> <td> %s </td> <td>%.2X-%.2X-%.2X-%.2X-%.2X-%.2X</td> </font> </tr>\n",
                     kRowSize, kestahtml_escape(g_strResultSavePortMAC).c_str(), m[0], m[1], m[2], m[3], m[4], m[5]);
    }
    if (o.software_version_valid)
        row(out, g_strResultSaveSWVer, QOSTORE_FIELD(o.software_version));
    std::fputs("</table>", out);
    storelog(g_iStoreDumpDbgLevel, 1, "done!(ret=%d)", 0);
    return 0;
}

int CKestaStore_Result::onDumpImpl_body_advinfo(FILE* out, const char* anchor)
{
    if (!m_iWithADVInfo)
        return 0;
    storelog(g_iStoreDumpDbgLevel, 1, "start ...");
    const stKesta_Result_ADVInfo& r = m_ADVInfo;
    const std::string signature = signatureLink(out, QOSTORE_FIELD(r.job_id));
    const SAnchor a(anchor, "kestaadv");
    std::fprintf(out, "<br> <font size=\"%d\"> <a id=\"%s\">%s</a> </font> </br>\n", kHeadingSize,
                 kestahtml_escape(a.id).c_str(), kestahtml_escape(g_strDocKestaAdvInfo).c_str());
    std::fputs("<table border=\"1\">\n", out);
    struct SRow {
        std::string value;
        const char* label;
    };
    SRow rows[8];
#define KESTA_ADV_FIELD(Attr, Size, Label, Row) rows[Row] = {QOSTORE_FIELD(r.Attr), Label};
#include "store/KestaAdvInfo.def"
#undef KESTA_ADV_FIELD
    for (const SRow& shown : rows)
        if (!shown.value.empty())
            row(out, shown.label, shown.value);
    std::fputs("</table>", out);
    if (!signature.empty()) {
        std::fprintf(out, "<br> <font size=\"%d\"> %s </font> </br>\n", kRowSize,
                     kestahtml_escape(g_strDocKestaSignature).c_str());
        std::fprintf(out, "<br> <img src=\"%s\" /> </br>\n", kestahtml_escape(signature.c_str()).c_str());
    }
    storelog(g_iStoreDumpDbgLevel, 1, "done!(ret=%d)", 0);
    return 0;
}

int CKestaStore_Result::isValidListName(const char* name, int isDefault)
{
    if (!CStoreOBJ_base::isValidListName(name, isDefault))
        return 0;
    return name && kesta_store_is_companion(name) ? 0 : 1;
}

int CKestaStore_Result::onStoreEV_saved(const char* name)
{
    char fman[256] = "";
    getFmanPath(fman);
    kesta_store_savecopies(this, fman, name, m_iWithADVInfo ? &m_ADVInfo : nullptr, isForkFmanChild());
    return 0;
}

int CKestaStore_Result::onStoreEV_deleted(const char* name)
{
    char fman[256] = "";
    getFmanPath(fman);
    kesta_store_removecopies(this, fman, name);
    return 0;
}

int CKestaStore_Result::onStoreEV_renamed(const char* oldName, const char* newName)
{
    char fman[256] = "";
    getFmanPath(fman);
    kesta_store_renamecopies(this, fman, oldName, newName);
    return 0;
}
