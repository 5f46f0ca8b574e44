// What the SDH and SONET mapping diagrams share: a box row of their tables
// (MappingSdhBoxes.def, MappingSonetBoxes.def) and the painting of a whole
// diagram. A box is dark yellow while the configured path runs through it,
// light grey otherwise; its connecting lines run up from its top; its
// channel numbers stand left of its centre line while the channel
// parameter is valid. The VC and AU types are checked against their values
// first: a type outside them lights no structure box.
#pragma once

#include <cstdint>

class CDC;

namespace mapping {

// VC type bits, by the value of the VC type parameter.
enum : uint8_t {
    TU11_VC11 = 1 << 0,
    TU12_VC11 = 1 << 1,
    VC12 = 1 << 2,
    VC3 = 1 << 3,
    VC4 = 1 << 4,
    VC4_4C = 1 << 5,
    VC4_16C = 1 << 6,
    ANY_VC = 0x7F,
    NO_VC = 0
};
constexpr int VC_TYPES = 7, AU_TYPES = 2, AU3 = 0, AU4 = 1;

enum eAuRule : uint8_t { AU_ANY, AU_IS_AU3, AU_IS_AU4 };
// A line in the box's colour, or in it only while the AU type holds, else light grey.
enum eLineColour : uint8_t { LINE_BOX, LINE_IF_AU3, LINE_IF_AU4, LINE_IF_NOT_AU4 };
enum eLineKind : uint8_t { LINE_NONE, LINE_UP, LINE_RIGHT };
// The channel parameters, receive or transmit by the diagram's direction.
enum eChannel : uint8_t {
    CHAN_NONE,
    CHAN_STM16,
    CHAN_STM4,
    CHAN_VC4C,
    CHAN_TUG3_HP,
    CHAN_TUG2,
    CHAN_TUG3_LP,
    CHAN_TU11,
    CHAN_TU12,
    CHAN_STS
};
enum eChannelRule : uint8_t { SHOWN_ALWAYS, SHOWN_WHEN_LIT };

struct SLine {
    eLineKind kind;
    int offset;  // x from the box's left edge for an up line; -1 its centre
    int length;
    eLineColour colour;
};

struct SChannel {
    eChannel channel;
    eChannelRule rule;
};

struct SBox {
    const char* label;
    int left, right;
    int row;  // top, below the rate box's top
    int height;
    uint8_t vcTypes;  // lit for these VC types
    eAuRule au;
    bool brushOnly;  // the lines set their pens themselves
    SLine lines[2];
    SChannel channels[2];
};

// What one paint reads.
struct SConfig {
    int32_t vcType, auType;
    bool otn;
    int32_t otnRate, rate;
};

struct SDiagram {
    const char* title;
    int right;  // of the OTN and rate boxes
    const char* const* rateNames;
    int rates;
    const SBox* boxes;
    int count;
    unsigned channelFormat;  // DT_RIGHT or DT_CENTER with word wrap, unclipped
};

SConfig ReadConfig(int port, bool receive);
bool IsLit(const SBox& box, const SConfig& config);
// The whole diagram into a client area of the given width.
void Paint(CDC* dc, int width, const SDiagram& diagram, int port, bool receive);

}  // namespace mapping

#define MAPPING_UP(Length, Colour)                    \
    mapping::SLine                                    \
    {                                                 \
        mapping::LINE_UP, -1, Length, mapping::Colour \
    }
#define MAPPING_UP_AT(Offset, Length, Colour)             \
    mapping::SLine                                        \
    {                                                     \
        mapping::LINE_UP, Offset, Length, mapping::Colour \
    }
#define MAPPING_RIGHT(Length, Colour)                   \
    mapping::SLine                                      \
    {                                                   \
        mapping::LINE_RIGHT, 0, Length, mapping::Colour \
    }
#define MAPPING_NO_LINE                             \
    mapping::SLine                                  \
    {                                               \
        mapping::LINE_NONE, 0, 0, mapping::LINE_BOX \
    }
#define MAPPING_CHAN(Channel, Rule)            \
    mapping::SChannel                          \
    {                                          \
        mapping::CHAN_##Channel, mapping::Rule \
    }
#define MAPPING_NO_CHAN                           \
    mapping::SChannel                             \
    {                                             \
        mapping::CHAN_NONE, mapping::SHOWN_ALWAYS \
    }
