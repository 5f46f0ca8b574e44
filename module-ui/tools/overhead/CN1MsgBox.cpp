/*
 * Gives the shared byte box the N1 rows without a Through row, under the description P-TCM in
 * SONET naming and HP-TCM otherwise; the base does the rest.
 */
#include "module-ui/tools/overhead/CN1MsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CN1MsgBox::CN1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CByteBox(title, SBoxArgs{sdhtools::portOf(port), byteName, access, row, column, channel, editable},
               sonetMode(sdhtools::portOf(port)) ? "P-TCM" : "HP-TCM", "N1", false)
{
}
