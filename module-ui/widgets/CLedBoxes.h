// The LED sheet: a panel (CLedArea) of small boxes, each one alarm or error
// with its name on it and its colour telling the state: 0 not valid (white),
// 1 clear (green), 2 occurred earlier (yellow), 3 active now (red), 4
// suppressed by a higher-layer alarm (grey). A box is drawn again only when
// its state changed. The boxes and their array belong to the page.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CBoolParameter;
class CBoolResult;
class CUint32Result;

// The fill of a box or bar state; white outside 0 to 4.
gal_pixel LedStateColour(int state);
// The state of an alarm or error from its current result and its history
// (seconds or count; non-zero: it occurred earlier), in the group shown.
template <class Current, class History>
int AlarmState(Current* current, History* history, uint8_t group)
{
    if (!current || !current->IsValid(group))
        return 0;
    if (current->Read(group))
        return 3;
    if (current->ReadSuppressed(group))
        return 4;
    return history && history->IsValid(group) && history->Read(group) != 0 ? 2 : 1;
}
// Takes a box's new state; a change repaints its inside (the frame stays).
void UpdateStateBox(CWnd* box, int state, int* held);
// A state box: its frame, the state's colour band of bandHeight pixels from
// the top and the title drawn over it with textFormat.
void PaintStateBox(CWnd* box, CDC* dc, int state, const char* title, int bandHeight, unsigned int textFormat);

class CLedBox : public CTabControl {
public:
    CLedBox(const char* title, CBoolParameter* condition);
    ~CLedBox() override;

    bool isValid();
    int getState() const { return m_nState; }
    const char* getBoxTitle() const { return m_pTitle; }

    int onPaint(CDC* dc) override = 0;
    // ---- the box's own operations, in slot order ----
    virtual void updateResult();
    virtual int getCurrentState() = 0;

protected:
    // The outline, the state's fill 18 high and the title on it.
    void paintBox(CDC* dc);

    const char* m_pTitle;
    CBoolParameter* m_pCondition;
    int m_nState = 0;
};

class CLedAlarmBox : public CLedBox {
public:
    CLedAlarmBox(const char* title, CBoolResult* current, CUint32Result* seconds, CBoolParameter* condition);
    int onPaint(CDC* dc) override;
    int getCurrentState() override;

private:
    CBoolResult* m_pCurrent;
    CUint32Result* m_pSeconds;
};

class CLedErrorBox : public CLedBox {
public:
    CLedErrorBox(const char* title, CUint32Result* count, CBoolParameter* condition);
    int onPaint(CDC* dc) override;
    int getCurrentState() override;

private:
    CUint32Result* m_pCount;
};

class CLedArea : public CTabControl {
public:
    static constexpr int FIRST_BOX_ID = 1134;

    CLedArea(const char* title, CBoolParameter* condition);
    ~CLedArea() override;

    void SetBoxes(CLedBox** boxes, int count);
    void setWidth(int pixels) { m_nWidth = pixels; }
    int getWidth() const { return m_nWidth; }
    bool isValid();

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    // ---- the area's own operation ----
    virtual void updateResult();

private:
    [[maybe_unused]] const char* m_pTitle;  // the area draws its boxes' titles, not its own
    CLedBox** m_ppBoxes = nullptr;
    int m_nCount = 0;
    int m_nWidth = 30;
    CBoolParameter* m_pCondition;
};
