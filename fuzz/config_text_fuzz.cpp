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

#include "engine/core/ErrorLogger.h"
#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "fuzz/FuzzSupport.h"

namespace {

const uint8_t kArrayDefault[4] = {1, 0, 0, 2};
const uint8_t kMultiDefault[6] = {1, 2, 3, 4, 5, 6};
constexpr int32_t kEnumCount = 4;

struct CEveryKind;

// Runs on every committed change of the enum and the 8-bit number: what it
// sees has passed the vote.
class CRangeCheck : public CExecutable {
public:
    explicit CRangeCheck(CEveryKind& k);
    ~CRangeCheck() override;
    bool Execute() override;

private:
    CEveryKind& m_k;
};

struct CEveryKind {
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CBoolParameter valid{&manager, "T:VALID", nullptr, true};
    CBoolParameter off{&manager, "T:OFF", nullptr, false};
    CBoolParameter b{&manager, "T:BOOL", &valid, false};
    CInvisibleBoolParameter invisible{&manager, "T:INVIS", nullptr, true};
    CEnumParameter e{&manager, kEnumCount, "T:ENUM", nullptr, nullptr, 1};
    CUint8Parameter u8{&manager, "T:U8", nullptr, 10, 200, 0};
    CUint16Parameter u16{&manager, "T:U16", nullptr, 1000, 65535, 0};
    CUint32Parameter u32{&manager, "T:U32", nullptr, 0, 0xFFFFFFFFu, 0};
    CUint64Parameter u64{&manager, "T:U64", nullptr, 0, UINT64_MAX, 0};
    CFloatParameter f{&manager, "T:FLOAT", nullptr, 2.5f, 1e7f, -1e7f};
    CFloatParameter big{&manager, "T:BIGFLOAT", nullptr, 0.0f, 1e7f, -1e7f};
    CFloatParameter tiny{&manager, "T:TINY", nullptr, 1.0f, 1e7f, -1e7f};
    CStringParameter s{&manager, "T:STRING", nullptr, "none"};
    CStringParameter empty{&manager, "T:EMPTY", nullptr, ""};
    CUint8ArrayParameter arr{&manager, "T:U8ARR", nullptr, 4, kArrayDefault};
    CUint8MultiArrayParameter multi{&manager, "T:U8MULTI", nullptr, 2, 3, kMultiDefault};
    CBoolArrayParameter barr{&manager, "T:BARR", nullptr, 3, false};
    CBoolMultiArrayParameter bmulti{&manager, "T:BMULTI", nullptr, 2, 2, true};
    CUint8Parameter dependent{&manager, "T:DEPENDENT", &off, 5, 255, 0};
    CUint8Parameter hidden{&manager, "T:HIDDEN", &off, 5, 255, 0};
    CBoolParameter unnamed{&manager, nullptr, nullptr, false};
    CUint32LimitedParameter limited{&manager, "T:LIMITED", nullptr, 3, &u32, nullptr};
    CRangeCheck check{*this};

    // Values away from the defaults, as a user's settings would be.
    void SetOwnValues()
    {
        manager.StartWrite(0);
        b.Write(true, 0);
        e.Write(2, 0);
        u8.Write(200, 0);
        u16.Write(65535, 0);
        u32.Write(4294967295u, 0);
        u64.Write(UINT64_MAX, 0);
        f.Write(0.1f, 0);
        big.Write(1234567.0f, 0);
        tiny.Write(1e-07f, 0);
        s.Write("file_1.cfg", 0);
        arr.Write(2, 7, 0);
        multi.Write(1, 2, 9, 0);
        barr.Write(1, true, 0);
        bmulti.Write(1, 0, false, 0);
        dependent.Write(6, 0);
        unnamed.Write(true, 0);
        limited.Write(4, 0);
        FUZZ_CHECK(manager.Vote(0));
        manager.Execute(0);
    }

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

CRangeCheck::CRangeCheck(CEveryKind& k) : m_k(k)
{
    m_k.e.Register(this);
    m_k.u8.Register(this);
}

CRangeCheck::~CRangeCheck()
{
    m_k.e.Unregister(this);
    m_k.u8.Unregister(this);
}

bool CRangeCheck::Execute()
{
    FUZZ_CHECK(m_k.e.Read(0) >= 0 && m_k.e.Read(0) < kEnumCount);
    FUZZ_CHECK(m_k.u8.Read(0) <= 200);
    return true;
}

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
