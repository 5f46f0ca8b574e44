/*
 * Gives the analysis tests conditions, events and time they control themselves. CFlags swaps its
 * own parameters into the engine's global arrays for one port and puts the old pointers back at
 * its end, so tabs built in between read the test's values. AnalysisFrame opens a frame on a store
 * fed by a manual trigger; begin starts a measurement, add logs events and moves them to the
 * store, and tick lets time pass.
 */
#include "module-ui/results/analysis/tests/support/AnalysisTest.h"

#include "gui/framework/CHorizSpinBox.h"

#include <gtest/gtest.h>

#include <mutex>

namespace analysistest {

CFlags::CFlags(std::initializer_list<CBoolParameter**> arrays, int port) : m_nPort(port)
{
    for (CBoolParameter** array : arrays) {
        m_before.push_back(array[m_nPort]);
        auto* p = new CBoolParameter(&m_manager, nullptr, nullptr, false);
        array[m_nPort] = p;
        m_flags.emplace_back(array, p);
    }
}

CFlags::~CFlags()
{
    // Backwards, so that an array listed twice ends with its first pointer: the second entry had
    // saved the first one's replacement.
    for (size_t i = m_flags.size(); i-- > 0;) {
        m_flags[i].first[m_nPort] = m_before[i];
        delete m_flags[i].second;
    }
}

bool CFlags::Set(CBoolParameter** array, bool value)
{
    for (auto& f : m_flags)
        if (f.first == array) {
            // A value takes effect only through the whole round of write, vote and execute; a
            // refused vote is rolled back.
            m_manager.StartWrite(0);
            f.second->Write(value, 0);
            if (!m_manager.Vote(0)) {
                m_manager.Recover(0);
                return false;
            }
            m_manager.Execute(0);
            return f.second->Read(0) == value;
        }
    // An array not given to the constructor is refused, not added.
    return false;
}

void CFlags::SetAll(bool value)
{
    for (auto& f : m_flags)
        Set(f.first, value);
}

std::vector<int> Offered(const std::function<CTabSheetPageCtrl::CPageParameter*(int)>& page, int count)
{
    std::vector<int> offered;
    for (int i = 0; i < count; ++i)
        if (CTabSheetPageCtrl::CPageParameter* p = page(i))
            if (p->isValid())
                offered.push_back(i);
    return offered;
}

int SelectorCount(CTabSheetPageCtrl* pages)
{
    // Stays -1 without a selector, which keeps that case apart from an empty one.
    int size = -1;
    if (CHorizSpinBox* selector = pages->getSelector())
        selector->getSize(&size);
    return size;
}

void CManualTrigger::begin()
{
    std::lock_guard<COSMutex> hold(m_mutex);
    BeginTest(nullptr, nullptr);
}

void AnalysisFrame::SetUp()
{
    FrameworkTest::SetUp();
    m_frame = fwtest::openFrame(m_dir.Path(), new CStoresFrame(&m_store));
    ASSERT_NE(nullptr, m_frame);
}

void AnalysisFrame::TearDown()
{
    fwtest::closeFrame(m_frame);
    m_frame = nullptr;
    FrameworkTest::TearDown();
}

void AnalysisFrame::tick()
{
    kit_test_advance_ticks(50);
    pump();
}

void AnalysisFrame::begin()
{
    m_trigger.begin();
    add({new CEventStartStop(0, 0, true)});
}

void AnalysisFrame::add(std::initializer_list<CEvent*> events)
{
    for (CEvent* e : events)
        ASSERT_TRUE(m_log.Add(e));
    m_store.updateData();
}

}  // namespace analysistest
