#include "module-ui/results/signal/tests/support/SignalTest.h"

#include "module-ui/widgets/CGuiObjectGrid.h"

#include <gtest/gtest.h>

namespace signaltest {

CPortObjects::~CPortObjects()
{
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
}

CBoolParameter* CPortObjects::flag(CBoolParameter** array, bool value, int port)
{
    CBoolParameter* p = place(array, port, &m_params, nullptr, nullptr, false);
    set(p, value);
    return p;
}

CEnumParameter* CPortObjects::choice(CEnumParameter** array, int32_t count, int32_t value, int port)
{
    CEnumParameter* p = place(array, port, &m_params, count, nullptr, nullptr, nullptr, 0);
    set(p, value);
    return p;
}

bool CPortObjects::set(CBoolParameter* p, bool value)
{
    m_params.StartWrite(0);
    p->Write(value, 0);
    if (!m_params.Vote(0)) {
        m_params.Recover(0);
        return false;
    }
    m_params.Execute(0);
    return p->Read(0) == value;
}

bool CPortObjects::set(CEnumParameter* p, int32_t value)
{
    m_params.StartWrite(0);
    p->Write(value, 0);
    if (!m_params.Vote(0)) {
        m_params.Recover(0);
        return false;
    }
    m_params.Execute(0);
    return p->Read(0) == value;
}

CFloatResult* CPortObjects::number(CFloatResult** array, float value, int port)
{
    CFloatResult* r = place(array, port, &m_results, "TEST:FLOAT", false);
    r->Write(value, 0);
    return r;
}

CUint32Result* CPortObjects::count32(CUint32Result** array, uint32_t value, int port)
{
    CUint32Result* r = place(array, port, &m_results, "TEST:U32", false);
    r->Write(value, 0);
    return r;
}

CUint64Result* CPortObjects::count64(CUint64Result** array, uint64_t value, int port)
{
    CUint64Result* r = place(array, port, &m_results, "TEST:U64", false);
    r->Write(value, 0);
    return r;
}

CUint16Result* CPortObjects::count16(CUint16Result** array, uint16_t value, int port)
{
    CUint16Result* r = place(array, port, &m_results, "TEST:U16", false);
    r->Write(value, 0);
    return r;
}

CEnumResult* CPortObjects::state(CEnumResult** array, int32_t value, int port)
{
    CEnumResult* r = place(array, port, &m_results, "TEST:ENUM", nullptr, false);
    r->Write(value, 0);
    return r;
}

CUint8ArrayResult* CPortObjects::bytes(CUint8ArrayResult** array, const std::vector<uint8_t>& value, int port)
{
    CUint8ArrayResult* r = place(array, port, &m_results, "TEST:BYTES", static_cast<uint32_t>(value.size()), false);
    for (uint32_t i = 0; i < value.size(); ++i)
        r->Write(i, value[i], 0);
    r->Validate(0);
    return r;
}

void SignalFixture::SetUp()
{
    FrameFixture::SetUp();
    kit_test_set_manual_clock(TRUE);
}

void SignalFixture::TearDown()
{
    kit_test_set_manual_clock(FALSE);
    FrameFixture::TearDown();
}

void SignalFixture::show(CWnd* sheet, int width, int height)
{
    ASSERT_EQ(1, sheet->createWindow(0, 0, width, height, 61, m_frame, WS_VISIBLE, 0));
    pump();
}

void SignalFixture::tick()
{
    kit_test_advance_ticks(50);
    pump();
}

int SignalFixture::paintsOver(CWnd* w, int ticks)
{
    return widgetstest::paintsDuring(w, [&] {
        for (int i = 0; i < ticks; ++i)
            tick();
    });
}

std::vector<int> Shown(CGuiObjectGrid* grid, int count)
{
    std::vector<int> shown;
    for (int i = 0; i < count; ++i)
        if (grid->isCreated(i))
            shown.push_back(i);
    return shown;
}

}  // namespace signaltest
