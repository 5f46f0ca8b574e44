// One instance's results, one of every kind plus an unsaved one and one with
// the longest name, and the values of the filled results text. Shared by the
// result manager tests and the fuzz target of the results text reader.
#pragma once

#include <cfloat>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"

struct CEveryKindResults {
    inline static const std::string kLongName = std::string(CResultManager::MAX_WORD_LENGTH, 'N');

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

    // The saved line or "invalid" of every registered result, saved or not: a
    // picture of the whole state that a failed load must leave alone.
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
        nan.Write(3.0f, 0);
        nan.WriteNaN(0);
        e.Write(3, 0);
        a8.Write(0, 0, 0);
        a8.Write(1, 128, 0);
        a8.Write(2, 255, 0);
        a32.Write(0, 0x80000000u, 0);
        a32.Write(1, 7, 0);
        fa.Write(0, FLT_MAX, 0);
        fa.Write(1, -0.1f, 0);
        fa.Write(2, 1e-30f, 0);
        for (float v : {1.5f, 2.5f, 3.5f, FLT_MAX})
            list.Write(v, 0);
        unsaved.Write(9, 0);
        longName.Write(11, 0);
    }
};
