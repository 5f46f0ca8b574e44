// The notification codes a MSG_COMMAND carries in the high 16 bits of its
// first word, above the sender's window id (or 0) in the low 16 bits: each
// named once, for the framework, the platform's and the module's windows.
// The kit's own notifications keep their kit names (STN_CLICKED,
// EDITN_CHANGED, EDITN_APPLY, VHSN_SELCHANGED).
#pragma once

#include "kit/types.h"

// A parameter changed (id: the widget's window), or with id 0 a refresh
// request: every container answers with its updateData.
constexpr unsigned int UICODE_CHANGED = 0x2001;
// Show the page of a page control whose index is the id.
constexpr unsigned int UICODE_JUMP = 0x2003;
// To the frame: forward the command to the current page and reset the bars.
constexpr unsigned int UICODE_FORWARD = 0x2004;
// An event store's new events, and its events cleared.
constexpr unsigned int UICODE_NEW_EVENTS = 948;
constexpr unsigned int UICODE_EVENTS_CLEARED = 949;

// The first word of a notification.
constexpr WPARAM uiCommandWord(unsigned int code, unsigned int id)
{
    return (static_cast<WPARAM>(code) << 16) | (id & 0xFFFF);
}

// The refresh request as a whole first word.
constexpr WPARAM UICODE_REFRESH_WORD = uiCommandWord(UICODE_CHANGED, 0);
