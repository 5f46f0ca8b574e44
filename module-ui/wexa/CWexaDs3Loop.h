// The edition's DS3 loop page (41422): whether the far end's NIU or its
// line is looped, in two check boxes on the DS3 loop type. Its tool box's
// "Loop up" and "Loop down" open the DS3 loop box; while measuring they
// show the "Error" box instead.
#pragma once

#include "module-ui/wexa/CWexaLoopPage.h"

class CWexaDs3Loop : public CWexaLoopPage {
public:
    static constexpr int PAGE_ID = 41422;
    static constexpr int CONTROLS = 2;
    static constexpr int LOOP_UP_DIALOG_ID = 43011;
    static constexpr int LOOP_DOWN_DIALOG_ID = 43010;

    // The check boxes' captions, by loop type value.
    static const char* const sLoopTypeString[CONTROLS];

    CWexaDs3Loop(const char* name, int port);
    ~CWexaDs3Loop() override;

    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    CToolBox* allocToolBox() override;

    static const _QUOR_CTRLDATA* controls();
};
