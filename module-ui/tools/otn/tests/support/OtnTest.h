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
#include "gui/framework/tests/support/FrameTest.h"
#include "module-ui/tools/otn/OtnTapRecord.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace otntest {

// A page request as the frame received it, with a copy of its record.
struct SGoto {
    int pageId;
    int size, keep, force, closeCount;
    std::vector<unsigned char> record;
    template <class TRecord>
    TRecord as() const
    {
        TRecord r{};
        std::memcpy(&r, record.data(), record.size() < sizeof r ? record.size() : sizeof r);
        return r;
    }
};

class COtnFrame : public fwtest::CTestFrame {
public:
    CMainPage* allocMainPage(int pageId, void* params) override;
    int onGotoPage() override;
    int port = 0;
    // While set, a page request is recorded and dropped.
    bool record = false;
    std::vector<SGoto> gotos;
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

class OtnFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The page through the frame's stack, alone on it.
    CMainPage* Open(int pageId, int port = 0);
    void ClosePopups();
    qvfb::test::CTempDir m_dir;
    COtnFrame* m_frame = nullptr;
    CMainPage* m_page = nullptr;
};

}  // namespace otntest
