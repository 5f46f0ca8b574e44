// What the default dialog procedure adds for kit dialogs.
#pragma once

#include "kit/types.h"

namespace kit {

// MSG_CLOSE, and MSG_COMMAND with IDOK or IDCANCEL from a child, end a running
// kit dialog; true (with *result) when the message was taken.
bool dialogDefault(HWND hDlg, int message, WPARAM wParam, LPARAM lParam, int* result);

}  // namespace kit
