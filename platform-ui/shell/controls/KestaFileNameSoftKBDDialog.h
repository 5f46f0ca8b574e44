// CKestaFileNameSoftKBDDialog: the keyboard dialog for names of stored
// profiles and results. At most 31 characters; an applied name is cleaned
// under the stored-name rules, and a name the rules changed is shown again
// instead of being taken, so the user sees it before applying it.
#pragma once

#include "gui/framework/CSoftKBDDialog.h"

#include <string>

class CKestaFileNameSoftKBDDialog : public CSoftKBDDialog {
public:
    static constexpr int MAX_NAME_LENGTH = 31;

    CKestaFileNameSoftKBDDialog(const char* title, char* text, int ownerId, CWnd* owner);

    int onKBDInit_adddata(void* data) override;
    int onKBDApply() override;

    static int isValidFirstChar(char c);
    static int isValidLastChar(char c);
    static int isValidOtherChar(char c);
    // The name under the rules into *out: 1 when it differs from the text.
    static int cleanName(const char* text, std::string* out);
};
