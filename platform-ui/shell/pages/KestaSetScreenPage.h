// CKestaSetScreenPage: the touch-screen calibration page (32203). Five
// targets in a fixed order over the client area, one shown at a time, and
// an instruction text that follows the state: 0 waiting for a first tap,
// 1 and 2 calibrating, 3 done, 4 invalid. A tap in state 0 or 4 (or in
// state 1 before the first target) starts; each tap on a target records its
// raw point; the fifth ends it with an affine fit of the corners that must
// meet the centre within FIT_TOLERANCE pixels. The close and home keys,
// Escape (the frame's) and a quit leave the page at any step.
#pragma once

#include "gui/framework/CMainPage.h"

class CKestaSetScreenPage : public CMainPage {
public:
    static constexpr int MARGIN = 21;
    static constexpr int TARGET_SIZE = 41;
    static constexpr int IDC_TITLE = 101;
    static constexpr int IDC_TEXT = 102;
    static constexpr int IDC_TARGET = 201;
    static constexpr int IDD_SAVECAL = 30071;
    static constexpr int FIT_TOLERANCE = 8;
    static constexpr int POINTS = 5;

    CKestaSetScreenPage(const char* caption, int startFlag);
    ~CKestaSetScreenPage() override;

    int onCreatePrepare() override;
    int onCreateChild() override;
    int onInitChild() override;
    int onWndSpecExec() override { return 0; }
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;
    int isAbleClose(int force) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 32101; }

    int isNeedInitKestaTSLIB() { return 0; }
    CWnd* getAlignWnd() { return this; }
    int switchTSLIBCalibrate(int on);
    int modalSaveConfirm();
    int modalSaveCalibration();

    int getState() const { return m_iState; }
    int getPointIndex() const { return m_iPoint; }
    int targetX(int i) const { return m_x[i]; }
    int targetY(int i) const { return m_y[i]; }
    // Fits screen = A * raw + b on the corners; 0 with the seven words
    // (a, b, c, d, e, f, scale: x = (a*rx + b*ry + c) / scale, y likewise),
    // -1 when the corners give no fit or the centre is off by more than the
    // tolerance.
    static int fitCalibration(const int tx[POINTS], const int ty[POINTS], const int rx[POINTS], const int ry[POINTS],
                              long long out[7]);
    // "<root>/var/etc/tscal.new", written whole or not at all; 0 or -1.
    static int writeCalibration(const long long words[7]);

private:
    void finish();

    int m_iStartFlag;
    int m_iCloseAsked = 0;
    int m_iState = 0;
    int m_iPoint = -1;
    int m_x[POINTS] = {};
    int m_y[POINTS] = {};
    // The raw points tapped.
    int m_rawX[POINTS] = {};
    int m_rawY[POINTS] = {};
};
