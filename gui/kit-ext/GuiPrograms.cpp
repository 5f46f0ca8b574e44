// The kit's start and end as this system changes them, and the settings the
// kit reads from the extension.
#include "gui/kit-ext/GuiPrograms.h"
#include "gui/kit-ext/Binding.h"
#include "gui/kit-ext/KitOptions.h"
#include "gui/kit-ext/OwnFonts.h"

#include "kit/ext_api.h"

#include <cstdlib>

extern "C" {

int quorspec_mg_appindex = 0;
int quorspec_mg_withgui = 0;
int quorspec_mg_shmglobal = 0;
int quorspec_mg_holdgui = 0;
int quorspec_mg_noclean_initscr = 0;
char quorspec_mg_runroot[256] = "";

int32_t* quorspec_mg_opts = nullptr;

int32_t quorspec_mg_opt(int word)
{
    int32_t* opts = quorspec_mg_opts;
    return opts && word >= 0 && word < QUORSPEC_MG_OPTS_WORDS ? opts[word] : 0;
}

const KITX_SETTINGS* kitx_settings(void)
{
    // Read from the kit's threads too: each gets its own snapshot.
    thread_local KITX_SETTINGS s;
    s.appindex = quorspec_mg_appindex;
    s.withgui = quorspec_mg_withgui;
    s.holdgui = quorspec_mg_holdgui;
    s.noclean_initscr = quorspec_mg_noclean_initscr;
    s.runroot = quorspec_mg_runroot[0] ? quorspec_mg_runroot : nullptr;
    s.opts = quorspec_mg_opts;
    return &s;
}

int kitx_init_begin(int argc, const char* argv[])
{
    quorspec_fonts_number = 0;
    for (PLOGFONT& f : quorspec_fonts)
        f = nullptr;
    _qospec_mg_add_thisproc(quorspec_mg_appindex);
    if (!quorspec_mg_global)
        quorspec_mg_global = _qospec_mg_attach_global(quorspec_mg_appindex, quorspec_mg_shmglobal);
    std::free(quorspec_mg_opts);
    quorspec_mg_opts = static_cast<int32_t*>(std::calloc(QUORSPEC_MG_OPTS_WORDS, sizeof(int32_t)));
    if (quorspec_mg_opts)
        quorspec_mg_opts[QUORSPEC_OPT_PNGLEVEL] = 3;
    if (quorspec_minigui_inithook)
        quorspec_minigui_inithook(argc, argv);
    return 0;
}

void kitx_term_end(int code)
{
    if (quorspec_minigui_termhook)
        quorspec_minigui_termhook(code);
    UnloadQuorQPFonts();
    _qospec_mg_del_thisproc(quorspec_mg_appindex);
    int32_t* opts = quorspec_mg_opts;
    quorspec_mg_opts = nullptr;
    std::free(opts);
    qospec_mg_release_global();
}

}  // extern "C"
