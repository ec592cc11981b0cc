// One counted reference to a host object, given back when the holder goes.
#pragma once

#include "interfaces/GCore.h"

#include <utility>

namespace GTav
{

template <class T> class Owned
{
public:
    Owned() = default;
    explicit Owned(T* object)
        : _object(object)
    {
    }
    ~Owned() { Reset(); }

    Owned(Owned&& other) noexcept
        : _object(std::exchange(other._object, nullptr))
    {
    }
    Owned& operator=(Owned&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    // Releases the held object and takes the new one (already counted).
    void Reset(T* object = nullptr)
    {
        if (_object)
            _object->Release();
        _object = object;
    }

    T* Get() const { return _object; }
    T* operator->() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }

private:
    T* _object = nullptr;
};

} // namespace GTav
