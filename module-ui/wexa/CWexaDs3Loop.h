// The edition's DS3 loop page (41422): whether the far end's NIU or its
// line is looped, in two check boxes on the DS3 loop type. Its tool box's
// "Loop up" and "Loop down" open the DS3 loop box; while measuring they
// show the "Error" box instead.
#pragma once

#include "module-ui/widgets/CConfigPage.h"

class CBoolParameter;
class CEnumParameter;

class CWexaDs3Loop : public CConfigPage {
public:
    static constexpr int PAGE_ID = 41422;
    static constexpr int CONTROLS = 2;
    static constexpr int ERROR_DIALOG_ID = 43000;
    static constexpr int LOOP_UP_DIALOG_ID = 43011;
    static constexpr int LOOP_DOWN_DIALOG_ID = 43010;

    // The check boxes' captions, by loop type value.
    static const char* const sLoopTypeString[CONTROLS];

    CWexaDs3Loop(const char* name, int port);
    ~CWexaDs3Loop() override;

    int onInitChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    int getPort() const { return m_iPort; }
    static const _QUOR_CTRLDATA* controls();

    // Whether the engine would take the value; it is left unchanged.
    bool Test(CEnumParameter* p, int value);
    // 1 when the value was written, 0 when it was already there or refused.
    int setValue(CEnumParameter* p, int value);
    int setValue(CBoolParameter* p, bool value);

private:
    int m_iPort;
};
