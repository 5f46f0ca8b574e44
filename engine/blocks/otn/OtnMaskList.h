// Mask lists of the OTN receiver's alarms and evaluations: per instance, the
// null-ended list of alarm results that masks an alarm or an evaluation
// while one of them is enabled and present or masked itself. Built as a
// table row after the alarms it names, torn down before them.
#pragma once

#include <initializer_list>
#include <vector>

class CAlarmResult;

class COtnMaskList {
public:
    COtnMaskList(std::initializer_list<CAlarmResult*> alarms) : m_alarms(alarms) { m_alarms.push_back(nullptr); }
    COtnMaskList(const COtnMaskList&) = delete;
    COtnMaskList& operator=(const COtnMaskList&) = delete;

    // The list as the alarm results and evaluations take it.
    CAlarmResult* const* Alarms() const { return m_alarms.data(); }

private:
    std::vector<CAlarmResult*> m_alarms;
};
