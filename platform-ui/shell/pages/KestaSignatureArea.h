// CKestaSignatureArea: the white area the user signs in with the stylus:
// one cell per pixel (1 inked), strokes drawn as straight segments between
// the points the pen reports, saved as and loaded from a PNG file of the
// signature folder named after the job ID.
#pragma once

#include "gui/framework/CStatic.h"

#include <cstdint>
#include <vector>

class CKestaSignatureArea : public CStatic {
public:
    CKestaSignatureArea(const char* caption, int autoLoad);

    int onCreatePrepare() override;
    int onPaint(CDC* dc) override;
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;
    int onLeftButtonUp(unsigned int keyFlags, int x, int y) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // ---- its own operation ----
    virtual int onMouseMove(unsigned int keyFlags, int x, int y);

    // The folder, or "<folder>/<name>.png" for a name.
    static int getSavePath(const char* name, char* out, size_t size);
    // -1 for a name that is no stored name or without cells; 0 once written.
    int saveSignature(const char* name);
    // A missing or unreadable file leaves the area blank; 0.
    int loadSignature(const char* name);
    int resetSignature();
    int isDataModified() const { return m_bModified; }

    // The segment in window coordinates, inking the cells inside the area.
    void uisetLineTo(int x1, int y1, int x2, int y2);
    // Cell (column, row) of the area; 0 outside.
    int isInked(int column, int row) const;
    int inkedCount() const;
    const RECT& area() const { return m_rcArea; }

    static int UISIGCAP_DBGLEVEL;
    // The level of a signature log line `offset` above the area's; -1 while silent.
    static int32_t logLine(int offset);

private:
    void markRegionPixel(int column, int row);

    int m_bAutoLoad = 0;
    int m_bModified = 0;
    RECT m_rcArea{0, 0, 0, 0};
    std::vector<uint8_t> m_cells;
    int m_bMousePressed = 0;
    int m_iMouseOldXPos = -1;
    int m_iMouseOldYPos = -1;
};
