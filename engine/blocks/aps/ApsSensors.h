// The sensors "RX:APS:SENSOR" chooses from (ApsSensors.def), their names
// and the value lists of the block's rules (each ended by -1).
#pragma once

#include <cstdint>

#include "engine/core/EnumConverter.h"

enum eApsSensor : int32_t {
#define SENSOR(Value, Name, Enum) Enum = Value,
#include "engine/blocks/aps/ApsSensors.def"
};
constexpr int32_t kApsSensors = 19;

// Built before any block, from the names of ApsSensors.def.
extern CEnumConverter ecApsSensor;

constexpr int32_t apsSdhSensors[] = {APS_MS_AIS, APS_AU_AIS, APS_TU_AIS, APS_LOF,    APS_B1,     APS_B2,     APS_B3,
                                     APS_FAS,    APS_MS_RDI, APS_MS_REI, APS_HP_RDI, APS_HP_REI, APS_AU_LOP, -1};
constexpr int32_t apsLpSensors[] = {APS_TU_AIS, -1};
constexpr int32_t aps2mSensors[] = {APS_2M_AIS, APS_2M_LOF, -1};
constexpr int32_t aps2mFramedSensors[] = {APS_2M_LOF, -1};
constexpr int32_t apsNoneSensors[] = {APS_OFF, -1};
constexpr int32_t apsInvalidSensors[] = {APS_TSE, -1};
constexpr int32_t apsOssSensors[] = {APS_LSS, -1};
