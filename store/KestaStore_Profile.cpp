#include "store/KestaStore_Profile.h"

#include "store/KestaStoreShared.h"

#include <cstring>

namespace {

constexpr size_t kTitleSize = 512;

}  // namespace

CKestaStore_Profile::CKestaStore_Profile(int portId) : CStoreOBJ_base(portId) {}

// clang-format off
int CKestaStore_Profile::getStoreType() { return 0; }
int CKestaStore_Profile::isWithDefault() { return 1; }
int CKestaStore_Profile::isMxmlStore() { return 1; }
int CKestaStore_Profile::isForkFmanChild() { return 0; }
int CKestaStore_Profile::onDumpImpl_index(FILE*, const char*) { return 0; }
int CKestaStore_Profile::onDumpImpl_body(FILE*, const char*) { return 0; }
// clang-format on

int CKestaStore_Profile::getPrefPath(char* out)
{
    return kesta_store_homepath(nullptr, out);
}

int CKestaStore_Profile::getSavePath(char* out)
{
    char pref[256] = "";
    getModProfSavePref(pref);
    return kesta_store_savepath(this, pref, out);
}

int CKestaStore_Profile::getModProfSavePref(char* out)
{
    if (out)
        std::strcpy(out, "kesta-prof");
    return 0;
}

int CKestaStore_Profile::getFmanPath(char* out)
{
    return kesta_store_homepath("fileman", out);
}

int CKestaStore_Profile::getDocTitle(char* out)
{
    if (out)
        out[0] = '\0';
    return -1;
}

int CKestaStore_Profile::getDocIndexTitle(char* out)
{
    if (out)
        out[0] = '\0';
    return -1;
}

const char* CKestaStore_Profile::getLangAbbr() const
{
    return kesta_store_langabbr();
}

int CKestaStore_Profile::onDumpImpl(FILE* out, const char* extra)
{
    char title[kTitleSize] = "";
    kesta_store_dumphead(out, this, getDocTitle(title) == 0 ? title : nullptr);
    onDumpImpl_index(out, extra);
    onDumpImpl_body(out, extra);
    kesta_store_dumptail(out);
    return 0;
}

int CKestaStore_Profile::isValidListName(const char* name, int isDefault)
{
    if (!CStoreOBJ_base::isValidListName(name, isDefault))
        return 0;
    return name && kesta_store_is_companion(name) ? 0 : 1;
}

int _qsort_compar_storeunit(const void* a, const void* b)
{
    const char* first = static_cast<const qostore_list_unit*>(a)->name;
    const char* second = static_cast<const qostore_list_unit*>(b)->name;
    for (const char* top : {"Default", "Last configuration"}) {
        if (std::strcmp(first, top) == 0)
            return -1;
        if (std::strcmp(second, top) == 0)
            return 1;
    }
    return std::strcmp(first, second);
}

int CKestaStore_Profile::onStoreEV_listed()
{
    sortListUnits(_qsort_compar_storeunit);
    return 0;
}

int CKestaStore_Profile::onStoreEV_saved(const char* name)
{
    char fman[256] = "";
    getFmanPath(fman);
    kesta_store_savecopies(this, fman, name, nullptr, isForkFmanChild());
    return 0;
}

int CKestaStore_Profile::onStoreEV_deleted(const char* name)
{
    char fman[256] = "";
    getFmanPath(fman);
    kesta_store_removecopies(this, fman, name);
    return 0;
}

int CKestaStore_Profile::onStoreEV_renamed(const char* oldName, const char* newName)
{
    char fman[256] = "";
    getFmanPath(fman);
    kesta_store_renamecopies(this, fman, oldName, newName);
    return 0;
}
