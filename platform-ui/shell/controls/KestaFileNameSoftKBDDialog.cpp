#include "platform-ui/shell/controls/KestaFileNameSoftKBDDialog.h"

#include "gui/kit-ext/CtrlKeyboard.h"

#include <cstring>

namespace {

// Plain ASCII only: a byte of a multi-byte character is never valid.
bool isAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr int kReadSize = 512;

}  // namespace

CKestaFileNameSoftKBDDialog::CKestaFileNameSoftKBDDialog(const char* title, char* text, int ownerId, CWnd* owner)
    : CSoftKBDDialog(title, text, ownerId, owner)
{
}

int CKestaFileNameSoftKBDDialog::isValidFirstChar(char c)
{
    return isAsciiAlnum(c) || c == '_' ? 1 : 0;
}

int CKestaFileNameSoftKBDDialog::isValidLastChar(char c)
{
    return isAsciiAlnum(c) || c == '-' || c == '_' ? 1 : 0;
}

int CKestaFileNameSoftKBDDialog::isValidOtherChar(char c)
{
    return isAsciiAlnum(c) || c == ' ' || c == '-' || c == '_' ? 1 : 0;
}

int CKestaFileNameSoftKBDDialog::cleanName(const char* text, std::string* out)
{
    out->clear();
    const size_t length = text ? std::strlen(text) : 0;
    size_t first = 0, end = length;
    while (first < length && !isValidFirstChar(text[first]))
        ++first;
    while (end > first && !isValidLastChar(text[end - 1]))
        --end;
    int changed = first > 0 || end < length ? 1 : 0;
    // The two ends are valid; in between each run of other characters is one '_'.
    bool inRun = false;
    for (size_t i = first; i < end; ++i) {
        const char c = text[i];
        if (i == first || i + 1 == end || isValidOtherChar(c)) {
            out->push_back(c);
            inRun = false;
        } else {
            if (!inRun)
                out->push_back('_');
            inRun = true;
            changed = 1;
        }
    }
    return changed;
}

int CKestaFileNameSoftKBDDialog::onKBDInit_adddata(void* data)
{
    CSoftKBDDialog::onKBDInit_adddata(data);
    if (data)
        static_cast<QUOREDIT_DWADDDATA*>(data)->maxLength = MAX_NAME_LENGTH;
    return 0;
}

int CKestaFileNameSoftKBDDialog::onKBDApply()
{
    HWND keyboard = getKBDControl();
    if (keyboard == HWND_INVALID)
        return CSoftKBDDialog::onKBDApply();
    char text[kReadSize] = {};
    SendMessage(keyboard, MSG_GETTEXT, sizeof text - 1, reinterpret_cast<LPARAM>(text));
    if (!text[0])
        return 0;
    std::string clean;
    if (!cleanName(text, &clean))
        return CSoftKBDDialog::onKBDApply();
    SendMessage(keyboard, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(clean.c_str()));
    InvalidateRect(keyboard, nullptr, TRUE);
    return 0;
}
