// CHorizSpinBox: the object of a spin box of the own kit class "vhspinbox".
// Its caption is the text format, its number of positions the creation
// data. A tap on an arrow reaches the parent's onCommand with the spin
// box's id and VHSN_SELCHANGED; the parent reads the proposed position and
// accepts it with setCurIndex.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlSpinBox.h"

class CHorizSpinBox : public CControlWnd {
public:
    // A size below 1 is one position.
    CHorizSpinBox(const char* caption, int size);
    ~CHorizSpinBox() override;

    DWORD fixCreateStyle(DWORD style) override;
    int isHorizSpinBox() override { return 1; }
    void getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled) override;
    // Sends every command on to the parent's window; 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // 0 or -1 (no window, or refused); outputs hold 0 (size) or -1 (index)
    // unless it succeeds. The setters repaint on success.
    int getSize(int* size);
    int setSize(int size);
    int getCurIndex(int* index);
    int getSelIndex(int* index);
    int setCurIndex(int index);
};
