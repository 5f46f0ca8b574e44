// CKestaBarIcon_base: a bar icon that paints one cell of a state image (three
// columns: 0 normal, 2 while active; one row per state) and a text, and asks
// for a repaint only when the row or the text differs from the painted ones.
#pragma once

#include "gui/framework/CStatic.h"

class CBitMap;

class CKestaBarIcon_base : public CStatic {
public:
    explicit CKestaBarIcon_base(const char* caption);
    ~CKestaBarIcon_base() override;

    int onCreatePrepare() override;
    int onMaintain(int code) override;
    int onPaint(CDC* dc) override;

    // ---- the icon's own operations, in slot order ----
    virtual int isNeedMaintain();
    // Where a cell of w x h goes; centred in the client rectangle by default.
    virtual int getPaint_iconrect(int w, int h, RECT* rc);
    // Where the text goes; the client rectangle by default.
    virtual int getPaint_textrect(RECT* rc);
    virtual const char* onGetIconFileName() { return nullptr; }
    virtual int onGetPaintIconNumber() { return 0; }
    virtual int onGetPaintIconIndex() { return -1; }
    // buf: 256 bytes.
    virtual int onGetPaintText(char* buf, size_t size);

    int paintedRow() const { return m_iPaintedRow; }
    const char* paintedText() const { return m_szPaintedText; }

private:
    CBitMap* m_pIcon = nullptr;  // owned, loaded once for this window
    int m_iPaintedRow = -1;
    char m_szPaintedText[256] = "";
};
