#include "module-ui/report/HtmlImage.h"

#include "gui/report-graphics/CGraphicDC.h"
#include "store/KestaHtml.h"

namespace {

constexpr gal_pixel kWhite = 65535;

}  // namespace

int html_dump_image(FILE* stream, CGraphicDC* dc, const char* prefix, const std::function<void(CGraphicDC*)>& paint)
{
    if (!dc || !dc->getClientDC())
        return -1;
    RECT rc{0, 0, 0, 0};
    dc->getBoundsRect(&rc);
    dc->setBrushColor(kWhite);
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    paint(dc);
    char path[KESTAHTML_PATH_SIZE] = "";
    char link[KESTAHTML_PATH_SIZE] = "";
    kestahtml_get_imgpath(stream, prefix, path, link);
    if (dc->saveAsImage(path, 0, 0, 0, 0) != 1) {
        // The name was taken with an empty file.
        if (path[0])
            std::remove(path);
        return -1;
    }
    std::fprintf(stream, "<br> <img src=\"%s\"/> </br>\n", kestahtml_escape(link).c_str());
    return 0;
}
