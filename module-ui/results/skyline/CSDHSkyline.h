// CSDHSkyline: one page of the all-layer skyline of a port. The columns of
// the layers the port receives (SkylineColumns.def) are counted in table
// order, ten a page; this page builds those that fall on it. Which columns
// and bars exist, and their SDH or SONET wording, is fixed here; a layer
// that appears later shows when the skyline is built again.
#pragma once

#include "module-ui/widgets/CSkylineSheet.h"

class CWnd;

class CSDHSkyline : public CSkylineSheet {
public:
    static constexpr int COLUMNS = 10;
    static constexpr int BARS = 9;

    // Every bar tells `owner` of a tap. With `alwaysPattern` the pattern
    // column is counted even while the pattern receiver is off.
    CSDHSkyline(int port, CWnd* owner, unsigned char page, bool alwaysPattern);
    ~CSDHSkyline() override;
    CSDHSkyline(const CSDHSkyline&) = delete;
    CSDHSkyline& operator=(const CSDHSkyline&) = delete;

    // Null outside the columns built, or for a bar not made.
    CSkylineCol* getColumn(int slot) const;
    CSkylineBox* getBar(int slot, int position) const;

private:
    CSkylineCol* m_ppCols[COLUMNS];
    CSkylineBox* m_ppBars[COLUMNS][BARS];
};
