// CSkinDialog: the look of the pop-up dialogs: a flat frame of filled boxes,
// a coloured caption strip with the caption centred, and a bottom strip with
// a row of evenly spaced push buttons made from a control table.
#pragma once

#include "gui/framework/CDialog.h"

class CSkinDialog : public CDialog {
public:
    // The buttons are deep copies of the table; without room for them the
    // dialog has none.
    CSkinDialog(const char* name, int buttonCount, const _QUOR_CTRLDATA* buttons, int count,
                const _QUOR_CTRLDATA* table, CWnd* owner);
    ~CSkinDialog() override;

    // The client rectangle above the bottom strip.
    int getClientRect(RECT* rc) override;
    // Lays out and creates the bottom buttons.
    int onCreateSpecs() override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;
    int onNcPaint() override;
    int onCaptionDraw(HDC hdc, const RECT* rc) override;
    // Every side the border; the top also the skin's caption height.
    int getBorderWidth(int* left, int* top, int* right, int* bottom, int* border) override;
    // The scheme's bottom strip with buttons or a caption, else 0.
    int getAddBottomHeight(int* height) override;

    // ---- the skin dialog's own operations, in slot order ----
    // Client background and bottom strip; hdc 0 takes the client context,
    // rc (client coordinates, may be null) limits the painting. 0.
    virtual int onEraseBkGnd(HDC hdc, const RECT* rc);
    // The scheme's bottom-button image, whatever the id.
    virtual const char* getBottomButtonIconName(int id);

    int getButtonCount() const { return m_numButton; }
    const _QUOR_CTRLDATA* getButtons() const { return m_pButtons; }

private:
    int m_numButton = 0;
    _QUOR_CTRLDATA* m_pButtons = nullptr;
};
