// Declares the parameter classes (Parameter.h), for the headers that only
// hold pointers to them: the parameter tables' slot arrays
// (ParamRows.inc), the remote commands and queries.
#pragma once

class CBoolMultiArrayParameter;
class CBoolParameter;
class CEnumParameter;
class CFloatParameter;
class CStringParameter;
class CUint8ArrayParameter;
class CUint8MultiArrayParameter;
class CUint8Parameter;
class CUint16Parameter;
class CUint32Parameter;
