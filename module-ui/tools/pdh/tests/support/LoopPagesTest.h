#pragma once
// The DS1 Loop and FEAC Tasks pages' tests: the PDH pages' frame with the
// DS1 loop, DS3 FEAC and loop-sequence objects of the test's own planted
// into both ports' slots and set per case.

#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"

#include <functional>
#include <memory>
#include <vector>

namespace pdhpagestest {

struct SLoopObjects {
    // DS1 transmit: the line, the types' flags, the rows' parameters.
    std::unique_ptr<CBoolParameter> tx1m5Line, inband, fdl, hdslShort, hdslLong, user;
    std::unique_ptr<CEnumParameter> type, modeInband, modeFdl, modeHdslShort, wiresHdslLong, modeHdslLong;
    std::unique_ptr<CUint32Parameter> userWord;
    std::unique_ptr<CUint8Parameter> userBits;
    // DS3.
    std::unique_ptr<CBoolParameter> ds3LoopValid, rxCBit, txCBit;
    std::unique_ptr<CEnumParameter> ds3LoopType, feac;
    std::unique_ptr<CBoolResult> feacCur[6];
    std::unique_ptr<CUint32Result> feacCnt[6];
    // The sequences.
    std::unique_ptr<CEnumResult> ds1State, ds3State;
    std::unique_ptr<CBoolParameter> ds1Up, ds1Down, ds3Up, ds3Down;
    std::unique_ptr<CBoolStatusEvent> ds1UpStart, ds1UpStop, ds1DownStart, ds1DownStop;
    std::unique_ptr<CBoolStatusEvent> ds3UpStart, ds3UpStop, ds3DownStart, ds3DownStop;
};

class CLoopBoard {
public:
    CLoopBoard();
    ~CLoopBoard();
    CLoopBoard(const CLoopBoard&) = delete;
    CLoopBoard& operator=(const CLoopBoard&) = delete;

    SLoopObjects& operator[](int port) { return m_ports[port]; }
    // The DS1 type flags as the engine derives them from the type (0 to 4).
    void Ds1Type(int port, int type);
    // Empties one slot until the board goes.
    template <class T>
    void Clear(T** slots, int port)
    {
        plant(slots, port, static_cast<T*>(nullptr));
    }
    std::vector<CStatusEvent*> Fired();

private:
    template <class T>
    void plant(T** slots, int port, T* object);

    CParamManager m_manager{nullptr, nullptr};
    CResultManager m_results;
    CRecordingQueue m_queue;
    SLoopObjects m_ports[2];
    std::vector<std::function<void()>> m_restore;
};

class LoopPages : public PdhPages {
protected:
    void SetUp() override;
    void TearDown() override;

    SLoopObjects& Loop() { return (*m_loop)[0]; }
    std::unique_ptr<CLoopBoard> m_loop;
};

}  // namespace pdhpagestest
