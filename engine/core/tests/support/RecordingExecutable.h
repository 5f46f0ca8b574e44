// Test collaborators: an executable that records its runs in a shared log, and
// a rule and an auto whose behaviour a test gives as a function.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Auto.h"
#include "engine/core/Executable.h"
#include "engine/core/Rule.h"

class CParameter;

class CRecordingExecutable : public CExecutable {
public:
    // Registers on every given parameter; unregisters in the destructor.
    CRecordingExecutable(const char* name, std::vector<std::string>* log, std::vector<CParameter*> parameters = {},
                         eExecPriority priority = EXEC_PRIORITY_2);
    ~CRecordingExecutable() override;

    bool Execute() override;

    int runs = 0;
    std::function<void()> onExecute;  // optional extra action

private:
    std::vector<std::string>* m_pLog;
    std::vector<CParameter*> m_parameters;
};

class CFunctionRule : public CRule {
public:
    CFunctionRule(const char* message, std::vector<CParameter*> inputs, std::function<bool(uint8_t)> allow);
    ~CFunctionRule() override;

    bool Vote(uint8_t group) override;

    int votes = 0;

private:
    std::vector<CParameter*> m_inputs;
    std::function<bool(uint8_t)> m_allow;
};

class CFunctionAuto : public CAuto {
public:
    CFunctionAuto(CParameter* output, std::vector<CParameter*> inputs, std::function<void(uint8_t)> calculate);
    ~CFunctionAuto() override;

    void Calculate(uint8_t group) override;

    int calculations = 0;

private:
    std::vector<CParameter*> m_inputs;
    std::function<void(uint8_t)> m_calculate;
};
