// CHistogramTab: the container under the tab labelled "Graph": a histogram
// of one error event's counts over the measurement per page
// (HistogramPages.def), offered while its layer is received. The titles'
// naming (SDH or SONET) is chosen once, here. It owns the entries and their
// sheets; each sheet refreshes itself, so updateData does nothing.
#pragma once

#include "module-ui/widgets/CTabSheetPageCtrl.h"

class CHistogramSheet;

class CHistogramTab : public CTabSheetPageCtrl {
public:
    // The shown page's window gets ID_BASE + 1.
    static constexpr int ID_BASE = 3000;
    enum { PAGES = 36 };

    explicit CHistogramTab(int port);
    ~CHistogramTab() override;

    bool CanFocus() override { return true; }
    void updateData() override {}

    // Null for a page that is not there (or outside the table).
    CPageParameter* getPage(int index) const;
    CHistogramSheet* getSheet(int index) const;
    // The title the page was built with; null without a page.
    const char* getPageTitle(int index) const;
    int getPageEventId(int index) const;

private:
    CPageParameter* m_ppPages[PAGES];
    const char* m_pTitles[PAGES] = {};
};
