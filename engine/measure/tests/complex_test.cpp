// The complex number the audio captures are made of.

#include "engine/measure/Complex.h"

#include <gtest/gtest.h>

namespace {

void ExpectComplex(const complex& c, double re, double im)
{
    EXPECT_DOUBLE_EQ(c.re, re);
    EXPECT_DOUBLE_EQ(c.im, im);
}

TEST(Complex, ConstructionAndAssignmentFromADouble)
{
    ExpectComplex(complex(), 0.0, 0.0);
    ExpectComplex(complex(2.5), 2.5, 0.0);
    ExpectComplex(complex(1.0, -2.0), 1.0, -2.0);
    // An array of them starts as zeros; assigning a sample drops the old imaginary part.
    complex samples[3];
    samples[1] = complex(7.0, 9.0);
    samples[1] = -1.0;
    ExpectComplex(samples[0], 0.0, 0.0);
    ExpectComplex(samples[1], -1.0, 0.0);
    ExpectComplex(complex::i, 0.0, 1.0);
    ExpectComplex(complex::j, 0.0, 1.0);
}

TEST(Complex, Arithmetic)
{
    const complex a(3.0, 4.0);
    const complex b(-1.0, 2.0);
    ExpectComplex(a + b, 2.0, 6.0);
    ExpectComplex(a - b, 4.0, 2.0);
    ExpectComplex(a * b, -11.0, 2.0);
    ExpectComplex(complex::i * complex::i, -1.0, 0.0);
    complex c = a;
    c += b;
    ExpectComplex(c, 2.0, 6.0);
    c *= 0.5;
    ExpectComplex(c, 1.0, 3.0);
    EXPECT_DOUBLE_EQ(a.norm(), 25.0);  // squared, not 5
}

}  // namespace
