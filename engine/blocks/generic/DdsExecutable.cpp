/*
 * Keeps the DDS and the transmit PLL in line with the enable, offset-clock and offset parameters.
 * Execute reduces them to one of three states, returns early if that state was applied last, and
 * otherwise loads the DDS before it touches the PLL. The last offset is held apart from the
 * applied settings because it decides whether a re-lock is needed.
 */
#include "engine/blocks/generic/DdsExecutable.h"

#include <limits>

#include "engine/blocks/generic/DdsDriver.h"
#include "engine/blocks/generic/PllDriver.h"
#include "engine/core/Parameter.h"

namespace {

constexpr float kNone = std::numeric_limits<float>::max();

std::string FiniteMessage(const CFloatParameter* offset)
{
    return std::string("Number ") + (offset->getName() ? offset->getName() : "Unknown") + " out of range";
}

}  // namespace

// The rule is given the message's characters, so m_finiteMessage must stay declared before
// m_finiteRule: members are built in the order of their declaration.
CDdsExecutable::CDdsExecutable(CBoolParameter* enable, CBoolParameter* offsetClock, CFloatParameter* offset,
                               CDdsDriver* dds, CPllDriver* pll)
    : m_pEnable(enable), m_pOffsetClock(offsetClock), m_pOffset(offset), m_pDds(dds), m_pPll(pll), m_fLastOffset(kNone),
      m_finiteMessage(FiniteMessage(offset)),
      m_finiteRule(m_finiteMessage.c_str(), offset, std::numeric_limits<float>::lowest(), kNone),
      m_registration(this, {enable, offsetClock, offset})
{
    setName("CDdsExecutable");
}

bool CDdsExecutable::Execute()
{
    // Disabled, enabled on the zero offset, or enabled on an offset.
    const bool enabled = m_pEnable->Read(0);
    const bool offsetClock = enabled && m_pOffsetClock->Read(0);
    std::vector<double> settings;
    // An empty list stands for disabled, {0} for the zero offset and {1, offset} for an offset, so
    // a new offset changes nothing while the offset clock is not selected.
    if (enabled)
        settings = offsetClock ? std::vector<double>{1, m_pOffset->Read(0)} : std::vector<double>{0};
    if (m_applied.Unchanged(settings))
        return true;
    if (!enabled) {
        m_fLastOffset = kNone;
        return true;
    }
    if (!offsetClock) {
        m_pDds->Set(0.0f);
        m_pPll->Update();
        m_fLastOffset = kNone;
        return true;
    }
    // The DDS first, then the re-lock on it.
    const float offset = m_pOffset->Read(0);
    m_pDds->Set(offset);
    // From 4000 to 15000 ppm the step is -11000 and re-locks; from 4000 to 14000 it is exactly
    // -10000 and does not. After "none" the step is huge, so a first offset of ordinary size
    // re-locks.
    const float step = m_fLastOffset - offset;
    if (step > kRelockPpm || step < -kRelockPpm)
        m_pPll->Update();
    m_fLastOffset = offset;
    return true;
}
