// The results text reader, CResultManager::Load, on one instance's results
// of every kind, all holding values when the text arrives.
// Invariants: a text that fails changes no result, not even through the lines
// before the fault; what a good text leaves saves to a text that, loaded into
// invalidated results, saves the same again (a float result read as "NaN"
// stays invalid by design, so its line is left out of the comparison).
#include <cfloat>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "fuzz/FuzzSupport.h"

namespace {

const std::string kLongName(CResultManager::MAX_WORD_LENGTH, 'N');

struct CEveryKind {
    CResultManager manager;
    CBoolResult b{&manager, "A:BOOL", true};
    CHistoryBoolResult hist{&manager, "A:HIST"};
    CUint8Result u8{&manager, "B:U8", true};
    CInt8Result i8{&manager, "B:I8", true};
    CInt32Result i32{&manager, "B:I32", true};
    CUint16Result u16{&manager, "B:U16", true};
    CUint32Result u32{&manager, "C:U32", true};
    CUint64Result u64{&manager, "C:U64", true};
    CFloatResult f{&manager, "D:F", true};
    CFloatResult nan{&manager, "D:NAN", true};
    CEnumResult e{&manager, "E:ENUM", nullptr, true};
    CUint8ArrayResult a8{&manager, "F:A8", 3, true};
    CUint32ArrayResult a32{&manager, "F:A32", 2, true};
    CFloatArrayResult fa{&manager, "F:FA", 3, true};
    CFloatListResult list{&manager, "G:LIST", 3, true};
    CUint32Result unsaved{&manager, "Z:UNSAVED", false};
    CUint32Result longName{&manager, kLongName.c_str(), true};

    std::vector<CResult*> All()
    {
        return {&b, &hist, &u8, &i8, &i32, &u16, &u32, &u64, &f, &nan, &e, &a8, &a32, &fa, &list, &unsaved, &longName};
    }

    void Fill()
    {
        b.Write(true, 0);
        hist.Write(true, 0);
        u8.Write(255, 0);
        i8.Write(-128, 0);
        i32.Write(INT32_MIN, 0);
        u16.Write(40000, 0);
        u32.Write(4294967295u, 0);
        u64.Write(0xFEDCBA9876543210ull, 0);
        f.Write(1.00000012f, 0);
        nan.WriteNaN(0);
        e.Write(3, 0);
        a8.Write(1, 128, 0);
        a32.Write(0, 0x80000000u, 0);
        fa.Write(0, FLT_MAX, 0);
        fa.Write(1, -0.1f, 0);
        list.Write(1.5f, 0);
        list.Write(2.5f, 0);
        unsaved.Write(9, 0);
        longName.Write(11, 0);
    }

    // Every result's saved line, or its name when invalid, saved or not.
    std::string State()
    {
        std::ostringstream state;
        for (CResult* r : All()) {
            if (r->IsValid(0))
                r->Save(state, 0);
            else
                state << r->getName() << " invalid\n";
        }
        return state.str();
    }

    std::string Text()
    {
        std::ostringstream text;
        FUZZ_CHECK(manager.Save(text, 0));
        return text.str();
    }

    bool Load(const std::string& text)
    {
        std::istringstream in(text);
        return manager.Load(in, 0);
    }
};

// The text without the scalar float lines that read "NaN".
std::string WithoutNaNLines(const std::string& text)
{
    std::istringstream in(text);
    std::string kept;
    std::string line;
    while (std::getline(in, line)) {
        const bool nanFloat =
            line.rfind("FloatResult ", 0) == 0 && line.size() >= 4 && line.compare(line.size() - 4, 4, " NaN") == 0;
        if (!nanFloat)
            kept += line + "\n";
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto set = std::make_unique<CEveryKind>();
    set->Fill();
    const std::string before = set->State();
    if (!set->Load(text)) {
        FUZZ_CHECK(set->State() == before);
        return 0;
    }
    const std::string saved = set->Text();
    set->manager.InvalidateResults(0);
    FUZZ_CHECK(set->Load(saved));
    FUZZ_CHECK(WithoutNaNLines(set->Text()) == WithoutNaNLines(saved));
    return 0;
}
