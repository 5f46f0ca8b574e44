// Small helpers of the block's builders and classes: registration of an
// auto or rule on the parameters it watches (in argument order) and its
// undoing, an executable's registration held for its lifetime, and the
// deletion of a per-instance pair of slots.
#pragma once

#include <initializer_list>
#include <vector>

class CExecutable;
class CParameter;

template <typename TClient, typename... TParameters>
void RegisterOn(TClient* client, TParameters*... parameters)
{
    (parameters->Register(client), ...);
}

template <typename TClient, typename... TParameters>
void UnregisterFrom(TClient* client, TParameters*... parameters)
{
    (parameters->Unregister(client), ...);
}

// An executable registered on its parameters (null ones skipped), in the order given, from
// construction until destruction. Kept as a member of the executable, so the
// registration ends before the executable is gone.
class CRegistration {
public:
    CRegistration(CExecutable* executable, std::initializer_list<CParameter*> parameters);
    ~CRegistration();
    CRegistration(const CRegistration&) = delete;
    CRegistration& operator=(const CRegistration&) = delete;

private:
    CExecutable* m_pExecutable;
    std::vector<CParameter*> m_parameters;
};

// Deletes what both slots hold and leaves them null.
template <typename T>
void DeleteSlots(T* (&slots)[2])
{
    for (T*& slot : slots) {
        delete slot;
        slot = nullptr;
    }
}

// A table's parenthesised argument list, without its parentheses.
#define GENRX_UNPAREN(...) __VA_ARGS__
