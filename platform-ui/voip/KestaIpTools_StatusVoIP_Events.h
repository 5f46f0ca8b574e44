// CKestaIpTools_StatusVoIP_Events: the Events sub-tab (108) of the VoIP
// status area: the current mode's test events with their UTC times, six to
// a page (time cells 1001-1006, texts 2001-2006) and the page box (32). New
// data shows the newest page; a page the user picks stays until then.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CHorizSpinBox;

class CKestaIpTools_StatusVoIP_Events : public CTabControl {
public:
    CKestaIpTools_StatusVoIP_Events(const char* name, int port);

    int onCreateChild() override;
    int onInitChild() override { return 0; }
    // keep 0: new data, the newest page; 1: the page box's page.
    int onMaintain(int keep) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    static constexpr int ROWS = 6;
    static constexpr int IDC_TIME = 1001, IDC_TEXT = 2001, IDC_PAGE = 32;

protected:
    const int32_t m_iPortID;
    CHorizSpinBox* m_pPageBox = nullptr;  // a child
};
