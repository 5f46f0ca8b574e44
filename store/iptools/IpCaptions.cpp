/*
 * Turns byte counts, speeds, times and step states into short caption texts. Sizes and speeds end
 * in climb(), which walks a ladder from IpCaptionLadders.def to choose a printf format and a
 * divisor. The ftptest functions for times, sizes and speeds first ask whether the step has
 * started, the http ones forward to them, and the tcpthrpt ones test a validity word instead. The
 * ladders are constant and the texts go into the caller's buffers, so nothing is kept between
 * calls.
 */
#include "store/iptools/IpCaptions.h"

#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

namespace {

// One rung of a ladder, used once the scaled count reaches lower. A divisor of 1 passes the format
// a uint64_t, any other divisor passes it a double, so format and divisor must be changed
// together.
struct SLadderStep {
    uint64_t lower;
    const char* format;
    uint64_t divisor;
};

// A ladder and the factor applied to the count before it is compared. The rungs must rise by
// lower, since climb() stops at the first one not reached; the first rung applies whatever its
// lower says.
struct SLadder {
    uint64_t factor;
    const SLadderStep* steps;
    size_t count;
};

// The list is included twice. This pass turns each ladder into its array of rungs; the second pass
// drops the rungs and makes the SLadder that points to that array.
#define IP_LADDER(name, factor) const SLadderStep name##Steps[] = {
#define IP_STEP(lower, format, divisor) {(lower), format, (divisor)},
#define IP_LADDER_END \
    }                 \
    ;
#include "store/iptools/IpCaptionLadders.def"
#undef IP_LADDER
#undef IP_STEP
#undef IP_LADDER_END

// The rung count comes from the array's size, so a rung added to the list needs no change here.
#define IP_LADDER(name, factor) \
    const SLadder name = {(factor), name##Steps, sizeof name##Steps / sizeof name##Steps[0]};
#define IP_STEP(lower, format, divisor)
#define IP_LADDER_END
#include "store/iptools/IpCaptionLadders.def"
#undef IP_LADDER
#undef IP_STEP
#undef IP_LADDER_END

int blank(char* text, const char* idle)
{
    if (!text)
        return -1;
    // The idle text goes through "%s", so a percent sign in it stays plain text.
    std::snprintf(text, KESTA_CAPTION_SIZE, "%s", idle ? idle : "");
    return 0;
}

// The step of count x factor, compared as count >= lower / factor rounded
// up, so that a count of bits never wraps.
int climb(const SLadder& ladder, uint64_t count, char* text, const char* idle)
{
    if (!text)
        return -1;
    if (count > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return blank(text, idle);
    const SLadderStep* step = ladder.steps;
    for (size_t i = 1; i < ladder.count; ++i) {
        const uint64_t lower = ladder.steps[i].lower;
        // With a factor of 8 and a lower of 1000 the count must reach 125. A lower of 1001 needs
        // 126, because 125 x 8 is only 1000; hence the extra 1 for a remainder.
        if (count < lower / ladder.factor + (lower % ladder.factor != 0))
            break;
        step = &ladder.steps[i];
    }
    // Undivided values print as exact integers. The others are multiplied as doubles, which cannot
    // wrap but round beyond 53 bits.
    if (step->divisor == 1)
        std::snprintf(text, KESTA_CAPTION_SIZE, step->format, count * ladder.factor);
    else
        std::snprintf(text, KESTA_CAPTION_SIZE, step->format,
                      static_cast<double>(count) * static_cast<double>(ladder.factor) /
                          static_cast<double>(step->divisor));
    return 0;
}

bool started(int32_t step)
{
    return step == KESTA_STEP_INPROGRESS || step == KESTA_STEP_FAIL || step == KESTA_STEP_PASS;
}

}  // namespace

int _nettest_size_to_netcap(uint64_t size, char* text, const char* idle)
{
    return climb(kSizeNet, size, text, idle);
}

int _nettest_size_to_telcap(uint64_t size, char* text, const char* idle)
{
    return climb(kSizeTel, size, text, idle);
}

int _nettest_speed_to_netcap(int64_t speed, char* text, const char* idle)
{
    // The cast turns -1 into 2^64 - 1, which climb() takes for a negative value and answers with
    // the idle text.
    return climb(kSpeedNet, static_cast<uint64_t>(speed), text, idle);
}

int _nettest_speed_to_telcap(int64_t speed, char* text, const char* idle)
{
    return climb(kSpeedTel, static_cast<uint64_t>(speed), text, idle);
}

int _ftptest_step_to_caption(int32_t step, char* text, const char* idle)
{
    if (!text)
        return -1;
    const char* word = idle ? idle : "";
    switch (step) {
    case KESTA_STEP_INPROGRESS: word = g_strInProgress; break;
    case KESTA_STEP_NOTAVAILABLE: word = g_strNotAvailable; break;
    case KESTA_STEP_FAIL: word = g_strFailed; break;
    case KESTA_STEP_PASS: word = g_strPass; break;
    default: break;
    }
    // A word from the string table longer than 127 bytes is cut to fit the buffer.
    std::snprintf(text, KESTA_CAPTION_SIZE, "%s", word);
    return 0;
}

int _ftptest_time_to_caption(int32_t step, int32_t ms, char* text, const char* idle)
{
    if (!text)
        return -1;
    if (!started(step))
        return blank(text, idle);
    std::snprintf(text, KESTA_CAPTION_SIZE, "%" PRId32 " ms", ms);
    return 0;
}

int _ftptest_size_to_caption(int32_t step, uint64_t size, char* nettext, char* teltext, const char* idle)
{
    // The results of the calls below are ignored on purpose of the contract: either buffer may be
    // null, and the helpers then write nothing.
    if (!started(step)) {
        blank(nettext, idle);
        blank(teltext, idle);
    } else {
        _nettest_size_to_netcap(size, nettext, idle);
        _nettest_size_to_telcap(size, teltext, idle);
    }
    return 0;
}

int _ftptest_speed_to_caption(int32_t step, int32_t speed, char* nettext, char* teltext, const char* idle)
{
    if (!started(step)) {
        blank(nettext, idle);
        blank(teltext, idle);
    } else {
        _nettest_speed_to_netcap(speed, nettext, idle);
        _nettest_speed_to_telcap(speed, teltext, idle);
    }
    return 0;
}

int _http_step_to_caption(int32_t step, char* text, const char* idle)
{
    return _ftptest_step_to_caption(step, text, idle);
}

int _http_time_to_caption(int32_t step, int32_t ms, char* text, const char* idle)
{
    return _ftptest_time_to_caption(step, ms, text, idle);
}

int _http_size_to_caption(int32_t step, int32_t size, char* nettext, char* teltext, const char* idle)
{
    // Widened with its sign, so that -1 stays "not measured".
    return _ftptest_size_to_caption(step, static_cast<uint64_t>(static_cast<int64_t>(size)), nettext, teltext, idle);
}

int _http_speed_to_caption(int32_t step, int32_t speed, char* nettext, char* teltext, const char* idle)
{
    return _ftptest_speed_to_caption(step, speed, nettext, teltext, idle);
}

int _tcpthrpt_time2cap(int32_t valid, uint32_t ms, char* text)
{
    // blank() does its own null check, so a null buffer gives -1 whether or not the time is valid.
    if (!valid)
        return blank(text, KESTA_CAPTION_EMPTY);
    if (!text)
        return -1;
    // The remainder is padded to three digits: 12345 gives "12.345" and 7 gives "0.007".
    std::snprintf(text, KESTA_CAPTION_SIZE, "%u.%03u", static_cast<unsigned>(ms / 1000),
                  static_cast<unsigned>(ms % 1000));
    return 0;
}

int _tcpthrpt_size2cap(int32_t valid, uint32_t size, char* byteText, char* bitText)
{
    // The size widens without a sign, so 4294967295 is a real size here, while
    // _http_size_to_caption reads the same bits as -1.
    return _tcpthrpt_bigsize2cap(valid, size, byteText, bitText);
}

int _tcpthrpt_bigsize2cap(int32_t valid, uint64_t size, char* byteText, char* bitText)
{
    if (!valid) {
        blank(byteText, KESTA_CAPTION_EMPTY);
        blank(bitText, KESTA_CAPTION_EMPTY);
        return 0;
    }
    if (byteText)
        _nettest_size_to_netcap(size, byteText, KESTA_CAPTION_EMPTY);
    if (bitText)
        _nettest_size_to_telcap(size, bitText, KESTA_CAPTION_EMPTY);
    return 0;
}

int _tcpthrpt_speed2cap(int32_t valid, int32_t speed, char* byteText, char* bitText)
{
    if (!valid) {
        blank(byteText, KESTA_CAPTION_EMPTY);
        blank(bitText, KESTA_CAPTION_EMPTY);
        return 0;
    }
    // A valid but negative speed still gives the empty text, by way of climb().
    if (byteText)
        _nettest_speed_to_netcap(speed, byteText, KESTA_CAPTION_EMPTY);
    if (bitText)
        _nettest_speed_to_telcap(speed, bitText, KESTA_CAPTION_EMPTY);
    return 0;
}
