// The window layout that the guide's walks read to find what they tap: with
// OSTRUM_LAYOUT_FILE set, the frame's loop writes every shown window of every
// main window into that file, topmost main window first, one line each:
//   PATH CLASS X Y W H CAPTION
// PATH is the window ids from its main window down, joined by '/'; CLASS the
// window object's class ("-" for a window without one), "tab" for a tab of a
// tab control (its item id last in PATH), "arrow-left" and "arrow-right" for
// a spin box's arrows; X Y W H its rectangle on the screen; CAPTION its
// caption, a line end in it written as "\n". The file is replaced whole (a
// temporary file renamed over it) whenever the layout changed. Without the
// variable nothing is walked or written. User-interface thread only.
#pragma once

#include <string>

class CLayoutReport {
public:
    // The report of OSTRUM_LAYOUT_FILE, read once.
    static CLayoutReport& instance();
    // A report into that file (none for null or empty).
    explicit CLayoutReport(const char* path);

    bool active() const { return !m_path.empty(); }
    // Writes the layout when it differs from the one written last.
    void update();
    // The layout as it would be written now.
    static std::string layout();

private:
    std::string m_path;
    std::string m_written;
};
