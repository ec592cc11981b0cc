// The reference count of an object handed out through an interface: the
// object starts with one reference, AddRef and Release answer the count
// after the change, and the Release that takes it to 0 deletes the object.
#pragma once

#include <atomic>

template <class Interface> class RefCounted : public Interface
{
public:
    int AddRef() override { return ++_refs; }
    int Release() override
    {
        const int count = --_refs;
        if (count == 0)
            delete this;
        return count;
    }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    std::atomic<int> _refs { 1 };
};
