#include "platform-ui/shell/controls/KestaProgramWnd.h"

#include <cstdint>

int CKestaProgramWnd::canHandleMiscMsg(int message)
{
    return (message >= 1 && message <= 31) ? 1 : CStatic::canHandleMiscMsg(message);
}

int CKestaProgramWnd::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_MOUSEMOVE)
        return onMouseMove(wParam, static_cast<int16_t>(lParam & 0xFFFF),
                           static_cast<int16_t>((lParam >> 16) & 0xFFFF));
    if (message >= 1 && message <= 31)
        return onMiscInput(message, wParam, lParam);
    return CStatic::onMiscMsg(message, wParam, lParam);
}

int CKestaProgramWnd::onMouseMove(WPARAM flags, int x, int y)
{
    const LPARAM packed = static_cast<LPARAM>((static_cast<uint32_t>(y & 0xFFFF) << 16) | (x & 0xFFFF));
    return CWnd::onMiscMsg(MSG_MOUSEMOVE, flags, packed);
}

int CKestaProgramWnd::onMiscInput(int message, WPARAM wParam, LPARAM lParam)
{
    return CWnd::onMiscMsg(message, wParam, lParam);
}
