// The complex number of the audio analysis: two doubles, the real part
// first. Audio captures are arrays of it, filled by assignment from the
// sample values and transformed in place.
#pragma once

class complex {
public:
    constexpr complex() : re(0.0), im(0.0) {}
    constexpr complex(double real) : re(real), im(0.0) {}
    constexpr complex(double real, double imaginary) : re(real), im(imaginary) {}

    complex& operator=(double real)
    {
        re = real;
        im = 0.0;
        return *this;
    }

    complex operator+(const complex& other) const { return complex(re + other.re, im + other.im); }
    complex operator-(const complex& other) const { return complex(re - other.re, im - other.im); }
    complex operator*(const complex& other) const
    {
        return complex(re * other.re - im * other.im, re * other.im + im * other.re);
    }
    complex& operator+=(const complex& other)
    {
        re += other.re;
        im += other.im;
        return *this;
    }
    complex& operator*=(double factor)
    {
        re *= factor;
        im *= factor;
        return *this;
    }

    // The squared magnitude, not its root.
    double norm() const { return re * re + im * im; }

    // Both the imaginary unit (0, 1).
    static const complex i;
    static const complex j;

    double re;
    double im;
};
