// CValidSkylinePageParameter: a page entry offered only while its skyline
// page holds a column (the second page: more than ten columns counted).
#pragma once

#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/widgets/CTabSheetPageCtrl.h"

class CValidSkylinePageParameter : public CTabSheetPageCtrl::CPageParameter {
public:
    // Does not take the sheet.
    explicit CValidSkylinePageParameter(CSkylineSheet* sheet) : CPageParameter(sheet), m_pSkyline(sheet) {}
    bool isValid() override { return m_pSkyline && m_pSkyline->GetCols() > 0; }

private:
    CSkylineSheet* m_pSkyline;
};
