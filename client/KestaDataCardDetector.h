// CKestaDataCardDetector: runs the data card's detection on a thread of its
// own, since one detection polls the card's AT port with 200 ms waits and
// gives a new card 2 s more, and the user-interface thread must not wait on
// it. The user-interface thread asks for a detection with what it knows of
// port 1005's dial-up (a dial-up that is over gives the modem back) and
// later takes the device status the detection found.
//
// request and take: user-interface thread. The worker touches only the
// data-card routines' state, under their lock (KestaDataCardState.h). The
// destructor stops the worker cooperatively and joins it: a detection under
// way is finished first.
#pragma once

#include "client/KestaDataCard.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class CKestaDataCardDetector {
public:
    CKestaDataCardDetector();
    ~CKestaDataCardDetector();
    CKestaDataCardDetector(const CKestaDataCardDetector&) = delete;
    CKestaDataCardDetector& operator=(const CKestaDataCardDetector&) = delete;

    // Hands a detection to the worker; false while one is under way or its
    // status has not been taken.
    bool request(bool dialUpOver);
    // The device status of the finished detection into `status`; false
    // (status untouched) while none is waiting.
    bool take(int32_t* status);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_asked = false;
    bool m_done = false;
    bool m_dialUpOver = false;
    int32_t m_status[KESTA_DCARD_STATUS_WORDS] = {};
    // Last: it starts once the members above exist.
    std::thread m_thread;
};
