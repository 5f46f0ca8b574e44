// CKestaPCapResults_Trace: the captured packets four to a page from the
// packet index, each row from the trace record read at the packet's file
// position. A tap on a row selects its packet for the frame details tab
// (setup words 8 and 12). The page the user chose is kept in the port's UI
// settings (words 84 and 88) until the next capture starts.
#pragma once

#include "platform-ui/pcap/KestaPCapResults_base.h"

#include <cstdint>

class CHorizSpinBox;
struct stPCapNodes_node;

class CKestaPCapResults_Trace : public CKestaPCapResults_base {
public:
    static constexpr int ROWS = 4;
    static constexpr int IDC_PAGE = 81;

    CKestaPCapResults_Trace(const char* name, int port);

    int onCreateChild() override;
    // 0, or -1 without a capture file (11) or packet index (12).
    int onMaintain(int resultUpdate) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int32_t getRememberedOffset() const { return m_iOffset; }

private:
    CHorizSpinBox* pageBox();
    void showRow(int row, stPCapNodes_node* node, int position, int count);
    void clearRow(int row, bool keepText);

    int32_t m_iOffset = 0;
    unsigned char* m_pUISettings = nullptr;
    // The index the remembered offset belongs to.
    uint32_t m_uGeneration = 0;
    int32_t m_iIndexed = 0;
};
