// Copies an instance's receiver signal settings to its transmitter or back
// (CouplerPairs.def, CouplerPatterns.def) inside a write transaction that
// the caller has opened and will vote: only pairs that differ are written,
// each write running its autos at once, so a later pair sees what earlier
// writes derived. The pattern settings follow, always from the transmitter,
// from the receiver only while it tests out of service.
//
// Threads: the copy runs on the caller's thread, which holds the instance's
// transaction lock; nothing changes after construction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CBoolParameter;
class CEnumParameter;
class CParameter;
class CUint32Parameter;
class CUint8Parameter;

class CParamCoupler {
public:
    // Takes the pairs of the instance from the blocks built before; a pair
    // with a missing side is reported on stderr once and left out.
    explicit CParamCoupler(uint8_t instance);
    virtual ~CParamCoupler() = default;
    CParamCoupler(const CParamCoupler&) = delete;
    CParamCoupler& operator=(const CParamCoupler&) = delete;

    // Both in the open transaction of the group.
    void CopyRxToTx(uint8_t group);
    void CopyTxToRx(uint8_t group);

    uint8_t getInstance() const { return m_nInstance; }
    // The pairs of each kind that are copied, and those left out.
    enum EKind : uint8_t { KIND_ENUM, KIND_BOOL, KIND_UINT8, KIND_UINT32, KIND_COUNT };
    size_t PairCount(EKind kind) const { return m_pairs[kind].size(); }
    size_t PatternCount() const { return m_pattern.size(); }
    int SkippedPairs() const { return m_nSkipped; }

private:
    struct SPair {
        EKind kind;
        CParameter* rx;
        CParameter* tx;
    };

    void Add(std::vector<SPair>& list, EKind kind, CParameter* rx, CParameter* tx, const char* rxName,
             const char* txName);
    void Couple(EKind kind, CParameter* rx, CParameter* tx, const char* rxName, const char* txName);
    void Pattern(EKind kind, CParameter* rx, CParameter* tx, const char* rxName, const char* txName);
    // Writes the destination with the source's new value; compare: only when they differ.
    static void CopyPair(const SPair& pair, bool toTx, bool compare, uint8_t group);
    void CopyLists(bool toTx, uint8_t group);
    void CopyPattern(bool toTx, uint8_t group);

    uint8_t m_nInstance;
    std::vector<SPair> m_pairs[KIND_COUNT];
    std::vector<SPair> m_pattern;
    CBoolParameter* m_pRxOutOfService = nullptr;
    int m_nSkipped = 0;
};
