/*
 * Draws the given text word-wrapped in the client area; only its pointer is kept, so it must
 * outlive the dialog.
 */
#include "gui/demo/DemoDialog.h"

#include "gui/framework/CDC.h"

CDemoDialog::CDemoDialog(const char* title, const char* text) : CDialog(title, 0, nullptr, nullptr), m_text(text) {}

int CDemoDialog::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->drawText(m_text, -1, &rc, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    return 0;
}
