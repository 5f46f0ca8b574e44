/* Test interface of the kit; not for product code. */
#ifndef KIT_TESTING_H
#define KIT_TESTING_H

#include "kit/types.h"

typedef struct _KIT_TRACE_ENTRY {
    HWND hwnd;
    int message;
    WPARAM wParam;
    LPARAM lParam;
} KIT_TRACE_ENTRY;

/* A drawn text line that does not fit where it is drawn. Its box: across,
 * the rectangle given to DrawText within the context's area (a text meant
 * for its rectangle, even with DT_NOCLIP); down, that rectangle without
 * DT_NOCLIP, else the area; TextOut's, the area; each within the part of the
 * area that is on the screen and inside the window's ancestors; a glyph's
 * ink drawn with DT_NOCLIP may reach past the box across, within that part.
 * A DrawText whose rectangle is cut there (a row reaching over the screen's
 * edge) is recorded too, with the rectangle as its line. So is a line whose
 * ink a visible, non-transparent child of the window hides in part (a
 * label under the editor beside it), its box ending at the child's edge;
 * main windows above (a popup over the page) hide nothing here.
 * Coordinates are the context's. */
typedef struct _KIT_TEXT_OVERFLOW {
    HWND hwnd;
    char text[96]; /* the line, cut to fit */
    RECT line;     /* the line as laid out: x, y, x + width, y + line height,
                      widened across to the ink of its glyphs */
    RECT box;
} KIT_TEXT_OVERFLOW;

KIT_BEGIN_DECLS

/* Manual clock: ticks advance only through kit_test_advance_ticks, starting
 * from the tick at the switch. Switching back resumes the monotonic clock. */
void kit_test_set_manual_clock(BOOL manual);
void kit_test_advance_ticks(unsigned int ticks);

/* Peeks, translates and dispatches until the calling thread's queue is empty
 * (a quit message is consumed too); returns the number dispatched. */
int kit_test_pump(void);

/* Records every delivery to a window procedure, in order, from all threads.
 * Starting clears the record. */
void kit_test_trace_start(void);
void kit_test_trace_stop(void);
int kit_test_trace_count(void);
BOOL kit_test_trace_get(int index, KIT_TRACE_ENTRY* entry);

/* Watches the texts drawn into windows (not memory contexts) by TextOut and
 * DrawText: each line wider or taller than its box is recorded. Starting
 * clears the record. */
void kit_test_text_watch_start(void);
void kit_test_text_watch_stop(void);
int kit_test_text_overflow_count(void);
BOOL kit_test_text_overflow_get(int index, KIT_TEXT_OVERFLOW* entry);

/* ---- input injection (routing) ---- */
/* Queue raw events as if from the input engine (any thread); routed by the
 * desktop's thread in its next PeekMessageEx. Mouse: screen coordinates and
 * the full button set (bit 0 left, bit 1 right, bit 2 middle); key: Linux key
 * code 1..255. Dropped while the kit is not running. */
void kit_test_inject_mouse(int x, int y, unsigned int buttons);
void kit_test_inject_key(int code, BOOL pressed);
/* The buttons the desktop's routing holds pressed (bits as above). */
unsigned int kit_test_mouse_buttons(void);
/* ---- end input injection ---- */

/* ---- window tree ---- */
/* The main windows (dialogs too), topmost first: up to max handles into out
 * (may be null); returns how many there are. */
int kit_test_main_windows(HWND* out, int max);
/* ---- end window tree ---- */

/* ---- screen (start-up and engines) ---- */
/* Writes the screen surface as an 8-bit RGB PNG ("PATH.tmp", then renamed to
 * PATH); FALSE, with no file left, when it cannot. */
BOOL kit_test_save_screen_png(const char* path);
/* ---- end screen ---- */

KIT_END_DECLS

#endif
