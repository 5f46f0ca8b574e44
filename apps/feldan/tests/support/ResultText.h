// The texts the receiver's result reply is made of.
#pragma once

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace feldantest {

// A received byte array as the result reply lists it: signed decimal bytes, comma-separated.
inline std::string Listed(const std::string& text)
{
    std::string list;
    for (unsigned char c : text)
        list += (list.empty() ? "" : ",") + std::to_string(static_cast<int>(static_cast<signed char>(c)));
    return list;
}

// The value of one chosen result, "" when the reply does not show it.
inline std::string Result(CFeldan& feldan, const std::string& key)
{
    const std::vector<std::string> reply = feldan.Remote(":RX:RESULT?;");
    if (reply.empty())
        return "";
    const std::string& line = reply[0];
    const size_t at = line.find(key + ",");
    if (at == std::string::npos)
        return "";
    const size_t from = at + key.size() + 1;
    const size_t end = line.find_first_of(",;", from);
    return line.substr(from, end - from);
}

// A ratio as the result reply writes it, in the exponent form of the module's
// pages, three digits ("4.88E-07"); NaN, which no expectation meets, for any
// other text.
inline double ShownRatio(const std::string& text)
{
    static const std::regex form(R"(\d\.\d\dE[-+]\d\d)");
    return std::regex_match(text, form) ? std::strtod(text.c_str(), nullptr) : std::nan("");
}

// How far the ratio behind a shown one may lie from it: half a unit of its
// last digit, and a little for the single-precision quotient.
inline double ShownRatioStep(double shown)
{
    if (!(shown > 0.0))
        return 0.0;
    return 0.005 * std::pow(10.0, std::floor(std::log10(shown))) + 1e-6 * shown;
}

// A chosen result read as a count; 0 when the reply does not show it.
inline unsigned long Count(CFeldan& feldan, const std::string& key)
{
    return std::strtoul(Result(feldan, key).c_str(), nullptr, 10);
}

}  // namespace feldantest
