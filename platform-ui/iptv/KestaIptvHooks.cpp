// The IPTV tester's hooks of the platform shell.
#include "platform-ui/iptv/KestaIptvShell.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"

CMainPage* CKestaMainFrame::allocMainPage_iptv(int pageId, void* param)
{
    return kestaIptvAllocPage(pageId, param);
}

int CKestaAdvancedToolsPage::onToolsList_prepfull_iptv(stToolsEntry** list, int* count)
{
    return kestaIptvToolsList(list, count);
}

int CKestaAdvancedToolsPage::onToolsList_entry2ctrl_iptv(const stToolsEntry* entry, int* ctrlId, char* caption,
                                                         char* icon, size_t captionSize, size_t iconSize)
{
    return kestaIptvEntryToCtrl(entry, ctrlId, caption, icon, captionSize, iconSize);
}

int CKestaAdvancedToolsPage::onCommand_iptv(unsigned int id, unsigned int code, CWnd*)
{
    return kestaIptvToolsCommand(this, id, code);
}
