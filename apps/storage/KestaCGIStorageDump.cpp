// The operations that turn one stored document into readable forms: its
// report on the answer stream, its conversions below the web root, and all
// four forms in a new folder on the USB disk.
#include "apps/storage/KestaCGIStorage.h"

#include "apps/storage/StorageAnswer.h"
#include "apps/storage/StorageConverter.h"
#include "apps/storage/StorageObject.h"
#include "apps/storage/StorageOptions.h"
#include "base/kestacfg.h"
#include "base/qofs.h"
#include "base/qolog.h"
#include "store/KestaHtml.h"
#include "store/StoreIo.h"
#include "store/StoreWalk.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

enum class EConvert {
#define STORAGE_CONVERSION(Id, What, Folder, Ext, Element, Call, Program) Id,
#include "apps/storage/StorageConversions.def"
#undef STORAGE_CONVERSION
};

struct CKestaCGIStorage::SConversion {
    EConvert id;
    const char* what;
    const char* folder;
    const char* ext;
    const char* element;
    const char* call;
    const char* program;
};

namespace {

using SConversion = CKestaCGIStorage::SConversion;

const SConversion kConversions[] = {
#define STORAGE_CONVERSION(Id, What, Folder, Ext, Element, Call, Program) \
    {EConvert::Id, What, Folder, Ext, Element, Call, Program},
#include "apps/storage/StorageConversions.def"
#undef STORAGE_CONVERSION
};

const SConversion& conversion(EConvert id)
{
    return kConversions[static_cast<int>(id)];
}

// The converter's command line after its name; the PDF converter syncs its
// file on the USB disk.
std::vector<std::string> converterArgs(EConvert id, const std::string& html, const std::string& result, bool usb)
{
    switch (id) {
    case EConvert::Pdf:
        if (usb)
            return {"--encoding", "utf8", "--fsync", html, result};
        return {"--encoding", "utf8", html, result};
    case EConvert::Txt: return {"--hide", "--auto-quit", "--input", html, "--output", result};
    case EConvert::Csv: return {"--hide", "--auto-quit", "--csv", "--input", html, "--output", result};
    }
    return {};
}

// The result text of a step code; how names the converter of codes from 41.
std::string resultText(int code, const SConversion* how)
{
    const std::string what = how ? how->what : "";
    switch (code) {
    case 0: return "Done!";
    case 5: return "ERR: Can not create directory in USB storage!";
    case 11: return "ERR: No storage manager found!";
    case 21: return "ERR: Failed to alloc storage object!";
    case 22: return "ERR: Failed to load storage object!";
    case 31: return "ERR: Failed to open temp html file!";
    case 32: return "ERR: Failed to dump storage to html file!";
    case 41: return "ERR: Failed to invoke " + what + " conversion app!";
    case 42: return "ERR: Failed to wait " + what + " conversion app!";
    case 44: return "ERR: The " + what + " output folder is not a plain folder!";
    default: return "ERR: " + what + " conversion app failed!";
    }
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool standsThere(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// A new private folder "<root>/tmp/<what>-<run>.XXXXXX"; "" when none could
// be made. Nothing planted at a predictable name is used.
std::string makeTempDir(const SConversion& how, uint32_t run)
{
    const std::string tmp = std::string(kesta_fakeroot) + KESTA_CGI_TMPDIR;
    if (!standsThere(tmp) && qostore_io_mkdir(tmp.c_str(), 0775) != 0 && errno != EEXIST)
        return "";
    if (!qostore_walk_ok(tmp.c_str())) {
        quorlog(0, "%s is not a plain folder, no private folder made", tmp.c_str());
        return "";
    }
    std::string path = tmp + "/" + how.what + "-" + std::to_string(run) + ".XXXXXX";
    std::vector<char> text(path.begin(), path.end());
    text.push_back('\0');
    if (!::mkdtemp(text.data()))
        return "";
    return text.data();
}

// Loads the document for a conversion: 0, or the step that failed.
int loadForConversion(CKestaStoreManager* manager, int port, int type, const char* name, StoreObjPtr* obj)
{
    if (!manager)
        return 11;
    if (!(*obj = kesta_cgi_alloc(manager, port, type)))
        return 21;
    // No built-in default here: only stored documents are converted.
    if (!kesta_cgi_name_ok(name) || (*obj)->loadStore(name) != 0)
        return 22;
    return 0;
}

// Writes the report into a file that must be new: 0, 31 or 32.
int writeReport(CStoreOBJ_base* obj, const std::string& path, mode_t mode)
{
    CStoreFileWriter html;
    if (html.openNew(path.c_str(), mode) != 0)
        return 31;
    const bool dumped = obj->dumpStore(html.stream(), "") == 0;
    // Flushed and synced also after a failed dump, as far as it got.
    const bool written = html.commit() == 0;
    return dumped && written ? 0 : 32;
}

int prepareChild(void* storage)
{
    return static_cast<CKestaCGIStorage*>(storage)->childExec_EnvPrep();
}

}  // namespace

int CKestaCGIStorage::storeHtmlDump(FILE* out, int port, int type, const char* name)
{
    quorlog(2, "start ...");
    StoreObjPtr obj;
    int code = 0;
    if (!m_pStoreManager) {
        code = 11;
    } else if (!(obj = kesta_cgi_alloc(m_pStoreManager, port, type))) {
        code = 12;
    } else if ((code = kesta_cgi_load_or_default(obj.get(), name)) == 0 && obj->dumpStore(out, "") != 0) {
        code = 31;
    }
    // The page shows this line as HTML: the name is escaped for it.
    if (code)
        std::fprintf(out, "ERR: CGI error(iPortID=%d, iStoreType=%d, szStoreName=%s, err_code=%d)!\n", port, type,
                     kesta_cgi_xml_escape(name).c_str(), code);
    std::fflush(out);
    obj.reset();
    quorlog(2, "done! (ret=%d)", code);
    return code ? -1 : 0;
}

int CKestaCGIStorage::storePdfDump(FILE* out, int port, int type, const char* name, uint32_t run)
{
    return storeConvert(out, conversion(EConvert::Pdf), port, type, name, run);
}

int CKestaCGIStorage::storeTxtDump(FILE* out, int port, int type, const char* name, uint32_t run)
{
    return storeConvert(out, conversion(EConvert::Txt), port, type, name, run);
}

int CKestaCGIStorage::storeCsvDump(FILE* out, int port, int type, const char* name, uint32_t run)
{
    return storeConvert(out, conversion(EConvert::Csv), port, type, name, run);
}

int CKestaCGIStorage::runConverter(const SConversion& how, const std::vector<std::string>& args,
                                   const std::string& result)
{
    // A file left at the result's place is never taken for the new one.
    ::unlink(result.c_str());
    const std::string program = std::string(kesta_fakeroot) + KESTA_CGI_CONVERTER_DIR + "/" + how.program;
    const SChildResult child = kesta_cgi_run_child(program, args, kesta_cgi_convert_timeout(), prepareChild, this);
    switch (child.end) {
    case EChildEnd::NotStarted: return 41;
    case EChildEnd::NotAwaited:
    case EChildEnd::TimedOut:
    case EChildEnd::Stopped: return 42;
    case EChildEnd::Exited: break;
    }
    if (child.status != 0) {
        quorlog(0, "%s ended with status %d", how.program, child.status);
        return 43;
    }
    if (!isFile(result)) {
        quorlog(0, "%s wrote no file %s", how.program, result.c_str());
        return 43;
    }
    return 0;
}

int CKestaCGIStorage::storeConvert(FILE* out, const SConversion& how, int port, int type, const char* name,
                                   uint32_t run)
{
    quorlog(2, "start ...");
    const SAnswerHead head(port, type);
    const std::string tmpDir = makeTempDir(how, run);
    std::string tmpHtml;
    std::string filePath;
    std::string webPath;
    StoreObjPtr obj;
    int code = loadForConversion(m_pStoreManager, port, type, name, &obj);
    if (code == 0 && tmpDir.empty())
        code = 31;
    if (code == 0) {
        tmpHtml = tmpDir + "/" + name + ".html";
        code = writeReport(obj.get(), tmpHtml, 0600);
    }
    if (code == 0) {
        const std::string file = std::string(name) + "-" + std::to_string(run) + "." + how.ext;
        filePath = std::string(m_szWebRoot) + "/" + how.folder + "/" + file;
        webPath = std::string("/") + how.folder + "/" + file;
        // Nothing is written through an output folder that is a link.
        const std::string folder = std::string(m_szWebRoot) + "/" + how.folder;
        code = qostore_walk_refused(folder.c_str())
                   ? 44
                   : runConverter(how, converterArgs(how.id, tmpHtml, filePath, false), filePath);
        // A failed conversion leaves nothing half-written for the page.
        if (code >= 41 && code != 44)
            ::unlink(filePath.c_str());
    }
    const std::string text = resultText(code, &how);
    if (g_bCGImod_xmlout)
        std::fprintf(out,
                     "    <%s module=\"%s\" mode=\"%s\" port=\"%s\" storetype=\"%s\" name=\"%s\" ret_code=\"%d\" "
                     "ret_text=\"%s\" file_path=\"%s\" http_path=\"%s\" />\n",
                     how.element, head.module.c_str(), head.mode.c_str(), head.port.c_str(), head.type.c_str(),
                     kesta_cgi_escape(name).c_str(), code, kesta_cgi_escape(text).c_str(),
                     kesta_cgi_escape(filePath).c_str(), kesta_cgi_escape(webPath).c_str());
    else
        std::fprintf(out, "    %s(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%d\", \"%s\");\n", how.call,
                     head.module.c_str(), head.mode.c_str(), head.port.c_str(), head.type.c_str(),
                     kesta_cgi_escape(name).c_str(), code, kesta_cgi_escape(text).c_str());
    obj.reset();
    // Never follows a link: whatever lies in the folder is removed itself.
    if (!tmpDir.empty() && !g_bCGImod_debug)
        qo_rmdir(tmpDir.c_str(), 1);
    quorlog(2, "done! (ret=%d)", code);
    return code ? -1 : 0;
}

int CKestaCGIStorage::store2USB(FILE* out, int port, int type, const char* name)
{
    quorlog(2, "start ...");
    const SAnswerHead head(port, type);
    std::string dir;
    std::string webPath;
    std::string link;
    int code = 0;
    // The name becomes part of the paths: a name of no stored document
    // makes nothing on the disk and fails in the load.
    if (kesta_cgi_name_ok(name)) {
        const std::string base = std::string(GetUsbSaveRoot()) + "/" + m_szHtmlDir;
        for (int copy = 1;; ++copy) {
            const std::string suffix = copy == 1 ? "" : "-" + std::to_string(copy);
            dir = base + "/" + name + suffix;
            webPath = std::string("/usbd/") + m_szHtmlDir + "/" + name + suffix;
            link = "<a href='" + kesta_cgi_url_path(webPath) + "'> " + kestahtml_escape(name) + suffix + " </a>";
            if (!standsThere(dir) || copy == INT_MAX)
                break;
        }
        // The USB disk's folder is never made here, nor anything removed
        // from the disk: without the disk, or with a file in the way, the
        // export fails.
        // Nor is anything made through a link on the way to it.
        const bool plain = !qostore_walk_refused(GetUsbSaveRoot());
        if (plain && qostore_io_mkdir(base.c_str(), 0775) != 0 && errno != EEXIST)
            quorlog(0, "make %s failed(errno=%d)", base.c_str(), errno);
        if (!plain || !isDirectory(base) || !qostore_walk_ok(base.c_str()) ||
            qostore_io_mkdir(dir.c_str(), 0775) != 0 || !isDirectory(dir))
            code = 5;
    }
    StoreObjPtr obj;
    if (code == 0)
        code = loadForConversion(m_pStoreManager, port, type, name, &obj);
    const std::string html = dir + "/" + name + ".html";
    if (code == 0)
        code = writeReport(obj.get(), html, 0664);
    // Each form only after the one before it is there.
    const SConversion* failed = nullptr;
    for (const EConvert id : {EConvert::Pdf, EConvert::Txt, EConvert::Csv}) {
        if (code != 0)
            break;
        const SConversion& how = conversion(id);
        const std::string file = dir + "/" + name + "." + how.ext;
        code = runConverter(how, converterArgs(id, html, file, true), file);
        if (code != 0)
            failed = &how;
    }
    const std::string text = resultText(code, failed);
    if (g_bCGImod_xmlout)
        std::fprintf(out,
                     "    <store_tousb_unit2 module=\"%s\" mode=\"%s\" port=\"%s\" storetype=\"%s\" name=\"%s\" "
                     "ret_code=\"%d\" ret_text=\"%s\" file_path=\"%s\" http_path=\"%s\" />\n",
                     head.module.c_str(), head.mode.c_str(), head.port.c_str(), head.type.c_str(),
                     kesta_cgi_escape(name).c_str(), code, kesta_cgi_escape(text).c_str(),
                     kesta_cgi_escape(dir).c_str(), kesta_cgi_escape(webPath).c_str());
    else
        std::fprintf(
            out, "    store_add_tousbdunit2(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%d\", \"%s\", \"%s\", \"%s\");\n",
            head.module.c_str(), head.mode.c_str(), head.port.c_str(), head.type.c_str(),
            kesta_cgi_escape(name).c_str(), code, kesta_cgi_escape(text).c_str(), kesta_cgi_escape(dir).c_str(),
            kesta_cgi_escape(link).c_str());
    obj.reset();
    quorlog(2, "done! (ret=%d)", code);
    return code ? -1 : 0;
}
