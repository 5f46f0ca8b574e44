// The edition's DS1 loop page (41421): the kind of DS1 loop code and, per
// kind, the device to loop, in check boxes, location and line-type lists
// and the user code's edits, around a diagram of the groups with the
// HDSL groups' CO-to-CPE arrows. Its tool box's commands open the
// progress boxes; while measuring, all but "Send" show the "Error" box.
#pragma once

#include "module-ui/wexa/CWexaLoopPage.h"

class CGuiBoolExecutable;
class CUint32Parameter;
class CUint8Parameter;

class CWexaDs1Loop : public CWexaLoopPage {
public:
    static constexpr int PAGE_ID = 41421;
    static constexpr int CONTROLS = 32;
    static constexpr int ID_ARMED = 2341;
    static constexpr int LOOP_UP_DIALOG_ID = 43009;
    static constexpr int DIALOG_ID = 43008;

    CWexaDs1Loop(const char* name, int port);
    ~CWexaDs1Loop() override;

    int onInitChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    CToolBox* allocToolBox() override;

    // The page's control table.
    static const _QUOR_CTRLDATA* controls();

    using CWexaLoopPage::setValue;
    // The code as binary digits; its length the bit count.
    int setValue(CUint32Parameter* code, CUint8Parameter* bits, const char* text);
    // A decimal number.
    int setValue(CUint8Parameter* p, const char* text);

private:
    // A command of the tool box; 0.
    int runCommand(unsigned int id);
    int valueOf(CEnumParameter* const* params) const;

    CGuiBoolExecutable* m_pArmed = nullptr;
};
