// What the pages below the frame need of it: the port's event stores,
// which the module frame owns and implements this for. Reached through the
// framework's main frame; without a module frame nothing is updated and
// there is no store.
#pragma once

class CEventStore;

class IBrennEventStores {
public:
    virtual ~IBrennEventStores() = default;
    // Pulls the engine's waiting events into the port's stores; safe from
    // any thread (the stores and the engine logs lock).
    virtual void updateEventStores(int port) = 0;
    // The port's stores, each kept for the frame's whole life, so they
    // outlive every page; null for a port the frame does not run (a frame
    // of tests gives only the stores its cases need).
    virtual CEventStore* getEventStore(int) const { return nullptr; }
    virtual CEventStore* getOpticalPowerStore(int) const { return nullptr; }
    virtual CEventStore* getByteCapStore(int) const { return nullptr; }

    // The running frame's stores, or null.
    static IBrennEventStores* ofFrame();
};
