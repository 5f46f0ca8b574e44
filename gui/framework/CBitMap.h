// CBitMap: images loaded by name from the UI scheme's resource folder, each
// kept in one process-wide registry with the window object that owns it.
// Images without an owner are shared: a later load of the same name borrows
// their pixels, so a shared image must outlive every borrower (they are
// loaded once and never given back).
#pragma once

#include "kit/kit.h"

class CWnd;

class CBitMap {
public:
    // Registered, then loaded; w and h are accepted and not used.
    CBitMap(const char* name, CWnd* owner, int w, int h);
    virtual ~CBitMap();
    CBitMap(const CBitMap&) = delete;
    CBitMap& operator=(const CBitMap&) = delete;

    // 0 when an image is loaded, -1 when not.
    int loadBitmap(const char* name, int w, int h);
    void unloadBitmap();
    operator BITMAP*() { return m_bLoaded ? &m_bitmap : nullptr; }
    CWnd* getOwner() const { return m_pOwner; }
    const char* getName() const { return m_szName; }
    int saveBitmapAs(const char* path);

    // A new object, also when its load failed (its BITMAP* is then null).
    static CBitMap* LoadBitMap(const char* name, CWnd* owner, int w, int h);
    // First registered match: by record, else by owner, else the first entry.
    static CBitMap* FindBitMap(BITMAP* bmp, CWnd* owner);
    // First ownerless object of that exact name.
    static CBitMap* FindStockBitMap(const char* name);
    static void UnloadBitMap(CBitMap* bmp);
    static void UnloadBitMap(BITMAP* bmp);
    static void UnloadAllBitMaps(CWnd* owner);

    // The registry, in construction order.
    static CBitMap** g_cbmpPtr;
    static int g_cbmpSize;
    static int g_cbmpUsed;
    static int BITMAP_DBGLEVEL;

private:
    static bool enroll(CBitMap* bmp);
    static void withdraw(CBitMap* bmp);

    CWnd* m_pOwner = nullptr;
    char* m_szName = nullptr;
    bool m_bLoaded = false;
    bool m_bOwnsPixels = false;
    BITMAP m_bitmap;
};
