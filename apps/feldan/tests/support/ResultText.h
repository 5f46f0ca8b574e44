// The texts the receiver's result reply is made of.
#pragma once

#include "apps/feldan/tests/support/FeldanProcess.h"

#include <cstdlib>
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

// A chosen result read as a count; 0 when the reply does not show it.
inline unsigned long Count(CFeldan& feldan, const std::string& key)
{
    return std::strtoul(Result(feldan, key).c_str(), nullptr, 10);
}

}  // namespace feldantest
