/*
 * Records the values of chosen parameters and later writes them back. Each entry pairs a parameter
 * pointer with a variant holding exactly that parameter's value type, which lets putBack cast
 * without a new check. The parameters are not owned and must outlive the snapshot.
 */
#include "module-ui/widgets/CSettingsSnapshot.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

#include <cmath>
#include <type_traits>

namespace {

// A write's derivations (the engine's autos) may move a setting that was
// not written yet; a few rounds settle a consistent set.
constexpr int kRounds = 8;

// Succeeds only if the parameter is a scalar of exactly T; otherwise *out stays as it was and the
// caller tries the next type.
template <class T, class TValue>
bool takeAs(CParameter* p, uint8_t group, TValue* out)
{
    auto* scalar = dynamic_cast<CScalarParameter<T>*>(p);
    if (!scalar)
        return false;
    out->template emplace<T>(scalar->Read(group));
    return true;
}

// Two NaNs count as equal here, unlike with ==. Otherwise a NaN setting would look changed in
// every round of putBack and be written each time.
template <class T>
bool same(T a, T b)
{
    if constexpr (std::is_floating_point<T>::value) {
        if (std::isnan(a) && std::isnan(b))
            return true;
    }
    return a == b;
}

}  // namespace

void CSettingsSnapshot::take(CParamManager* manager, uint8_t group,
                             const std::function<bool(const CParameter*)>& wanted)
{
    clear();
    m_pManager = manager;
    if (!manager)
        return;
    // Held over the whole walk, so the list cannot change under the loop.
    auto registration = manager->RegistrationLock();
    for (CParameter* p : manager->getParameterList()) {
        if (!p || !p->getName() || !wanted(p))
            continue;
        SEntry entry{p, Value{}};
        // The first matching type ends the chain. A parameter of another type is left out of the
        // snapshot.
        if (takeAs<bool>(p, group, &entry.value) || takeAs<int32_t>(p, group, &entry.value) ||
            takeAs<uint8_t>(p, group, &entry.value) || takeAs<uint16_t>(p, group, &entry.value) ||
            takeAs<uint32_t>(p, group, &entry.value) || takeAs<uint64_t>(p, group, &entry.value) ||
            takeAs<float>(p, group, &entry.value))
            m_entries.push_back(entry);
    }
}

void CSettingsSnapshot::clear()
{
    m_entries.clear();
    m_pManager = nullptr;
}

bool CSettingsSnapshot::holds(const CParameter* p) const
{
    return valueOf(p) != nullptr;
}

// Null when the parameter was not recorded. The pointer leads into m_entries, so take and clear
// make it invalid.
const CSettingsSnapshot::Value* CSettingsSnapshot::valueOf(const CParameter* p) const
{
    for (const SEntry& e : m_entries)
        if (e.p == p)
            return &e.value;
    return nullptr;
}

// With unchangedSince, restores only settings that still hold the value recorded there. If this
// snapshot has 3 and the other 5, a present 5 goes back to 3, but a 7 set since then stays.
void CSettingsSnapshot::putBack(uint8_t group, const CSettingsSnapshot* unchangedSince) const
{
    std::vector<const SEntry*> entries;
    for (const SEntry& e : m_entries) {
        if (unchangedSince) {
            const Value* since = unchangedSince->valueOf(e.p);
            bool unchanged = false;
            if (since)
                std::visit(
                    [&](auto value) {
                        using T = decltype(value);
                        const T* then = std::get_if<T>(since);
                        unchanged = then && same(static_cast<CScalarParameter<T>*>(e.p)->Read(group), *then);
                    },
                    e.value);
            // A setting the other snapshot lacks counts as changed and is skipped.
            if (!unchanged)
                continue;
        }
        // The choice is complete before the first write, because writes can move other settings
        // and would distort the comparison.
        entries.push_back(&e);
    }
    // If writing B moves A, which was already put back, the second round writes A again and the
    // third finds nothing to do. After the last round the function returns even if values still
    // differ.
    for (int round = 0; round < kRounds; ++round) {
        bool wrote = false;
        for (const SEntry* e : entries) {
            std::visit(
                [&](auto value) {
                    using T = decltype(value);
                    auto* scalar = static_cast<CScalarParameter<T>*>(e->p);
                    if (same(scalar->ReadNew(group), value))
                        return;
                    scalar->Write(value, group);
                    wrote = true;
                },
                e->value);
        }
        if (!wrote)
            return;
    }
}
