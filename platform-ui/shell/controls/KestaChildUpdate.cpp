#include "platform-ui/shell/controls/KestaChildUpdate.h"

#include "gui/framework/CWnd.h"

#include <cstring>

namespace {

// The longest text the refreshing pages show, with room to tell a longer one.
constexpr int kTextRoom = 256;

}  // namespace

int kestaSetChildText(CWnd* parent, int id, const char* text)
{
    CWnd* child = parent ? parent->getChild(id) : nullptr;
    if (!child || !text)
        return -1;
    char now[kTextRoom];
    if (child->getCaption(now, sizeof now) == 0 && std::strlen(text) < sizeof now - 1 && std::strcmp(now, text) == 0)
        return 0;
    return child->setCaption(text);
}

int kestaShowChild(CWnd* parent, int id, int command)
{
    CWnd* child = parent ? parent->getChild(id) : nullptr;
    if (!child)
        return -1;
    const int want = command != 0 ? 1 : 0;
    if ((child->isWindowVisible(0) ? 1 : 0) == want)
        return 0;
    return child->showWindow(command, 0) != 0 ? 0 : -1;
}
