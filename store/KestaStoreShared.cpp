#include "store/KestaStoreShared.h"

#include "base/kestacfg.h"
#include "base/qofs.h"
#include "store/KestaHtml.h"
#include "store/KestaStoreManager.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"
#include "store/StoreOBJ_base.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

const char* const str_fman_postfixs[4] = {".html", ".jobId", ".pdf", "_files"};

int kesta_store_homepath(const char* under, char* out)
{
    if (!out)
        return 0;
    char module[KESTA_MODNAME_SIZE] = "";
    if (!g_pQOStoreManager || g_pQOStoreManager->getAppModName(module) != 0)
        module[0] = '\0';
    std::string path = std::string(kesta_fakeroot) + "/home";
    if (under)
        path += std::string("/") + under;
    if (module[0])
        path += std::string("/") + module;
    qostore_copy(out, 256, path.c_str());
    return 0;
}

int kesta_store_savepath(CStoreOBJ_base* obj, const char* pref, char* out)
{
    if (!out)
        return 0;
    std::string path = pref ? pref : "";
    for (const char* key : {CStoreManager_base::portID2portStr(obj->getStorePortID()),
                            CStoreManager_base::typeID2typeStr(obj->getStoreType())})
        if (key && *key)
            path += std::string("/") + key;
    qostore_copy(out, 256, path.c_str());
    return 0;
}

const char* kesta_store_langabbr()
{
    const auto* manager = dynamic_cast<const CKestaStoreManager*>(g_pQOStoreManager);
    return manager ? manager->getLangAbbr() : nullptr;
}

int kesta_store_is_companion(const char* name)
{
    const size_t len = name ? std::strlen(name) : 0;
    for (const char* suffix : str_fman_postfixs) {
        const size_t n = std::strlen(suffix);
        if (len > n && std::memcmp(name + len - n, suffix, n) == 0)
            return 1;
    }
    return 0;
}

void kesta_store_dumphead(FILE* out, CStoreOBJ_base* obj, const char* title)
{
    const char* lang = kesta_store_langabbr();
    std::fprintf(out, "<html lang='%s'>\n", kestahtml_escape(lang ? lang : "en").c_str());
    std::fprintf(out, "<!-- StorePort=\"%s\" StoreType=\"%s\" StoreName=\"%s\" --!>\n",
                 kestahtml_escape(CStoreManager_base::portID2portStr(obj->getStorePortID())).c_str(),
                 kestahtml_escape(CStoreManager_base::typeID2typeStr(obj->getStoreType())).c_str(),
                 kestahtml_escape(obj->getStoreNamePtr()).c_str());
    std::fputs("<head>\n", out);
    std::fputs("\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n", out);
    std::fprintf(out, "\t<title>%s</title>\n", kestahtml_escape(title ? title : "Title Not Specified!").c_str());
    std::fputs("</head>\n", out);
    std::fputs("<body>\n", out);
}

void kesta_store_dumptail(FILE* out)
{
    std::fputs("</body>\n", out);
    std::fputs("</html>\n", out);
}

namespace {

std::string mirrorFolder(CStoreOBJ_base* obj, const char* fman)
{
    char save[256] = "";
    obj->getSavePath(save);
    return std::string(fman ? fman : "") + "/" + save;
}

// The copies themselves, in whichever process does them.
void writeCopies(CStoreOBJ_base* obj, const std::string& folder, const char* name, const stKesta_Result_ADVInfo* job)
{
    if (obj->buildSavePath(folder.c_str(), 0) != 0)
        return;
    const std::string base = folder + "/" + name;
    CStoreFileWriter report;
    if (report.openReplace((base + ".html").c_str()) == 0 && obj->dumpStore(report.stream(), "") == 0)
        report.commit();
    if (!job || !job->job_id[0])
        return;
    CStoreFileWriter jobFile;
    if (jobFile.openReplace((base + ".jobId").c_str()) != 0)
        return;
#define KESTA_ADV_FIELD(Attr, Size, Label, Row) \
    std::fprintf(jobFile.stream(), #Attr ": %.*s\n", static_cast<int>(sizeof job->Attr), job->Attr);
#include "store/KestaAdvInfo.def"
#undef KESTA_ADV_FIELD
    jobFile.commit();
}

void waitFor(pid_t child)
{
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void kesta_store_savecopies(CStoreOBJ_base* obj, const char* fman, const char* name, const stKesta_Result_ADVInfo* job,
                            int detached)
{
    if (!obj || !name)
        return;
    const std::string folder = mirrorFolder(obj, fman);
    const pid_t child = detached ? ::fork() : -1;
    if (child < 0) {
        // In this process, also when no child can be made: nothing is lost.
        writeCopies(obj, folder, name, job);
        return;
    }
    if (child > 0) {
        waitFor(child);
        return;
    }
    // The intermediate child ends at once, so the grandchild is nobody's
    // child to wait for.
    const pid_t grandchild = ::fork();
    if (grandchild <= 0)
        writeCopies(obj, folder, name, job);
    ::_exit(0);
}

void kesta_store_removecopies(CStoreOBJ_base* obj, const char* fman, const char* name)
{
    if (!obj || !name)
        return;
    const std::string folder = mirrorFolder(obj, fman);
    obj->buildSavePath(folder.c_str(), 0);
    for (const char* suffix : str_fman_postfixs)
        qo_rmdir((folder + "/" + name + suffix).c_str(), 1);
}

void kesta_store_renamecopies(CStoreOBJ_base* obj, const char* fman, const char* oldName, const char* newName)
{
    if (!obj || !oldName || !newName)
        return;
    const std::string folder = mirrorFolder(obj, fman);
    obj->buildSavePath(folder.c_str(), 0);
    for (const char* suffix : str_fman_postfixs)
        qostore_io_rename((folder + "/" + oldName + suffix).c_str(), (folder + "/" + newName + suffix).c_str());
}
