// A tab sheet of two grids it holds as members: the setup grid in a band of
// SETUP_HEIGHT pixels over the results grid, which takes the rest. Both
// grids are made from the same arguments.
#pragma once

#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiTabSheet.h"

template <class TSetup, class TResults>
class CGridPairSheet : public CGuiTabSheet {
public:
    static constexpr int SETUP_ID = 3101;
    static constexpr int RESULTS_ID = 3102;
    static constexpr int SETUP_HEIGHT = 60;

    template <class... TArgs>
    explicit CGridPairSheet(const char* name, TArgs... args) : CGuiTabSheet(name), m_setup(args...), m_results(args...)
    {
    }
    ~CGridPairSheet() override
    {
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
    }

    int onCreateChild() override
    {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        const int w = rc.right - rc.left;
        m_setup.createWindow(rc.left, rc.top, w, SETUP_HEIGHT, SETUP_ID, this, WS_VISIBLE, 0);
        m_results.createWindow(rc.left, rc.top + SETUP_HEIGHT, w, rc.bottom - rc.top - SETUP_HEIGHT, RESULTS_ID, this,
                               WS_VISIBLE, 0);
        return CGuiTabSheet::onCreateChild();
    }
    int destroyWindow(int flag) override
    {
        // The grids are members: their windows go before the base would delete them.
        m_setup.destroyWindow(0);
        m_results.destroyWindow(0);
        return CGuiTabSheet::destroyWindow(flag);
    }
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override
    {
        if (code == UICODE_CHANGED) {
            updateData();
            return 0;
        }
        return CGuiTabSheet::onCommand(id, code, sender);
    }
    bool CanFocus() override { return true; }
    void updateData() override
    {
        m_setup.updateData();
        m_results.updateData();
    }

    TSetup& getSetupGrid() { return m_setup; }
    TResults& getResultsGrid() { return m_results; }

private:
    TSetup m_setup;
    TResults m_results;
};
