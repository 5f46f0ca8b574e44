// CKestaTopbarIcon: a status icon of the top bar painted from one image, a
// grid of three columns (0 normal, 2 while active) by one row per state; the
// subclass names the image, the number of rows and the row to show.
#pragma once

#include "gui/framework/CStatic.h"

class CBitMap;

class CKestaTopbarIcon : public CStatic {
public:
    explicit CKestaTopbarIcon(const char* caption);
    ~CKestaTopbarIcon() override;

    int onCreatePrepare() override;
    // Nothing without image or with a row outside 0 to N - 1.
    int onPaint(CDC* dc) override;

    // ---- the icon's own operations, in slot order ----
    virtual const char* onGetIconFileName() { return nullptr; }
    virtual int onGetPaintIconNumber() { return 0; }
    virtual int onGetPaintIconIndex() { return -1; }

    CBitMap* icon() const { return m_pIcon; }
    // Hidden while `shown` is 0; else shown, or repainted when it shows
    // already.
    void showOrRepaint(int shown);

private:
    CBitMap* m_pIcon = nullptr;  // owned, loaded once for this window
};
