// What the shell's extension-tool hooks do (KestaExt1Hooks.cpp only calls
// these): the fiber scope (31202), the WiFi spectrum analyser (31203) and
// the data card (33106) in the frame's factory and upkeep, the top bar's
// data card icon (38111), the boot and shutdown pages' data card row (cell
// 602) and the Advanced Tools entries (KestaExt1Tools.def). UI thread only.
#pragma once

#include "platform-ui/shell/pages/KestaToolsListPage.h"

#include <cstdint>

class CKestaMainFrame;
class CKestaStorePage_tmpl;
class CKestaTopBar;
class CMainFrame;
class CMainPage;
class CWnd;

namespace kestaext1 {

constexpr int PAGE_FIBERSCOPE = 31202, PAGE_WIFISA = 31203, PAGE_DATACARD = 33106;
constexpr int IDC_ICON = 38111, IDC_CELL = 602, PORT = 1005;
constexpr int IDD_NO_DEVICE = 30073;

}  // namespace kestaext1

// The page of 31202, 31203 or 33106, else null.
CMainPage* kestaExt1AllocPage(int pageId);
// The icon's click (38111, code 4) opens page 33106 unless the frame's stack
// holds it. 0.
int kestaExt1OnFrameCommand(CMainFrame* frame, unsigned int id, unsigned int code);
// Once a second: the data card's re-dial and detection. 0.
int kestaExt1Maintain(CKestaMainFrame* frame);
// The program looks for the data card from now on: the root client's
// data-card client starts its detector, whose worker the upkeep then feeds
// (after the frame's init; the detector goes with the client). 0; -1
// without the client or the worker.
int kestaExt1StartDetection();
// The data card icon at (x - size, 0) when the bar has control 38111. 0.
int kestaExt1CreateIcon(CKestaTopBar* bar, int x, int size);
// 20105 of port 1005 and 20600 of any port: 38111 into *id (when given), 1.
int kestaExt1TopIcons(int type, int port, int* id);
// 38111 or below 0: the icon re-reads its state at once. 0.
int kestaExt1ResetIcon(CWnd* bar, int id);
// The "Datacard Dial Up Setting" row of the boot and shutdown pages at y,
// its status text cell 602; *nextY (when given) the y below it. 0.
int kestaExt1StoreRow(CKestaStorePage_tmpl* page, int y, int* nextY, unsigned long labelStyle,
                      unsigned long statusStyle);
// The boot page's cell 602 of port 1005's network setup, in the first
// application and with a data-card client. 0.
int kestaExt1InitCells(CKestaStorePage_tmpl* page);
// The entry names with pages, for the Advanced Tools list. 0.
int kestaExt1ToolsList(CKestaToolsListPage::stToolsEntry** list, int* count);
// A known name: page id, caption (256 bytes) and icon file (64), 0; else -1
// with nothing changed.
int kestaExt1ToolsEntry(const CKestaToolsListPage::stToolsEntry* entry, int* pageId, char* caption, char* icon,
                        size_t captionSize, size_t iconSize);
// The Advanced Tools command of 31202, 31203 or 33106 (code 0). 0.
int kestaExt1ToolsCommand(CWnd* page, unsigned int id, unsigned int code);
