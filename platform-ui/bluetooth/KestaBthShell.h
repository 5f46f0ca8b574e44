// What the shell's Bluetooth hooks do (KestaBluetoothHooks.cpp only calls
// these): the page factory's step, the top-bar icon's tap, the unpair at
// close and the top bar's icon and refresh rule.
#pragma once

class CMainFrame;
class CMainPage;
class CWnd;

// Page 33105, named "Bluetooth"; null for other ids.
CMainPage* kestaBthAllocPage(int pageId);
// Icon 30138 tapped (code 4): the information dialog while the frame's stack
// holds the page, else the page. 0.
int kestaBthOnCommand(CMainFrame* frame, unsigned int id, unsigned int code);
// A paired device is unpaired, the frame's IPC and upkeep pumped until a
// pair report says unpaired or the whole-second clock is past start + 5.
// 1 unpaired, 0 nothing to do, -1 timed out.
int kestaBthUnpairAtClose(CMainFrame* frame);
// The top bar's Bluetooth icon, without caption.
CWnd* kestaBthAllocIcon(int id);
// 20000, 20500, 20503, and 20105 of port 1004: 30138 into ids (when given), 1.
int kestaBthTopIcons(int type, int port, int* ids);
