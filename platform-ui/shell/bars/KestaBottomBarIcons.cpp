#include "platform-ui/shell/bars/KestaBottomBarIcons.h"

#include "client/KestaClient.h"

#include <cstdio>

namespace {

// The broken-down clock of the last status; null before it.
const int32_t* statusClock()
{
    const stKesta_global_status* s = g_pKestaClient ? g_pKestaClient->getGlobalStatus() : nullptr;
    return s && s->clock[5] >= 1 ? s->clock : nullptr;
}

}  // namespace

int kestaStatusYear()
{
    const stKesta_global_status* s = g_pKestaClient ? g_pKestaClient->getGlobalStatus() : nullptr;
    return s ? s->clock[5] : 0;
}

int CKestaBottomBarIcon_date::onGetPaintText(char* buf, size_t size)
{
    const int32_t* c = statusClock();
    if (!c) {
        if (size)
            buf[0] = 0;
    } else
        std::snprintf(buf, size, "%.4d-%.2d-%.2d", c[5] + 1900, c[4] + 1, c[3]);
    return 0;
}

int CKestaBottomBarIcon_time::onGetPaintText(char* buf, size_t size)
{
    const int32_t* c = statusClock();
    if (!c) {
        if (size)
            buf[0] = 0;
    } else
        std::snprintf(buf, size, "%.2d:%.2d:%.2d", c[2], c[1], c[0]);
    return 0;
}

int CKestaBottomBarIcon_ManNET::getPaint_iconrect(int w, int h, RECT* rc)
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int y = client.top + (client.bottom - client.top - h) / 2;
    *rc = RECT{client.left, y, client.left + w, y + h};
    return 0;
}

int CKestaBottomBarIcon_ManNET::getPaint_textrect(RECT* rc)
{
    rc->left += rc->bottom - rc->top;
    return 0;
}

int CKestaBottomBarIcon_CLIAcc::onGetPaintText(char* buf, size_t size)
{
    std::snprintf(buf, size, "%s", "Remote/CLI");
    return 0;
}
