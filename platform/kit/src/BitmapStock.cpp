#include "platform/kit/src/BitmapStock.h"

#include "kit/bitmap.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace kit {

namespace {

constexpr const char* kDefaultBitmapPath = "/usr/local/share/res/kit";

struct StockCache {
    std::mutex mu;
    CEtcLookup lookup = nullptr;
    // Keyed by name and colour-key point; a failed load is remembered as null.
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<BITMAP>> bitmaps;
};

StockCache& cache()
{
    static StockCache* c = new StockCache;
    return *c;
}

void freeAll(StockCache& c)
{
    for (auto& e : c.bitmaps)
        if (e.second)
            UnloadBitmap(e.second.get());
    c.bitmaps.clear();
}

// The file of a stock bitmap, or "" when the configuration does not name it.
std::string stockFile(CEtcLookup lookup, const char* name)
{
    if (!lookup)
        return std::string(kDefaultBitmapPath) + "/" + name + ".png";
    std::string dir, file;
    if (!lookup("bitmapinfo", name, file) || file.empty())
        return std::string();
    if (file[0] == '/')
        return file;
    if (!lookup("bitmapinfo", "bitmappath", dir))
        dir = kDefaultBitmapPath;
    return dir + "/" + file;
}

}  // namespace

void setStockBitmapLookup(CEtcLookup lookup)
{
    StockCache& c = cache();
    std::lock_guard<std::mutex> lk(c.mu);
    c.lookup = lookup;
    freeAll(c);
}

void releaseStockBitmaps()
{
    StockCache& c = cache();
    std::lock_guard<std::mutex> lk(c.mu);
    freeAll(c);
}

}  // namespace kit

using namespace kit;

extern "C" const BITMAP* GetStockBitmap(const char* name, int ckey_x, int ckey_y)
{
    if (!name || !*name)
        return nullptr;
    bool keyed = ckey_x >= 0 && ckey_y >= 0;
    if (!keyed)
        ckey_x = ckey_y = -1;
    StockCache& c = cache();
    std::lock_guard<std::mutex> lk(c.mu);
    auto key = std::make_tuple(std::string(name), ckey_x, ckey_y);
    auto it = c.bitmaps.find(key);
    if (it != c.bitmaps.end())
        return it->second.get();

    std::unique_ptr<BITMAP> bmp(new BITMAP{});
    std::string path = stockFile(c.lookup, name);
    if (path.empty() || LoadBitmapFromFile(HDC_SCREEN, bmp.get(), path.c_str()) != ERR_BMP_OK) {
        bmp.reset();
    } else if (keyed) {
        if (static_cast<uint32_t>(ckey_x) < bmp->bmWidth && static_cast<uint32_t>(ckey_y) < bmp->bmHeight) {
            const auto* row =
                reinterpret_cast<const uint16_t*>(bmp->bmBits + static_cast<size_t>(ckey_y) * bmp->bmPitch);
            bmp->bmType |= BMP_TYPE_COLORKEY;
            bmp->bmColorKey = row[ckey_x];
        }
    }
    const BITMAP* result = bmp.get();
    c.bitmaps.emplace(key, std::move(bmp));
    return result;
}
