// CTrackBar: the object of the kit's stock "trackbar" with its range. A move
// by the user reaches the parent as MSG_COMMAND with the bar's id and the new
// position as the code.
#pragma once

#include "gui/framework/CControlWnd.h"

class CTrackBar : public CControlWnd {
public:
    CTrackBar(const char* caption, int minimum, int maximum);
    ~CTrackBar() override;

    // 0 on success (the range set), -1 when no window was made.
    int createWindow(int x, int y, int w, int h, int id, CWnd* parent, DWORD style, DWORD exStyle) override;
    int isTrackBar() override { return 1; }
    DWORD fixCreateStyle(DWORD style) override;
    // The bar's own commands go to the parent's window (sent); 0, else -1.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // -1 without window or when the kit refuses (equal bounds: the old range stays).
    int setRange(int minimum, int maximum);
    int setPos(int pos);
    // -1 without window.
    int getPos();

    int getMin() const { return m_iMin; }
    int getMax() const { return m_iMax; }

private:
    int m_iMin;
    int m_iMax;
};
