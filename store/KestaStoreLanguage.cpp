// The language switch: a language module's text block and font heights copied
// over the program's, all or nothing.
#include "store/KestaStoreManager.h"

#include "base/kestacfg.h"
#include "base/qolog.h"
#include "store/strtable/QuorStrTable.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace {

// A code the switch takes: 2 or 3 lower-case letters.
bool codeOk(const char* code)
{
    const size_t n = std::strlen(code);
    if (n < 2 || n > 3)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (code[i] < 'a' || code[i] > 'z')
            return false;
    return true;
}

// Copies the module's texts and heights when it has the program's layout;
// the step that refused it otherwise.
int takeModule(int level, void* module)
{
    const auto* table = static_cast<const char*>(dlsym(module, "__quor_strtable__0"));
    if (!table)
        return 31;
    const auto* size = static_cast<const int32_t*>(dlsym(module, "__quor_strtable__size"));
    if (!size)
        return 32;
    if (*size != __quor_strtable__size)
        return 33;
    const auto* number = static_cast<const int32_t*>(dlsym(module, "g_iQuorFontNumber"));
    if (!number)
        return 41;
    const auto* heights = static_cast<const int32_t*>(dlsym(module, "g_iQuorFontHeights"));
    if (!heights)
        return 42;
    if (*number != g_iQuorFontNumber)
        return 43;
    char* block = reinterpret_cast<char*>(&g_QuorStrTable);
    quorlog(level, "load string table(size=%d) from %p to %p", *size, static_cast<const void*>(table),
            static_cast<void*>(block));
    std::memcpy(block, table, static_cast<size_t>(*size));
    quorlog(level, "load fonts height(number=%d) from %p to %p", *number, static_cast<const void*>(heights),
            static_cast<void*>(g_iQuorFontHeights));
    std::memcpy(g_iQuorFontHeights, heights, static_cast<size_t>(*number) * sizeof *heights);
    return 0;
}

}  // namespace

int CKestaStoreManager::switchStrTable(int level, char* lang)
{
    quorlog(level, "start(lang=%s) ...", lang ? lang : "(null)");
    char name[KESTA_MODNAME_SIZE] = "";
    char pref[KESTA_MODNAME_SIZE] = "";
    getAppModName(name);
    getStrTablePref(pref);
    const char* code = lang && *lang ? lang : "en";
    int step = 0;
    // The code becomes part of a path: only letters, so that it names one file.
    if (!codeOk(code))
        step = 1;
    char path[PATH_MAX];
    if (step == 0) {
        const int n = std::snprintf(path, sizeof path, "%s/usr/local/%s/lib/%s_strtable_%s_table.so", kesta_fakeroot,
                                    name, pref, code);
        if (n < 0 || static_cast<size_t>(n) >= sizeof path)
            step = 1;
    }
    void* module = nullptr;
    if (step == 0) {
        quorlog(level, "use file %s", path);
        module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        step = module ? takeModule(level, module) : 21;
    }
    if (module)
        dlclose(module);
    if (step == 0) {
        std::snprintf(m_szLangAbbr, sizeof m_szLangAbbr, "%s", code);
        if (lang && lang != code)
            std::strcpy(lang, m_szLangAbbr);
    }
    quorlog(level, "done!(ret=%d)", step);
    return step ? -1 : 0;
}
