#include "engine/blocks/section/LaserBoolParameter.h"

#include "engine/core/PlatformConfig.h"

namespace {

// Board type 2, the standard board; the SONET-only variant is type 1.
bool BoardKeepsLaser()
{
    return !g_PlatformConfig.m_hasSonetOnly;
}

}  // namespace

CLaserBoolParameter::CLaserBoolParameter(CParamManager* manager, const char* name, CBoolParameter* valid)
    : CBoolParameter(manager, name, valid, false)
{
}

void CLaserBoolParameter::Reset(uint8_t group)
{
    m_new[group] = false;
    m_current[group] = false;
}

void CLaserBoolParameter::Save(std::ostream& stream, uint8_t group) const
{
    if (BoardKeepsLaser())
        CBoolParameter::Save(stream, group);
}

void CLaserBoolParameter::Save(FILE* file, uint8_t group) const
{
    if (BoardKeepsLaser())
        CBoolParameter::Save(file, group);
}
