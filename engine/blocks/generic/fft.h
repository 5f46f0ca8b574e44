// Radix-2 FFT over arrays of complex that the caller owns. The forward
// transform is X[k] = sum x[n] e^(-2 pi i k n / N), unscaled; the inverse
// uses e^(+2 pi i k n / N) and, with scale, divides by N. Every operation
// returns false and does nothing when a pointer is null or N is not a power
// of two (0 included).
#pragma once

#include "engine/measure/Complex.h"

class CFFT {
public:
    static bool Forward(const complex* in, complex* out, unsigned int n);
    static bool Forward(complex* data, unsigned int n);
    static bool Inverse(const complex* in, complex* out, unsigned int n, bool scale);
    static bool Inverse(complex* data, unsigned int n, bool scale);

    // The steps: bit-reversed order (a copy, or swaps in place), the
    // butterflies on bit-reversed data, the division by N.
    static bool Rearrange(const complex* in, complex* out, unsigned int n);
    static bool Rearrange(complex* data, unsigned int n);
    static bool Perform(complex* data, unsigned int n, bool inverse);
    static bool Scale(complex* data, unsigned int n);

    static bool IsPowerOfTwo(unsigned int n) { return n != 0 && (n & (n - 1)) == 0; }
};
