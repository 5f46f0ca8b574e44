// A demo dialog: says in its client area how it was shown.
#pragma once

#include "gui/framework/CDialog.h"

class CDemoDialog : public CDialog {
public:
    CDemoDialog(const char* title, const char* text);
    int onPaint(CDC* dc) override;

private:
    const char* m_text;
};
