// CSettingsSnapshot: the values a port's settings had at one moment, to put
// them back later: a page that tries settings on the engine (a search, a
// test configuration) returns the port to them when it is done. Scalar
// settings only (booleans, enumerations, numbers); texts and arrays are not
// taken.
//
//     before.take(manager, 0, [](const CParameter* p) { ... });
//     ... trial transactions ...
//     CWriteTransaction transaction(before.manager(), 0);
//     before.putBack(0);
//     transaction.Commit();
//
// To keep some of what was tried, take those settings into a second
// snapshot before the first is put back, and put the second back in a
// transaction of its own after it: the engine derives from them then as
// from a user's writes on the settings as they were.
//
// Used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

class CParamManager;
class CParameter;

class CSettingsSnapshot {
public:
    // Takes the current value of every named scalar setting of the manager
    // that `wanted` accepts, in place of what was taken before.
    void take(CParamManager* manager, uint8_t group, const std::function<bool(const CParameter*)>& wanted);
    bool empty() const { return m_entries.empty(); }
    void clear();
    CParamManager* manager() const { return m_pManager; }
    bool holds(const CParameter* p) const;
    // Writes, into the caller's open transaction, every taken setting whose
    // pending value differs from the one taken, as a user writes (so that
    // no derivation of the engine moves it), again while a write's
    // derivations move one not written yet. With `unchangedSince`, only the
    // settings whose current value is still the one it took: one changed
    // after it (by the user) keeps that change.
    void putBack(uint8_t group, const CSettingsSnapshot* unchangedSince = nullptr) const;

private:
    using Value = std::variant<bool, int32_t, uint8_t, uint16_t, uint32_t, uint64_t, float>;
    struct SEntry {
        CParameter* p;
        Value value;
    };
    // The value taken of the setting; null when it was not taken.
    const Value* valueOf(const CParameter* p) const;

    CParamManager* m_pManager = nullptr;
    std::vector<SEntry> m_entries;
};
