#include "platform-ui/wsa/WsaColour.h"

namespace wsa {

namespace {

enum { INT, REAL };
constexpr int KEEP = -1;

struct SRun {
    int first;
    int entries;
    int arithmetic;
    int from[3];
    int to[3];
};

#define WSA_RUN(first, entries, arith, rf, rt, gf, gt, bf, bt) SRun{first, entries, arith, {rf, gf, bf}, {rt, gt, bt}},
constexpr SRun kRuns[] = {
#include "platform-ui/wsa/WsaColours.def"
};
#undef WSA_RUN

}  // namespace

void colourRuns(uint8_t rgb[COLOURS][3])
{
    int colour[3] = {0, 0, 128};
    for (const SRun& run : kRuns) {
        for (int i = 0; i < run.entries && run.first + i < COLOURS; ++i) {
            for (int c = 0; c < 3; ++c)
                rgb[run.first + i][c] = static_cast<uint8_t>(colour[c]);
            for (int c = 0; c < 3; ++c) {
                if (run.from[c] == KEEP)
                    continue;
                const int span = run.to[c] - run.from[c];
                colour[c] = run.arithmetic == REAL
                                ? static_cast<int>(run.from[c] + static_cast<double>(i) * span / run.entries)
                                : run.from[c] + i * span / run.entries;
            }
        }
    }
}

}  // namespace wsa
