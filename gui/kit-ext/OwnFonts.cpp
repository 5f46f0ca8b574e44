// The program's font set and the own controls' font slots (the slots are
// cleared at every start of the kit).
#include "gui/kit-ext/OwnFonts.h"

#include "kit/font.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The loaded set: one QPF record and one device font per font.
int s_count = 0;
QPF_INFO* s_qpf = nullptr;
DEVFONT* s_dev = nullptr;

// Fills device font i from names[i] and files[i]; false after writing why.
bool loadOne(int i, const char* name, const char* file)
{
    if (!name || !*name)
        return false;
    QPF_INFO& qpf = s_qpf[i];
    std::snprintf(qpf.font_name, sizeof qpf.font_name, "%s", name);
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
    if (!file || !*file || !LoadQPFont(file, &qpf))
        return false;
    DEVFONT& dev = s_dev[i];
    std::snprintf(dev.name, sizeof dev.name, "%s", name);
    dev.font_ops = &qpf_font_ops;
    dev.charset_ops = charset;
    dev.data = &qpf;
    return true;
}

}  // namespace

extern "C" {

PLOGFONT quorspec_fonts[QUORSPEC_FONTS_MAX] = {};
int quorspec_fonts_number = 0;

BOOL LoadQuorQPFonts(int count, const char* const* names, const char* const* files)
{
    UnloadQuorQPFonts();
    if (count < 1)
        return FALSE;
    s_qpf = static_cast<QPF_INFO*>(std::calloc(static_cast<size_t>(count), sizeof(QPF_INFO)));
    s_dev = static_cast<DEVFONT*>(std::calloc(static_cast<size_t>(count), sizeof(DEVFONT)));
    bool ok = s_qpf && s_dev && names && files;
    // The set is counted as it loads, so that a failure unloads what is there.
    for (int i = 0; ok && i < count; ++i) {
        ok = loadOne(i, names[i], files[i]);
        if (ok)
            s_count = i + 1;
    }
    if (!ok) {
        std::fputs("GDI: Error in loading QPF fonts!\n", stderr);
        UnloadQuorQPFonts();
        return FALSE;
    }
    // Only a set that loaded whole reaches the kit.
    for (int i = 0; i < count; ++i) {
        if (s_dev[i].charset_ops->bytes_maxlen_char > 1)
            AddMBDevFont(&s_dev[i]);
        else
            AddSBDevFont(&s_dev[i]);
    }
    return TRUE;
}

void UnloadQuorQPFonts(void)
{
    for (int i = 0; i < s_count; ++i) {
        DelDevFont(&s_dev[i]);
        UnloadQPFont(&s_qpf[i]);
    }
    std::free(s_qpf);
    std::free(s_dev);
    s_qpf = nullptr;
    s_dev = nullptr;
    s_count = 0;
}

}  // extern "C"
