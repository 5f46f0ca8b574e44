/*
 * Builds the V5 box on CByteBox alone, passing the port through portOf both for the stored
 * arguments and for the choice of the VT or LP signal label.
 */
#include "module-ui/tools/overhead/CV5MsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CV5MsgBox::CV5MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CByteBox(title, SBoxArgs{sdhtools::portOf(port), byteName, access, row, column, channel, editable},
               sonetMode(sdhtools::portOf(port)) ? "VT Signal Label" : "LP Signal Label", "V5", false)
{
}
