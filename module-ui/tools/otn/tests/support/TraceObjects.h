#pragma once
// The engine objects the trace and TCM pages read beyond the traces of
// COtnObjects, of the test's own and planted into both ports' slots: the
// expected traces and TIM switches and alarms of the OTU, the ODU and the
// six TCM levels (valid while the port's receive OTN line of `lines` is
// set), and each level's monitoring switches and counts.

#include "module-ui/tools/otn/tests/support/OtnTest.h"

#include <functional>
#include <memory>
#include <vector>

namespace otntest {

class CTraceObjects {
public:
    // 0 OTU, 1 ODU, 2 + level the TCM levels.
    static constexpr int LAYERS = 8;
    struct SPort {
        std::unique_ptr<CUint8ArrayParameter> expected[LAYERS][2];
        std::unique_ptr<CBoolParameter> tim[LAYERS];
        std::unique_ptr<CBoolResult> timCur[LAYERS];
        std::unique_ptr<CBoolParameter> enable[6], timEnable[6];
        // LTC, AIS, OCI, LCK, BDI, BIAE, IAE, TIM.
        std::unique_ptr<CUint32Result> counts[6][8];
        std::unique_ptr<CUint64Result> errors[6][2];
        std::unique_ptr<CFloatResult> rates[6][2];
    };

    explicit CTraceObjects(COtnObjects& lines);
    ~CTraceObjects();
    CTraceObjects(const CTraceObjects&) = delete;
    CTraceObjects& operator=(const CTraceObjects&) = delete;

    // A committed value of a setting.
    static void Set(CBoolParameter* p, bool value);
    static void SetText(CUint8ArrayParameter* p, const char* text);
    // Writes the text's bytes (zeros after it) and validates the result.
    static void SetText(CUint8ArrayResult* r, const char* text);
    // The bytes up to the first zero.
    static std::string Text(const CUint8ArrayParameter* p);

    SPort port[2];

private:
    std::vector<std::function<void()>> m_restore;
};

}  // namespace otntest
