// Base of every stored profile and setting record of the platform: an XML
// document with a built-in default, stored in the profile tree
// "<root>/home/<module>/kesta-prof/<port key>/<type key>/<name>", with an
// HTML copy of its report kept beside each stored name in the file-manager
// tree "<root>/home/fileman/<module>/kesta-prof/...". Listings come sorted:
// "Default" first, then "Last configuration", then the others byte-wise.
// Subclasses give the content, its default, its XML and the report's title,
// index and body.
#pragma once

#include "store/StoreOBJ_base.h"

class CKestaStore_Profile : public CStoreOBJ_base {
public:
    explicit CKestaStore_Profile(int portId);

    int getStoreType() override;
    int getPrefPath(char* out) override;
    int getSavePath(char* out) override;
    int isWithDefault() override;
    int isMxmlStore() override;
    // The report frame around the index and the body.
    int onDumpImpl(FILE* out, const char* extra) override;
    // The base rule, and no name ending like a file-manager companion.
    int isValidListName(const char* name, int isDefault) override;

    int onStoreEV_listed() override;
    int onStoreEV_saved(const char* name) override;
    int onStoreEV_deleted(const char* name) override;
    int onStoreEV_renamed(const char* oldName, const char* newName) override;

    // "kesta-prof" (256 bytes); 0.
    virtual int getModProfSavePref(char* out);
    // "<root>/home/fileman/<module>" (256 bytes); 0.
    virtual int getFmanPath(char* out);
    // Non-zero: the file-manager copy is written by a detached process.
    virtual int isForkFmanChild();
    // The report's title and its index's title (512 bytes); -1 for none.
    virtual int getDocTitle(char* out);
    virtual int getDocIndexTitle(char* out);
    virtual int onDumpImpl_index(FILE* out, const char* extra);
    virtual int onDumpImpl_body(FILE* out, const char* extra);

    // The store manager's language code, null without a platform manager.
    const char* getLangAbbr() const;
};

// The profile list order: "Default", "Last configuration", then strcmp.
int _qsort_compar_storeunit(const void* a, const void* b);
