// What the frame's packet capture and result manager hooks do, apart from
// the frame so that tests reach them without the stock hooks.
#pragma once

class CMainPage;
class CMainFrame;

// 33108 the capture manager page, 37051 the packet capture page of port
// 1002, 37052 the capture detail page of the port data points to (0 without
// data); other ids none.
CMainPage* kestaNetpcapAllocPage(int pageId, const void* data);
// 33101 with data: the result manager page; otherwise none.
CMainPage* kestaFmanAllocPage(int pageId, const void* data);
// The frame's menu selection 33108 opens the capture manager page; 0.
int kestaNetpcapMenuEntry(CMainFrame* frame, int code);
