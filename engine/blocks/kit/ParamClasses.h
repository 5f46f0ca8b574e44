// Declares the parameter classes that the rows of ParamRows.inc make, for
// the headers that declare a parameter table's slot arrays
// (SlotDeclarations.inc).
#pragma once

class CBoolParameter;
class CEnumParameter;
class CFloatParameter;
class CStringParameter;
class CUint8ArrayParameter;
class CUint8Parameter;
class CUint16Parameter;
class CUint32Parameter;
