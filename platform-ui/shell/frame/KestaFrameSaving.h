// CKestaFrameSaving: the two keys that save what the user sees, a screen
// capture into the capture folder and the current page's result through the
// name, confirmation and save dialogs. A save asked for while another runs
// is dropped.
//
// The frame owns one and its saving operations forward here; what a subclass
// of the frame may change (the saved object, the result name, the dialogs)
// is asked of the frame. User-interface thread only.
#pragma once

#include <cstddef>

#include <semaphore.h>

class CKestaMainFrame;

class CKestaFrameSaving {
public:
    explicit CKestaFrameSaving(CKestaMainFrame& frame);
    ~CKestaFrameSaving();
    CKestaFrameSaving(const CKestaFrameSaving&) = delete;
    CKestaFrameSaving& operator=(const CKestaFrameSaving&) = delete;

    // 0, or -1 when no capture was written.
    int saveScreen();
    // 0.
    int saveResult(int askName, const char* name);
    // "No results available to save"; 0.
    int noResult();
    // "<prefix>YYYYMMDD_HHMMSS" into the 256 bytes at buf; 0, or -1 for null.
    static int resultName(char* buf, size_t size);

private:
    CKestaMainFrame& m_frame;
    sem_t m_semSave;
    char m_szResultName[256] = {};
};
