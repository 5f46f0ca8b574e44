// CKestaSkinButton_tl: the "More" button of a tools list page. Its own click
// goes to the page as the special-data-2 message with its id, so that the
// page can move on before the button is deleted with it.
#pragma once

#include "gui/framework/CSkinButton.h"

class CKestaSkinButton_tl : public CSkinButton {
public:
    CKestaSkinButton_tl(const char* caption, const char* icon, gal_pixel colour) : CSkinButton(caption, icon, colour) {}
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
};
