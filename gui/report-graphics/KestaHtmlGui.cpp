/*
 * Starts the kit's graphics and report fonts for drawing without the interface, and shuts them
 * down again. Starting does nothing when either flag says the graphics are up; stopping acts only
 * on a start made here. Both hold one mutex and share the report font kept in CKestaStoreManager.
 */
#include "gui/report-graphics/KestaHtmlGui.h"

#include "gui/kit-ext/OwnFonts.h"
#include "kit/kit.h"
#include "store/KestaStoreManager.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <mutex>

int32_t g_bStore_MiniGUIHtml = 0;

namespace {

// Reports may draw on a worker while the interface draws: the first drawing
// context of each starts the graphics once.
std::mutex s_initMutex;
char s_lang[32];
char s_resPath[256];
char s_fontNames[QUOR_FONT_NUMBER][128];
char s_fontFiles[QUOR_FONT_NUMBER][512];

}  // namespace

int kestahtml_InitGUI()
{
    std::lock_guard<std::mutex> lock(s_initMutex);
    if (CKestaStoreManager::g_bMiniGUIInit || g_bStore_MiniGUIHtml)
        return 0;
    InitMisc();
    InitGAL();
    InitGDI();
    InitClipRgnInfo();
    TerminateMgEtc();
    g_bStore_MiniGUIHtml = 1;
    if (auto* manager = dynamic_cast<CKestaStoreManager*>(g_pQOStoreManager)) {
        std::snprintf(s_lang, sizeof s_lang, "%s", manager->getLangAbbr());
        manager->getAppResPath(s_resPath);
    }
    const char* names[QUOR_FONT_NUMBER];
    const char* files[QUOR_FONT_NUMBER];
    for (int i = 0; i < QUOR_FONT_NUMBER; ++i) {
        const int h = g_iQuorFontHeights[i];
        // A height of 24 gives width 8, "qpf-quor-rrncnn-8-24-UTF-8", and a file name ending in
        // "_quor_240_50.qpf".
        std::snprintf(s_fontNames[i], sizeof s_fontNames[i], "qpf-quor-rrncnn-%d-%d-UTF-8", h / 3, h);
        std::snprintf(s_fontFiles[i], sizeof s_fontFiles[i], "%s/fonts/%s_quor_%d0_50.qpf", s_resPath, s_lang, h);
        names[i] = s_fontNames[i];
        files[i] = s_fontFiles[i];
    }
    LoadQuorQPFonts(QUOR_FONT_NUMBER, names, files);
    // The report font is the second entry of the height table, so QUOR_FONT_NUMBER must be at
    // least 2.
    CKestaStoreManager::g_pMiniGUIFont = CreateLogFontByName(names[1]);
    return 0;
}

void kestahtml_TerminateGUI()
{
    std::lock_guard<std::mutex> lock(s_initMutex);
    if (!g_bStore_MiniGUIHtml)
        return;
    // The logical font goes before the loaded fonts it was made from.
    if (CKestaStoreManager::g_pMiniGUIFont) {
        DestroyLogFont(CKestaStoreManager::g_pMiniGUIFont);
        CKestaStoreManager::g_pMiniGUIFont = nullptr;
    }
    UnloadQuorQPFonts();
    TerminateGDI();
    TerminateGAL();
    TerminateMisc();
    g_bStore_MiniGUIHtml = 0;
}
