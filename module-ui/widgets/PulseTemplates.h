// The pulse-mask drawing of a receiver's high rate (PulseTemplates.def):
// its upper and lower template curves, the captured pulses, and where a
// template point or a sample lies in a graph area.
#pragma once

#include <cstdint>

class CFloatArrayResult;
struct SPulseMaskPoint;

struct SPulseTemplate {
    int32_t hiRate;
    const SPulseMaskPoint* upper;
    const int32_t* upperPoints;
    const SPulseMaskPoint* lower;
    const int32_t* lowerPoints;
    CFloatArrayResult* const* positive;  // per port
    CFloatArrayResult* const* negative;
    float vScale;
    float offset;
};

// The row of a high rate; null outside the four.
const SPulseTemplate* pulseTemplate(int32_t hiRate);
// The port's sample array of a polarity; null without one.
CFloatArrayResult* pulseSamples(const SPulseTemplate& t, int port, bool positive);

// A drawing of the template over a box whose graph area spans
// left + 1 to right - 1 in x and ends on the line bottom.
class CPulseFrame {
public:
    CPulseFrame(const SPulseTemplate& t, int left, int right, int bottom);

    int column(float time) const;
    int row(float level) const;
    // Sample i of n spread over the width.
    int sampleColumn(int i, int n) const;

private:
    const SPulseTemplate& m_t;
    int m_nLeft;
    int m_nWidth;
    int m_nBottom;
    float m_fScale;
};
