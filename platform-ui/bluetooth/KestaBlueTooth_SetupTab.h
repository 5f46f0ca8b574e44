// CKestaBlueTooth_SetupTab: the base of the Bluetooth tabs of a Setup view
// and one other view (the scan's Result, the connection's Status), one shown
// at a time over the tab's client area. In the brief mode (the base's flag
// set) there is no setup view and no tab strip. A tab that a tool made
// (flag 1) opens on the other view, a tab the user chose (flag 0) on Setup.
#pragma once

#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"

#include <new>

class CKestaBlueTooth_SetupTab : public CKestaBlueTooth_Base {
public:
    static constexpr int IDC_SETUP = 101, IDC_VIEW = 102;

    // view: the other view's strip caption.
    CKestaBlueTooth_SetupTab(const char* caption, int port, int flag, const char* view);

    int isWithSetupTab() override { return !m_bBriefUIMode; }
    int switchToStatusTab() override;

    int onCreatePrepare() override;
    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    // Passes the maintain message on to the view on show.
    int onMaintain(int arg) override;

    int getFlag() const { return static_cast<int>(m_iFlag); }

protected:
    // The view's window over the client area; -1 when it could not be made
    // (the view is then freed).
    int placeView(int id, CKestaBlueTooth_Base* view);
    int dropView(int id) { return getChild(id) ? deleteChildWindow(id) : 0; }
    // A new View (`caption`, the tab's port) in place of the view at `id`.
    template <class View>
    int remakeView(int id, const char* caption)
    {
        dropView(id);
        return placeView(id, new (std::nothrow) View(caption, getPortID()));
    }

private:
    // The tab's own makers of its two views (IDC_SETUP, IDC_VIEW).
    virtual int createViewUI(int id) = 0;
    virtual int deleteViewUI(int id) = 0;

    const uint32_t m_iFlag;
    const char* const m_pViewCaption;
};
