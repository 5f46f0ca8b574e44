// Stand-in of the VF setup thread until its page is built: only its trial,
// which asks the port's rules whether the thread's switch could be turned on
// or off, and then puts every value back.
// User-interface thread; each trial holds the port's transaction while it runs.
#pragma once

class CVfSetupThread {
public:
    // on: the VF switch true and the receive out-of-service pattern switch
    // false; off: the VF switch false.
    static bool Test(int port, bool on);
};
