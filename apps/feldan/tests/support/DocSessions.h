// What the tests of the guide's sessions share: a page's text by lines, and
// the match of a reply with the reply a page shows. A shown reply stands for
// itself word for word, with each number a number that is 0 where the page
// shows 0 and not 0 where it shows another (counts move with the moment a
// reply is read), a ratio in the exponent form where the page shows one,
// "*" and "NA" for themselves, and "..." for any text left out.
#pragma once

#include <string>
#include <vector>

namespace feldantest {

std::string ReadFile(const std::string& path);
std::vector<std::string> Lines(const std::string& text);

bool MatchesShown(const std::string& got, const std::string& shown);

}  // namespace feldantest
