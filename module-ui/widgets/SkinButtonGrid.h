// The places of a tools page's large skin buttons: two columns over the
// page's client area and a number of rows, each row with a gap above and
// below it of the height the rows leave free.
#pragma once

#include "gui/scheme/UIScheme.h"

struct SSkinButtonGrid {
    SSkinButtonGrid(const RECT& client, int rows)
        : width(g_stUIScheme.secondItemWidth), height(g_stUIScheme.secondItemHeight), m_left(client.left),
          m_top(client.top), m_margin((client.right - client.left - 2 * width) / 4),
          m_gap((client.bottom - client.top - rows * height) / (2 * rows))
    {
    }

    // The left edge of column 1 or 2.
    int x(int column) const { return column == 1 ? m_left + m_margin : m_left + 3 * m_margin + width; }
    // The top edge of a row, from 1.
    int y(int row) const { return m_top + (2 * row - 1) * m_gap + (row - 1) * height; }

    const int width, height;

private:
    int m_left, m_top, m_margin, m_gap;
};
