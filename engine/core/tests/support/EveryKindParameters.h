// One instance's parameter manager with a parameter of every kind, and the
// values of the golden configuration text (tests/data/config_every_kind.txt).
// Shared by the configuration text tests and the fuzz target of its reader.
#pragma once

#include <cstdint>

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

// Members are built in declaration order and destroyed in reverse, so logger and manager must stay
// above the parameters that receive the manager's address, and valid, off and u32 above the
// parameters that are handed them.
struct CEveryKindParameters {
    static constexpr int32_t kEnumCount = 4;
    static constexpr uint8_t kArrayDefault[4] = {1, 0, 0, 2};
    static constexpr uint8_t kMultiDefault[6] = {1, 2, 3, 4, 5, 6};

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
    // dependent and hidden are built alike on off, but WriteEveryValue writes only dependent, so
    // the pair differs by that write alone.
    CUint8Parameter dependent{&manager, "T:DEPENDENT", &off, 5, 255, 0};
    CUint8Parameter hidden{&manager, "T:HIDDEN", &off, 5, 255, 0};
    CBoolParameter unnamed{&manager, nullptr, nullptr, false};
    CUint32LimitedParameter limited{&manager, "T:LIMITED", nullptr, 3, &u32, nullptr};

    // The values of the golden text, in one transaction; false (and nothing
    // changed) when the vote refuses them.
    bool WriteEveryValue()
    {
        // The whole transaction runs on group 0, and each value written differs from the one given
        // at construction, so a write that got lost would show.
        manager.StartWrite(0);
        b.Write(true, 0);
        e.Write(2, 0);
        u8.Write(200, 0);
        u16.Write(65535, 0);
        u32.Write(4294967295u, 0);
        u64.Write(UINT64_MAX, 0);
        // The floats are awkward as text: 0.1 has no exact binary form, 1234567 needs seven digits
        // where printf's %g gives 1.23457e+06, and 1e-07 turns into 0.000000 under %f.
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
        // One of two calls must follow StartWrite: Recover on refusal, Execute on consent.
        // Returning without either could leave the transaction open for the next StartWrite.
        if (!manager.Vote(0)) {
            manager.Recover(0);
            return false;
        }
        manager.Execute(0);
        return true;
    }
};
