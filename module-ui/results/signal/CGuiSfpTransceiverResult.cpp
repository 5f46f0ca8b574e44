/*
 * Turns eight transceiver code bytes into a wrapped text and draws it. onDraw copies the result's
 * bytes into a zeroed array, hands them to describe and draws the text that comes back. describe
 * walks kSteps in order, appending a heading, the text of a set bit or a reach name. The order of
 * the steps matters, because a reach name depends on the codes passed before it.
 */
#include "module-ui/results/signal/CGuiSfpTransceiverResult.h"

#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"

#include <algorithm>
#include <cstring>

namespace {

enum EReach : uint8_t { kReach_none, kReach_intermediate, kReach_long };
enum EStep : uint8_t { kHead, kCode, kReachName };

struct SStep {
    EStep step;
    uint8_t element, bit;
    const char* text;
    EReach reach;
};

// Each SFP_ line of the .def file becomes one step, so the order of the entries there is the order
// of the text.
const SStep kSteps[] = {
#define SFP_HEAD(Text) {kHead, 0, 0, Text, kReach_none},
#define SFP_CODE(Element, Bit, Text, Reach) {kCode, Element, Bit, Text, kReach_##Reach},
#define SFP_REACH() {kReachName, 0, 0, nullptr, kReach_none},
#include "module-ui/results/signal/SfpTransceiverTexts.def"
#undef SFP_HEAD
#undef SFP_CODE
#undef SFP_REACH
};

// The SONET reach specifier (bits 4 and 3 of byte 4) by the reach noted.
const char* reachName(unsigned specifier, bool intermediate, bool longReach)
{
    // Intermediate wins when both reaches were noted, even where it has no name: specifier 3 then
    // yields null and not LR-3.
    if (intermediate) {
        static const char* const names[] = {nullptr, "SONET IR-2 Compliant", "SONET IR-1 Compliant", nullptr};
        return names[specifier];
    }
    if (longReach) {
        static const char* const names[] = {nullptr, "SONET LR-2 Compliant", "SONET LR-1 Compliant",
                                            "SONET LR-3 Compliant"};
        return names[specifier];
    }
    return nullptr;
}

// Appends as far as room remains; the text stays terminated.
void append(char* out, size_t size, const char* text)
{
    const size_t used = std::strlen(out);
    // One byte is kept for the terminator: with size 8 and 5 characters used, room is 2 and a
    // longer text is cut to that.
    if (used + 1 >= size)
        return;
    const size_t room = size - 1 - used;
    const size_t n = std::min(room, std::strlen(text));
    std::memcpy(out + used, text, n);
    out[used + n] = '\0';
}

}  // namespace

CGuiSfpTransceiverResult::CGuiSfpTransceiverResult(CBoolParameter* condition, const char* title,
                                                   CUint8ArrayResult* codes)
    : CGuiResult(condition, title, false), m_pCodes(codes)
{
    setHeight(HEIGHT);
}

void CGuiSfpTransceiverResult::describe(const uint8_t (&codes)[8], char* out, size_t size)
{
    if (size == 0)
        return;
    out[0] = '\0';
    bool intermediate = false, longReach = false;
    for (const SStep& s : kSteps) {
        switch (s.step) {
        case kHead: append(out, size, s.text); break;
        case kCode:
            if (codes[s.element] & (1u << s.bit)) {
                append(out, size, s.text);
                // The flags last for the rest of the walk, so a later kReachName step sees every
                // reach noted so far.
                intermediate = intermediate || s.reach == kReach_intermediate;
                longReach = longReach || s.reach == kReach_long;
            }
            break;
        case kReachName:
            // With codes[1] = 0x10 the specifier is 2: IR-1 after an intermediate code, LR-1 after
            // a long one, and nothing when no reach was noted.
            if (const char* name = reachName((codes[1] >> 3) & 3u, intermediate, longReach))
                append(out, size, name);
            break;
        }
    }
}

void CGuiSfpTransceiverResult::onDraw(CDC* dc)
{
    RECT box = valueBox();
    // The brush the rows leave behind; a fresh context's own is the scheme's.
    dc->setBrushColor(PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    box.right -= 1;
    box.bottom -= 1;
    dc->setTextColor(PIXEL_black);
    dc->setBkMode(BM_TRANSPARENT);
    const unsigned char group = getGroup();
    if (!m_pCodes || !m_pCodes->IsValid(group)) {
        setText("*");
        // Keeps getCodesText in step with the asterisk on the screen.
        std::strcpy(m_szCodes, "*");
        dc->drawText(m_szText, -1, &box, DT_LEFT | DT_WORDBREAK | DT_NOCLIP);
        return;
    }
    // A shorter result reads as zero bytes beyond its end.
    uint8_t codes[8] = {};
    const uint32_t n = m_pCodes->getSize(group);
    for (uint32_t i = 0; i < 8 && i < n; ++i)
        codes[i] = m_pCodes->Read(i, group);
    describe(codes, m_szCodes, sizeof m_szCodes);
    setText(m_szCodes);
    dc->drawText(m_szCodes, -1, &box, DT_LEFT | DT_WORDBREAK | DT_NOCLIP);
    dc->setBrushColor(PIXEL_lightwhite);
}
