// "TX:SDH:LASER": a reset always leaves the laser off, and only the standard
// board keeps the setting in the configuration text (the SONET-only variant
// has no laser to set).
#pragma once

#include "engine/core/Parameter.h"

class CLaserBoolParameter : public CBoolParameter {
public:
    CLaserBoolParameter(CParamManager* manager, const char* name, CBoolParameter* valid);

    void Reset(uint8_t group) override;
    void Save(std::ostream& stream, uint8_t group) const override;
    void Save(FILE* file, uint8_t group) const override;
};
