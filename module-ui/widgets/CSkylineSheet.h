// The skyline: one column per layer (a black header with its name) and in
// it one bar per alarm or error, coloured by state as the LED sheet's boxes.
// Tapping a bar asks its notify window (the result pages' page control) to
// show the page of that layer (code UICODE_JUMP with the bar's jump index). The
// sheet refreshes the bars every 0.5 s; a bar is drawn again only when its
// state changed. A bar told its port reads not measured until that port's
// measurement has started. The columns (which own their bars) belong to the
// page.
#pragma once

#include "gui/framework/CTabControl.h"
#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdint>

class CBoolParameter;
class CBoolResult;
class CUint32Result;
class CUint64Result;

class CSkylineBox : public CTabControl {
public:
    CSkylineBox(const char* title, CWnd* notify, uint16_t jumpIndex, CBoolParameter* condition);
    ~CSkylineBox() override;

    bool isValid();
    int getState() const { return m_nState; }
    // The port whose measurement start the bar waits for; reads its state.
    void setPort(int port);
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;
    // The bar in the colour of the state last read.
    int onPaint(CDC* dc) override;

    // ---- the bar's own operations, in slot order ----
    virtual void updateResult();
    virtual int getCurrentState() = 0;

protected:
    // The state, or not measured (0) before the bar's port has started.
    int judged(int state) const;

    const char* m_pTitle;
    CBoolParameter* m_pCondition;
    int m_nState = 0;
    int m_nPort = -1;  // none: judged at once
    CWnd* m_pNotify;
    uint16_t m_nJumpIndex;
};

class CSkylineAlarmBox : public CSkylineBox {
public:
    CSkylineAlarmBox(const char* title, CBoolResult* current, CUint32Result* seconds, CWnd* notify, uint16_t jumpIndex,
                     CBoolParameter* condition);
    int getCurrentState() override;

private:
    CBoolResult* m_pCurrent;
    CUint32Result* m_pSeconds;
};

class CSkylineErrorBox : public CSkylineBox {
public:
    CSkylineErrorBox(const char* title, CBoolResult* current, CUint64Result* count, CWnd* notify, uint16_t jumpIndex,
                     CBoolParameter* condition);
    int getCurrentState() override;

private:
    CBoolResult* m_pCurrent;
    CUint64Result* m_pCount;
};

class CSkylineCol : public CTabControl {
public:
    static constexpr int FIRST_BAR_ID = 1134;
    static constexpr int BAR_HEIGHT = 27;

    CSkylineCol(const char* title, CBoolParameter* condition);
    // Deletes its bars (not their array).
    ~CSkylineCol() override;

    void SetBoxes(CSkylineBox** bars, int count);
    int getWidth() const { return m_nWidth; }
    bool isValid();

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    // ---- the column's own operation ----
    virtual void updateResult();

private:
    const char* m_pTitle;
    CSkylineBox** m_ppBars = nullptr;
    int m_nCount = 0;
    int m_nWidth = 50;
    CBoolParameter* m_pCondition;
};

class CSkylineSheet : public CGuiTabSheet {
public:
    static constexpr int TIMER_ID = 1033;
    static constexpr int FIRST_COLUMN_ID = 1034;

    CSkylineSheet();
    ~CSkylineSheet() override;

    void SetCols(CSkylineCol** columns, int count);
    int GetCols() const { return m_nCount; }

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    void onPrint() override {}
    // ---- the sheet's own operation ----
    virtual void updateResult();

private:
    CSkylineCol** m_ppColumns = nullptr;
    int m_nCount = 0;
};
