// CTextView: a paged text view over the own kit class "quortextview". The
// object makes the kit control's creation record (image, margin, the page
// spin box's format, style and size) and owns it.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlTextView.h"

class CTextView : public CControlWnd {
public:
    CTextView(const char* caption, const char* imageName);
    ~CTextView() override;

    DWORD fixCreateStyle(DWORD style) override;
    int isTextView() override { return 1; }
    // As CStatic's: the view makes new pages at its next paint.
    int setCaption(const char* text) override;

    const QUORTEXTVIEW_CREATEDATA* getCreateData() const { return m_pCreateData; }

private:
    char m_szImageName[64] = "";
    QUORTEXTVIEW_CREATEDATA* m_pCreateData = nullptr;
};
