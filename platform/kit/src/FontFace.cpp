// FreeType library and the cache of open faces.
#include "platform/kit/src/FontFace.h"

#include <climits>
#include <cstdlib>
#include <map>

namespace kit {

namespace {

// Weak references let a face close when its last user goes. A failed library start is remembered
// and not tried again.
struct CFaceCache {
    FT_Library lib = nullptr;
    bool failed = false;
    std::map<std::string, std::weak_ptr<CFace>> faces;
};

// Never destroyed: faces may outlive static destruction of other objects.
CFaceCache& cache()
{
    static CFaceCache* c = new CFaceCache;
    return *c;
}

// Different spellings or links to one file resolve to one cache key. If the path cannot be
// resolved it is used as given.
std::string canonical(const std::string& path)
{
    char buf[PATH_MAX];
    if (::realpath(path.c_str(), buf))
        return buf;
    return path;
}

}  // namespace

std::mutex& ftMutex()
{
    static std::mutex* m = new std::mutex;
    return *m;
}

std::shared_ptr<CFace> CFace::open(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const std::string key = canonical(path);
    std::lock_guard<std::mutex> lk(ftMutex());
    CFaceCache& c = cache();
    auto it = c.faces.find(key);
    if (it != c.faces.end()) {
        if (auto alive = it->second.lock())
            return alive;
    }
    if (!c.lib) {
        if (c.failed || FT_Init_FreeType(&c.lib) != 0) {
            c.failed = true;
            c.lib = nullptr;
            return nullptr;
        }
    }
    FT_Face f = nullptr;
    if (FT_New_Face(c.lib, key.c_str(), 0, &f) != 0)
        return nullptr;
    // Faces without a Unicode character map are refused too. The face is released directly because
    // no CFace owns it yet and the lock is already held.
    if (!FT_IS_SCALABLE(f) || FT_Select_Charmap(f, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(f);
        return nullptr;
    }
    std::shared_ptr<CFace> face(new CFace(f, key));
    // Also replaces an expired entry left by a face that has closed.
    c.faces[key] = face;
    return face;
}

CFace::~CFace()
{
    // The mutex is not recursive, so dropping the last reference while holding it would deadlock.
    std::lock_guard<std::mutex> lk(ftMutex());
    FT_Done_Face(m_face);
}

}  // namespace kit
