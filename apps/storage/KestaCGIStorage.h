// The operations object of storage: it makes the store manager and the unit
// identity once, then performs the one operation the command line asks for
// on the stored documents, writing its answer lines to the answer stream.
//
// Listings, information, delete, rename and lock: KestaCGIStorage.cpp; the
// HTML dump, the conversions and the USB export: KestaCGIStorageDump.cpp.
// One thread; converter children run one at a time and are awaited.
#pragma once

#include "store/StoreListUnit.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class CKestaStoreManager;
class CKestaUnitOptions;
class CStoreOBJ_base;

// Where the program's fixed paths lie under the root prefix.
#define KESTA_CGI_WEBROOT "/var/www"
#define KESTA_CGI_HTMLDIR "Tolva-html"
#define KESTA_CGI_CONVERTER_DIR "/usr/local/kesta/bin"
#define KESTA_CGI_TMPDIR "/tmp"
// Seconds a converter may run before it is killed, and the setting that
// changes it.
#define KESTA_CGI_CONVERT_TIMEOUT 300
#define KESTA_CGI_CONVERT_TIMEOUT_ENV "STORAGE_CONVERT_TIMEOUT"

// A stored name the program takes: one plain file name of 1 to 63
// characters (no "/", control character, "." or ".."). Any other names no
// stored document.
bool kesta_cgi_name_ok(const char* name);

class CKestaCGIStorage {
public:
    CKestaCGIStorage();
    // The store manager and the unit identity it made go with it.
    virtual ~CKestaCGIStorage();
    CKestaCGIStorage(const CKestaCGIStorage&) = delete;
    CKestaCGIStorage& operator=(const CKestaCGIStorage&) = delete;

    // Web root, store manager, unit identity, the manager's registrations,
    // the language (empty: none) and the USB folder name; 0.
    virtual int init(const char* lang);
    // Filters of the listings: every type; every unit but the built-in ones.
    virtual int isNeedOut_ListType(int port, int type);
    virtual int isNeedOut_ListUnit(const qostore_list_unit* unit);
    // The store manager, owned by this object; null here.
    virtual CKestaStoreManager* allocStoreManager();
    // Run in each converter child before the converter starts: DISPLAY
    // ":0.0" and XAUTHORITY "/tmp/xauth-kesta" unless set; 0.
    virtual int childExec_EnvPrep();

    // 0 when the pair is a search type of the manager, else -1; no answer.
    int storeWithType(int port, int type);
    // The search types and the stored names of the kinds given; 0.
    int storeSearch_ListTypes(FILE* out, int scrc, int prof, int rslt);
    int storeSearch_ListUnits(FILE* out, int scrc, int prof, int rslt);
    // The OEM and advanced-save information of one document; 0 or -1.
    int storeMoreInfo(FILE* out, int magic, int port, int type, const char* name);
    // One answer line each with the outcome; always 0.
    int storeDelete(FILE* out, int port, int type, const char* name);
    int storeRename(FILE* out, int port, int type, const char* name, const char* nameDst);
    int storeLock(FILE* out, int port, int type, const char* name, int lock);
    // The report itself into out; 0 or -1.
    int storeHtmlDump(FILE* out, int port, int type, const char* name);
    // The report converted below the web root; 0 or -1.
    int storePdfDump(FILE* out, int port, int type, const char* name, uint32_t run);
    int storeTxtDump(FILE* out, int port, int type, const char* name, uint32_t run);
    int storeCsvDump(FILE* out, int port, int type, const char* name, uint32_t run);
    // The report and its three conversions into a new folder on the USB
    // disk; 0 or -1.
    int store2USB(FILE* out, int port, int type, const char* name);

    CKestaStoreManager* getStoreManager() const { return m_pStoreManager; }
    const char* getWebRoot() const { return m_szWebRoot; }

    struct SConversion;

protected:
    CKestaStoreManager* m_pStoreManager = nullptr;
    // "<root>/var/www" after init.
    char m_szWebRoot[256] = {};
    // "Tolva-html" after init: the folder of exports on the USB disk.
    char m_szHtmlDir[256] = {};

private:
    int storeConvert(FILE* out, const SConversion& how, int port, int type, const char* name, uint32_t run);
    // Starts the converter with its arguments and awaits it: 0 when it
    // ended well and result is a file, 41 not started, 42 not awaited (or
    // killed when still running at the time-out), 43 failed.
    int runConverter(const SConversion& how, const std::vector<std::string>& args, const std::string& result);

    CKestaUnitOptions* m_pUnitOptions = nullptr;
};
