#include "platform-ui/shell/controls/KestaSoftKBDControl.h"

#include "gui/scheme/UIScheme.h"

#include <cstdio>
#include <cstring>

namespace {

// The standard symbol page's third row: plus to hyphen, from x 28 at a pitch
// of 51; the German page puts it from x 10 at a pitch of 49.
constexpr int kRowThreeFirst = 311, kRowThreeLast = 319;
constexpr int kRowThreeY = 118;
constexpr int kGermanX = 10, kGermanPitch = 49;
constexpr int kStandardSymbolCount = 46;
constexpr QOKEYBOARD_KEY kSharpS = {"\xC3\x9F", "GENKB_BUTTON.png", 2,  CKestaSoftKBDControl::KEY_SHARP_S,
                                    451,        kRowThreeY,         45, 45};

// The one German template, rebuilt from the base's at each query.
QOKEYBOARD_TEMPLATE s_germanTemplate;
QOKEYBOARD_KEY s_germanSymbols[kStandardSymbolCount + 1];

bool isStandardSymbolPage(const QOKEYBOARD_TEMPLATE* t)
{
    if (!t || t->symbolCount != kStandardSymbolCount || !t->symbolKeys)
        return false;
    for (int i = 0; i < t->symbolCount; ++i)
        if (t->symbolKeys[i].id == kRowThreeFirst)
            return t->symbolKeys[i].x == 28 && t->symbolKeys[i].y == kRowThreeY;
    return false;
}

}  // namespace

CKestaSoftKBDControl::CKestaSoftKBDControl(char* text, const QUOREDIT_DWADDDATA* data)
    : CSoftKBDControl(text, data), m_bGerman(std::strcmp(g_stUIScheme.langCode, "de") == 0 ? 1 : 0)
{
}

int CKestaSoftKBDControl::getKBDKeyChars(int key, char* text)
{
    if (m_bGerman && key == KEY_SHARP_S) {
        if (text)
            std::snprintf(text, 16, "%s", kSharpS.label);
        return 1;
    }
    return CSoftKBDControl::getKBDKeyChars(key, text);
}

int CKestaSoftKBDControl::getKBDTemplate(int mode, const QOKEYBOARD_TEMPLATE** out)
{
    const QOKEYBOARD_TEMPLATE* base = nullptr;
    const int answer = CSoftKBDControl::getKBDTemplate(mode, &base);
    if (m_bGerman && isStandardSymbolPage(base)) {
        s_germanTemplate = *base;
        int n = 0;
        for (int i = 0; i < base->symbolCount; ++i) {
            QOKEYBOARD_KEY key = base->symbolKeys[i];
            if (key.id >= kRowThreeFirst && key.id <= kRowThreeLast && key.y == kRowThreeY)
                key.x = kGermanX + kGermanPitch * (key.id - kRowThreeFirst);
            s_germanSymbols[n++] = key;
        }
        s_germanSymbols[n++] = kSharpS;
        s_germanTemplate.symbolCount = n;
        s_germanTemplate.symbolKeys = s_germanSymbols;
        base = &s_germanTemplate;
    }
    if (out)
        *out = base;
    return answer;
}
