// Stand-ins of the jitter, wander and VF setup threads until their pages are
// built: only their trial, which asks the port's rules whether the thread's
// switch could be turned on or off, and then puts every value back.
// User-interface thread; each trial holds the port's transaction while it runs.
#pragma once

class CJitterSetupThread {
public:
    // on: the jitter-normal-mode switch true; off: it and the jitter
    // measurement switch false. True when the rules accept the change.
    static bool Test(int port, bool on);
};

class CWanderSetupThread {
public:
    // The same with the wander switch (off also clears the wander
    // measurement switch).
    static bool Test(int port, bool on);
};

class CVfSetupThread {
public:
    // on: the VF switch true and the receive out-of-service pattern switch
    // false; off: the VF switch false.
    static bool Test(int port, bool on);
};
