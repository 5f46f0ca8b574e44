// Shows or hides a child of a window: at once when the window is on the
// screen, else by its style alone (the show command would find it hidden
// already and do nothing), so that the window comes up as set.
#pragma once

class CWnd;

// 0, or -1 without the child.
int kestaFS_show(CWnd* parent, int id, int show);
