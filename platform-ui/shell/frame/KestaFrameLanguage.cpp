// CKestaMainFrame: the language switch (string table, the five fonts) and
// the last used language in lang.env under the root prefix.
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/OwnFonts.h"
#include "gui/scheme/UIScheme.h"
#include "store/KestaStoreManager.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kLangFile = "/tmp/var/etc/lang.env";
constexpr const char* kLangMark = "/tmp/var/etc/lang.mark";
constexpr int kFonts = 5;

// Room for the root prefix (up to 200 bytes) in front of the file paths.
char g_fontNames[kFonts][128];
char g_fontFiles[kFonts][512];
// Fonts of an earlier language: windows may still hold them, so they live
// until the fonts end for good (termFonts).
std::vector<PLOGFONT> g_retired;

bool twoLetters(const char* code)
{
    return code && code[0] >= 'a' && code[0] <= 'z' && code[1] >= 'a' && code[1] <= 'z' && code[2] == 0;
}

void rootPath(char* out, size_t size, const char* path)
{
    std::snprintf(out, size, "%s%s", kesta_fakeroot, path);
}

// The two letters of lang.env, "en" when it is missing or holds anything else.
int readLastUsedLanguage(char* buf)
{
    std::strcpy(buf, "en");
    char path[512];
    rootPath(path, sizeof path, kLangFile);
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char got[4] = {};
    const ssize_t n = read(fd, got, 3);
    close(fd);
    if (n == 2 && twoLetters(got))
        std::memcpy(buf, got, 3);
    return 0;
}

// Writes lang.env anew (a temporary file renamed over it) and makes the mark
// again when the language changed; failures are skipped.
int saveAsLastUsedLanguage(const char* code)
{
    char last[4];
    readLastUsedLanguage(last);
    if (!twoLetters(code) || std::strncmp(last, code, 2) == 0)
        return 0;
    char path[512], tmp[520];
    rootPath(path, sizeof path, kLangFile);
    std::snprintf(tmp, sizeof tmp, "%s.XXXXXX", path);
    const int fd = mkstemp(tmp);
    if (fd < 0)
        return 0;
    fchmod(fd, 0600);
    const bool written = write(fd, code, 2) == 2 && fsync(fd) == 0;
    close(fd);
    if (!written || rename(tmp, path) != 0) {
        unlink(tmp);
        return 0;
    }
    char mark[512];
    rootPath(mark, sizeof mark, kLangMark);
    unlink(mark);
    const int m = open(mark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0664);
    if (m >= 0) {
        fchmod(m, 0664);
        close(m);
    }
    return 0;
}

}  // namespace

int CKestaMainFrame::switchLanguage(const char* language)
{
    const int level = quorAreaLine(LANGSWITCH_DBGLEVEL, 0);
    quorlog(level, "start(lang=%s) ...", language ? language : "");
    char code[32] = {};
    if (!language || !*language)
        readLastUsedLanguage(code);
    else
        std::snprintf(code, sizeof code, "%s", language);
    int ret = 0;
    if (!g_pKestaStoreManager)
        ret = 11;
    else if (g_pKestaStoreManager->switchStrTable(level, code) != 0)
        ret = 12;
    else if (loadFonts(code) != 0)
        ret = 51;
    if (ret == 0) {
        // The code passed the string table's check, which takes none this long.
        std::snprintf(g_stUIScheme.langCode, sizeof g_stUIScheme.langCode, "%.*s",
                      static_cast<int>(sizeof g_stUIScheme.langCode - 1), code);
        saveAsLastUsedLanguage(code);
        CKestaStoreManager::g_bMiniGUIInit = 1;
        CKestaStoreManager::g_pMiniGUIFont = g_stUIScheme.fonts[1];
    }
    quorlog(ret == 0 ? level : 0, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

int CKestaMainFrame::loadFonts(const char* code)
{
    const int level = quorAreaLine(LANGSWITCH_DBGLEVEL, 0);
    const char* lang = code && *code ? code : "en";
    quorlog(level, "start(lang=%s) ...", lang);
    for (PLOGFONT& f : g_stUIScheme.fonts) {
        if (f)
            g_retired.push_back(f);
        f = nullptr;
    }
    std::memset(g_fontNames, 0, sizeof g_fontNames);
    std::memset(g_fontFiles, 0, sizeof g_fontFiles);
    const char* names[kFonts];
    const char* files[kFonts];
    for (int i = 0; i < kFonts; ++i) {
        const int h = g_iQuorFontHeights[i];
        std::snprintf(g_fontNames[i], sizeof g_fontNames[i], "qpf-quor-rrncnn-%d-%d-UTF-8", h / 3, h);
        if (std::snprintf(g_fontFiles[i], sizeof g_fontFiles[i], "%s%s/fonts/%s_quor_%d0_50.qpf",
                          g_stUIScheme.rootPrefix, g_stUIScheme.resFolder, lang,
                          h) >= static_cast<int>(sizeof g_fontFiles[i]))
            g_fontFiles[i][0] = 0;
        names[i] = g_fontNames[i];
        files[i] = g_fontFiles[i];
    }
    LoadQuorQPFonts(kFonts, names, files);
    for (int i = 0; i < kFonts; ++i)
        g_stUIScheme.fonts[i] = CreateLogFontByName(g_fontNames[i]);
    quorspec_fonts_number = kFonts;
    for (int i = 0; i < kFonts; ++i)
        quorspec_fonts[i] = g_stUIScheme.fonts[kFonts - 1 - i];
    quorlog(level, "done!");
    return 0;
}

int CKestaMainFrame::termFonts()
{
    quorlog(quorAreaLine(LANGSWITCH_DBGLEVEL, 0), "start ...");
    for (PLOGFONT& f : g_stUIScheme.fonts) {
        if (f)
            DestroyLogFont(f);
        f = nullptr;
    }
    for (PLOGFONT f : g_retired)
        DestroyLogFont(f);
    g_retired.clear();
    for (int i = 0; i < QUORSPEC_FONTS_MAX; ++i)
        quorspec_fonts[i] = nullptr;
    quorspec_fonts_number = 0;
    if (CKestaStoreManager::g_pMiniGUIFont)
        CKestaStoreManager::g_pMiniGUIFont = nullptr;
    UnloadQuorQPFonts();
    quorlog(quorAreaLine(LANGSWITCH_DBGLEVEL, 0), "done!");
    return 0;
}
