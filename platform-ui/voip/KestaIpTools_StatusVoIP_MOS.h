// CKestaIpTools_StatusVoIP_MOS: the MOS/R sub-tab (106; "PESQ" in the
// Hadrel Client mode) of the VoIP status area. It formats the newest report
// unit itself: MOS, R, gap and burst R up (even cells 30-40) and down (odd
// cells 31-41), or the four PESQ scores (30-33). VoipCheck shows the down
// half in one "Results" column. Rows: KestaVoipMosRows.def.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

struct stVoipRet;

class CKestaIpTools_StatusVoIP_MOS : public CTabControl {
public:
    CKestaIpTools_StatusVoIP_MOS(const char* name, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }

    // The cells a unit fills in a mode, as (cell id, text); cells whose
    // half carries no values are left out.
    struct SCellText {
        int id;
        char text[16];
    };
    static int cellsOf(int mode, const stVoipRet& unit, SCellText* out, int capacity);

protected:
    const int32_t m_iPortID;
};
