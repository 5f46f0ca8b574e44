// What the pages need of the frame above it: the port's event stores,
// which the module frame owns and implements this for. Reached through the
// framework's main frame; without a module frame nothing is updated.
#pragma once

class CEventStore;

class IBrennEventStores {
public:
    virtual ~IBrennEventStores() = default;
    // Pulls the engine's waiting events into the port's stores; safe from
    // any thread (the stores and the engine logs lock).
    virtual void updateEventStores(int port) = 0;
    // The port's K1/K2 capture store, which outlives every page; null for no port.
    virtual CEventStore* getByteCapStore(int port) const = 0;

    // The running frame's stores, or null.
    static IBrennEventStores* ofFrame();
};
