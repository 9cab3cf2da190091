#pragma once

#include <sys/mman.h>

#include <new>

namespace fluffin {

/// A `T` in memory that this process shares with the processes it forks, so that what a child played or counted
/// reads back here after the child has been killed. Its destructor is not run: what a child put in it belongs to
/// the child.
template <class T>
class SharedWithChildren {
public:
    SharedWithChildren()
        : m_Value(new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T) {}
    SharedWithChildren(const SharedWithChildren&) = delete;
    SharedWithChildren& operator=(const SharedWithChildren&) = delete;
    ~SharedWithChildren() { munmap(m_Value, sizeof(T)); }

    T* get() const { return m_Value; }
    T& operator*() const { return *m_Value; }

private:
    T* m_Value;
};

}  // namespace fluffin
