// CPerformanceResults: the container under the tab labelled "Analysis":
// the twelve pages of PerformancePages.def, offered while their conditions
// hold. It owns the entries and their sheets; each grid refreshes itself, so
// updateData does nothing.
#pragma once

#include "module-ui/widgets/CTabSheetPageCtrl.h"

class CPerformanceResults : public CTabSheetPageCtrl {
public:
    // The shown page's window gets ID_BASE + 1.
    static constexpr int ID_BASE = 3001;
    enum { PAGES = 12 };

    explicit CPerformanceResults(int port);
    ~CPerformanceResults() override;

    bool CanFocus() override { return true; }
    void updateData() override {}

    // Null for a page that is not there (or outside the table).
    CPageParameter* getPage(int index) const;

private:
    CPageParameter* m_ppPages[PAGES];
};
