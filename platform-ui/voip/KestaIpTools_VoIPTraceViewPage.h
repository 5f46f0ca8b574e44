// CKestaIpTools_VoIPTraceViewPage: page 31212, one signalling message in
// full as it was when opened. The page-open request carries the texts
// themselves, so the frame's copy of the request is all the page needs.
#pragma once

#include "gui/framework/CMainPage.h"
#include "platform-ui/voip/VoipTraceList.h"

#include <cstdint>

// The page-open request of page 31212.
struct SVoipTraceViewRequest {
    int32_t portId;
    char header[VOIP_TRACE_HEADER_SIZE];
    char message[VOIP_TRACE_MESSAGE_SIZE];
};

class CKestaIpTools_VoIPTraceViewPage : public CMainPage {
public:
    CKestaIpTools_VoIPTraceViewPage(const char* caption, int portId, const char* header, const char* message);
    ~CKestaIpTools_VoIPTraceViewPage() override;

    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int onCreateChild() override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }

    const char* header() const { return m_pHeader; }
    const char* message() const { return m_pMessage; }

    static constexpr int PAGE_ID = 31212;

private:
    char* m_pHeader = nullptr;
    char* m_pMessage = nullptr;
};

// The frame's page for 31212 with a request; null for any other.
CMainPage* kestaVoipAllocPage(int pageId, void* param);
