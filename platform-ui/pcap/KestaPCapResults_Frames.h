// CKestaPCapResults_Frames: one captured packet, the one chosen on the
// trace tab or else the first of the newest hundred: its frame and
// Ethernet blocks (collapsible, with up to two VLAN or MPLS rows) from the
// frame detail record, and its payload lines two to a page in a fixed-width
// font. Record and payload are read once per tab object; it refreshes
// itself after each build of its controls and each page change.
#pragma once

#include "platform-ui/pcap/KestaPCapFrameRecords.h"
#include "platform-ui/pcap/KestaPCapResults_base.h"

#include <cstdint>

class CHorizSpinBox;

class CKestaPCapResults_Frames : public CKestaPCapResults_base {
public:
    static constexpr int IDC_FRAME_TOGGLE = 92;
    static constexpr int IDC_ETHERNET_TOGGLE = 98;
    static constexpr int IDC_PAGE = 117;
    static constexpr int IDC_LINE = 1001;
    static constexpr int LINE_SIZE = 128;

    CKestaPCapResults_Frames(const char* name, int port);
    // Frees the payload and destroys the font.
    ~CKestaPCapResults_Frames() override;

    int onCreateChild() override;
    // 0, or -1 (21) when no payload is there.
    int onMaintain(int resultUpdate) override;
    // -1 while no packet is selected or a toggle cannot be read.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    const _PCAP_FRAME_DETAILS& getFrameDetails() const { return m_frameDetails; }
    int32_t getLineCount() const { return m_line_num; }
    int isFrameExpanded() const { return m_bFrame; }
    int isEthernetExpanded() const { return m_bEthernet; }
    PLOGFONT getPayloadFont() const { return m_pFont; }

private:
    int32_t selected() const;
    void showValues();
    void showPayload(int resultUpdate);

    int32_t m_bFrame = 0;
    int32_t m_bEthernet = 0;
    CHorizSpinBox* m_pPageBox = nullptr;
    _PCAP_FRAME_DETAILS m_frameDetails;
    char* m_pPayload = nullptr;
    int32_t m_line_num = 0;
    PLOGFONT m_pFont = nullptr;
};
