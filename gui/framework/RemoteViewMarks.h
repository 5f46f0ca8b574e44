// What the framework's screen-change hooks call of the platform frame: it
// derives from CMainFrame and from this, and registers itself here while it
// exists, so that its remote-view server learns which screen rectangles
// were repainted.
#pragma once

class CRemoteViewMarks {
public:
    virtual ~CRemoteViewMarks() = default;
    // A screen rectangle changed.
    virtual void vncRectMark(int left, int top, int right, int bottom) = 0;
    // Passes the recorded changes on; once per main-loop step.
    virtual void vncRectFlush() = 0;

    // The remote view's log level ("KESTAVNC_DBGLEVEL"); the paint marks log
    // two above it.
    static int KESTAVNC_DBGLEVEL;
};

// The platform frame, null while there is none. User-interface thread only.
extern CRemoteViewMarks* g_pRemoteViewMarks;
