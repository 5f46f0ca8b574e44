// Checks of a written text: its parts in order, and how often one is there.
// Header only: the records tool shares the folder's support sources but not
// GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace featuretest {

// Each part found in the text after the one before it.
inline void expectInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    size_t at = 0;
    for (const std::string& p : parts) {
        const size_t found = text.find(p, at);
        EXPECT_NE(std::string::npos, found) << p << " in order in\n" << text;
        if (found != std::string::npos)
            at = found + p.size();
    }
}

// How often the part is found in the text, overlapping ones counted.
inline size_t occurrences(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace featuretest
