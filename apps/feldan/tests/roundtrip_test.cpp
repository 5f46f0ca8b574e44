// Every query's answer is taken back by its command, in feldan. The pairs come
// from the command tables (grammar/Receiver.def and Transmitter.def, with
// their aliases): a query row and the command rows of the same path with one
// value after a blank (or, for an indexed query, after its indexes' ",").
// For each pair feldan is reset, the command is given each spelling its value
// form takes (read from the language's own value forms and scanner; those the
// defaults refuse are left out) or nothing, the query is asked, its answer is
// sent back as the command, and the query must answer the same again.

#include "apps/feldan/tests/support/FeldanSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

struct SRow {
    std::string text;
    std::string kind;
    std::string owner;
};

#define REMOTE_ROW(text, kind, number, value, call, owner) {text, #kind, #owner},
#define REMOTE_ALIAS(prefix, other)
const SRow kRows[] = {
#include "engine/remote/grammar/Receiver.def"
#include "engine/remote/grammar/Transmitter.def"
};
#undef REMOTE_ROW
#undef REMOTE_ALIAS

#define REMOTE_ROW(text, kind, number, value, call, owner)
#define REMOTE_ALIAS(prefix, other) {prefix, other},
const std::pair<std::string, std::string> kAliases[] = {
#include "engine/remote/grammar/Receiver.def"
#include "engine/remote/grammar/Transmitter.def"
};
#undef REMOTE_ROW
#undef REMOTE_ALIAS

std::vector<SRow> AllRows()
{
    std::vector<SRow> rows;
    for (const SRow& row : kRows) {
        rows.push_back(row);
        for (const auto& alias : kAliases) {
            if (row.text.compare(0, alias.first.size(), alias.first) == 0)
                rows.push_back({alias.second + row.text.substr(alias.first.size()), row.kind, row.owner});
        }
    }
    return rows;
}

// A file of the language as the build made it (the value forms of the
// engine's tables joined in).
std::vector<std::string> LanguageLines(const std::string& file)
{
    std::ifstream in(std::string(OSTRUM_BINARY_DIR) + "/engine/remote/" + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The scanner's keywords: token -> its spelling.
std::map<std::string, std::string> ScannerKeywords()
{
    std::map<std::string, std::string> keywords;
    const std::regex keyword("^\"([^\"]+)\"\\s+\\{ return Token::(K_\\w+); \\}");
    for (const std::string& line : LanguageLines("RemoteScanner.l")) {
        std::smatch m;
        if (std::regex_search(line, m, keyword))
            keywords[m[2]] = m[1];
    }
    return keywords;
}

// Every spelling of every value form: a form's alternatives with each token
// written as the scanner reads it (a number as 1), a list's first item only.
std::map<std::string, std::vector<std::string>> FormSpellings()
{
    const std::map<std::string, std::string> keywords = ScannerKeywords();
    std::map<std::string, std::vector<std::string>> forms;
    const std::regex name("^([a-zA-Z]\\w*)$"), alternative("^\\s*[:|]\\s*([^{]*?)\\s*\\{");
    std::string form;
    for (const std::string& line : LanguageLines("RemoteGrammar.y")) {
        std::smatch m;
        if (std::regex_search(line, m, name)) {
            form = m[1];
            continue;
        }
        if (form.empty() || !std::regex_search(line, m, alternative))
            continue;
        std::string spelling;
        std::istringstream tokens(m[1]);
        bool list = false;  // a list's further items: its first is enough
        for (std::string token; tokens >> token;) {
            if (token == form)
                list = true;
            else if (token == "':'" || token == "','")
                spelling += token[1];
            else if (token == "NUMBER")
                spelling += "1";
            else if (keywords.count(token) != 0)
                spelling += keywords.at(token);
            else
                spelling += "<" + token + ">";  // no spelling: it fails the setting loudly
        }
        if (!list)
            forms[form].push_back(spelling);
    }
    return forms;
}

// A query and its command, both as sent: indexes and tandem connections 1.
struct SPair {
    std::string query;                   // with its "?"
    std::string command;                 // up to and with the blank or "," before the value
    std::vector<std::string> spellings;  // what the command rows take besides an answer
};

std::string Sample(std::string text)
{
    for (const char* slot : {"<number>", "<tcm>"}) {
        for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot))
            text.replace(at, std::string(slot).size(), "1");
    }
    return text;
}

std::vector<SPair> Pairs(const std::map<std::string, std::vector<std::string>>& forms)
{
    const std::vector<SRow> rows = AllRows();
    std::vector<SPair> pairs;
    for (const SRow& query : rows) {
        if (query.kind != "QUERY" || query.owner == "NONE")
            continue;
        const std::string path = query.text.substr(0, query.text.size() - 1);
        SPair pair;
        for (const SRow& command : rows) {
            if (command.kind == "QUERY" || command.owner == "NONE" || command.text.size() <= path.size() + 1 ||
                command.text.compare(0, path.size(), path) != 0)
                continue;
            const char separator = command.text[path.size()];
            const std::string value = command.text.substr(path.size() + 1);
            if ((separator != ' ' && separator != ',') || value.find_first_of(" ,") != std::string::npos)
                continue;
            pair.command = Sample(path + separator);
            if (value.front() != '<') {
                pair.spellings.push_back(value);
            } else if (value == "<boolVal>") {
                pair.spellings.insert(pair.spellings.end(), {"TRUE", "FALSE"});
            } else {
                const auto form = forms.find(value.substr(1, value.size() - 2));
                if (form != forms.end())
                    pair.spellings.insert(pair.spellings.end(), form->second.begin(), form->second.end());
            }
        }
        if (!pair.command.empty()) {
            pair.query = Sample(query.text);
            pairs.push_back(pair);
        }
    }
    return pairs;
}

// The forms that are tables of words: each alternative keywords only, with
// its value (the number its action gives); form -> word -> value.
std::map<std::string, std::map<std::string, unsigned>> WordForms()
{
    const std::map<std::string, std::string> keywords = ScannerKeywords();
    std::map<std::string, std::map<std::string, unsigned>> forms;
    std::map<std::string, bool> words;  // whether every alternative so far is one
    const std::regex name("^([a-zA-Z]\\w*)$"),
        alternative("^\\s*[:|]\\s*([^{]*?)\\s*\\{\\s*\\$\\$ = (\\d+);\\s*\\}\\s*$"), other("^\\s*[:|]");
    std::string form;
    for (const std::string& line : LanguageLines("RemoteGrammar.y")) {
        std::smatch m;
        if (std::regex_search(line, m, name)) {
            form = m[1];
            words.emplace(form, true);
            continue;
        }
        if (form.empty())
            continue;
        if (!std::regex_search(line, m, alternative)) {
            if (std::regex_search(line, other))
                words[form] = false;
            continue;
        }
        std::string word;
        std::istringstream tokens(m[1]);
        for (std::string token; tokens >> token;) {
            if (token == "':'")
                word += ':';
            else if (keywords.count(token) != 0)
                word += keywords.at(token);
            else
                words[form] = false;
        }
        forms[form][word] = static_cast<unsigned>(std::stoul(m[2]));
    }
    for (const auto& w : words) {
        if (!w.second)
            forms.erase(w.first);
    }
    return forms;
}

class FeldanRoundTrip : public feldantest::FeldanSession {};

// A word that a command takes reads back as itself, or as another word of
// the same form for the same value (a further spelling): never as a word of
// another value or another form. Every command row whose value is a table
// of words, each word in turn from the defaults (the words they refuse left
// out).
TEST_F(FeldanRoundTrip, EveryWordACommandTakesReadsBackAsAWordOfItsValue)
{
    const std::map<std::string, std::map<std::string, unsigned>> forms = WordForms();
    ASSERT_GT(forms.size(), 50u) << "the value forms were not read";
    ASSERT_EQ(forms.count("clkPort"), 1u);
    const std::vector<SRow> rows = AllRows();
    std::vector<std::string> paths;
    for (const SRow& row : rows) {
        if (row.kind == "QUERY" && row.owner != "NONE")
            paths.push_back(row.text.substr(0, row.text.size() - 1));
    }
    Start();
    size_t checked = 0;
    std::vector<std::string> misread;
    for (const SRow& row : rows) {
        const size_t blank = row.text.find(' ');
        if (row.kind == "QUERY" || row.owner == "NONE" || blank == std::string::npos)
            continue;
        const std::string path = row.text.substr(0, blank), value = row.text.substr(blank + 1);
        const auto form = value.size() > 2 ? forms.find(value.substr(1, value.size() - 2)) : forms.end();
        if (form == forms.end() || value.front() != '<' || std::find(paths.begin(), paths.end(), path) == paths.end())
            continue;
        for (const auto& word : form->second) {
            SCOPED_TRACE(path + " " + word.first);
            ASSERT_EQ(feldan->Remote(":RESET;"), Replies{"OK"});
            const Replies set = feldan->Remote(Sample(path) + " " + word.first + ";");
            ASSERT_TRUE(set == Replies{"OK"} || set == Replies{"FAIL"}) << set.front();
            if (set != Replies{"OK"})
                continue;
            const Replies answer = feldan->Remote(Sample(path) + "?;");
            if (answer == Replies{"FAIL"})
                break;  // no query object: the test above names them
            ASSERT_EQ(answer.size(), 2u);
            // The scanner takes a word in any case.
            std::string read = answer[0].substr(0, answer[0].size() - 1);
            std::transform(read.begin(), read.end(), read.begin(), [](unsigned char c) { return std::toupper(c); });
            const auto same = form->second.find(read);
            if (same == form->second.end() || same->second != word.second)
                misread.push_back(row.text + ": " + word.first + " reads back " + read);
            ++checked;
        }
    }
    EXPECT_GT(checked, 300u);
    // The 34M transmit clock port's row with the clock source's words, as the
    // language gives it besides the port's own: INT is the port's 0, EXT its 1
    // (the others are past its two values and refused).
    EXPECT_EQ(misread, (std::vector<std::string>{
                           ":TX:PDH:34M:CLK:PORT <clkSrc>: EXT reads back BAL",
                           ":TX:PDH:34M:CLK:PORT <clkSrc>: INT reads back UNBAL",
                           ":TX:DSN:34M:CLK:PORT <clkSrc>: EXT reads back BAL",
                           ":TX:DSN:34M:CLK:PORT <clkSrc>: INT reads back UNBAL",
                       }));
}

TEST_F(FeldanRoundTrip, EveryQueryAnswerIsTakenBackByItsCommand)
{
    const std::map<std::string, std::vector<std::string>> forms = FormSpellings();
    ASSERT_GT(forms.size(), 100u) << "the value forms were not read";
    const std::vector<SPair> pairs = Pairs(forms);
    ASSERT_GT(pairs.size(), 500u);
    Start();
    // Queries that answer nothing, and answers that no line can carry.
    std::vector<std::string> unanswered, unsendable;
    for (const SPair& pair : pairs) {
        std::vector<std::string> settings = {""};  // "": the default
        settings.insert(settings.end(), pair.spellings.begin(), pair.spellings.end());
        for (const std::string& setting : settings) {
            SCOPED_TRACE(pair.query + (setting.empty() ? " at the defaults" : " after " + setting));
            ASSERT_EQ(feldan->Remote(":RESET;"), Replies{"OK"});
            if (!setting.empty()) {
                const Replies set = feldan->Remote(pair.command + setting + ";");
                // The defaults may refuse a value (a rule's message goes to the error log).
                ASSERT_TRUE(set == Replies{"OK"} || set == Replies{"FAIL"}) << set.front();
                if (set != Replies{"OK"})
                    continue;
            }
            const Replies answer = feldan->Remote(pair.query + ";");
            if (answer == Replies{"FAIL"}) {
                unanswered.push_back(pair.query);
                break;
            }
            ASSERT_EQ(answer.size(), 2u);
            ASSERT_EQ(answer[1], "OK");
            const std::string value = answer[0].substr(0, answer[0].size() - 1);
            if (value.find('\0') != std::string::npos) {
                unsendable.push_back(pair.query);
                break;
            }
            EXPECT_EQ(feldan->Remote(pair.command + value + ";"), Replies{"OK"}) << value;
            EXPECT_EQ(feldan->Remote(pair.query + ";"), answer);
        }
    }
    // The AB signalling type has no query object; the OTN user bytes of a
    // trace answer their zero padding, which ends a line.
    EXPECT_EQ(unanswered, (std::vector<std::string>{":TX:PDH:1M5:VF:AB?", ":TX:DSN:1M5:VF:AB?"}));
    EXPECT_EQ(unsendable, (std::vector<std::string>{":RX:OTU:TTI:USER?", ":RX:ODU:TTI:USER?", ":TX:OTU:TTI:USER?",
                                                    ":TX:ODU:TTI:USER?"}));
}

}  // namespace
