#include "platform-ui/shell/controls/KestaToolColumn.h"

#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"

#include <new>

SKestaToolColumn::SKestaToolColumn(const CToolBox* box)
    : w(g_stUIScheme.toolBoxButtonWidth > 0 ? g_stUIScheme.toolBoxButtonWidth : 120),
      h(g_stUIScheme.toolBoxButtonHeight > 0 ? g_stUIScheme.toolBoxButtonHeight : 40),
      pitch(g_stUIScheme.toolBoxRowPitch > 0 ? g_stUIScheme.toolBoxRowPitch : 44), area(box->toolsRect())
{
}

int SKestaToolColumn::addButton(CToolBox* box, int id, const char* caption, const char* image, int y, DWORD style,
                                DWORD exStyle) const
{
    auto* button = new (std::nothrow) CPushButton(caption, image);
    if (!button ||
        !button->createWindow(area.left + (area.right - area.left - w) / 2, y, w, h, id, box, style, exStyle)) {
        delete button;
        return -1;
    }
    return 0;
}
