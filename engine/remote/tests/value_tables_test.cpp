// Every value row of the engine's value tables (engine/values), and every
// further word of one (ALSO rows), is a word of the language: ":JUMP:<keyword> <word>;" of the test branch passes the row's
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

// One table row with its columns turned round: the .def rows give the value first, this struct the
// word first. The rows are brace-initialised, so a negative constant as a value would be a
// narrowing conversion and would not compile.
struct SValueRow {
    // Spelled as the table has it. The test sends this spelling and a lower-case copy.
    const char* word;
    // Compared as text: the test writes it in decimal with a "u" behind it into the log entry it
    // expects.
    uint32_t value;
};

// Turns a row into one element of a braced list, so VALUE_ROW(3, "X") becomes {"X", 3}, with the
// comma that the next row needs. The trailing "..." takes any further columns of a row and drops
// them.
#define VALUE_ROW(Value, Name, ...) {Name, Value},
// Expands to nothing, so a row kind mapped to it leaves no element behind. The FEAC table below
// uses it to skip rows.
#define NO_ROW(...)

// All six row kinds of the pattern file map to the same macro, so their words land in one list, in
// the order of the file. The kind of a row is lost here; the test needs only word and value.
const std::vector<SValueRow> kPatterns = {
#define PRBS VALUE_ROW
#define WORD VALUE_ROW
#define QRSS VALUE_ROW
#define MEMORY VALUE_ROW
#define USER VALUE_ROW
#define STORED VALUE_ROW
#include "engine/values/BertPatterns.def"
};
// From here to kRtdCalModes each file has its own row macro, which has to be defined before the
// include. A row whose macro is undefined stays an ordinary identifier in the braces and does not
// expand to an element.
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
// Only the none and status rows become words to send for pdh45MFeac. The two loop kinds still need
// a definition, because their rows stand in the same file, but they expand to nothing.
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

// The tables written as VALUE or VALUE_AT rows, with their further words.
#define VALUE VALUE_ROW
// Both row kinds keep the number written in the row. The name arrays of ValueNames.h use a VALUE
// row's position instead and drop its number, so this test also shows that the written numbers are
// the ones the language passes on.
#define VALUE_AT VALUE_ROW
// ValueNames.h drops these rows; here each becomes a row of its own. VALUE(2, "A") followed by
// ALSO(2, "B") gives {"A", 2} and {"B", 2}, and both words are then expected to pass 2. A value
// may therefore occur more than once in a list.
#define ALSO VALUE_ROW
// Four entries of kForms point to this table: the 2M, 34M and 8M line codes and the 2M external
// clock. A word added to the file has to be accepted by all four forms, or the test fails for
// those that lack it.
const std::vector<SValueRow> kLineCodesHdb3 = {
#include "engine/values/LineCodesHdb3.def"
};
const std::vector<SValueRow> kLineCodesAux = {
#include "engine/values/LineCodesAux.def"
};
const std::vector<SValueRow> kLineCodesB8zs = {
#include "engine/values/LineCodesB8zs.def"
};
const std::vector<SValueRow> kLineCodesB3zs = {
#include "engine/values/LineCodesB3zs.def"
};
// Also shared by four forms, two of them named as line levels (pdh1M5LineLevel,
// extclk1m5LineLevel) and two as terminations. The 140M, 34M and 8M forms take the next table
// instead.
const std::vector<SValueRow> kTerminations = {
#include "engine/values/Terminations.def"
};
const std::vector<SValueRow> kTerminationsHiRate = {
#include "engine/values/TerminationsHiRate.def"
};
const std::vector<SValueRow> kFramingsG751 = {
#include "engine/values/FramingsG751.def"
};
const std::vector<SValueRow> kFramings1M5 = {
#include "engine/values/Framings1M5.def"
};
const std::vector<SValueRow> kFramings2M = {
#include "engine/values/Framings2M.def"
};
const std::vector<SValueRow> kFramings45M = {
#include "engine/values/Framings45M.def"
};
const std::vector<SValueRow> kIdleCodes = {
#include "engine/values/IdleCodes.def"
};
const std::vector<SValueRow> kVfCodings = {
#include "engine/values/VfCodings.def"
};
const std::vector<SValueRow> kVfModes = {
#include "engine/values/VfModes.def"
};
const std::vector<SValueRow> kVfSignals1M5 = {
#include "engine/values/VfSignals1M5.def"
};
const std::vector<SValueRow> kVfSignals2M = {
#include "engine/values/VfSignals2M.def"
};
const std::vector<SValueRow> kLoopEmulations = {
#include "engine/values/LoopEmulations.def"
};
const std::vector<SValueRow> kDs1LoopTypes = {
#include "engine/values/Ds1LoopTypes.def"
};
const std::vector<SValueRow> kDs1InbandLoops = {
#include "engine/values/Ds1InbandLoops.def"
};
const std::vector<SValueRow> kDs1FdlLoops = {
#include "engine/values/Ds1FdlLoops.def"
};
const std::vector<SValueRow> kHdslShortLoops = {
#include "engine/values/HdslShortLoops.def"
};
const std::vector<SValueRow> kHdslLongLoops = {
#include "engine/values/HdslLongLoops.def"
};
const std::vector<SValueRow> kHdslLongWires = {
#include "engine/values/HdslLongWires.def"
};
const std::vector<SValueRow> kHdslLongEnds = {
#include "engine/values/HdslLongEnds.def"
};
const std::vector<SValueRow> kDs3AutoModes = {
#include "engine/values/Ds3AutoModes.def"
};
const std::vector<SValueRow> kDs3LineLevels = {
#include "engine/values/Ds3LineLevels.def"
};
const std::vector<SValueRow> kDs3LoopTypes = {
#include "engine/values/Ds3LoopTypes.def"
};
const std::vector<SValueRow> kSts1AutoModes = {
#include "engine/values/Sts1AutoModes.def"
};
const std::vector<SValueRow> kSts1Ds3AutoModes = {
#include "engine/values/Sts1Ds3AutoModes.def"
};
const std::vector<SValueRow> kRsTraceLengths = {
#include "engine/values/RsTraceLengths.def"
};
// Serves both hpTraceLen and lpTraceLen, while rsTraceLen has the separate table above.
const std::vector<SValueRow> kPathTraceLengths = {
#include "engine/values/PathTraceLengths.def"
};
const std::vector<SValueRow> kApsDecodes = {
#include "engine/values/ApsDecodes.def"
};
const std::vector<SValueRow> kWaveLengths = {
#include "engine/values/WaveLengths.def"
};
const std::vector<SValueRow> kPointerMoves = {
#include "engine/values/PointerMoves.def"
};
const std::vector<SValueRow> kPointerKinds = {
#include "engine/values/PointerKinds.def"
};
const std::vector<SValueRow> kPointerSequences = {
#include "engine/values/PointerSequences.def"
};
const std::vector<SValueRow> kWexaModes = {
#include "engine/values/WexaModes.def"
};
const std::vector<SValueRow> kPortTypes = {
#include "engine/values/PortTypes.def"
};
const std::vector<SValueRow> kSdhRates = {
#include "engine/values/SdhRates.def"
};
const std::vector<SValueRow> kSonetRates = {
#include "engine/values/SonetRates.def"
};
const std::vector<SValueRow> kAuTypes = {
#include "engine/values/AuTypes.def"
};
const std::vector<SValueRow> kSdhVcTypes = {
#include "engine/values/SdhVcTypes.def"
};
const std::vector<SValueRow> kHiRates = {
#include "engine/values/HiRates.def"
};
const std::vector<SValueRow> kLoRates = {
#include "engine/values/LoRates.def"
};
const std::vector<SValueRow> kMeasClocks = {
#include "engine/values/MeasClocks.def"
};
const std::vector<SValueRow> kJitterFilters = {
#include "engine/values/JitterFilters.def"
};
const std::vector<SValueRow> kOtnRates = {
#include "engine/values/OtnRates.def"
};
const std::vector<SValueRow> kTxLineLevels = {
#include "engine/values/TxLineLevels.def"
};
const std::vector<SValueRow> kDs3TxLineLevels = {
#include "engine/values/Ds3TxLineLevels.def"
};
const std::vector<SValueRow> kClockSources = {
#include "engine/values/ClockSources.def"
};
const std::vector<SValueRow> kExtClockKinds = {
#include "engine/values/ExtClockKinds.def"
};
const std::vector<SValueRow> kExtClockPorts = {
#include "engine/values/ExtClockPorts.def"
};
const std::vector<SValueRow> kThroughModes = {
#include "engine/values/ThroughModes.def"
};
const std::vector<SValueRow> kPatternChannels = {
#include "engine/values/PatternChannels.def"
};
const std::vector<SValueRow> kAlarmLengths = {
#include "engine/values/AlarmLengths.def"
};
const std::vector<SValueRow> kAlarmFlows = {
#include "engine/values/AlarmFlows.def"
};
const std::vector<SValueRow> kOtnTcmAlarms = {
#include "engine/values/OtnTcmAlarms.def"
};
const std::vector<SValueRow> kOtnAlarms = {
#include "engine/values/OtnAlarms.def"
};
const std::vector<SValueRow> kPdhAlarms = {
#include "engine/values/PdhAlarms.def"
};
const std::vector<SValueRow> kSdhAlarms = {
#include "engine/values/SdhAlarms.def"
};
const std::vector<SValueRow> kSonetAlarms = {
#include "engine/values/SonetAlarms.def"
};
const std::vector<SValueRow> kOtnTcmErrors = {
#include "engine/values/OtnTcmErrors.def"
};
const std::vector<SValueRow> kOtnErrors = {
#include "engine/values/OtnErrors.def"
};
const std::vector<SValueRow> kPatternErrors = {
#include "engine/values/PatternErrors.def"
};
const std::vector<SValueRow> kPdhErrors = {
#include "engine/values/PdhErrors.def"
};
const std::vector<SValueRow> kSdhErrors = {
#include "engine/values/SdhErrors.def"
};
const std::vector<SValueRow> kSonetErrors = {
#include "engine/values/SonetErrors.def"
};
// ValueNames.h shows this file as a VALUE_AT table, whose rows follow the order of the language
// and not that of the values. An element's position here says nothing about its value, so read the
// value member and do not index by it.
const std::vector<SValueRow> kErrorRates = {
#include "engine/values/ErrorRates.def"
};
const std::vector<SValueRow> kTimeUnits = {
#include "engine/values/TimeUnits.def"
};
#undef VALUE
#undef VALUE_AT
#undef ALSO

#undef VALUE_ROW
#undef NO_ROW

// A table's form as the test branch reaches it (TestBranch.y).
struct STableForm {
    // A label for failure messages only; it has no part in the line sent or in the log entry
    // expected.
    const char* form;
    // It only selects the form, and its everyday meaning has no bearing on it: "AMP" leads to
    // pdh2MLineCode and "5E-4" to auxLine.
    const char* keyword;  // after :JUMP:
    // Used twice, to create the recording command and to build the expected log entry, so it must
    // agree with the row that the keyword reaches in the test branch.
    int index;            // the form's row, command kFormBase + index
    // Not owned. It points to one of the tables above, which live as long as the program, and
    // several forms may point to the same one.
    const std::vector<SValueRow>* rows;
};

// The list that drives the test: a table that no entry points to is still built, but its words are
// never sent. The indexes lie between 0 and 99 with gaps (2 and 8, for instance) and none occurs
// twice, so a command number in the log identifies one form.
const STableForm kForms[] = {
    {"pdh45MFeac", "AUTOSAVE", 63, &kFeacMessages},
    {"perfG826Type", "BAS", 72, &kG826Types},
    {"perfG828Type", "BDI", 73, &kG828Types},
    {"perfG829Type", "BEI", 74, &kG829Types},
    {"perfM2100Type", "BIAE", 75, &kM2100Types},
    {"perfM2101Type", "BIP", 76, &kM2101Types},
    {"perfType", "BISO", 77, &kPerfTypes},
    {"prbsPatt", "BROAD", 80, &kPatterns},
    {"rtdCalType", "BURST", 83, &kRtdCalModes},
    {"pdh2MLineCode", "AMP", 54, &kLineCodesHdb3},
    {"pdh34MLineCode", "AU3", 60, &kLineCodesHdb3},
    {"pdh8MLineCode", "BACK", 70, &kLineCodesHdb3},
    {"extclk2mLineCode", "1E-9", 24, &kLineCodesHdb3},
    {"auxLine", "5E-4", 11, &kLineCodesAux},
    {"pdh1M5LineCode", "ADD", 47, &kLineCodesB8zs},
    {"extclk1m5LineCode", "2E-8", 22, &kLineCodesB8zs},
    {"pdh45MLineCode", "B1", 65, &kLineCodesB3zs},
    {"pdh2MTerm", "APS", 55, &kTerminations},
    {"pdh1M5LineLevel", "AIS", 48, &kTerminations},
    {"extclk2mTerm", "2E-9", 25, &kTerminations},
    {"extclk1m5LineLevel", "5E-8", 23, &kTerminations},
    {"pdh140MTerm", "3IN24", 37, &kTerminationsHiRate},
    {"pdh34MTerm", "AU4", 61, &kTerminationsHiRate},
    {"pdh8MTerm", "BAL", 71, &kTerminationsHiRate},
    {"pdh140MFram", "34M", 36, &kFramingsG751},
    {"pdh34MFram", "AUDIBLE", 59, &kFramingsG751},
    {"pdh8MFram", "B8ZS", 69, &kFramingsG751},
    {"pdh1M5Fram", "45M", 38, &kFramings1M5},
    {"pdh2MFram", "AMI", 53, &kFramings2M},
    {"pdh45MFram", "AUX", 64, &kFramings45M},
    {"pdh1M5Idle", "56K", 39, &kIdleCodes},
    {"pdh64kIdle", "B3ZS", 68, &kIdleCodes},
    {"pdh1M5VfCode", "ALLOC", 51, &kVfCodings},
    {"pdh2MVfCode", "WEXA", 57, &kVfCodings},
    {"pdh1M5VfMode", "ALT", 52, &kVfModes},
    {"pdh2MVfMode", "AU", 58, &kVfModes},
    {"pdh1M5VfABType", "ALAW", 50, &kVfSignals1M5},
    {"pdh2MVfABCD", "ASYNC", 56, &kVfSignals2M},
    {"pdh1M5LoopEmul", "ALARM", 49, &kLoopEmulations},
    {"pdh1M5InjLoopType", "AB", 45, &kDs1LoopTypes},
    {"pdh1M5InjLoopModeInband", "4WIRE", 44, &kDs1InbandLoops},
    {"pdh1M5InjLoopModeFdl", "8M", 41, &kDs1FdlLoops},
    {"pdh1M5InjLoopModeHdslShort", "2WIRE", 43, &kHdslShortLoops},
    {"pdh1M5InjLoopModeHdslLong", "87_3", 42, &kHdslLongLoops},
    {"pdh1M5InjLoopWiresHdslLong", "ABCD", 46, &kHdslLongWires},
    {"pdh1M5InjLoopEndHdslLong", "64K", 40, &kHdslLongEnds},
    {"pdh45MAutoMode", "AUTO", 62, &kDs3AutoModes},
    {"pdh45MLineLevel", "B2", 66, &kDs3LineLevels},
    {"pdh45MLoopType", "B3", 67, &kDs3LoopTypes},
    {"sdhSts1AutoMode", "CLOC", 91, &kSts1AutoModes},
    {"sdhSts145mAutoMode", "CLK", 90, &kSts1Ds3AutoModes},
    {"rsTraceLen", "BULK", 82, &kRsTraceLengths},
    {"hpTraceLen", "1IN8", 28, &kPathTraceLengths},
    {"lpTraceLen", "2M", 32, &kPathTraceLengths},
    {"sdhApsDec", "CAL", 84, &kApsDecodes},
    {"sdhWaveLength", "CNT", 93, &kWaveLengths},
    {"sdhAuMove", "CDU1", 86, &kPointerMoves},
    {"sdhAuIntType", "C-BIT", 85, &kPointerKinds},
    {"ptrSeqType", "BRST", 81, &kPointerSequences},
    {"wexaMode", "1E-4", 9, &kWexaModes},
    {"portType", "BIT", 78, &kPortTypes},
    {"sdhRate", "CHAN", 88, &kSdhRates},
    {"sonetRate", "CODE", 94, &kSonetRates},
    {"sdhAuType", "CDU2", 87, &kAuTypes},
    {"sdhVcType", "CNL", 92, &kSdhVcTypes},
    {"hiRate", "64BYTES", 27, &kHiRates},
    {"loRate", "2IN8", 31, &kLoRates},
    {"measClk", "5M", 33, &kMeasClocks},
    {"jitterMeasFilter", "1M5", 29, &kJitterFilters},
    {"otnRate", "1PPS", 35, &kOtnRates},
    {"txLineLevelValue", "COPY", 99, &kTxLineLevels},
    {"txDs3LineLevelValue", "CONT", 98, &kDs3TxLineLevels},
    {"clkSrc", "2E-5", 13, &kClockSources},
    {"extSrc", "5E-9", 26, &kExtClockKinds},
    {"clkPort", "1E-5", 12, &kExtClockPorts},
    {"thruType", "COMP", 96, &kThroughModes},
    {"prbsOver", "BITS", 79, &kPatternChannels},
    {"alarmLength", "1S", 1, &kAlarmLengths},
    {"alarmFlow", "100MS", 0, &kAlarmFlows},
    {"alarmOtnTcmType", "100S", 3, &kOtnTcmAlarms},
    {"alarmOtnType", "1310NM", 4, &kOtnAlarms},
    {"alarmPdhType", "1550NM", 5, &kPdhAlarms},
    {"alarmSdhType", "1BYTE", 6, &kSdhAlarms},
    {"alarmSonetType", "16BYTES", 7, &kSonetAlarms},
    {"errorOtnTcmType", "1E-6", 15, &kOtnTcmErrors},
    {"errorOtnType", "2E-6", 16, &kOtnErrors},
    {"errorPatternType", "5E-6", 17, &kPatternErrors},
    {"errorPdhType", "1E-7", 18, &kPdhErrors},
    {"errorSdhType", "5E-7", 20, &kSdhErrors},
    {"errorSonetType", "1E-8", 21, &kSonetErrors},
    {"errorRate", "2E-7", 19, &kErrorRates},
    {"timeUnit", "CONFIG", 97, &kTimeUnits},
};

// Works on its own copy of the text. Digits and signs stay as they are, so "1E-4" becomes "1e-4".
std::string Lower(std::string text)
{
    // std::tolower is defined only for EOF and the values of unsigned char; a plain char may be
    // negative, hence the cast before the call.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Creates a recording command for every form, then sends each word of each form as a line of its
// own and compares the log. The checks on a word are EXPECTs, so one bad word does not hide the
// others.
TEST(ValueTables, EveryRowIsAWordOfItsForm)
{
    // The commands are given the addresses of the processor and of the log. Both are declared
    // first, so that they are destroyed after the commands.
    CTestRemoteProcessor processor(nullptr, nullptr, nullptr, nullptr, 513, 501);
    std::vector<std::string> log;
    std::vector<std::unique_ptr<CRecordingCommand>> commands;
    // All commands exist before the first line is sent. The expected entry carries the command
    // number, so a word that ended up at another form would not match.
    for (const STableForm& form : kForms)
        commands.push_back(
            std::make_unique<CRecordingCommand>(&processor, 0, TestBranch::kFormBase + form.index, &log));
    // Not a local of this test: it is set here so that the result does not depend on what an
    // earlier test left in it.
    nCurrentPort = 0;
    for (const STableForm& form : kForms) {
        // An empty table would pass unnoticed, since the loop below would check nothing. Being an
        // ASSERT, it ends the whole test, and the forms after it are not run.
        ASSERT_FALSE(form.rows->empty()) << form.form;
        for (const SValueRow& row : *form.rows) {
            // Two spellings are sent, the table's own and all lower case. A word without capital
            // letters is simply sent twice.
            for (const std::string& word : {std::string(row.word), Lower(row.word)}) {
                // Adds form and word to every failure message of this pass, since the checks below
                // do not all show which word was sent.
                SCOPED_TRACE(std::string(form.form) + " " + word);
                // A new writer for each line, and the log cleared below, so that neither output
                // nor calls of the previous word count for this one.
                CCollectingWriter writer;
                log.clear();
                // For the timeUnit form and a word X the line is ":JUMP:CONFIG X;". The temporary
                // string lives until the full expression ends, so the pointer from c_str() is
                // valid throughout the call.
                EXPECT_TRUE(
                    processor.processLine((std::string(":JUMP:") + form.keyword + " " + word + ";").c_str(), &writer));
                // Compares the whole log, so no call, a second call, a wrong form and a wrong
                // value all fail. With index 97 and value 2 the entry is "C", the sum of kFormBase
                // and 97, then "@0(2u)".
                EXPECT_EQ(log, (std::vector<std::string>{"C" + std::to_string(TestBranch::kFormBase + form.index) +
                                                         "@0(" + std::to_string(row.value) + "u)"}));
                // The line must also produce no output: a call with the right value does not pass
                // if anything was written beside it.
                EXPECT_TRUE(writer.lines.empty());
            }
        }
    }
}

}  // namespace
