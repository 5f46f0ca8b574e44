// Every value row of the engine's value tables (engine/values) is a word of
// the language: ":JUMP:<keyword> <word>;" of the test branch passes the row's
// value to its form's row, in every letter case. The parser tests' table of
// forms stays the check of what the language accepts; this one shows that the
// build left no table row out of it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/remote/tests/lang/TestBranch.h"
#include "engine/remote/tests/lang/TestRemoteProcessor.h"

namespace {

struct SValueRow {
    const char* word;
    uint32_t value;
};

#define VALUE_ROW(Value, Name, ...) {Name, Value},
#define NO_ROW(...)

const std::vector<SValueRow> kPatterns = {
#define PRBS VALUE_ROW
#define WORD VALUE_ROW
#define QRSS VALUE_ROW
#define MEMORY VALUE_ROW
#define USER VALUE_ROW
#define STORED VALUE_ROW
#include "engine/values/BertPatterns.def"
};
const std::vector<SValueRow> kPerfTypes = {
#define ANAL VALUE_ROW
#include "engine/values/PerfTypes.def"
};
const std::vector<SValueRow> kG826Types = {
#define G826_TYPE VALUE_ROW
#include "engine/values/G826Types.def"
};
const std::vector<SValueRow> kG828Types = {
#define G828_TYPE VALUE_ROW
#include "engine/values/G828Types.def"
};
const std::vector<SValueRow> kG829Types = {
#define G829_TYPE VALUE_ROW
#include "engine/values/G829Types.def"
};
const std::vector<SValueRow> kM2100Types = {
#define M2100_TYPE VALUE_ROW
#include "engine/values/M2100Types.def"
};
const std::vector<SValueRow> kM2101Types = {
#define M2101_TYPE VALUE_ROW
#include "engine/values/M2101Types.def"
};
const std::vector<SValueRow> kRtdCalModes = {
#define CAL_MODE VALUE_ROW
#include "engine/values/RtdCalModes.def"
};
const std::vector<SValueRow> kFeacMessages = {
#define FEAC_NONE VALUE_ROW
#define FEAC_STATUS VALUE_ROW
#define FEAC_LOOP NO_ROW
#define FEAC_LOOP_END NO_ROW
#include "engine/values/Ds3FeacCodes.def"
#undef FEAC_NONE
#undef FEAC_STATUS
#undef FEAC_LOOP
#undef FEAC_LOOP_END
};

#undef VALUE_ROW
#undef NO_ROW

// A table's form as the test branch reaches it (TestBranch.y).
struct STableForm {
    const char* form;
    const char* keyword;  // after :JUMP:
    int index;            // the form's row, command kFormBase + index
    const std::vector<SValueRow>* rows;
};

const STableForm kForms[] = {
    {"pdh45MFeac", "AUTOSAVE", 63, &kFeacMessages}, {"perfG826Type", "BAS", 72, &kG826Types},
    {"perfG828Type", "BDI", 73, &kG828Types},       {"perfG829Type", "BEI", 74, &kG829Types},
    {"perfM2100Type", "BIAE", 75, &kM2100Types},    {"perfM2101Type", "BIP", 76, &kM2101Types},
    {"perfType", "BISO", 77, &kPerfTypes},          {"prbsPatt", "BROAD", 80, &kPatterns},
    {"rtdCalType", "BURST", 83, &kRtdCalModes},
};

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(ValueTables, EveryRowIsAWordOfItsForm)
{
    CTestRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    std::vector<std::string> log;
    std::vector<std::unique_ptr<CRecordingCommand>> commands;
    for (const STableForm& form : kForms)
        commands.push_back(
            std::make_unique<CRecordingCommand>(&processor, 0, TestBranch::kFormBase + form.index, &log));
    nCurrentPort = 0;
    for (const STableForm& form : kForms) {
        ASSERT_FALSE(form.rows->empty()) << form.form;
        for (const SValueRow& row : *form.rows) {
            for (const std::string& word : {std::string(row.word), Lower(row.word)}) {
                SCOPED_TRACE(std::string(form.form) + " " + word);
                CCollectingWriter writer;
                log.clear();
                EXPECT_TRUE(
                    processor.processLine((std::string(":JUMP:") + form.keyword + " " + word + ";").c_str(), &writer));
                EXPECT_EQ(log, (std::vector<std::string>{"C" + std::to_string(TestBranch::kFormBase + form.index) +
                                                         "@0(" + std::to_string(row.value) + "u)"}));
                EXPECT_TRUE(writer.lines.empty());
            }
        }
    }
}

}  // namespace
