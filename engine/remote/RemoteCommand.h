// Remote command objects: each one changes one bound engine object of one
// measurement instance and is reached by the language under (instance, number).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ParameterClasses.h"

class CRemoteProcessor;

// Base of every command. Registers itself with the processor on construction
// and leaves the table on destruction. An overload that a kind does not
// implement prints its "Unmatched command" line, fails the line and returns
// false.
class CRemoteCommand {
public:
    CRemoteCommand(CRemoteProcessor* processor, int instance, int number);
    virtual ~CRemoteCommand();
    CRemoteCommand(const CRemoteCommand&) = delete;
    CRemoteCommand& operator=(const CRemoteCommand&) = delete;

    virtual bool Command();
    virtual bool Command(bool value);
    virtual bool Command(unsigned int value);
    virtual bool Command(float value);
    // Takes ownership of the scanned token (with its quotes) and frees it.
    virtual bool Command(std::string* value);
    virtual bool Command(unsigned int a, unsigned int b);
    virtual bool Command(unsigned int a, unsigned int b, unsigned int c);
    virtual bool Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d);
    virtual bool Command(unsigned int a, unsigned int b, unsigned int c, unsigned int d, unsigned int e,
                         unsigned int f);
    virtual bool Command(unsigned int a, unsigned int b, bool value);

    CRemoteProcessor* getProcessor() const { return m_pProcessor; }
    int getInstance() const { return m_nInstance; }
    int getNumber() const { return m_nNumber; }

protected:
    // Opens (or joins) the line's write transaction on this instance.
    void Writing();
    // Marks the whole line failed (rolled back, answered "FAIL"); returns false
    // so that a command can end with "return Fail();".
    bool Fail();
    // The same with the message written as a reply of the line.
    bool Fail(const std::string& message);

    CRemoteProcessor* m_pProcessor;
    int m_nInstance;
    int m_nNumber;
};

// The text between the two quotes of a scanned string token, taking ownership
// of the token. False (and nothing in text) when the token is null or shorter
// than its two quotes.
bool RemoteUnquote(std::string* token, std::string& text);

// Typed commands: each writes its bound parameter in bank 0 inside the line's
// transaction and returns true; the parameter's range and rules are applied by
// the vote at the end of the line. Positions outside an array's shape fail the
// line and write nothing.

// A command bound to one engine object (not owned).
template <typename TParameter>
class CRemoteParameterCommand : public CRemoteCommand {
public:
    CRemoteParameterCommand(CRemoteProcessor* processor, int instance, int number, TParameter* parameter)
        : CRemoteCommand(processor, instance, number), m_pParameter(parameter)
    {
    }

protected:
    TParameter* m_pParameter;
};

class CRemoteBoolCommand : public CRemoteParameterCommand<CBoolParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(bool value) override;
};

class CRemoteBoolMultiArrayCommand : public CRemoteParameterCommand<CBoolMultiArrayParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(unsigned int row, unsigned int column, bool value) override;
};

class CRemoteEnumCommand : public CRemoteParameterCommand<CEnumParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(unsigned int value) override;
};

// An unsigned parameter of type T: the number's low bits that T holds.
template <typename TParameter, typename T>
class CRemoteValueCommand : public CRemoteParameterCommand<TParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand<TParameter>::CRemoteParameterCommand;
    bool Command(unsigned int value) override;
};

extern template class CRemoteValueCommand<CUint8Parameter, uint8_t>;
extern template class CRemoteValueCommand<CUint16Parameter, uint16_t>;
extern template class CRemoteValueCommand<CUint32Parameter, uint32_t>;

using CRemoteUint8Command = CRemoteValueCommand<CUint8Parameter, uint8_t>;
using CRemoteUint16Command = CRemoteValueCommand<CUint16Parameter, uint16_t>;
using CRemoteUint32Command = CRemoteValueCommand<CUint32Parameter, uint32_t>;

// A value that is not finite fails the line.
class CRemoteFloatCommand : public CRemoteParameterCommand<CFloatParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(float value) override;
};

// Amount and unit, written in the same transaction.
class CRemoteTimeCommand : public CRemoteCommand {
public:
    CRemoteTimeCommand(CRemoteProcessor* processor, int instance, int number, CUint32Parameter* amount,
                       CEnumParameter* unit);
    using CRemoteCommand::Command;
    bool Command(unsigned int amount, unsigned int unit) override;

private:
    CUint32Parameter* m_pAmount;
    CEnumParameter* m_pUnit;
};

// Local date and time (daylight saving time not in effect) written as seconds
// since 1 January 1970. A date that cannot be converted returns false and
// writes nothing.
class CRemoteDateTimeCommand : public CRemoteParameterCommand<CUint32Parameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(unsigned int year, unsigned int month, unsigned int day, unsigned int hour, unsigned int minute,
                 unsigned int second) override;
};

class CRemoteUint8MultiArrayCommand : public CRemoteParameterCommand<CUint8MultiArrayParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(unsigned int row, unsigned int column, unsigned int value) override;
};

class CRemoteUint8ArrayCommand : public CRemoteParameterCommand<CUint8ArrayParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(unsigned int index, unsigned int value) override;
};

class CRemoteStringCommand : public CRemoteParameterCommand<CStringParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(std::string* value) override;
};

// The text fills the byte array from element 0, cut at its length; the rest
// of the array is written with 0. A text with a double quote or a control
// character other than NUL fails the line and writes nothing.
class CRemoteUint8ArrayStringCommand : public CRemoteParameterCommand<CUint8ArrayParameter> {
public:
    using CRemoteCommand::Command;
    using CRemoteParameterCommand::CRemoteParameterCommand;
    bool Command(std::string* value) override;
};
