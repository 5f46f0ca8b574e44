// The extension tools' hooks of the platform shell: the fiber scope, the
// WiFi spectrum analyser and the data card.
#include "platform-ui/ext1/KestaExt1Shell.h"
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"

// Forwards the page id alone: the untyped argument is dropped, so an extension page cannot receive
// start data by this path.
CMainPage* CKestaMainFrame::allocMainPage_ext1(int pageId, void*)
{
    return kestaExt1AllocPage(pageId);
}

int CKestaMainFrame::onCommand_ext1(unsigned int id, unsigned int code, CWnd*)
{
    return kestaExt1OnFrameCommand(this, id, code);
}

int CKestaMainFrame::onMaintain_ext1()
{
    return kestaExt1Maintain(this);
}

int CKestaTopBar::createTools_ext1(int x, int size, int)
{
    return kestaExt1CreateIcon(this, x, size);
}

// The answer is 0 for any type and port, so this extension asks for an icon on a report but not
// for a top text.
int CKestaTopBar::isNeedUpTopText_ext1(int, int)
{
    return 0;
}

int CKestaTopBar::isNeedUpTopIcons_ext1(int type, int port, int* ids)
{
    return kestaExt1TopIcons(type, port, ids);
}

int CKestaTopBar::resetContent_ext1(int id)
{
    return kestaExt1ResetIcon(this, id);
}

int CKestaInitPage::onCreateChild_ext1(int y, int* nextY, DWORD labelStyle, DWORD statusStyle)
{
    return kestaExt1StoreRow(this, y, nextY, labelStyle, statusStyle);
}

int CKestaInitPage::onInitCells_ext1()
{
    return kestaExt1InitCells(this);
}

// Returns 1 without looking at any state, while the neighbouring boot hooks return what the shell
// functions give, which is 0.
int CKestaInitPage::onAllLoaded_ext1()
{
    return 1;
}

// Uses the same row builder as the boot page. Both pages convert to CKestaStorePage_tmpl, so a
// change in kestaExt1StoreRow shows on both.
int CKestaExitPage::onCreateChild_ext1(int y, int* nextY, DWORD labelStyle, DWORD statusStyle)
{
    return kestaExt1StoreRow(this, y, nextY, labelStyle, statusStyle);
}

// The shutdown page gets the row but registers no store cell from here. Only the boot page goes
// through kestaExt1InitCells, so the data card's network setup is loaded at start and not handled
// again by this hook at exit.
int CKestaExitPage::onInitCells_ext1()
{
    return 0;
}

int CKestaAdvancedToolsPage::onToolsList_prepfull_ext1(stToolsEntry** list, int* count)
{
    return kestaExt1ToolsList(list, count);
}

int CKestaAdvancedToolsPage::onToolsList_entry2ctrl_ext1(const stToolsEntry* entry, int* pageId, char* caption,
                                                         char* icon, size_t captionSize, size_t iconSize)
{
    return kestaExt1ToolsEntry(entry, pageId, caption, icon, captionSize, iconSize);
}

int CKestaAdvancedToolsPage::onCommand_ext1(unsigned int id, unsigned int code, CWnd*)
{
    return kestaExt1ToolsCommand(this, id, code);
}
