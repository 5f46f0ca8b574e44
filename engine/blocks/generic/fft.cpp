#include "engine/blocks/generic/fft.h"

#include <cmath>
#include <utility>

namespace {

// The next target index in bit-reversed order.
unsigned int NextReversed(unsigned int t, unsigned int n)
{
    unsigned int m = n;
    for (;;) {
        m >>= 1;
        if ((t & m) == 0)
            break;
        t &= ~m;
    }
    return t | m;
}

}  // namespace

bool CFFT::Rearrange(const complex* in, complex* out, unsigned int n)
{
    if (in == nullptr || out == nullptr || !IsPowerOfTwo(n))
        return false;
    unsigned int t = 0;
    for (unsigned int p = 0; p < n; ++p) {
        out[t] = in[p];
        t = NextReversed(t, n);
    }
    return true;
}

bool CFFT::Rearrange(complex* data, unsigned int n)
{
    if (data == nullptr || !IsPowerOfTwo(n))
        return false;
    unsigned int t = 0;
    for (unsigned int p = 0; p < n; ++p) {
        if (t > p)
            std::swap(data[p], data[t]);
        t = NextReversed(t, n);
    }
    return true;
}

bool CFFT::Perform(complex* data, unsigned int n, bool inverse)
{
    if (data == nullptr || !IsPowerOfTwo(n))
        return false;
    const double pi = inverse ? M_PI : -M_PI;
    for (unsigned int step = 1; step < n; step <<= 1) {
        const unsigned int jump = step << 1;
        const double delta = pi / step;
        const double s = std::sin(delta / 2.0);
        // The twiddle factor moves on by the recurrence f = w f + f.
        const complex w(-2.0 * s * s, std::sin(delta));
        complex f(1.0, 0.0);
        for (unsigned int group = 0; group < step; ++group) {
            for (unsigned int pair = group; pair < n; pair += jump) {
                const unsigned int match = pair + step;
                const complex product = f * data[match];
                data[match] = data[pair] - product;
                data[pair] += product;
            }
            f = w * f + f;
        }
    }
    return true;
}

bool CFFT::Scale(complex* data, unsigned int n)
{
    if (data == nullptr || !IsPowerOfTwo(n))
        return false;
    const double factor = 1.0 / n;
    for (unsigned int k = 0; k < n; ++k)
        data[k] *= factor;
    return true;
}

bool CFFT::Forward(const complex* in, complex* out, unsigned int n)
{
    return Rearrange(in, out, n) && Perform(out, n, false);
}

bool CFFT::Forward(complex* data, unsigned int n)
{
    return Rearrange(data, n) && Perform(data, n, false);
}

bool CFFT::Inverse(const complex* in, complex* out, unsigned int n, bool scale)
{
    return Rearrange(in, out, n) && Perform(out, n, true) && (!scale || Scale(out, n));
}

bool CFFT::Inverse(complex* data, unsigned int n, bool scale)
{
    return Rearrange(data, n) && Perform(data, n, true) && (!scale || Scale(data, n));
}
