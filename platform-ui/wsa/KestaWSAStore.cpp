#include "platform-ui/wsa/KestaWSAStore.h"

#include "platform-ui/wsa/WsaBand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using wsa::SRecord;

void CKestaWSAStore::initData(int band)
{
    const wsa::SBand& b = wsa::bandOf(band);
    m_band = b.band;
    m_floor = b.floor;
    m_ceiling = b.ceiling;
    m_count = 0;
    m_latest = -1;
    m_maxHold.type = 0;
    std::fill(std::begin(m_maxHold.v), std::end(m_maxHold.v), m_floor);
    std::fill(std::begin(m_minHold.v), std::end(m_minHold.v), m_ceiling);
    std::memset(m_sums, 0, sizeof m_sums);
    std::memset(m_density, 0, sizeof m_density);
    m_peak = 1;
    m_seconds = 0;
}

const SRecord& CKestaWSAStore::timeAxis(int n) const
{
    static const SRecord none{};
    return n >= 1 && n <= SLOTS ? m_perSecond[n - 1] : none;
}

CKestaWSAStore::STick CKestaWSAStore::receive(wsa::CRecordReader& reader, int fd,
                                              const std::function<void(int type)>& notice)
{
    STick tick{false, false, 0};
    if (++m_seconds > MAX_SECONDS) {
        std::printf("reach the max recording time");
        std::fflush(stdout);
        m_seconds = 1;
        m_peak = 1;
        tick.wrapped = true;
    }
    while (tick.records < RECORDS_PER_TICK && reader.next(fd, &m_record)) {
        ++tick.records;
        switch (m_record.type) {
        case wsa::TYPE_SAMPLES:
            tick.samples = true;
            sampleStep(m_record);
            break;
        case wsa::TYPE_CONFIGURED:
            std::printf("\nmain received: CONFIGURED\n");
            std::printf("%d MHz - %d MHz @ %d KHz, %d samples\n", m_record.v[0], m_record.v[1], m_record.v[2],
                        m_record.count);
            break;
        case wsa::TYPE_USB_ERROR:
        case wsa::TYPE_NO_ADAPTER:
            if (notice)
                notice(m_record.type);
            break;
        default: std::printf("main received unknown data type"); break;
        }
    }
    std::fflush(stdout);
    return tick;
}

void CKestaWSAStore::sampleStep(SRecord& rec)
{
    bool replacing = false;
    if (++m_count > SLOTS) {
        m_count = SLOTS;
        replacing = true;
    }
    int n = std::clamp(rec.count, 0, wsa::RECORD_WORDS);
    if (m_band == 1) {
        n /= 2;
        for (int i = 0; i < n; ++i)
            rec.v[i] = std::max(rec.v[2 * i], rec.v[2 * i + 1]);
        rec.count = n;
    }
    if (m_latest == -1) {
        m_maxHold = rec;
        // Held values never exceed the ceiling, from the first sweep on.
        for (int i = 1; i < n; ++i)
            m_maxHold.v[i] = std::clamp(m_maxHold.v[i], m_floor, m_ceiling);
    }
    m_perSecond[std::max(m_seconds - 1, 0)] = rec;
    const int next = m_latest + 1 >= SLOTS ? 0 : m_latest + 1;
    const SRecord& oldest = m_ring[next];
    for (int i = 1; i < n; ++i) {
        const int v = std::clamp(rec.v[i], m_floor, m_ceiling);
        rec.v[i] = v;
        if (v > m_maxHold.v[i])
            m_maxHold.v[i] = v;
        if (v <= m_minHold.v[i])
            m_minHold.v[i] = v;
        m_sums[i] += -v;
        // Only the bins the overwritten record added to the sums.
        if (replacing && i < oldest.count)
            m_sums[i] -= std::abs(oldest.v[i]);
        int32_t& cell = m_density[i][-v];
        const bool raised = ++cell > m_peak;
        if (raised)
            m_peak = cell;
        if (m_sink)
            m_sink->onBin(i, rec, cell, raised);
    }
    m_latest = next;
    m_ring[m_latest] = rec;
}
