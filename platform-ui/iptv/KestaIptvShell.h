// What the platform shell's IPTV hooks do: the frame's maker of page 31204,
// and the Advanced Tools page's "IPTV" entry and its command. The hooks
// themselves (KestaIptvHooks.cpp) only call these.
#pragma once

#include "platform-ui/shell/pages/KestaToolsListPage.h"

class CMainPage;
class CWnd;

// Page 31204 on port 1002 for a request with a parameter block, else null.
CMainPage* kestaIptvAllocPage(int pageId, void* param);
// The one entry "IPTV"; each out argument written only when given. 0.
int kestaIptvToolsList(CKestaToolsListPage::stToolsEntry** list, int* count);
// Entry "IPTV": page id, caption (256 bytes) and icon (64), 0; else -1 and
// nothing written.
int kestaIptvEntryToCtrl(const CKestaToolsListPage::stToolsEntry* entry, int* ctrlId, char* caption, char* icon,
                         size_t captionSize, size_t iconSize);
// Command 31204 (code 0) from the tools page `owner`: the page, or the
// connect-first box while port 1002 is not connected. 0.
int kestaIptvToolsCommand(CWnd* owner, unsigned int id, unsigned int code);
