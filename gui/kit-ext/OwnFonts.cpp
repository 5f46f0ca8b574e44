// The program's own font set and the own controls' font slots (cleared at
// every start of the kit).
#include "gui/kit-ext/OwnFonts.h"

#include "kit/font.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// One loaded set: a QPF record and a device-font record per font. The
// device fonts point at the QPF records, so neither array moves once filled.
struct CQpfSet {
    int count = 0;
    std::unique_ptr<QPF_INFO[]> qpf;
    std::unique_ptr<DEVFONT[]> dev;
    int loaded = 0;  // QPF records loaded, in order
    int added = 0;   // device fonts added to the kit, in order
};

std::unique_ptr<CQpfSet> g_current;
// Earlier sets: out of the kit, still in memory.
std::vector<std::unique_ptr<CQpfSet>> g_retired;

void removeFromKit(CQpfSet& set)
{
    for (int i = 0; i < set.added; ++i)
        DelDevFont(&set.dev[i]);
    set.added = 0;
}

void release(CQpfSet& set)
{
    removeFromKit(set);
    for (int i = 0; i < set.loaded; ++i)
        UnloadQPFont(&set.qpf[i]);
    set.loaded = 0;
}

bool loadOne(CQpfSet& set, int i, const char* name, const char* file)
{
    if (!name || !*name)
        return false;
    QPF_INFO& q = set.qpf[i];
    std::snprintf(q.font_name, sizeof q.font_name, "%s", name);
    const CHARSETOPS* charset = GetCharsetOps("UTF-8");
    if (!charset) {
        std::fprintf(stderr, "GDI: Not supported charset: %s.\n", "UTF-8");
        return false;
    }
    if (fontGetHeightFromName(name) < 0) {
        std::fprintf(stderr, "GDI: Invalid font name (height): %s.\n", name);
        return false;
    }
    if (fontGetWidthFromName(name) < 0) {
        std::fprintf(stderr, "GDI: Invalid font name (width): %s.\n", name);
        return false;
    }
    if (!file || !*file || !LoadQPFont(file, &q))
        return false;
    set.loaded = i + 1;
    DEVFONT& d = set.dev[i];
    std::snprintf(d.name, sizeof d.name, "%s", name);
    d.font_ops = &qpf_font_ops;
    d.charset_ops = charset;
    d.data = &q;
    return true;
}

}  // namespace

extern "C" {

PLOGFONT quorspec_fonts[QUORSPEC_FONTS_MAX] = {};
int quorspec_fonts_number = 0;

int LoadQuorQPFonts(int count, const char* const* names, const char* const* files)
{
    if (g_current) {
        removeFromKit(*g_current);
        g_retired.push_back(std::move(g_current));
    }
    if (count < 1)
        return 0;
    auto set = std::unique_ptr<CQpfSet>(new (std::nothrow) CQpfSet);
    bool ok = set != nullptr;
    if (ok) {
        set->count = count;
        set->qpf.reset(new (std::nothrow) QPF_INFO[count]());
        set->dev.reset(new (std::nothrow) DEVFONT[count]());
        ok = set->qpf && set->dev && names && files;
    }
    for (int i = 0; ok && i < count; ++i)
        ok = loadOne(*set, i, names[i], files[i]);
    // Only a complete set joins the kit.
    for (int i = 0; ok && i < count; ++i) {
        DEVFONT& d = set->dev[i];
        ok = d.charset_ops->bytes_maxlen_char > 1 ? AddMBDevFont(&d) : AddSBDevFont(&d);
        if (ok)
            set->added = i + 1;
    }
    if (!ok) {
        std::fprintf(stderr, "GDI: Error in loading QPF fonts!\n");
        if (set)
            release(*set);
        return 0;
    }
    g_current = std::move(set);
    return 1;
}

void UnloadQuorQPFonts(void)
{
    if (g_current)
        release(*g_current);
    g_current.reset();
    for (auto& set : g_retired)
        release(*set);
    g_retired.clear();
}

}  // extern "C"
