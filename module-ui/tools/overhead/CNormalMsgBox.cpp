/*
 * Gives the shared byte box the plain rows, with the Through row first, and a description looked
 * up by byte name in a table built from a definition file.
 */
#include "module-ui/tools/overhead/CNormalMsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

using namespace ohbox;

struct SDescription {
    const char* name;
    const char* sdh;
    const char* sonet;
};

const SDescription kDescriptions[] = {
#define OH_DESCRIPTION(Name, Sdh, Sonet) {Name, Sdh, Sonet},
#include "module-ui/tools/overhead/OhByteDescriptions.def"
#undef OH_DESCRIPTION
};

}  // namespace

const char* CNormalMsgBox::getDescription(int port, const char* byteName)
{
    if (!byteName)
        return nullptr;
    // The name must match exactly, case included, and the first match wins. The port's naming then
    // picks the text.
    for (const SDescription& d : kDescriptions)
        if (std::strcmp(d.name, byteName) == 0)
            return sdhtools::sonet(sdhtools::portOf(port)) ? d.sonet : d.sdh;
    return nullptr;
}

// The lookup is static, so it can run here before the base is built.
CNormalMsgBox::CNormalMsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row,
                             int column, int channel, bool editable)
    : CByteBox(title, SBoxArgs{sdhtools::portOf(port), byteName, access, row, column, channel, editable},
               getDescription(port, byteName), "Normal", true)
{
}
