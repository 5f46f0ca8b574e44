// CHexSoftKBDDialog: the soft keyboard for hexadecimal entry into a small
// caller's buffer. It edits a full-size copy of its own and hands back at
// most size - 1 characters, so the caller's buffer is never overrun. A '-'
// is never applied: an apply that finds one removes every '-' and leaves
// the keyboard open on the cleaned text; so does an over-long text, cut to
// what the buffer takes.
// CHexStaticDialog: the clickable value text of the hexadecimal widgets, in
// black.
#pragma once

#include "gui/framework/CSoftKBDDialog.h"
#include "gui/framework/CStatic.h"

#include <cstddef>

class CHexStaticDialog : public CStatic {
public:
    CHexStaticDialog(const char* caption, const char* second);
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
};

class CHexSoftKBDDialog : public CSoftKBDDialog {
public:
    // `text` holds `size` bytes (at least 1); `limits` may be null.
    CHexSoftKBDDialog(const char* title, char* text, size_t size, int ownerId, CWnd* owner, const void* limits);
    ~CHexSoftKBDDialog() override;

    int onKBDInit_style(unsigned long* style) override;
    int onKBDApply() override;

    // Removes every '-' in place; the number removed.
    static int stripDashes(char* text);

private:
    char* m_pCaller;
    size_t m_nSize;
    char m_szText[QUOREDIT_TEXT_SIZE] = {};
};
