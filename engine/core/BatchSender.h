// How a parameter transaction ends the batch of register writes its
// executables queued. The hardware layer's USB area implements it; whoever
// assembles the engine links each parameter manager to it, once, before the
// first transaction.
#pragma once

class CBatchSender {
public:
    virtual ~CBatchSender() = default;
    // Sends every queued register write.
    virtual void SendNow() = 0;
};
