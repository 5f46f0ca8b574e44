// Shared by the generic blocks' tests: register writes written as the block
// engine's traffic shows them, traces joined in order, and the standard
// output of a call.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace gentest {

// "W 0010 B0": the byte written at the module address.
inline std::string W(uint16_t address, uint8_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "W %04X %02X", address, value);
    return text;
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs f with standard output captured and returns what it printed.
template <typename F>
std::string Captured(F f)
{
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

}  // namespace gentest
