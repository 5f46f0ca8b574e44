#include "platform-ui/iptools/KestaIpToolsPageBox.h"

#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"

int kestaIpToolsPageStepped(CHorizSpinBox* box, stIPC_IPTOOLS_uiprof* ui, int chosenWord, int pageWord)
{
    int selected = -1;
    if (!box || box->getSelIndex(&selected) != 0 || selected < 0)
        return 0;
    box->setCurIndex(selected);
    kestaIpToolsSetUIWord(ui, chosenWord, 1);
    kestaIpToolsSetUIWord(ui, pageWord, selected);
    return 1;
}
