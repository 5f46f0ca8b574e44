/*
 * Loads images by name and keeps each object in a registry that the static functions search from
 * the front. The constructor enrols the object and then loads it; the destructor withdraws it and
 * gives the pixels back if they are its own. A load first looks for an ownerless image of the same
 * name and borrows its pixels, and reads the file only when there is none.
 */
#include "gui/framework/CBitMap.h"

#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

CBitMap** CBitMap::g_cbmpPtr = nullptr;
int CBitMap::g_cbmpSize = 0;
int CBitMap::g_cbmpUsed = 0;
int CBitMap::BITMAP_DBGLEVEL = -1;

// Room for 255 characters: a longer path fails the load, it is never cut.
static const size_t kPathRoom = 256;

bool CBitMap::enroll(CBitMap* bmp)
{
    if (!g_cbmpPtr || g_cbmpUsed >= g_cbmpSize) {
        // The room grows 4, 8, 16 and so on. The old array stays in place when realloc fails,
        // because g_cbmpPtr is replaced only after success.
        int size = g_cbmpSize < 1 ? 4 : 2 * g_cbmpSize;
        auto* grown = static_cast<CBitMap**>(std::realloc(g_cbmpPtr, sizeof(CBitMap*) * size));
        if (!grown)
            return false;
        for (int i = g_cbmpSize; i < size; ++i)
            grown[i] = nullptr;
        g_cbmpPtr = grown;
        g_cbmpSize = size;
    }
    g_cbmpPtr[g_cbmpUsed++] = bmp;
    return true;
}

void CBitMap::withdraw(CBitMap* bmp)
{
    for (int i = 0; i < g_cbmpUsed; ++i) {
        if (g_cbmpPtr[i] != bmp)
            continue;
        // Closing the gap keeps the construction order, on which the "first match" of the searches
        // depends.
        for (int j = i + 1; j < g_cbmpUsed; ++j)
            g_cbmpPtr[j - 1] = g_cbmpPtr[j];
        g_cbmpPtr[--g_cbmpUsed] = nullptr;
        return;
    }
}

CBitMap::CBitMap(const char* name, CWnd* owner, int w, int h) : m_pOwner(owner)
{
    BITMAP_DBGLEVEL = quorAreaLevel("BITMAP_DBGLEVEL");
    quorlog(6, "start ...");
    std::memset(&m_bitmap, 0, sizeof m_bitmap);
    if (!enroll(this)) {
        quorlog(6, "done!(ret=%d)", 1);
        return;
    }
    loadBitmap(name, w, h);
    quorlog(6, "done!(ret=%d)", 0);
}

CBitMap::~CBitMap()
{
    quorlog(6, "start ...");
    withdraw(this);
    unloadBitmap();
    quorlog(6, "done!(ret=%d)", 0);
}

int CBitMap::loadBitmap(const char* name, int, int)
{
    // This also clears the name, so the stock search below cannot find this object itself, which
    // is already in the registry.
    unloadBitmap();
    if (!name || !*name)
        return -1;
    if (CBitMap* stock = FindStockBitMap(name)) {
        // Only the record is copied: both objects now refer to the same pixels, and m_bOwnsPixels
        // stays false so that this one never frees them.
        m_bitmap = stock->m_bitmap;
        m_bLoaded = true;
        m_bOwnsPixels = false;
        quorlog(BITMAP_DBGLEVEL, "bitmap(%s) loaded via stock bitmap!", name);
    } else {
        char path[kPathRoom];
        int n =
            std::snprintf(path, sizeof path, "%s%s/bitmaps/%s", g_stUIScheme.rootPrefix, g_stUIScheme.resFolder, name);
        if (n < 0 || static_cast<size_t>(n) >= sizeof path)
            return -1;
        if (LoadBitmapFromFile(HDC_SCREEN, &m_bitmap, path) != 0) {
            std::memset(&m_bitmap, 0, sizeof m_bitmap);
            return -1;
        }
        m_bLoaded = true;
        m_bOwnsPixels = true;
        quorlog(BITMAP_DBGLEVEL, "bitmap(%s) loaded via file bitmap!", name);
    }
    m_szName = strdup(name);
    if (!m_szName) {
        unloadBitmap();  // name and loaded go together
        return -1;
    }
    return 0;
}

void CBitMap::unloadBitmap()
{
    std::free(m_szName);
    m_szName = nullptr;
    if (m_bOwnsPixels)
        UnloadBitmap(&m_bitmap);
    std::memset(&m_bitmap, 0, sizeof m_bitmap);
    m_bLoaded = false;
    m_bOwnsPixels = false;
}

int CBitMap::saveBitmapAs(const char*)
{
    return 0;
}

CBitMap* CBitMap::LoadBitMap(const char* name, CWnd* owner, int w, int h)
{
    return new CBitMap(name, owner, w, h);
}

CBitMap* CBitMap::FindBitMap(BITMAP* bmp, CWnd* owner)
{
    quorlog(6, "start ...");
    CBitMap* found = nullptr;
    for (int i = 0; i < g_cbmpUsed && !found; ++i) {
        CBitMap* b = g_cbmpPtr[i];
        // With a record given, the owner is ignored and the address of the object's own BITMAP is
        // compared, so a copy of the record does not match.
        if (bmp ? static_cast<BITMAP*>(*b) == bmp : !owner || b->m_pOwner == owner)
            found = b;
    }
    quorlog(6, "done!(ret=%d)", found ? 0 : 1);
    return found;
}

CBitMap* CBitMap::FindStockBitMap(const char* name)
{
    quorlog(6, "start ...");
    CBitMap* found = nullptr;
    for (int i = 0; name && *name && i < g_cbmpUsed && !found; ++i) {
        CBitMap* b = g_cbmpPtr[i];
        // A name is set only once a load has succeeded, so an image that failed to load is never
        // lent out.
        if (!b->m_pOwner && b->m_szName && std::strcmp(b->m_szName, name) == 0)
            found = b;
    }
    quorlog(6, "done!(ret=%d)", found ? 0 : 1);
    return found;
}

void CBitMap::UnloadBitMap(CBitMap* bmp)
{
    delete bmp;
}

void CBitMap::UnloadBitMap(BITMAP* bmp)
{
    quorlog(6, "start ...");
    // Without this test a null record would match the first registered image and delete it.
    if (bmp)
        delete FindBitMap(bmp, nullptr);
    quorlog(6, "done!(ret=%d)", 0);
}

void CBitMap::UnloadAllBitMaps(CWnd* owner)
{
    // Each delete withdraws its object, so the search starts afresh and the loop ends. A null
    // owner matches every entry and empties the whole registry, shared images included.
    while (CBitMap* b = FindBitMap(nullptr, owner))
        delete b;
}
