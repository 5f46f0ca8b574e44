// The configuration text reader, CParamManager::Load, on one instance's
// parameters of every kind. Every input is loaded strictly and loosely, each
// time into parameters that hold other values than their defaults.
// Invariants: no load leaves the transaction open; nothing out of range
// reaches an executable; a strict load that fails leaves the values it found
// (start line refused) or the defaults, never a mix; whatever a load keeps
// saves to a text that loads strictly to the same values, in the stream form
// and in the FILE form.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/tests/support/EveryKindParameters.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Runs on every committed change of the enum and the 8-bit number: what it
// sees has passed the vote.
class CRangeCheck : public CExecutable {
public:
    explicit CRangeCheck(CEveryKindParameters& k) : m_k(k)
    {
        m_k.e.Register(this);
        m_k.u8.Register(this);
    }
    ~CRangeCheck() override
    {
        m_k.e.Unregister(this);
        m_k.u8.Unregister(this);
    }
    bool Execute() override
    {
        FUZZ_CHECK(m_k.e.Read(0) >= 0 && m_k.e.Read(0) < CEveryKindParameters::kEnumCount);
        FUZZ_CHECK(m_k.u8.Read(0) <= 200);
        return true;
    }

private:
    CEveryKindParameters& m_k;
};

struct CEveryKind : CEveryKindParameters {
    CRangeCheck check{*this};

    // Values away from the defaults, as a user's settings would be.
    void SetOwnValues() { FUZZ_CHECK(WriteEveryValue()); }

    std::string Text()
    {
        std::ostringstream text;
        FUZZ_CHECK(manager.Save(text, 0));
        return text.str();
    }

    // The FILE form, which writes 64-bit values unsigned.
    std::string FileText()
    {
        char* buffer = nullptr;
        size_t size = 0;
        FILE* file = open_memstream(&buffer, &size);
        FUZZ_CHECK(file != nullptr);
        const bool saved = manager.Save(file, 0);
        std::fclose(file);
        std::string text(buffer, size);
        std::free(buffer);
        FUZZ_CHECK(saved);
        return text;
    }

    bool Load(const std::string& text, bool strict)
    {
        std::istringstream in(text);
        const bool ok = manager.Load(in, 0, strict);
        FUZZ_CHECK(!manager.InTransaction(0));
        return ok;
    }
};

// What a load kept reads back, strictly, to the same values from either form.
void CheckReadsBack(CEveryKind& loaded)
{
    const std::string text = loaded.Text();
    for (const std::string& form : {text, loaded.FileText()}) {
        auto again = std::make_unique<CEveryKind>();
        again->SetOwnValues();
        FUZZ_CHECK(again->Load(form, true));
        FUZZ_CHECK(again->Text() == text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string defaults;
    {
        CEveryKind fresh;
        defaults = fresh.Text();
    }

    auto strict = std::make_unique<CEveryKind>();
    strict->SetOwnValues();
    const std::string before = strict->Text();
    if (strict->Load(text, true)) {
        CheckReadsBack(*strict);
    } else {
        const std::string after = strict->Text();
        FUZZ_CHECK(after == before || after == defaults);
    }

    auto loose = std::make_unique<CEveryKind>();
    loose->SetOwnValues();
    if (loose->Load(text, false))
        CheckReadsBack(*loose);
    else
        FUZZ_CHECK(loose->Text() == before);
    return 0;
}
