// A row of an overhead sheet: boxes side by side, 44 pixels high. Only rows
// with data are refreshed. The row does not own its boxes.
#pragma once

#include <cstdint>

class CDC;
class CWnd;
class COverheadBox;

class COverheadRow {
public:
    static constexpr int HEIGHT = 44;

    explicit COverheadRow(bool hasData);
    virtual ~COverheadRow() = default;

    // ---- in slot order ----
    virtual void onPaintGrid(CDC* dc);
    virtual void onPaintData(CDC* dc);
    virtual void onPaintLabels(CDC* dc);
    // The number of boxes that drew.
    virtual int updateData(CDC* dc);
    virtual void onLeftButtonDown(unsigned int flags, int x, int y);

    void SetBoxes(COverheadBox** boxes, int count);
    // Places the boxes from (x, y) to the right.
    void create(CWnd* parent, int x, int y);
    int getHeight() const { return m_nHeight; }
    int getWidth() const { return m_nWidth; }
    bool hasData() const { return m_bHasData; }

private:
    COverheadBox** m_ppBoxes = nullptr;
    int32_t m_nCount = 0;
    int32_t m_nTop = 0;
    int32_t m_nLeft = 0;
    int32_t m_nHeight = HEIGHT;
    int32_t m_nWidth = 0;
    bool m_bHasData;
};
