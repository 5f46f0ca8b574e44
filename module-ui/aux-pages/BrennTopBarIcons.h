// The module's status icons at the right of the top bar: the transmitter's
// laser and the alarm and error injection of the current port. Each paints
// one part of a strip of equal parts and repaints only when its state moved.
#pragma once

#include "gui/framework/CStatic.h"

class CBitMap;

class CBrennStateIcon : public CStatic {
public:
    CBrennStateIcon(const char* image, int parts);
    ~CBrennStateIcon() override;

    int onCreatePrepare() override;
    int onPaint(CDC* dc) override;

    // The part shown; -1 shows none.
    virtual int getPart() const = 0;
    // Repaints asked by a state change (all icons).
    static long repaints() { return s_lRepaints; }

protected:
    void repaint();

private:
    const char* m_pImage;
    int m_nParts;
    CBitMap* m_pBitmap = nullptr;  // owned
    static long s_lRepaints;
};

// Hidden while both flags are false, else part 1 when on, part 0 when off.
class CBrennLaserInfo : public CBrennStateIcon {
public:
    CBrennLaserInfo() : CBrennStateIcon("TB_LASER_2states.png", 2) {}
    int getPart() const override { return m_bOn ? 1 : 0; }
    void setStatus(bool on, bool off);
    bool isOn() const { return m_bOn; }
    bool isOff() const { return m_bOff; }

private:
    bool m_bSet = false;
    bool m_bOn = false;
    bool m_bOff = false;
};

// Part 0 while the injection runs, part 1 while it does not.
class CBrennInjectionInfo : public CBrennStateIcon {
public:
    explicit CBrennInjectionInfo(const char* image) : CBrennStateIcon(image, 2) {}
    int getPart() const override { return m_bStatus ? 0 : 1; }
    void setStatus(bool status);
    bool getStatus() const { return m_bStatus; }

private:
    bool m_bSet = false;
    bool m_bStatus = false;
};

class CBrennAlarmInfo : public CBrennInjectionInfo {
public:
    CBrennAlarmInfo() : CBrennInjectionInfo("TB_BRENN_ALARM.png") {}
};

class CBrennErrorInfo : public CBrennInjectionInfo {
public:
    CBrennErrorInfo() : CBrennInjectionInfo("TB_BRENN_ERROR.png") {}
};
