// What a decoding byte box holds: its own rows, picked from the shared row
// table by the box's name, and the frame over them. A box whose list
// depends on the naming or decoding swaps it in before the box is created.
#pragma once

#include "module-ui/tools/overhead/OhBoxFrame.h"

namespace ohbox {

class CBoxBody {
public:
    // box: the box's name in the row table ("C2", "K1", ...).
    CBoxBody(const SBoxArgs& args, const char* description, const char* box, bool thruRow);

    // The decoded row `id` lists `items` instead.
    void useList(int id, const _QUORCTRL_COMBOBOXITEM* items, int count);

    // The box's rows; the frame is declared after them, which it points at.
    int rowCount() const { return m_nRows; }

private:
    SBoxRow m_rows[COhBoxFrame::kMaxRows];
    int m_nRows;

public:
    COhBoxFrame frame;
};

// The rows of `box` from the shared table into `out` (at most max); their count.
int boxRows(const char* box, SBoxRow* out, int max);

}  // namespace ohbox
