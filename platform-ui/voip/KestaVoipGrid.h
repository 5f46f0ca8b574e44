// The geometry the VoIP status sub-tabs share: rows of the UI scheme's row
// height from its first-row offset, the label column of its label share, and
// the page spin box centred on the bottom edge.
#pragma once

#include "gui/framework/UIFramework.h"

#include <cstdint>

class CHorizSpinBox;
class CTabControl;
class CWnd;

namespace voipgrid {

constexpr uint32_t kVisible = 0x8000000;
constexpr uint32_t kBorder = 0x400000;
constexpr uint32_t kValueColours = 0x100;
constexpr uint32_t kHeading = kVisible | kBorder;               // 0x8400000
constexpr uint32_t kCell = kVisible | kBorder | kValueColours;  // 0x8400100
constexpr uint32_t kPageBoxStyle = 0x8000001;
constexpr unsigned int kPageStepped = 0xEF75;
// A page spin box: the scheme's 120 x 25 and 45 more in width.
constexpr int kPageBoxWidth = 120 + 45, kPageBoxHeight = 25;

struct SGrid {
    int left, top, width, bottom;
    int rowH, labelW;
    int rowY(int row) const;
};
SGrid gridOf(const RECT& client);

inline _QUOR_CTRLDATA cell(uint32_t style, int x, int y, int w, int h, int id, const char* caption)
{
    return {"quorstatic", style, x, y, w, h, id, caption, nullptr, nullptr, 0, nullptr};
}

// The page spin box `id` of `pages` pages on the owner's bottom edge, in
// *box: 0, 11 when it cannot be allocated, 2 when its window cannot be made
// (*box then null).
int makePageBox(CWnd* owner, const RECT& client, int id, int pages, CHorizSpinBox** box);
// makePageBox, the box then on page `page` of its `pages` and shown; the
// step makePageBox gives.
int makeShownPageBox(CWnd* owner, const RECT& client, int id, int pages, int page, CHorizSpinBox** box);

// The sub-tab's `count` controls of `table`, then the tab's own children:
// 0, 12 when the controls cannot be made, 2 when the children cannot.
int makeControls(CTabControl* tab, int count, const _QUOR_CTRLDATA* table);

}  // namespace voipgrid
