// The WiFi feature's answers to the platform shell: the page factory's and
// the icon's tap, the top bar's icon and refresh rule, and the start-up and
// shut-down pages' row and cell of the WiFi port's network setup. The hook
// functions (KestaWiFiHooks.cpp) call these.
#pragma once

#include "kit/types.h"

class CKestaStorePage_tmpl;
class CMainFrame;
class CMainPage;
class CWnd;

CMainPage* kestaWiFiAllocPage(int pageId);
// A tap on the icon (30137, code 4): the information dialog while the page
// is open, else the page. 0.
int kestaWiFiOnCommand(CMainFrame* frame, unsigned int id, unsigned int code);
CWnd* kestaWiFiAllocIcon(int id);
// 1 with 30137 in ids (when given) for the platform status and the WiFi
// connection report of any port; else 0.
int kestaWiFiTopIcons(int type, int port, int* ids);
// The row "Wifi Port IP settings" (cell 402) one row below y; its position
// in nextY (when given). 0.
int kestaWiFiStoreRow(CKestaStorePage_tmpl* page, int y, int* nextY, DWORD labelStyle, DWORD valueStyle);
// Cell 402 over the WiFi port's network setup, loaded (save 0) or saved
// (save 1, marked modified first), in the first application only. 0.
int kestaWiFiStoreCell(CKestaStorePage_tmpl* page, int save);
