// The program's string table: its block as the format fixes it, and the build
// check that refuses data breaking that format.
#include "base/tests/support/BaseTestSupport.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <sys/wait.h>

namespace {

struct SNamed {
    const char* name;
    const char* const* pointer;
    const char* slot;
};

const SNamed kNamed[] = {
#define QUOR_STRTABLE_NAME(Name, Slot) {#Name, &Name, __quor_strtable__##Slot},
#include "store/strtable/QuorStrTableNames.def"
#undef QUOR_STRTABLE_NAME
};

TEST(StrTableBlock, SlotsLieBackToBackWithTheTailAfterThem)
{
    EXPECT_EQ(97680, __quor_strtable__size);
    EXPECT_EQ(97680u + 256u, sizeof g_QuorStrTable);
    const char* base = reinterpret_cast<const char*>(&g_QuorStrTable);
    EXPECT_EQ(base, __quor_strtable__0);
    EXPECT_EQ(base + 97680, __quor_strtable__2977);
    EXPECT_EQ(256u, sizeof g_QuorStrTable.s2977);
    EXPECT_STREQ("Tail of string table, this is Additional data!!!", __quor_strtable__2977);
    struct Case {
        const char* slot;
        const char* text;
    };
    for (const Case& c : {Case{__quor_strtable__0, ""}, Case{__quor_strtable__1, "N/A"},
                          Case{__quor_strtable__2, "Enable"}, Case{__quor_strtable__3, "Disable"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(c.text, c.slot);
    }
    ASSERT_EQ(5, g_iQuorFontNumber);
    const int32_t heights[] = {12, 15, 17, 24, 29};
    EXPECT_EQ(0, std::memcmp(heights, g_iQuorFontHeights, sizeof heights));
}

TEST(StrTableBlock, EveryPointerGlobalPointsAtItsSlot)
{
    ASSERT_GE(sizeof kNamed / sizeof kNamed[0], 60u);
    for (const SNamed& n : kNamed) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(n.slot, *n.pointer);
        EXPECT_GT(std::strlen(*n.pointer), 0u);
    }
    struct Case {
        const char* const& pointer;
        const char* text;
    };
    for (const Case& c :
         {Case{g_strBtnOK, "OK"}, Case{g_strKestaPageInfoText, "Page %d of %d"}, Case{g_strManPort, "Management Port"},
          Case{g_strDocType_PingSetup, "Ping Setup"}, Case{g_strResultSaveDate, "Date and Time Results Were Saved:"},
          Case{g_strDocType_SdhBERTResult, "OTN/SDH/PDH BERT Result"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(c.text, c.pointer);
    }
}

// ---- the build check ----

std::string original()
{
    return qotest::readFile(STRTABLE_DATA);
}

// Runs the generator's check on the data (and translation); the exit status
// and what it wrote on standard error.
int check(const std::string& data, const std::string& translation, std::string* err)
{
    qotest::TempDir dir;
    qotest::writeFile(dir / "data.txt", data);
    std::string cmd = std::string(STRTABLE_PYTHON) + " " + STRTABLE_GEN + " --data " + (dir / "data.txt");
    if (!translation.empty()) {
        qotest::writeFile(dir / "de.txt", translation);
        cmd += " --lang de --module " + (dir / "de.cpp") + " --translation " + (dir / "de.txt");
    }
    cmd += " 2>" + (dir / "err.txt");
    const int status = std::system(cmd.c_str());
    *err = qotest::readFile(dir / "err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The data with the first line matching `line` replaced.
std::string with(const std::string& line, const std::string& replacement)
{
    return std::regex_replace(original(), std::regex(line), replacement, std::regex_constants::format_first_only);
}

TEST(StrTableCheck, TheShippedDataAndAFittingTranslationPass)
{
    std::string err;
    EXPECT_EQ(0, check(original(), "", &err)) << err;
    EXPECT_EQ(0, check(original(), "7 \"OK\"\n4 \"Seite %d von %d\"\n", &err)) << err;
}

TEST(StrTableCheck, DataBreakingTheFormatFailsTheBuild)
{
    struct Case {
        const char* what;
        std::string data;
        const char* says;
    };
    const Case cases[] = {
        {"one slot bigger", with("\n65 +- +32 ", "\n65    -   48 "), "add up to 97696 bytes, not 97680"},
        {"one slot smaller", with("\n65 +- +32 ", "\n65    -   16 "), "add up to 97664 bytes, not 97680"},
        {"a text longer than its slot", with("\n7 +g_strBtnOK +16 +\"OK\"", "\n7 g_strBtnOK 16 \"OK OK OK OK OK OK\""),
         "more than the slot's 16"},
        {"a text filling its slot without its end",
         with("\n7 +g_strBtnOK +16 +\"OK\"", "\n7 g_strBtnOK 16 \"0123456789abcdef\""), "takes 17 bytes"},
        {"other font heights", with("fonts 12 15 17 24 29", "fonts 12 15 17 24 30"), "font heights"},
        {"four font heights", with("fonts 12 15 17 24 29", "fonts 12 15 17 24"), "font heights"},
        {"no font heights", with("fonts 12 15 17 24 29\n", ""), "no fonts line"},
        {"a size not a multiple of 16", with("\n65 +- +32 ", "\n65    -   40 "), "not a multiple of 16"},
        {"a slot of 480 bytes", with("\n65 +- +32 ", "\n65    -  480 "), "not a multiple of 16 from 16 to 464"},
        {"a missing slot", with("\n66 +- +32 +\"\"", ""), "missing: [66]"},
        {"a name given twice", with("\n8 +g_strBtnCancel", "\n8 g_strBtnOK"), "g_strBtnOK names slot 7 already"},
        {"a tail of another size", with("\n2977 +- +256", "\n2977 - 240"), "tail slot"},
        {"a text that is not JSON", with("\n7 +g_strBtnOK +16 +\"OK\"", "\n7 g_strBtnOK 16 'OK'"), "not a slot line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(original(), c.data);
        std::string err;
        EXPECT_EQ(1, check(c.data, "", &err));
        EXPECT_NE(std::string::npos, err.find(c.says)) << err;
    }
}

TEST(StrTableCheck, ATranslationThatDoesNotFitFailsTheBuild)
{
    struct Case {
        const char* what;
        std::string translation;
        const char* says;
    };
    const Case cases[] = {
        {"longer than its slot", "7 \"Einverstanden, los\"\n", "more than slot 7's 16"},
        {"the tail", "2977 \"Ende\"\n", "not a text slot"},
        {"a slot twice", "7 \"Ja\"\n7 \"Jawohl\"\n", "translated twice"},
        {"four font heights", "fonts 12 15 17 24\n", "5 font heights"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(1, check(original(), c.translation, &err));
        EXPECT_NE(std::string::npos, err.find(c.says)) << err;
    }
}

}  // namespace
