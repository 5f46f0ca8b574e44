// CProgressBar: the object of a progress bar of the own kit class
// "vprogressbar", drawn blue (dark grey while disabled).
#pragma once

#include "gui/framework/CControlWnd.h"

class CProgressBar : public CControlWnd {
public:
    explicit CProgressBar(const char* caption);
    ~CProgressBar() override;

    DWORD fixCreateStyle(DWORD style) override;
    int isProgressBar() override { return 1; }
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;

    // 0 when the bar takes it; -1 without window or when it refuses (equal
    // bounds, a step wider than the range). The bar repaints itself.
    virtual int setRange(int min, int max);
    virtual int setStep(int step);
    virtual int setPos(int pos);

private:
    int send(int message, int wParam, int lParam);
};
