// The scanner and the grammar know the same keywords: every keyword rule of
// the scanner (taken from its source when the build is configured) returns
// the grammar token named by that word, and every keyword token of the grammar
// (taken from the generated parser) is what the scanner makes of its name.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/remote/RemoteGrammar.hh"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteScanner.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"

namespace {

using Parser = Engine::COrsaRemoteParser;
using Token = Parser::token;
using Kind = Parser::symbol_kind;

struct SScannerKeyword {
    const char* text;
    Parser::token_kind_type token;
};

const SScannerKeyword kScannerKeywords[] = {
#define REMOTE_SCANNER_KEYWORD(text, token) {text, Token::token},
#include "engine/remote/RemoteScannerKeywords.def"
#undef REMOTE_SCANNER_KEYWORD
};

// The keywords of the scanner and of the grammar: the language's 431, and
// SNG, HTU-C, HTU-R, MONITOR and VT1.5, the names queries answer that their
// commands take back.
constexpr size_t kKeywords = 436;

Parser::symbol_kind_type KindOf(int token)
{
    return Parser::by_kind(static_cast<Parser::token_kind_type>(token)).kind();
}

// A grammar token that the scanner makes of a keyword: not the end, a value or
// a punctuation mark ("';'" and the like).
bool IsKeywordKind(Parser::symbol_kind_type kind)
{
    switch (kind) {
    case Kind::S_YYEOF:
    case Kind::S_YYerror:
    case Kind::S_YYUNDEF:
    case Kind::S_NUMBER:
    case Kind::S_FLOAT:
    case Kind::S_STRING: return false;
    default: break;
    }
    const std::string name = Parser::symbol_name(kind);
    return !(name.size() == 3 && name.front() == '\'' && name.back() == '\'');
}

// The tokens the scanner makes of the text, up to the end of the line, and
// what it reported on the way.
std::vector<int> Scan(const std::string& text, std::vector<std::string>* reports)
{
    COrsaRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    CRcmdCaptureWriter writer;
    std::vector<int> tokens;
    processor.scan_string(text.c_str());
    while (tokens.size() < 8) {
        CRemoteValue value{};
        CRemoteLocation location;
        const int code = Enginelex(&value, &location, processor, &writer);
        if (code == Token::END)
            break;
        tokens.push_back(code);
    }
    processor.destroy();
    *reports = writer.replies;
    return tokens;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(Keywords, EveryScannerKeywordIsTheGrammarTokenOfThatName)
{
    ASSERT_EQ(std::size(kScannerKeywords), kKeywords);
    std::set<std::string> texts;
    std::set<int> tokens;
    for (const SScannerKeyword& keyword : kScannerKeywords) {
        SCOPED_TRACE(keyword.text);
        EXPECT_TRUE(texts.insert(keyword.text).second) << "two rules for one word";
        EXPECT_TRUE(tokens.insert(keyword.token).second) << "two words for one token";
        const Parser::symbol_kind_type kind = KindOf(keyword.token);
        EXPECT_TRUE(IsKeywordKind(kind));
        EXPECT_EQ(Parser::symbol_name(kind), keyword.text) << "the grammar names the token otherwise";
        for (const std::string& spelling : {std::string(keyword.text), Lower(keyword.text)}) {
            std::vector<std::string> reports;
            EXPECT_EQ(Scan(spelling, &reports), std::vector<int>{keyword.token}) << spelling;
            EXPECT_TRUE(reports.empty()) << spelling;
        }
    }
}

TEST(Keywords, EveryKeywordTokenOfTheGrammarIsMadeByTheScanner)
{
    std::map<Parser::symbol_kind_type, const char*> scanned;
    for (const SScannerKeyword& keyword : kScannerKeywords)
        scanned[KindOf(keyword.token)] = keyword.text;
    size_t keywords = 0;
    for (int k = 0; k < Parser::YYNTOKENS; ++k) {
        const auto kind = static_cast<Parser::symbol_kind_type>(k);
        if (!IsKeywordKind(kind))
            continue;
        ++keywords;
        const std::string name = Parser::symbol_name(kind);
        SCOPED_TRACE(name);
        EXPECT_EQ(scanned.count(kind), 1u) << "no scanner rule returns this token";
        std::vector<std::string> reports;
        const std::vector<int> tokens = Scan(name, &reports);
        ASSERT_EQ(tokens.size(), 1u);
        EXPECT_EQ(KindOf(tokens[0]), kind);
        EXPECT_TRUE(reports.empty());
    }
    EXPECT_EQ(keywords, kKeywords);
}

}  // namespace
