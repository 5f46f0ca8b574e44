/*
 * Shows the C2 byte with a label list that can also stand for a code it lacks. The base fills the
 * rows and carries out edits; the list is then checked against the byte as read back through the
 * accessor.
 */
#include "module-ui/tools/overhead/CC2MsgBox.h"

#include "gui/framework/CComboBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CC2MsgBox::CC2MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CByteBox(title, SBoxArgs{sdhtools::portOf(port), byteName, access, row, column, channel, editable},
               sonetMode(sdhtools::portOf(port)) ? "STS Path Signal label" : "HP Signal label", "C2", false)
{
    // Only SONET naming swaps the list; otherwise the body keeps the one it came with.
    if (sonetMode(sdhtools::portOf(port)))
        body().useList(ID_LABEL, pC2SonetInfo, 49);
}

int CC2MsgBox::onInitChild()
{
    const int ret = CByteBox::onInitChild();
    if (frame().args().editable)
        showUnknown();
    return ret;
}

int CC2MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    const int ret = CByteBox::onCommand(id, code, sender);
    // An edit in any of the three rows can change the byte, so each is followed by a new check.
    if (frame().args().editable && id >= ID_HEX && id <= ID_LABEL)
        showUnknown();
    return ret;
}

// The list lacks the byte's code: the unknown item goes at its end and is
// chosen; a listed code takes it away again.
void CC2MsgBox::showUnknown()
{
    auto* combo = dynamic_cast<CComboBox*>(getChild(ID_LABEL));
    if (!combo)
        return;
    // Removing the item first keeps repeated calls from piling up copies of it.
    combo->delItemById(kUnknownId);
    CUint8ArrayAccess* a = frame().args().access;
    const SBoxArgs& s = frame().args();
    const int code = a ? a->Read(s.row, s.column, s.channel) : 0;
    // Zero means the code was found and chosen.
    if (combo->setCurItemById(code) == 0)
        return;
    combo->addItemByIndex(&pUnknownInfo[0], -1);
    combo->setCurItemById(kUnknownId);
}
