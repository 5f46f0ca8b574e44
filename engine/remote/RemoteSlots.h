// One instance's table of command or query objects by number. Two blocks may
// register an object under the same number (a setting both reach): the later
// one answers, and the earlier one answers again once the later one is gone,
// so each object leaves only its own registration behind it.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

template <class T>
class CRemoteSlots {
public:
    explicit CRemoteSlots(int slots) : m_slots(static_cast<size_t>(slots > 0 ? slots : 0), nullptr) {}

    // A number outside the table or a null object is ignored; an object
    // already in the slot stays there once.
    void Register(int number, T* object)
    {
        if (!Holds(number) || !object || m_slots[number] == object)
            return;
        if (m_slots[number])
            m_covered.emplace_back(number, m_slots[number]);
        m_slots[number] = object;
    }
    // The object leaves the number: the one it covered answers again, and
    // an object that was itself covered only leaves the list.
    void Unregister(int number, const T* object)
    {
        if (!Holds(number) || !object)
            return;
        if (m_slots[number] != object) {
            m_covered.erase(
                std::remove_if(m_covered.begin(), m_covered.end(),
                               [&](const std::pair<int, T*>& c) { return c.first == number && c.second == object; }),
                m_covered.end());
            return;
        }
        m_slots[number] = nullptr;
        for (auto c = m_covered.rbegin(); c != m_covered.rend(); ++c) {
            if (c->first == number) {
                m_slots[number] = c->second;
                m_covered.erase(std::next(c).base());
                return;
            }
        }
    }
    // Nothing answers under the number, neither the object there nor those it covered.
    void Clear(int number)
    {
        if (!Holds(number))
            return;
        m_slots[number] = nullptr;
        m_covered.erase(std::remove_if(m_covered.begin(), m_covered.end(),
                                       [number](const std::pair<int, T*>& c) { return c.first == number; }),
                        m_covered.end());
    }
    // Null for an empty slot or a number outside the table.
    T* Get(int number) const { return Holds(number) ? m_slots[number] : nullptr; }

private:
    bool Holds(int number) const { return number >= 0 && static_cast<size_t>(number) < m_slots.size(); }

    std::vector<T*> m_slots;
    // The objects a later registration covered, in the order they were covered.
    std::vector<std::pair<int, T*>> m_covered;
};
