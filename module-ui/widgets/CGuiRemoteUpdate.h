// CGuiRemoteUpdate: asks the main frame to refresh its pages after a remote
// command line has executed writes (MSG_COMMAND, first word UICODE_REFRESH_WORD).
// Called on the remote-control thread. At most one refresh is waiting in the
// frame's queue: a burst of lines posts once, and the next line after the
// frame took it posts again.
#pragma once

#include "engine/remote/RemoteProcessor.h"

#include <atomic>

class CGuiRemoteUpdate : public CRemoteProcessorClient {
public:
    // Registers with the processor (which keeps only the last client).
    explicit CGuiRemoteUpdate(CRemoteProcessor* processor);
    // Unregisters; the processor's client is cleared only when it is this one.
    ~CGuiRemoteUpdate() override;
    CGuiRemoteUpdate(const CGuiRemoteUpdate&) = delete;
    CGuiRemoteUpdate& operator=(const CGuiRemoteUpdate&) = delete;

    // Posts the refresh word to the frame unless one is pending; nothing
    // without a frame.
    void RemoteUpdate() override;

    // The frame calls it (user-interface thread) when it handles the refresh
    // word UICODE_REFRESH_WORD, before relaying it: later lines post again.
    void RefreshTaken();
    bool isRefreshPending() const { return m_bPending.load(); }

private:
    CRemoteProcessor* m_pProcessor;
    std::atomic<bool> m_bPending{false};
};
