// Updates of a child control that change only what differs: the pages that
// refresh every second from a report set the same texts and states again
// and again, and each real change costs the kit a copy and a repaint.
#pragma once

class CWnd;

// The child's caption becomes the text unless it reads so already; 0, -1
// without the child.
int kestaSetChildText(CWnd* parent, int id, const char* text);
// The child is shown (a show command) or hidden (0) unless it is so already.
int kestaShowChild(CWnd* parent, int id, int command);
