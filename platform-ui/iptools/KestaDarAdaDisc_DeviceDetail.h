// CKestaDarAdaDisc_DeviceDetail: the Detail grid of the discovery's
// devices, three to a page, with its page box (51). Cells are column x
// 1000 + row (KestaDarAdaResultRows.def). A running discovery shows its
// newest page until the user picks one; the pick lives in the port's
// UI-settings block until the next start, for every grid of the port.
// User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>
#include <string>

class CHorizSpinBox;
class CKestaDarAdaClient_discover;
struct stIPC_IPTOOLS_uiprof;
struct stIPC_NWDISC_device;
struct stIPC_NWDISC_result;

// A device's texts as the grid shows them: within the field, an empty one
// "N/A"; limit cuts a longer one to limit - 1 characters and "...".
std::string kestaDarAdaDeviceText(const std::string& text, size_t limit);

class CKestaDarAdaDisc_DeviceDetail : public CTabControl {
public:
    static constexpr int IDC_PAGE = 51;
    static constexpr int ROWS = 3;

    CKestaDarAdaDisc_DeviceDetail(const char* name, int port, CKestaDarAdaClient_discover* client);
    int onCreateChild() override;
    // 1 follows the newest page unless one was picked.
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The page count and the page shown, as last refreshed.
    int pageCount() const { return m_iPages; }
    int pageShown() const { return m_iPage; }

protected:
    const int32_t m_iPortID;
    CKestaDarAdaClient_discover* const m_pClient;  // borrowed
    const stIPC_NWDISC_result* const m_pResult;    // borrowed
    stIPC_IPTOOLS_uiprof* const m_pUISettings;     // borrowed
    CHorizSpinBox* m_pPageBox = nullptr;           // a child
    int32_t m_iPages = 1;
    int32_t m_iPage = 0;
};
