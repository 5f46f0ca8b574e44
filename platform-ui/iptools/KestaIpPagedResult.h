// CKestaIpPagedResult: the base of a results sub-tab that shows a table five
// rows to a page (Trace Route, ARPWiz): the status line over the columns of
// the tab's rows and the page box under them. It follows the newest page
// until the user picks one (two of the port's UI words), which it keeps
// until the next start. A tab gives its columns and its ids, and fills a
// page's rows and the status line. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CHorizSpinBox;
struct stIPC_IPTOOLS_uiprof;

// A column: its cells are first + row for the five rows; share is its part
// of the width in percent. The heading is a string-table name.
struct SIpResultColumn {
    int first;
    const char* const* heading;
    int share;
};

class CKestaIpPagedResult : public CTabControl {
public:
    int onCreateChild() override;
    // arg 1: a new report (the newest page unless one was picked), 0: the
    // page box or the tab.
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int ROWS = 5;

protected:
    struct SLayout {
        int statusId, pageId;
        int chosenWord, pageWord;  // the UI words of a page picked by hand
        const SIpResultColumn* columns;
        int columnCount;
    };
    CKestaIpPagedResult(const char* name, int port, const SLayout& layout);

    // The pages of the table (at least 1), or 0 when there is nothing to show.
    virtual int pages() = 0;
    // Row `row` of the page shows entry `index` (beyond the table: empty cells).
    virtual void showRow(int row, int index) = 0;
    virtual const char* statusLine() = 0;
    // A cell of the row.
    void setCell(int column, int row, const char* text);

    const int32_t m_iPortID;
    CHorizSpinBox* m_pPageBox = nullptr;        // a child
    stIPC_IPTOOLS_uiprof* const m_pUISettings;  // borrowed, 96 bytes

private:
    const SLayout m_layout;
};
