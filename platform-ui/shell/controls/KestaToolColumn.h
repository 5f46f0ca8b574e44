// SKestaToolColumn: where a tool box's push buttons go, with the stock
// sizes where the UI scheme gives none (120 x 40 on a pitch of 44).
#pragma once

#include "gui/framework/CToolBox.h"

struct SKestaToolColumn {
    explicit SKestaToolColumn(const CToolBox* box);

    // Top of row `row` (1 = the first): the button centred in its pitch.
    int rowTop(int row) const { return area.top + (pitch - h) / 2 + (row - 1) * pitch; }
    // A push button of the column's size centred across it, its top at `y`;
    // 0, or -1 with nothing left behind.
    int addButton(CToolBox* box, int id, const char* caption, const char* image, int y, DWORD style,
                  DWORD exStyle) const;

    int w, h, pitch;
    RECT area;
};
