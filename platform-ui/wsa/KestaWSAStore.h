// The analyser's store of sweeps: holds, sums, the density histogram, the
// arrival ring and the per-second store, all fixed arrays (about 30 MB; the
// page that holds it is made with new). User-interface thread only.
#pragma once

#include "platform-ui/wsa/WsaRecord.h"

#include <cstdint>
#include <functional>

// Told of each bin of a sample record once its histogram cell is counted.
class CWsaBinSink {
public:
    virtual ~CWsaBinSink() = default;
    // `cell` is bin i's cell for this amplitude; `raised` whether it raised the peak density.
    virtual void onBin(int i, const wsa::SRecord& rec, int32_t cell, bool raised) = 0;
};

class CKestaWSAStore {
public:
    static constexpr int SLOTS = 3600;
    static constexpr int LEVELS = 111;
    static constexpr int MAX_SECONDS = 3599;
    // Whole records taken in one tick; the rest wait in the socket.
    static constexpr int RECORDS_PER_TICK = 20;

    // What one receive step did.
    struct STick {
        bool wrapped;  // the recording seconds went back to 1
        bool samples;  // at least one sample record arrived
        int records;   // whole records taken
    };

    // The data reset for `band` (0 or 1). The ring and the per-second store
    // keep what they hold.
    void initData(int band);

    // The receive step: advances the recording seconds, then takes at most
    // RECORDS_PER_TICK whole records from `fd`. Records 100 and 103 (and
    // nothing else) go to `notice`.
    STick receive(wsa::CRecordReader& reader, int fd, const std::function<void(int type)>& notice);
    // One sample record (its words are changed in place: halved, clamped).
    void sampleStep(wsa::SRecord& rec);

    // Null: no one is told.
    void setBinSink(CWsaBinSink* sink) { m_sink = sink; }

    int band() const { return m_band; }
    int floorDbm() const { return m_floor; }
    int ceilingDbm() const { return m_ceiling; }
    int range() const { return -m_floor + m_ceiling; }
    int recordCount() const { return m_count; }
    int latestSlot() const { return m_latest; }
    int seconds() const { return m_seconds; }
    int peakDensity() const { return m_peak; }
    // Sum of |dBm| of bin i over the held records.
    int32_t sum(int bin) const { return m_sums[bin]; }
    // Records in which `bin` had -level dBm.
    int32_t density(int bin, int level) const { return m_density[bin][level]; }
    const wsa::SRecord& maxHold() const { return m_maxHold; }
    const wsa::SRecord& minHold() const { return m_minHold; }
    const wsa::SRecord& ring(int slot) const { return m_ring[slot]; }
    // The record the time axis shows for recording second n (1 to 3600: the
    // per-second store's record n - 1); an empty record outside.
    const wsa::SRecord& timeAxis(int n) const;

private:
    int m_band = 0;
    int m_floor = -110;
    int m_ceiling = -10;
    int m_count = 0;
    int m_latest = -1;
    int m_seconds = 0;
    int m_peak = 1;
    int32_t m_sums[wsa::RECORD_WORDS] = {};
    int32_t m_density[wsa::RECORD_WORDS][LEVELS] = {};
    wsa::SRecord m_maxHold{};
    wsa::SRecord m_minHold{};
    wsa::SRecord m_ring[SLOTS] = {};
    wsa::SRecord m_perSecond[SLOTS] = {};
    wsa::SRecord m_record{};  // the one being read
    CWsaBinSink* m_sink = nullptr;
};
