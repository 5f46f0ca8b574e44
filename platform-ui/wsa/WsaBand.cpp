#include "platform-ui/wsa/WsaBand.h"

namespace wsa {

namespace {

#define WSA_BAND(band, floor, ceiling, right, hstep, start, stop, grid, words, option) \
    SBand{band, floor, ceiling, right, hstep, start, stop, grid, words, option},
const SBand kBands[BAND_COUNT] = {
#include "platform-ui/wsa/WsaBands.def"
};
#undef WSA_BAND

}  // namespace

const SBand& bandOf(int band)
{
    return band >= 0 && band < BAND_COUNT ? kBands[band] : kBands[0];
}

}  // namespace wsa
