// Checked handles: slot index in the low 16 bits, reuse counter (1..0x7FFF) in
// bits 16-30. A released slot bumps its counter, so an old handle never reaches
// the record that reuses the slot; every value fits a 32-bit field, and 0 and
// all-bits-set never name a slot. Not locked: the owner of a table locks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

template <class T>
class CHandleTable {
public:
    static constexpr uint32_t kMaxSlots = 0x10000;
    static constexpr uint32_t kMaxCounter = 0x7FFF;

    // The first `reserved` slots are never handed out by add().
    explicit CHandleTable(uint32_t reserved) : m_reserved(reserved), m_slots(reserved) {}

    // 0 when the table is full.
    uintptr_t add(T* p)
    {
        uint32_t index;
        if (m_freeCount > 0) {
            index = m_free[m_freeHead];
            m_freeHead = (m_freeHead + 1) % m_free.size();
            --m_freeCount;
        } else if (m_slots.size() < kMaxSlots) {
            index = static_cast<uint32_t>(m_slots.size());
            m_slots.emplace_back();
        } else {
            return 0;
        }
        m_slots[index].p = p;
        return encode(index, m_slots[index].counter);
    }

    // Puts p into a reserved slot; its handle keeps the slot's counter.
    uintptr_t putReserved(uint32_t index, T* p)
    {
        m_slots[index].p = p;
        return encode(index, m_slots[index].counter);
    }

    T* get(uintptr_t h) const
    {
        if (h == 0 || h >= (uintptr_t(1) << 31))
            return nullptr;
        uint32_t index = static_cast<uint32_t>(h & 0xFFFF);
        uint32_t counter = static_cast<uint32_t>(h >> 16);
        if (index >= m_slots.size())
            return nullptr;
        const Slot& s = m_slots[index];
        if (s.p == nullptr || s.counter != counter)
            return nullptr;
        return s.p;
    }

    // Frees the slot of a live handle; reserved slots keep their counter.
    void remove(uintptr_t h)
    {
        if (get(h) == nullptr)
            return;
        uint32_t index = static_cast<uint32_t>(h & 0xFFFF);
        Slot& s = m_slots[index];
        s.p = nullptr;
        if (index < m_reserved)
            return;
        s.counter = s.counter >= kMaxCounter ? 1 : s.counter + 1;
        // Oldest freed slot first, so a counter comes round again as late as possible.
        pushFree(index);
    }

    template <class F>
    void forEach(F f) const
    {
        for (uint32_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].p)
                f(encode(i, m_slots[i].counter), m_slots[i].p);
    }

private:
    struct Slot {
        T* p = nullptr;
        uint32_t counter = 1;
    };

    // The free slots are a ring, oldest first, that grows only when full: a
    // steady add and remove allocates nothing.
    void pushFree(uint32_t index)
    {
        if (m_freeCount == m_free.size()) {
            std::vector<uint32_t> grown(m_free.empty() ? 16 : 2 * m_free.size());
            for (std::size_t i = 0; i < m_freeCount; ++i)
                grown[i] = m_free[(m_freeHead + i) % m_free.size()];
            m_free.swap(grown);
            m_freeHead = 0;
        }
        m_free[(m_freeHead + m_freeCount) % m_free.size()] = index;
        ++m_freeCount;
    }

    static uintptr_t encode(uint32_t index, uint32_t counter) { return (uintptr_t(counter) << 16) | index; }

    uint32_t m_reserved;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_free;
    std::size_t m_freeHead = 0;
    std::size_t m_freeCount = 0;
};

}  // namespace kit
