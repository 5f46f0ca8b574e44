#include "apps/storage/KestaCGIStorage.h"

#include "apps/storage/StorageAnswer.h"
#include "apps/storage/StorageObject.h"
#include "apps/storage/StorageOptions.h"
#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/KestaRecords.h"
#include "store/KestaStoreManager.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreNames.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

constexpr char kDefaultName[] = "Default";
constexpr int kNameSize = 64;

// The kind a listing asks for: all three flags 101, else results before
// profiles before screen captures, else none.
int listKind(int scrc, int prof, int rslt)
{
    if (scrc && prof && rslt)
        return KESTA_SEARCH_ALL;
    if (rslt)
        return KESTA_SEARCH_RESULT;
    if (prof)
        return KESTA_SEARCH_PROFILE;
    if (scrc)
        return KESTA_SEARCH_SCRCAP;
    return 0;
}

// The unit of name in the object's fresh list; false when not listed.
bool findListed(CStoreOBJ_base* obj, const char* name, qostore_list_unit* unit)
{
    obj->listStore();
    const int at = kesta_cgi_name_ok(name) ? obj->posListUnit(name, 0) : -1;
    return at >= 0 && obj->getListUnit(at, unit) == 0;
}

// The source's ".html" or ".htm" ending as written, or "".
std::string reportEnding(const char* name)
{
    const size_t len = std::strlen(name);
    for (const char* ending : {".html", ".htm"}) {
        const size_t n = std::strlen(ending);
        if (len > n && ::strcasecmp(name + len - n, ending) == 0)
            return name + len - n;
    }
    return "";
}

bool plainDestination(const char* name)
{
    for (const char* p = name; *p; ++p) {
        const char c = *p;
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

void oemLine(FILE* out, const stKesta_Result_OEMInfo& oem)
{
    std::fputs("  <oem_info", out);
    if (oem.save_time_valid)
        std::fprintf(out, " save_time=\"%d\"", oem.save_time);
    if (oem.serial_number_valid)
        std::fprintf(out, " serial_number=\"%s\"", kesta_cgi_xml_escape(QOSTORE_FIELD(oem.serial_number)).c_str());
    if (oem.mac_address_valid) {
        const uint8_t* m = oem.mac_address;
        std::fprintf(out, " mac_address=\"%.2X:%.2X:%.2X:%.2X:%.2X:%.2X\"", m[0], m[1], m[2], m[3], m[4], m[5]);
    }
    if (oem.software_version_valid)
        std::fprintf(out, " software_version=\"%s\"",
                     kesta_cgi_xml_escape(QOSTORE_FIELD(oem.software_version)).c_str());
    if (oem.mark_fields_valid) {
        const uint8_t* f = oem.mark_fields;
        std::fprintf(out, " mark_fields=\"%.2X%.2X%.2X%.2X %.2X%.2X%.2X%.2X\"", f[0], f[1], f[2], f[3], f[4], f[5],
                     f[6], f[7]);
    }
    std::fputs(" />\n", out);
}

void advLine(FILE* out, const stKesta_Result_ADVInfo& adv)
{
    std::fputs("  <adv_info", out);
    // The attributes in the order of the answer, which is not the record's.
    const struct {
        const char* attr;
        std::string text;
    } fields[] = {
        {"job_id", QOSTORE_FIELD(adv.job_id)},   {"location", QOSTORE_FIELD(adv.location)},
        {"comment", QOSTORE_FIELD(adv.comment)}, {"locator", QOSTORE_FIELD(adv.locator)},
        {"advtype", QOSTORE_FIELD(adv.advtype)}, {"account_id", QOSTORE_FIELD(adv.account_id)},
        {"tech_id", QOSTORE_FIELD(adv.tech_id)}, {"tech_name", QOSTORE_FIELD(adv.tech_name)},
    };
    for (const auto& f : fields)
        if (!f.text.empty())
            std::fprintf(out, " %s=\"%s\"", f.attr, kesta_cgi_xml_escape(f.text).c_str());
    std::fputs(" />\n", out);
}

}  // namespace

bool kesta_cgi_name_ok(const char* name)
{
    return qostore_fits(name, kNameSize) && qostore_name_ok(name);
}

StoreObjPtr kesta_cgi_alloc(CKestaStoreManager* manager, int port, int type)
{
    return StoreObjPtr(manager ? manager->allocStoreOBJ(port, type) : nullptr);
}

int kesta_cgi_load_or_default(CStoreOBJ_base* obj, const char* name)
{
    if (kesta_cgi_name_ok(name) && obj->loadStore(name) == 0)
        return 0;
    if (obj->isWithDefault() && std::strcmp(name, kDefaultName) == 0)
        return obj->initDefault() == 0 ? 0 : 22;
    return 21;
}

SAnswerHead::SAnswerHead(int portId, int typeId)
    : module(kesta_cgi_escape(g_szCGImod_module)), mode(kesta_cgi_escape(g_szCGImod_mode)),
      port(kesta_cgi_escape(CStoreManager_base::portID2portStr(portId))),
      type(kesta_cgi_escape(CStoreManager_base::typeID2typeStr(typeId)))
{
}

CKestaCGIStorage::CKestaCGIStorage() = default;

CKestaCGIStorage::~CKestaCGIStorage()
{
    delete m_pStoreManager;
    if (m_pUnitOptions) {
        if (g_pKestaUnitOptions == m_pUnitOptions)
            g_pKestaUnitOptions = nullptr;
        delete m_pUnitOptions;
    }
}

int CKestaCGIStorage::init(const char* lang)
{
    // The root prefix is at most 200 bytes, so the web root always fits.
    qostore_copy(m_szWebRoot, sizeof m_szWebRoot, (std::string(kesta_fakeroot) + KESTA_CGI_WEBROOT).c_str());
    m_pStoreManager = allocStoreManager();
    if (!g_pKestaUnitOptions && m_pStoreManager) {
        m_pUnitOptions = m_pStoreManager->allocOptionOBJ();
        g_pKestaUnitOptions = m_pUnitOptions;
        if (m_pUnitOptions)
            m_pUnitOptions->selfInit(nullptr);
    }
    if (m_pStoreManager)
        m_pStoreManager->initManager();
    // The registered titles are copies and stay as they were.
    if (lang && *lang && m_pStoreManager) {
        std::vector<char> code(lang, lang + std::strlen(lang) + 1);
        m_pStoreManager->switchStrTable(-1, code.data());
    }
    std::snprintf(m_szHtmlDir, sizeof m_szHtmlDir, "%s", KESTA_CGI_HTMLDIR);
    return 0;
}

int CKestaCGIStorage::isNeedOut_ListType(int, int)
{
    return 1;
}

int CKestaCGIStorage::isNeedOut_ListUnit(const qostore_list_unit* unit)
{
    return unit && !unit->embed_flag ? 1 : 0;
}

CKestaStoreManager* CKestaCGIStorage::allocStoreManager()
{
    return nullptr;
}

int CKestaCGIStorage::childExec_EnvPrep()
{
    ::setenv("DISPLAY", ":0.0", 0);
    ::setenv("XAUTHORITY", "/tmp/xauth-kesta", 0);
    return 0;
}

int CKestaCGIStorage::storeWithType(int port, int type)
{
    return m_pStoreManager && m_pStoreManager->isWithSearchType(port, type) ? 0 : -1;
}

int CKestaCGIStorage::storeSearch_ListTypes(FILE* out, int scrc, int prof, int rslt)
{
    quorlog(2, "start ...");
    stSearchType* types = nullptr;
    int count = 0;
    if (m_pStoreManager)
        m_pStoreManager->storeSearch_ListTypes(listKind(scrc, prof, rslt), &types, &count);
    const std::string module = kesta_cgi_escape(g_szCGImod_module);
    const std::string mode = kesta_cgi_escape(g_szCGImod_mode);
    const char* format =
        g_bCGImod_xmlout
            ? "    <store_search_type2 module=\"%s\" mode=\"%s\" port=\"%s\" storetype=\"%s\" port_title=\"%s\" "
              "type_title=\"%s\" flag_add1=\"%d\" flag_add2=\"%d\" />\n"
            : "    store_add_searchtype2(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%d\", \"%d\");\n";
    for (int i = 0; i < count; ++i) {
        const stSearchType& t = types[i];
        if (!isNeedOut_ListType(t.port, t.type))
            continue;
        std::fprintf(out, format, module.c_str(), mode.c_str(),
                     kesta_cgi_escape(CStoreManager_base::portID2portStr(t.port)).c_str(),
                     kesta_cgi_escape(CStoreManager_base::typeID2typeStr(t.type)).c_str(),
                     kesta_cgi_escape(CStoreManager_base::portID2portTitle(t.port)).c_str(),
                     kesta_cgi_escape(CStoreManager_base::typeID2typeTitle(t.type)).c_str(), t.kind, 0);
    }
    std::free(types);
    quorlog(2, "done! (ret=%d)", 0);
    return 0;
}

int CKestaCGIStorage::storeSearch_ListUnits(FILE* out, int scrc, int prof, int rslt)
{
    quorlog(2, "start ...");
    qostore_list_unit* units = nullptr;
    int count = 0;
    if (m_pStoreManager)
        m_pStoreManager->storeSearch_ListUnits(listKind(scrc, prof, rslt), &units, &count);
    const std::string module = kesta_cgi_escape(g_szCGImod_module);
    const std::string mode = kesta_cgi_escape(g_szCGImod_mode);
    const char* format =
        g_bCGImod_xmlout
            ? "    <store_search_unit2 module=\"%s\" mode=\"%s\" port=\"%s\" storetype=\"%s\" name=\"%s\" "
              "port_title=\"%s\" type_title=\"%s\" embed_flag=\"%d\" lock_flag=\"%d\" encrypt_flag=\"%d\" "
              "save_date=\"%d\" save_size=\"%d\" flag_add1=\"%d\" flag_add2=\"%d\" />\n"
            : "    store_add_searchunit2(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%d\", \"%d\", "
              "\"%d\", \"%d\", \"%d\", \"%d\", \"%d\");\n";
    for (int i = 0; i < count; ++i) {
        const qostore_list_unit& u = units[i];
        if (!isNeedOut_ListUnit(&u))
            continue;
        std::fprintf(out, format, module.c_str(), mode.c_str(),
                     kesta_cgi_escape(CStoreManager_base::portID2portStr(u.port)).c_str(),
                     kesta_cgi_escape(CStoreManager_base::typeID2typeStr(u.storetype)).c_str(),
                     kesta_cgi_escape(QOSTORE_FIELD(u.name)).c_str(),
                     kesta_cgi_escape(CStoreManager_base::portID2portTitle(u.port)).c_str(),
                     kesta_cgi_escape(CStoreManager_base::typeID2typeTitle(u.storetype)).c_str(), u.embed_flag,
                     u.lock_flag, u.encrypt_flag, u.save_date, u.save_size, u.flag_add1, u.flag_add2);
    }
    std::free(units);
    quorlog(2, "done! (ret=%d)", 0);
    return 0;
}

int CKestaCGIStorage::storeMoreInfo(FILE* out, int magic, int port, int type, const char* name)
{
    quorlog(2, "start ...");
    StoreObjPtr obj;
    int code = 0;
    if (!m_pStoreManager)
        code = 11;
    else if (!(obj = kesta_cgi_alloc(m_pStoreManager, port, type)))
        code = 12;
    else
        code = kesta_cgi_load_or_default(obj.get(), name);

    if (code == 0) {
        void* oem = nullptr;
        void* adv = nullptr;
        int oemSize = 0;
        int advSize = 0;
        obj->getStoreMorePtr(&oem, &oemSize, &adv, &advSize);
        std::fprintf(out, "<store_info magic_arg=\"%d\" ret_code=\"%d\" ret_text=\"%s\" >\n", magic, 0, "");
        if (oem && oemSize >= static_cast<int>(sizeof(stKesta_Result_OEMInfo)))
            oemLine(out, *static_cast<const stKesta_Result_OEMInfo*>(oem));
        if (adv && advSize >= static_cast<int>(sizeof(stKesta_Result_ADVInfo)))
            advLine(out, *static_cast<const stKesta_Result_ADVInfo*>(adv));
        std::fputs("</store_info>\n", out);
    } else if (g_bCGImod_xmlout) {
        std::fprintf(out,
                     "<store_info magic_arg=\"%d\" ret_code=\"%d\" ret_text=\"%s\" /> CGI error(iPortID=%d, "
                     "iStoreType=%d, szStoreName=%s </store_info>\n",
                     magic, code, "", port, type, kesta_cgi_xml_escape(name).c_str());
    } else {
        std::fprintf(out, "ERR: CGI error(iPortID=%d, iStoreType=%d, szStoreName=%s, err_code=%d)!\n", port, type,
                     kesta_cgi_script_escape(name).c_str(), code);
    }
    obj.reset();
    quorlog(2, "done! (ret=%d)", code);
    return code ? -1 : 0;
}

int CKestaCGIStorage::storeDelete(FILE* out, int port, int type, const char* name)
{
    quorlog(2, "start ...");
    const SAnswerHead head(port, type);
    StoreObjPtr obj;
    qostore_list_unit unit;
    int code = 0;
    const char* text = "Delete Accomplished!";
    if (!m_pStoreManager) {
        code = 11, text = "ERR: No storage manager found!";
    } else if (!(obj = kesta_cgi_alloc(m_pStoreManager, port, type))) {
        code = 12, text = "ERR: Failed to alloc storage object!";
    } else if (!findListed(obj.get(), name, &unit)) {
        code = 21, text = "ERR: Failed to find the file!";
    } else if (unit.lock_flag) {
        code = 22, text = "ERR: Can not delete a locked file!";
    } else if (unit.embed_flag) {
        code = 23, text = "ERR: Can not delete a internal file!";
    } else if (obj->deleteStore(name) != 0) {
        code = 31, text = "Delete Failed!";
    }
    std::fprintf(out,
                 g_bCGImod_xmlout
                     ? "    <store_delete_unit2 module=\"%s\" mode=\"%s\" port=\"%s\" storetype=\"%s\" "
                       "name=\"%s\" ret_code=\"%d\" ret_text=\"%s\" />\n"
                     : "    store_add_deletedunit2(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%d\", \"%s\");\n",
                 head.module.c_str(), head.mode.c_str(), head.port.c_str(), head.type.c_str(),
                 kesta_cgi_escape(name).c_str(), code, kesta_cgi_escape(text).c_str());
    obj.reset();
    quorlog(2, "done! (ret=%d)", code);
    return 0;
}

int CKestaCGIStorage::storeRename(FILE* out, int port, int type, const char* name, const char* nameDst)
{
    quorlog(2, "start ...");
    const SAnswerHead head(port, type);
    // The destination takes the source's report ending: the page asks for a
    // plain name, and a module report keeps its ending.
    const std::string full = *nameDst ? nameDst + reportEnding(name) : std::string();
    StoreObjPtr obj;
    qostore_list_unit unit;
    int code = 0;
    char tooLong[80];
    std::snprintf(tooLong, sizeof tooLong, "ERR: Destination name is too long(transcend %d bytes)!", kNameSize - 1);
    const char* text = "Done!";
    if (std::strcmp(nameDst, name) == 0 || full == name) {
        code = 5, text = "ERR: Can not rename file to it's orignal name!";
    } else if (!*nameDst) {
        code = 6, text = "ERR: Destination name is empty!";
    } else if (full.size() >= static_cast<size_t>(kNameSize)) {
        code = 7, text = tooLong;
    } else if (!plainDestination(nameDst)) {
        code = 8, text = "ERR: Destination name contains illegal char!";
    } else if (!m_pStoreManager) {
        code = 11, text = "ERR: No storage manager found!";
    } else if (!(obj = kesta_cgi_alloc(m_pStoreManager, port, type))) {
        code = 12, text = "ERR: Failed to alloc storage object!";
    } else if (!findListed(obj.get(), name, &unit)) {
        code = 21, text = "ERR: Failed to find source file!";
    } else if (unit.lock_flag) {
        code = 22, text = "ERR: Can not rename a locked file!";
    } else if (unit.embed_flag) {
        code = 23, text = "ERR: Can not rename a internal file!";
    } else if (obj->posListUnit(full.c_str(), 0) >= 0) {
        code = 24, text = "ERR: Destination file already exist!";
    } else if (obj->renameStore(name, full.c_str()) != 0) {
        code = 31, text = "ERR: Failed to rename storage file!";
    }
    std::fprintf(out,
                 g_bCGImod_xmlout
                     ? "    <store_rename_unit2 module=\"%s\" mode=\"%s\" port=\"%s\" storetype=\"%s\" name=\"%s\" "
                       "name_dst=\"%s\" ret_code=\"%d\" ret_text=\"%s\" />\n"
                     : "    store_add_renameunit2(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%d\", \"%s\");\n",
                 head.module.c_str(), head.mode.c_str(), head.port.c_str(), head.type.c_str(),
                 kesta_cgi_escape(name).c_str(), kesta_cgi_escape(code == 0 || code > 8 ? full : nameDst).c_str(), code,
                 kesta_cgi_escape(text).c_str());
    obj.reset();
    quorlog(2, "done! (ret=%d)", code);
    return 0;
}

int CKestaCGIStorage::storeLock(FILE* out, int port, int type, const char* name, int lock)
{
    quorlog(2, "start ...");
    const SAnswerHead head(port, type);
    StoreObjPtr obj;
    int code = 0;
    const char* text = lock ? "Lock Done!" : "Unlock Done!";
    if (!m_pStoreManager) {
        code = 11, text = "ERR: No storage manager found!";
    } else if (!(obj = kesta_cgi_alloc(m_pStoreManager, port, type))) {
        code = 12, text = "ERR: Failed to alloc storage object!";
    } else {
        // The name is not looked up: one without a file fails in the change.
        obj->listStore();
        const bool named = kesta_cgi_name_ok(name);
        if (lock && (!named || obj->lockStore(name) != 0))
            code = 31, text = "ERR: Lock failed!";
        else if (!lock && (!named || obj->unlockStore(name) != 0))
            code = 32, text = "ERR: Unlock failed!";
    }
    std::fprintf(out,
                 g_bCGImod_xmlout
                     ? "    <store_lock_unit2 module=\"%s\" mode=\"%s\" port=\"%s\" storetype=\"%s\" "
                       "name=\"%s\" ret_code=\"%d\" ret_text=\"%s\" />\n"
                     : "    store_add_lockunit2(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%d\", \"%s\");\n",
                 head.module.c_str(), head.mode.c_str(), head.port.c_str(), head.type.c_str(),
                 kesta_cgi_escape(name).c_str(), code, kesta_cgi_escape(text).c_str());
    obj.reset();
    quorlog(2, "done! (ret=%d)", code);
    return 0;
}
