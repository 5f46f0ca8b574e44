// CKestaToolsListPage: a launcher page, a grid of eight places of large skin
// buttons (two columns, four rows). It shows seven tools of its list per
// page and, when more follow, a "More" button that opens the list's next
// page (the page id plus one). Subclasses give the full list, a preferred
// order and per name the control id, caption and icon.
#pragma once

#include "gui/framework/CMainPage.h"

class CKestaToolsListPage : public CMainPage {
public:
    // A tool name; an empty one is no entry.
    struct stToolsEntry {
        char name[64];
    };
    static constexpr int kPerPage = 7;
    static constexpr int kPlaces = 8;
    static constexpr int IDC_MORE = 31021;

    CKestaToolsListPage(const char* caption, int pageNumber);

    int onCreateChild() override;
    int onSpecialData2(int code, void* data) override;

    // ---- in slot order ----
    virtual int onToolsList_prepfull(stToolsEntry** list, int* count);
    virtual int onToolsList_prepload(stToolsEntry** list, int* count);
    // 0 with the control id, caption (256 bytes) and icon (64) of a tool
    // the page shows, -1 otherwise.
    virtual int onToolsList_entry2ctrl(const stToolsEntry* entry, int* ctrlId, char* caption, char* icon,
                                       size_t captionSize, size_t iconSize);

    // A tool of a page's own table.
    struct stToolsRow {
        const char* name;
        int id;
        const char* caption;
        const char* icon;
    };
    // onToolsList_entry2ctrl from a table: 0 for a name of one of its rows.
    static int rowToCtrl(const stToolsRow* rows, int count, const stToolsEntry* entry, int* ctrlId, char* caption,
                         char* icon, size_t captionSize, size_t iconSize);

    int getPageNumber() const { return m_iPageNumber; }
    // The place of grid position i (0 to 7) in a client area of w x h.
    static void placeOf(int i, int w, int h, int itemW, int itemH, int* x, int* y);
    static const uint32_t kPlaceColors[kPlaces];

private:
    int m_iPageNumber;
    int m_iShown = 0;
    char m_szCaptions[kPlaces][256] = {};
    char m_szIcons[kPlaces][64] = {};
};
