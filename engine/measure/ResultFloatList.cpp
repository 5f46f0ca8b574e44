/*
 * Keeps the latest floats of each group in a bounded queue, along with a count of the writes since
 * the last clear. One mutex guards both; the text forms copy the queue through Snapshot first, so
 * the stream is written without the lock held. Indexes and getSize follow the write count, not the
 * queue length, so an index keeps naming the same value until that value is dropped.
 */
#include <ostream>
#include <string>

#include "engine/core/RemoteWriter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultDisplay.h"
#include "engine/measure/ResultFloatText.h"

// A capacity of 0 becomes 1, as Write would otherwise call pop_front on an empty queue.
CFloatListResult::CFloatListResult(CResultManager* manager, const char* name, uint32_t capacity, bool save)
    : CResult(manager, name, save), m_nCapacity(capacity ? capacity : 1)
{
    for (uint8_t g = 0; g < PARAM_GROUPS; ++g)
        Clear(g);
}

CFloatListResult::~CFloatListResult() = default;

void CFloatListResult::Write(float value, uint8_t group)
{
    Validate(group);
    COSMutexGuard guard(m_mutex);
    if (m_list[group].size() >= m_nCapacity)
        m_list[group].pop_front();
    m_list[group].push_back(value);
    ++m_nWritten[group];
}

float CFloatListResult::Read(uint32_t index, uint8_t group) const
{
    float value = 0.0f;
    COSMutexGuard guard(m_mutex);
    const uint32_t held = static_cast<uint32_t>(m_list[group].size());
    // With a capacity of 3 and 5 writes, held is 3 and first is 2: indexes 2 to 4 are readable,
    // and index 4 is m_list[group][2]. Dropped or unwritten indexes give 0.
    const uint32_t first = m_nWritten[group] - held;
    if (index >= first && index - first < held)
        value = m_list[group][index - first];
    return value;
}

void CFloatListResult::Clear(uint8_t group)
{
    COSMutexGuard guard(m_mutex);
    m_list[group].clear();
    m_nWritten[group] = 0;
}

uint32_t CFloatListResult::getSize(uint8_t group) const
{
    COSMutexGuard guard(m_mutex);
    const uint32_t written = m_nWritten[group];
    return written;
}

void CFloatListResult::Invalidate(uint8_t group)
{
    Clear(group);
    CResult::Invalidate(group);
}

std::deque<float> CFloatListResult::Snapshot(uint8_t group) const
{
    COSMutexGuard guard(m_mutex);
    std::deque<float> copy = m_list[group];
    return copy;
}

void CFloatListResult::Read(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group)) {
        stream << kInvalidResultText;
        return;
    }
    const std::deque<float> values = Snapshot(group);
    // Clear leaves the valid flag alone, so a valid group can be empty.
    if (values.empty())
        return;
    // The values 1, Max, 2 give "3 , 1 , Max , 2".
    stream << values.size() << " ,";
    bool first = true;
    for (float value : values) {
        if (!first)
            stream << " ,";
        first = false;
        if (value == RESULT_MAX_FLOAT)
            stream << " Max";
        else
            stream << ' ' << value;
    }
}

void CFloatListResult::Save(std::ostream& stream, uint8_t group) const
{
    if (!IsValid(group))
        return;
    const std::deque<float> values = Snapshot(group);
    stream << "FloatListResult " << (getName() ? getName() : "") << ' ' << values.size();
    for (float value : values) {
        if (value == RESULT_MAX_FLOAT)
            stream << " , Max";
        else
            stream << " , " << FormatResultFloat(value);
    }
    stream << std::endl;
}

void CFloatListResult::Info(CRemoteWriter* writer) const
{
    if (writer != nullptr)
        writer->Write(std::string("FloatListResult ") + (getName() ? getName() : "") +
                      " Size:" + std::to_string(m_nCapacity));
}
