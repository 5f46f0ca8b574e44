// The results text reader, CResultManager::Load, on one instance's results
// of every kind, all holding values when the text arrives.
// Invariants: a text that fails changes no result, not even through the lines
// before the fault; what a good text leaves saves to a text that, loaded into
// invalidated results, saves the same again (a float result read as "NaN"
// stays invalid by design, so its line is left out of the comparison).
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "engine/measure/tests/support/EveryKindResults.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct CEveryKind : CEveryKindResults {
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
