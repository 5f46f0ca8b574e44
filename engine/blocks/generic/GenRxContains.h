// Whether a PDH rate is present in a signal described by any triple of
// parameters (validity, high rate, low rate), judged on new values: the same
// questions the receiver's Contains flags answer for its own signal. False
// whenever the validity parameter's new value is false.
#pragma once

#include <cstdint>

class CBoolParameter;
class CEnumParameter;

bool Contains2M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
bool Contains8M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
bool Contains34M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
bool Contains140M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
bool Contains1M5(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
bool Contains45M(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
bool Contains64K(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
bool Contains56K(CBoolParameter* valid, CEnumParameter* hiRate, CEnumParameter* loRate, uint8_t group);
