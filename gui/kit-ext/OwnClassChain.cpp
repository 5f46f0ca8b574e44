// The chain that registers a table of own classes (its own source, so a test
// can put a table of its own in front of it).
#include "gui/kit-ext/OwnClasses.h"

#include "kit/window.h"

extern "C" BOOL quorRegisterOwnClasses(const QuorOwnClass* rows, int count)
{
    for (int i = 0; i < count; ++i)
        if (!rows[i].registerClass || !rows[i].registerClass())
            return FALSE;
    return TRUE;
}

extern "C" void quorUnregisterOwnClasses(const QuorOwnClass* rows, int count)
{
    for (int i = 0; i < count; ++i)
        UnregisterWindowClass(rows[i].name);
}
