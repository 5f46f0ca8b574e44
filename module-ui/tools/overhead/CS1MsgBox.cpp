/*
 * Gives the shared byte box the S1 rows with the Through row first; in SONET naming the 16 status
 * texts are replaced, otherwise the body's own list stays.
 */
#include "module-ui/tools/overhead/CS1MsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CS1MsgBox::CS1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CByteBox(title, SBoxArgs{sdhtools::portOf(port), byteName, access, row, column, channel, editable}, "Sync Status",
               "S1", true)
{
    if (sonetMode(sdhtools::portOf(port)))
        body().useList(ID_STATUS_TEXT, pS1SonetInfo, 16);
}
