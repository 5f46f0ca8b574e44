// The "png" row of the kit's image-type table: the kit's encoder at the level
// of options word 9.
#include "gui/kit-ext/KitOptions.h"

#include "kit/ext_api.h"

extern "C" {

int __mg_save_png(MG_RWops* area, const MYBITMAP* bmp)
{
    int32_t level = quorspec_mg_opts ? quorspec_mg_opts[QUORSPEC_OPT_PNGLEVEL] : -1;
    return kit_WritePng(area, bmp, level) == 0 ? 0 : -1;
}

int kitx_save_png(MG_RWops* area, const MYBITMAP* bmp)
{
    return __mg_save_png(area, bmp);
}

}  // extern "C"
