// CPulseSheet: the pulse-mask page of one port: the received line pulse of
// its type (E1, E3, DS3 or DS1) over the type's template curves, with the
// measured values of the shown pulse in a grid below. Start and Stop fire
// the pulse measurement's status events; a watch on its running flag posts
// 2341, which swaps the buttons and repaints the graph. "- Result" and
// "+ Result" switch between the positive and the negative pulse.
//
// The watch is reached by the engine's thread only while the page has its
// window: it is made when the window is attached and deleted before it is
// detached.
#pragma once

#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

class CBoolParameter;
class CFloatResult;
class CEnumResult;
class CGuiBoolExecutable;
class CGuiObject;
struct SPulseTemplate;

enum ePulseType { kPulseE1 = 0, kPulseE3 = 1, kPulseDs3 = 2, kPulseDs1 = 3 };

// The results one grid shows.
struct SPulseResults {
    CFloatResult* width;
    CFloatResult* over;
    CFloatResult* rise;
    CFloatResult* under;
    CFloatResult* fall;
    CFloatResult* level;
    CEnumResult* verdict;
};

class CPulseSheet : public CConfigPage {
public:
    static constexpr int ID_POSITIVE_GRID = 90;
    static constexpr int ID_NEGATIVE_GRID = 92;
    static constexpr int ID_RUNNING_CHANGED = 2341;
    static constexpr int ID_STOP = 2342;
    static constexpr int ID_START = 2343;
    static constexpr int ID_SWITCH = 2344;
    static constexpr int TIMER_REFRESH = 1033;
    static constexpr int REFRESH_TICKS = 100;
    static constexpr int ROWS = 4;
    static constexpr int VERDICTS = 4;
    static constexpr int LABEL_WIDTH = 59;
    // The graph lies between these lines below the page's top.
    static constexpr int GRAPH_TOP = 20;
    static constexpr int GRAPH_BOTTOM = 244;

    CPulseSheet(int port, int type);
    ~CPulseSheet() override;

    int destroyWindow(int flag) override;
    int onAttachCplusplus(HWND hWnd) override;
    int onDetachCplusplus() override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    int getTopNavigationText(char* buffer, size_t size) override;
    int getPortID() override { return m_nPort; }
    void onPrint() override {}
    void updateData() override;
    // The measured pulse of the shown sign over the graph.
    virtual void onDraw(CDC* dc);
    virtual void updateResult();
    virtual bool CanFocus() { return true; }

    int getType() const { return m_nType; }
    bool isPositive() const { return m_bPositive; }
    CGuiObjectGrid* getGrid(bool positive) { return positive ? &m_positive : &m_negative; }
    CGuiObject* getRow(bool positive, int row) const;
    // The type's template; null for a type outside the four.
    const SPulseTemplate* getTemplate() const { return m_pTemplate; }

private:
    void buildGrid(int sign, const SPulseResults& r);
    void showButtons();
    // The graph's frame of the client rectangle.
    RECT graphRect();

    CGuiObjectGrid m_positive;
    CGuiObjectGrid m_negative;
    // Per grid (positive, negative): its row slots and the rows' widgets.
    CGuiObject* m_pRows[2][ROWS];
    CGuiObject* m_pWidgets[2][6];
    const char* m_pVerdicts[VERDICTS];
    int m_nPort;
    int m_nType;
    bool m_bPositive = true;
    const SPulseTemplate* m_pTemplate;
    CBoolParameter* m_pRunning;
    CGuiBoolExecutable* m_pWatch = nullptr;
};
