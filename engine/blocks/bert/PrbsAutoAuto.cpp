/*
 * Combines the new feature flag with the committed detection flag, so switching the features on
 * again does not bring back a flag cleared and committed earlier.
 */
#include "engine/blocks/bert/PrbsAutoAuto.h"

#include "engine/core/Parameter.h"

CPrbsAutoAuto::CPrbsAutoAuto(CBoolParameter* features, CBoolParameter* detection)
    : CAuto(detection), m_pFeatures(features), m_registration(this, {features})
{
}

void CPrbsAutoAuto::Calculate(uint8_t group)
{
    auto* detection = static_cast<CBoolParameter*>(m_pOutput);
    detection->WriteCalc(m_pFeatures->ReadNew(group) ? detection->Read(group) : false, group);
}
