// What an executable last gave the module, as the values it worked them out
// from. A reset or a configuration load runs every executable, most of them
// on values they have applied already: such a run has nothing to change on
// the module, so it writes nothing and, above all, waits for nothing. Before
// the first run nothing is known, so that one always applies.
#pragma once

#include <vector>

class CAppliedValues {
public:
    // True when values are those of the last call; otherwise they are kept
    // as the ones the module now has.
    bool Unchanged(const std::vector<double>& values)
    {
        if (m_bKnown && values == m_values)
            return true;
        m_values = values;
        m_bKnown = true;
        return false;
    }

private:
    bool m_bKnown = false;
    std::vector<double> m_values;
};
