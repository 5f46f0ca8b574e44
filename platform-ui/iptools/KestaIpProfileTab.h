// CKestaIpProfileTab: the base of the IP tools' setup sub-tabs that edit one
// profile of a test client (Ping, Trace Route, ARPWiz, TCP throughput, the
// Web/FTP profiles and the discovery): the profile box across the top row,
// made once and kept over a rebuild, and the frame of the rows below it.
// User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstddef>
#include <vector>

class CStoreOBJ_base;

class CKestaIpProfileTab : public CTabControl {
public:
    // Over the profile record; null without one.
    virtual CWnd* allocStoreBox(const char* caption);

    CStoreOBJ_base* getProfile() const { return m_pProfile; }

protected:
    // Where the rows go: the client area's left and width, the first row's
    // top (below the profile box), the label column's width and a row's
    // height.
    struct SRowFrame {
        int left, top, width, title, row;
    };

    CKestaIpProfileTab(const char* name, int profileId, CStoreOBJ_base* profile);

    // Makes the profile box (`caption` over the profile) unless there is one.
    SRowFrame placeProfileBox(const char* caption);
    // A label over the title column at `y` and the control over the rest.
    static void addRow(std::vector<_QUOR_CTRLDATA>& table, const SRowFrame& frame, int y, const char* cls, int id,
                       const char* label, const char* caption, void* limits);

    // The profile box (`caption`), a row below it for each of `rows` (its
    // id, cls and label; the edit limits low to high where `limited(row)`),
    // the controls, then the tab's first maintain. 0, or -1 when the
    // controls could not be made.
    template <class Row, size_t N, class Limited>
    int createProfileRows(const char* caption, const Row (&rows)[N], Limited limited)
    {
        const SRowFrame frame = placeProfileBox(caption);
        int y = frame.top;
        _QUORCTRL_EDITLIMITS limits[N];
        std::vector<_QUOR_CTRLDATA> table;
        for (size_t i = 0; i < N; ++i, y += frame.row) {
            const Row& r = rows[i];
            limits[i] = {{r.low, r.high}};
            addRow(table, frame, y, r.cls, r.id, *r.label, "", limited(r) ? &limits[i] : nullptr);
        }
        const int ret =
            initControls(1, static_cast<int>(table.size()), table.data()) ? CTabControl::onCreateChild() : -1;
        if (ret == 0)
            sendWndMessage(this, MSG_MAINTAIN, 0, 0);
        return ret;
    }

    CStoreOBJ_base* const m_pProfile;  // borrowed

private:
    const int m_nProfileId;
};
