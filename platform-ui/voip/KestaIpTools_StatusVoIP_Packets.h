// CKestaIpTools_StatusVoIP_Packets: the Packets sub-tab (107) of the VoIP
// status area: the texts the result manager formatted into the current
// mode's result record, one page at a time (KestaVoipPacketRows.def).
// VoipCheck: one column, cells 31-46 on two pages of eight; Client and
// Server: UP (100-115) and DN (117-132) on three pages of 7, 7 and 2 rows.
// A page change rebuilds the controls for that page.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CHorizSpinBox;
class CKestaNetTestClient_voip;
struct stIPC_VOIP_Result;

class CKestaIpTools_StatusVoIP_Packets : public CTabControl {
public:
    CKestaIpTools_StatusVoIP_Packets(const char* name, int port, CKestaNetTestClient_voip* voipClient);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // First row and row count of a page of a mode's layout; 0 outside it.
    static int pageRows(int mode, int page, int* first);
    static int pageCount(int mode);
    // The cells of one page from a record, as (cell id, text within its
    // 16-byte field); none when the record holds no result yet.
    struct SCellText {
        int id;
        char text[16];
    };
    static int cellsOf(int mode, int page, const stIPC_VOIP_Result& record, SCellText* out, int capacity);

    int page() const { return m_iPage; }

    static constexpr int IDC_PAGE = 47;
    static constexpr int CHECK_FIRST = 31, UP_FIRST = 100, DOWN_FIRST = 117;

protected:
    CKestaNetTestClient_voip* const m_pVoipClient;  // borrowed
    const int32_t m_iPortID;
    CHorizSpinBox* m_pPageBox = nullptr;  // a child
    int m_iPage = 0;
};
