#pragma once
// The OTN pages' tests: the framework's test frame making the OTN Tools menu
// and the two overhead pages on the test's port and recording, instead of
// opening, the pages they ask for with a copy of the record; and every
// engine object the pages read, of the test's own, planted into both ports'
// slots.

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/otn/OtnTapRecord.h"
#include "module-ui/widgets/tests/support/PageFrame.h"

#include <functional>
#include <memory>
#include <vector>

namespace otntest {

using pagetest::SGoto;

// A byte cell of the overhead pages' map, in pixels.
constexpr int kW = 41, kH = 44;

class COtnFrame : public pagetest::CRecordingFrame {
public:
    CMainPage* makePage(int pageId) override;
};

// Per port: the line flags, the received and the transmitted overhead, the
// traces of the OTU, the ODU and the six TCM levels, the FTFL and the
// payload type, every one planted into its engine slot until destruction.
class COtnObjects {
public:
    struct SPort {
        std::unique_ptr<CBoolParameter> rxLine, txLine;
        std::unique_ptr<CUint8ArrayResult> oh;
        // 0 OTU, 1 ODU, 2 + level - 1 the TCM levels; each SAPI, DAPI, user.
        std::unique_ptr<CUint8ArrayResult> rxTrace[8][3];
        std::unique_ptr<CUint8Result> rxFtfl[2];
        std::unique_ptr<CUint8MultiArrayParameter> txOh;
        std::unique_ptr<CUint8ArrayParameter> txTrace[8][3];
        std::unique_ptr<CUint8Parameter> txFtfl[2], txLabel;
    };

    COtnObjects();
    ~COtnObjects();
    COtnObjects(const COtnObjects&) = delete;
    COtnObjects& operator=(const COtnObjects&) = delete;

    void SetLines(int port, bool rx, bool tx);
    // Writes and validates the received overhead of the port.
    void SetOh(int port, const uint8_t (&bytes)[64]);
    void SetOhByte(int port, int index, uint8_t value);
    void InvalidateAll(int port);
    // A committed write of one transmitted byte.
    void SetTxByte(int port, int row, int column, uint8_t value);

    SPort port[2];
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};

private:
    std::vector<std::function<void()>> m_restore;
};

class OtnFrame : public pagetest::PageFrame {
protected:
    void SetUp() override;
    // The page through the frame's stack, alone on it.
    CMainPage* Open(int pageId, int port = 0);
    COtnFrame* m_frame = nullptr;
    CMainPage* m_page = nullptr;
};

}  // namespace otntest
