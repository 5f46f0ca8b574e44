// The texts the receiver's result reply is made of.
#pragma once

#include <string>

namespace feldantest {

// A received byte array as the result reply lists it: signed decimal bytes, comma-separated.
inline std::string Listed(const std::string& text)
{
    std::string list;
    for (unsigned char c : text)
        list += (list.empty() ? "" : ",") + std::to_string(static_cast<int>(static_cast<signed char>(c)));
    return list;
}

}  // namespace feldantest
