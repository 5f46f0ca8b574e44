/*
 * Lays out one page of a longer list of tools as a two-column grid of buttons. onCreateChild asks
 * for the full list and a preferred list, merges them, cuts out the part for its page number and
 * has each entry turned into a button's id, caption and icon. If entries remain beyond this page,
 * a further button leads to the next one.
 */
#include "platform-ui/shell/pages/KestaToolsListPage.h"

#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaSkinButton_tl.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr DWORD kButtonStyle = 0x8008000;

bool named(const CKestaToolsListPage::stToolsEntry& e)
{
    return e.name[0] != 0;
}

bool sameName(const CKestaToolsListPage::stToolsEntry& a, const CKestaToolsListPage::stToolsEntry& b)
{
    // The compare is bounded by the field size, because a name may fill its field with no
    // terminator; onCreateChild terminates its own copies only after merging.
    return std::strncmp(a.name, b.name, sizeof a.name) == 0;
}

}  // namespace

// Indexed by place on the page, not by tool, so a tool's colour changes when the order does.
const uint32_t CKestaToolsListPage::kPlaceColors[kPlaces] = {0x07F0, 0x07FF, 0xFFE0, 0xF800,
                                                             0xFFFF, 0x07F0, 0xFC00, 0x07F0};

CKestaToolsListPage::CKestaToolsListPage(const char* caption, int pageNumber)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPageNumber(pageNumber < 0 ? 0 : pageNumber)
{
}

// Hands back an empty list, on which onCreateChild stops without making buttons.
int CKestaToolsListPage::onToolsList_prepfull(stToolsEntry** list, int* count)
{
    if (list)
        *list = nullptr;
    if (count)
        *count = 0;
    return 0;
}

int CKestaToolsListPage::onToolsList_prepload(stToolsEntry** list, int* count)
{
    if (list)
        *list = nullptr;
    if (count)
        *count = 0;
    return 0;
}

int CKestaToolsListPage::onToolsList_entry2ctrl(const stToolsEntry*, int* ctrlId, char* caption, char* icon,
                                                size_t captionSize, size_t iconSize)
{
    if (ctrlId)
        *ctrlId = 0;
    if (caption && captionSize)
        caption[0] = 0;
    if (icon && iconSize)
        icon[0] = 0;
    return -1;
}

// The first row with the entry's name wins, and texts too long for the buffers are cut. Without a
// match, or with a null entry, it returns -1 and leaves the outputs as they were.
int CKestaToolsListPage::rowToCtrl(const stToolsRow* rows, int count, const stToolsEntry* entry, int* ctrlId,
                                   char* caption, char* icon, size_t captionSize, size_t iconSize)
{
    for (int i = 0; entry && i < count; ++i) {
        if (std::strncmp(entry->name, rows[i].name, sizeof entry->name) != 0)
            continue;
        *ctrlId = rows[i].id;
        std::snprintf(caption, captionSize, "%s", rows[i].caption);
        std::snprintf(icon, iconSize, "%s", rows[i].icon);
        return 0;
    }
    return -1;
}

// Even places go left, odd ones right, with equal gaps between four rows. For an 800 x 480 area
// and 280 x 80 items, quarter is 60 and gap is 32, so place 3 lies at x = 3 * 60 + 280 = 460 and y
// = 32 + 112 = 144.
void CKestaToolsListPage::placeOf(int i, int w, int h, int itemW, int itemH, int* x, int* y)
{
    const int quarter = (w - 2 * itemW) / 4;
    const int gap = (h - 4 * itemH) / 5;
    *x = i % 2 == 0 ? quarter : 3 * quarter + itemW;
    *y = gap + (i / 2) * (itemH + gap);
}

int CKestaToolsListPage::onCreateChild()
{
    CMainPage::onCreateChild();
    m_iShown = 0;
    stToolsEntry* full = nullptr;
    int fullCount = 0;
    onToolsList_prepfull(&full, &fullCount);
    if (!full || fullCount < 1)
        return 0;
    stToolsEntry* pref = nullptr;
    int prefCount = 0;
    onToolsList_prepload(&pref, &prefCount);
    if (!pref || prefCount < 0)
        prefCount = 0;
    std::vector<stToolsEntry> merged;
    auto listed = [&](const stToolsEntry& e) {
        for (const auto& m : merged)
            if (sameName(m, e))
                return true;
        return false;
    };
    auto inFull = [&](const stToolsEntry& e) {
        for (int i = 0; i < fullCount; ++i)
            if (sameName(full[i], e))
                return true;
        return false;
    };
    // Preferred entries come first, then the rest of the full list in its own order. With A B C D
    // as the full list and C X C preferred, the result is C A B D: X isn't in the full list and
    // the second C is already there.
    for (int i = 0; i < prefCount; ++i)
        if (named(pref[i]) && inFull(pref[i]) && !listed(pref[i]))
            merged.push_back(pref[i]);
    for (int i = 0; i < fullCount; ++i)
        if (named(full[i]) && !listed(full[i]))
            merged.push_back(full[i]);
    for (auto& m : merged)
        m.name[sizeof m.name - 1] = 0;

    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    const int iw = g_stUIScheme.toolsItemWidth > 0 ? g_stUIScheme.toolsItemWidth : 280;
    const int ih = g_stUIScheme.toolsItemHeight > 0 ? g_stUIScheme.toolsItemHeight : 80;
    _QUOR_CTRLDATA records[kPerPage];
    _QUORCTRL_BUTTONDATA data[kPerPage];
    const size_t first = static_cast<size_t>(m_iPageNumber) * kPerPage;
    for (size_t n = first; n < merged.size() && n < first + kPerPage; ++n) {
        // Places are counted apart from entries, so a refused entry leaves no gap in the grid. The
        // page's share of the list stays fixed, and nothing moves up from the next page.
        const int place = m_iShown;
        int id = 0;
        // The texts go into member arrays, since the records point to them and they have to
        // outlast this call.
        if (onToolsList_entry2ctrl(&merged[n], &id, m_szCaptions[place], m_szIcons[place], sizeof m_szCaptions[place],
                                   sizeof m_szIcons[place]) != 0)
            continue;
        m_szCaptions[place][sizeof m_szCaptions[place] - 1] = 0;
        m_szIcons[place][sizeof m_szIcons[place] - 1] = 0;
        int x = 0, y = 0;
        placeOf(place, w, h, iw, ih, &x, &y);
        data[place] = {m_szIcons[place], static_cast<int32_t>(kPlaceColors[place])};
        records[place] = {"skinbutton", kButtonStyle,        rc.left + x, rc.top + y,   iw, ih,
                          id,           m_szCaptions[place], nullptr,     &data[place], 0,  nullptr};
        ++m_iShown;
    }
    createChildWindows(m_iShown, records);
    // This button takes the last place of the grid and is made only when the merged list goes on
    // past this page.
    if (merged.size() > first + kPerPage) {
        int x = 0, y = 0;
        placeOf(kPlaces - 1, w, h, iw, ih, &x, &y);
        auto* more = new CKestaSkinButton_tl(g_strKestaToolsMore, "MAIN_AdvMore_ntb.png", 0x07F0);
        more->createWindow(rc.left + x, rc.top + y, iw, ih, IDC_MORE, this, kButtonStyle, 0);
        if (more->getHwnd() == HWND_INVALID)
            delete more;
    }
    return 0;
}

int CKestaToolsListPage::onSpecialData2(int code, void* data)
{
    if (code == IDC_MORE) {
        // The next page is reached by id, so the pages of one list need consecutive ids.
        gotoPage(getID() + 1, nullptr, 0, 1, 0, 0);
        return 0;
    }
    return CMainPage::onSpecialData2(code, data);
}
