// Base of the rules: a veto on a combination of pending parameter values.
// A subclass registers itself on its input parameters (CParameter::Register)
// in its constructor and unregisters in its destructor.
#pragma once

#include <cstdint>

#include "engine/core/EnumList.h"

class CRule {
public:
    // The message is kept by reference and must outlive the rule.
    explicit CRule(const char* message) : m_pMessage(message) {}
    virtual ~CRule() = default;
    CRule(const CRule&) = delete;
    CRule& operator=(const CRule&) = delete;

    // True when the pending values of the inputs are allowed.
    virtual bool Vote(uint8_t group) = 0;

    const char* getErrorMessage() const { return m_pMessage; }

protected:
    const char* m_pMessage;
};
