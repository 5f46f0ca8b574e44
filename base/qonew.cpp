// Program-wide allocation: even-sized heap blocks; a failure throws.
// Every form allocates with malloc and frees with free, so that the
// pairs stay consistent whichever form a caller uses.
#include "base/qolog.h"

#include <cstdint>
#include <cstdlib>
#include <new>

size_t qo_new_size(size_t size)
{
    if (size == 0)
        return 2;
    if (size > SIZE_MAX - 1)
        return 0;
    return (size + 1) & ~static_cast<size_t>(1);
}

namespace {

void* allocate(std::size_t size) noexcept
{
    const size_t n = qo_new_size(size);
    return n ? std::malloc(n) : nullptr;
}

}  // namespace

void* operator new(std::size_t size)
{
    void* p = allocate(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* operator new[](std::size_t size)
{
    void* p = allocate(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
