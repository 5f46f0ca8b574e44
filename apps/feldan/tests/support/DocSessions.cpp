/*
 * Compares a reply with the one a page shows by turning the shown text into a regular expression
 * that the whole reply has to match. Numbers in the shown text become patterns for zero or
 * non-zero values, and the text between them is escaped and matched as it stands. The other
 * helpers read a file and cut text into lines.
 */
#include "apps/feldan/tests/support/DocSessions.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace feldantest {

namespace {

// The pattern a shown reply stands for.
std::regex ShownPattern(const std::string& shown)
{
    // The ratio form comes before the plain number: the other way round, 1.20E-03 would be taken
    // as 1.20 and its E left to literal text.
    static const std::regex number(R"(\*|NA|\d\.\d\dE[-+]\d\d|-?\d+(\.\d+)?(e[-+]?\d+)?)");
    static const std::regex ratio(R"(\d\.\d\dE[-+]\d\d)");
    std::string pattern;
    size_t done = 0;
    // A "..." becomes ".*": for "a...b" the loop adds a, then .*, then b, and ends when no dots
    // are left.
    auto literal = [&pattern](std::string text) {
        for (size_t cut = text.find("...");; cut = text.find("...")) {
            for (char ch : text.substr(0, cut)) {
                if (std::string("\\^$.|?*+()[]{}").find(ch) != std::string::npos)
                    pattern += '\\';
                pattern += ch;
            }
            if (cut == std::string::npos)
                break;
            pattern += ".*";
            text = text.substr(cut + 3);
        }
    };
    for (std::sregex_iterator m(shown.begin(), shown.end(), number), end; m != end; ++m) {
        literal(shown.substr(done, static_cast<size_t>(m->position()) - done));
        const std::string n = m->str();
        if (n == "*" || n == "NA")
            literal(n);
        else if (std::regex_match(n, ratio))
            pattern += std::stod(n) == 0.0 ? R"(0\.00E\+00)" : R"([1-9]\.\d\dE[-+]\d\d)";
        else if (std::stod(n) == 0.0)
            pattern += R"(-?0+(\.0+)?(e[-+]?\d+)?)";
        else
            pattern += R"(-?(\d*[1-9]\d*(\.\d+)?|0\.\d*[1-9]\d*)(e[-+]?\d+)?)";
        done = static_cast<size_t>(m->position() + m->length());
    }
    literal(shown.substr(done));
    return std::regex(pattern);
}

}  // namespace

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

bool MatchesShown(const std::string& got, const std::string& shown)
{
    return std::regex_match(got, ShownPattern(shown));
}

}  // namespace feldantest
