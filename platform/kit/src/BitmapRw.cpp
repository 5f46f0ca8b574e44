#include "platform/kit/src/BitmapRw.h"

#include "kit/ext_api.h"

#include <new>
#include <unistd.h>

namespace kit {

MG_RWops* rwFromStdio(FILE* fp, bool ownsFile)
{
    return new (std::nothrow) MG_RWops{fp, ownsFile};
}

}  // namespace kit

using namespace kit;

extern "C" MG_RWops* MGUI_RWFromFile(const char* file, const char* mode)
{
    if (!file || !mode)
        return nullptr;
    FILE* fp = std::fopen(file, mode);
    if (!fp)
        return nullptr;
    MG_RWops* area = rwFromStdio(fp, true);
    if (!area)
        std::fclose(fp);
    return area;
}

extern "C" int MGUI_RWwrite(MG_RWops* area, const void* ptr, int size, int num)
{
    if (!area || !area->fp || !ptr || size <= 0 || num <= 0)
        return 0;
    return static_cast<int>(std::fwrite(ptr, static_cast<size_t>(size), static_cast<size_t>(num), area->fp));
}

extern "C" int MGUI_RWclose(MG_RWops* area)
{
    if (!area)
        return -1;
    int rc = 0;
    if (area->ownsFile && area->fp) {
        const KITX_SETTINGS* s = kitx_settings();
        bool sync = s && s->opts && s->opts[5] != 0;
        if (std::fflush(area->fp) != 0)
            rc = -1;
        if (sync && fsync(fileno(area->fp)) != 0)
            rc = -1;
        if (std::fclose(area->fp) != 0)
            rc = -1;
    }
    delete area;
    return rc;
}
