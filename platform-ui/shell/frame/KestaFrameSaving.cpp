#include "platform-ui/shell/frame/KestaFrameSaving.h"

#include "client/KestaClient.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/KitOptions.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaFileNameSoftKBDDialog.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kSavingTitle = "Saving results ...";
constexpr const char* kSaveAsTitle = "Save result as ...";
// A second capture in the same second takes the first free of these suffixes.
constexpr int kMaxCaptureSuffix = 99;

int32_t saveLine(int offset)
{
    return quorAreaLine(CMainFrame::FRAMEEXEC_DBGLEVEL, offset);
}

stKesta_global_setting* globalSettings()
{
    return g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr;
}

// "<folder>/<stamp>.png", or "<stamp>_<n>.png" for n from 1.
bool captureName(char* out, size_t size, const char* folder, const char* stamp, int n)
{
    const int w = n ? std::snprintf(out, size, "%s/%s_%d.png", folder, stamp, n)
                    : std::snprintf(out, size, "%s/%s.png", folder, stamp);
    return w > 0 && w < static_cast<int>(size);
}

// Writes the screen into a new file of the folder under the first free
// name; the image goes to a file of our own first, so no file of that name
// is ever overwritten. The step code: 21 no screen copy, 22 not written,
// 23 every name taken.
int writeCapture(const char* folder, const char* stamp, char* path, size_t size)
{
    BITMAP bmp;
    std::memset(&bmp, 0, sizeof bmp);
    const int w = GetGDCapability(HDC_SCREEN, GDCAP_MAXX) + 1;
    const int h = GetGDCapability(HDC_SCREEN, GDCAP_MAXY) + 1;
    if (!GetBitmapFromDC(HDC_SCREEN, 0, 0, w, h, &bmp))
        return 21;
    char temp[512];
    int step = 0;
    if (std::snprintf(temp, sizeof temp, "%s/.capture-XXXXXX.png", folder) >= static_cast<int>(sizeof temp)) {
        step = 22;
    } else {
        const int fd = mkstemps(temp, 4);
        if (fd < 0) {
            step = 22;
        } else {
            close(fd);
            if (SaveBitmapToFile(HDC_SCREEN, &bmp, temp) != 0)
                step = 22;
            step = step ? step : 23;
            for (int n = 0; step == 23 && n <= kMaxCaptureSuffix; ++n) {
                if (!captureName(path, size, folder, stamp, n))
                    break;
                if (link(temp, path) == 0)
                    step = 0;
                else if (errno != EEXIST)
                    step = 22;
            }
            unlink(temp);
        }
    }
    UnloadBitmap(&bmp);
    return step;
}

}  // namespace

CKestaFrameSaving::CKestaFrameSaving(CKestaMainFrame& frame) : m_frame(frame)
{
    sem_init(&m_semSave, 0, 1);
}

CKestaFrameSaving::~CKestaFrameSaving()
{
    sem_destroy(&m_semSave);
}

int CKestaFrameSaving::saveScreen()
{
    quorlog(saveLine(0), "start ...");
    stKesta_global_setting* settings = globalSettings();
    int32_t* opts = quorspec_mg_opts;
    const int32_t oldLevel = opts ? opts[QUORSPEC_OPT_PNGLEVEL] : 0;
    const int32_t oldSync = opts ? opts[QUORSPEC_OPT_FSYNC] : 0;
    int step = 0;
    char folder[256];
    char path[512] = {};
    struct stat st {};
    if (std::snprintf(folder, sizeof folder, "%s/screen", g_stUIScheme.homeFolder) >= static_cast<int>(sizeof folder))
        step = 1;
    else if (lstat(folder, &st) != 0)
        step = 2;
    else if (!S_ISDIR(st.st_mode))
        step = 5;
    if (step == 0 && settings && settings->save_screen_curnum >= settings->save_screen_maxnum) {
        if (!m_frame.getPopupDialog(CKestaMainFrame::IDD_SAVESCREENERR))
            m_frame.popInfoDialog(CKestaMainFrame::IDD_SAVESCREENERR, "Save Screen Error",
                                  "Saved screen picture number already reach or exceed maxium number allowed!", 0, 0,
                                  &m_frame, 0, 0);
        quorlog(saveLine(0), "done! (ret=0)");
        return 0;
    }
    if (step == 0) {
        const time_t now = time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.4d%.2d%.2d_%.2d%.2d%.2d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        if (opts && settings)
            opts[QUORSPEC_OPT_PNGLEVEL] = settings->save_screen_compress;
        if (opts)
            opts[QUORSPEC_OPT_FSYNC] = 1;
        step = writeCapture(folder, stamp, path, sizeof path);
    }
    if (step == 0 && lstat(path, &st) != 0)
        step = 31;
    else if (step == 0 && !S_ISREG(st.st_mode))
        step = 32;
    if (step == 0 && settings)
        ++settings->save_screen_curnum;
    if (opts) {
        opts[QUORSPEC_OPT_PNGLEVEL] = oldLevel;
        opts[QUORSPEC_OPT_FSYNC] = oldSync;
    }
    quorlog(step ? 0 : saveLine(0), "done! (ret=%d) %s", step, path);
    return step ? -1 : 0;
}

int CKestaFrameSaving::saveResult(int askName, const char* name)
{
    // A request while another save runs is dropped.
    if (sem_trywait(&m_semSave) != 0)
        return 0;
    quorlog(saveLine(0), "start(ask=%d) ...", askName);
    // The posted name shares one buffer with later requests: taken at once.
    char given[256];
    std::snprintf(given, sizeof given, "%s", name ? name : "");
    stKesta_global_setting* settings = globalSettings();
    int step = 0;
    char objectName[256] = {};
    CMainPage* page = m_frame.getMainPage(0);
    CMainPage* saver = page;
    CStoreOBJ_base* store = nullptr;
    if (!page) {
        step = 11;
    } else {
        store = page->getSavingOBJ(objectName, sizeof objectName);
        if (!store) {
            saver = nullptr;
            store = m_frame.getSavingOBJ(objectName, sizeof objectName);
        }
        if (!store) {
            m_frame.onNoResultToSave();
            step = 21;
        }
    }
    if (step == 0) {
        if (given[0])
            std::snprintf(m_szResultName, sizeof m_szResultName, "%s", given);
        else
            m_frame.getResultName(0, 0, m_szResultName, sizeof m_szResultName);
    }
    if (step == 0 && askName) {
        auto* keyboard =
            new CKestaFileNameSoftKBDDialog(kSaveAsTitle, m_szResultName, CKestaMainFrame::IDD_SAVEASNAME, &m_frame);
        if (keyboard->modal(CKestaMainFrame::IDD_SAVEASNAME, 0x1002, 520, 400) != 1)
            step = 31;
    }
    if (step == 0 && settings && settings->advanced_save) {
        CDialog* confirm = m_frame.allocDlg_SaveConfirm(kSaveAsTitle);
        if (!confirm || confirm->modal(CKestaMainFrame::IDD_SAVEASNAME, 16, 0, 0) != 1)
            step = 41;
    }
    if (step == 0) {
        if (CDialog* dialog = m_frame.allocDlg_ResultSave(kSavingTitle, objectName, store, saver, m_szResultName,
                                                          sizeof m_szResultName))
            dialog->modal(CKestaMainFrame::IDD_RESULTSAVE, 32, 0, 0);
        else
            step = 51;
    }
    sem_post(&m_semSave);
    quorlog(saveLine(0), "done!(ret=%d)", step);
    return 0;
}

int CKestaFrameSaving::noResult()
{
    quorlog(saveLine(0), "No results available to save");
    m_frame.modalInfoDialog(CKestaMainFrame::IDD_NORESULT, kSavingTitle, "No results available to save", 0, 0, &m_frame,
                            0, 0);
    return 0;
}

int CKestaFrameSaving::resultName(char* buf, size_t size)
{
    if (!buf || !size)
        return -1;
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    stKesta_global_setting* settings = globalSettings();
    char prefix[sizeof settings->fname_prefix + 1] = {};
    if (settings)
        std::memcpy(prefix, settings->fname_prefix, sizeof settings->fname_prefix);
    std::snprintf(buf, size, "%s%.4d%.2d%.2d_%.2d%.2d%.2d", prefix, local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return 0;
}

// ---- the frame's saving operations ----

int CKestaMainFrame::onSaveScreen()
{
    return m_saving.saveScreen();
}

int CKestaMainFrame::onSaveResult(int askName, const char* name)
{
    return m_saving.saveResult(askName, name);
}

int CKestaMainFrame::onNoResultToSave()
{
    return m_saving.noResult();
}

int CKestaMainFrame::getResultName(int, int, char* buf, size_t size)
{
    return CKestaFrameSaving::resultName(buf, size);
}

CStoreOBJ_base* CKestaMainFrame::getSavingOBJ(char* buf, size_t size)
{
    if (buf && size)
        buf[0] = 0;
    return nullptr;
}

int CKestaMainFrame::saveResultBegin(CStoreOBJ_base* store, const char*)
{
    return FillResultInfoBlocks(store);
}
