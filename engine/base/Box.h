#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

/// A plain value as a counted object, for messages and requests that carry any Ref.
template <class T>
class Box final : public Ref
{
public:
    explicit Box(T value) : m_value(std::move(value)) {}

    static Box* create(T value) { return make<Box>(std::move(value)); }

    /// The value in `object`, or `fallback` when it is null or something else.
    static T valueOf(const Ref* object, T fallback = {})
    {
        const auto* box = dynamic_cast<const Box*>(object);
        return box ? box->m_value : fallback;
    }

    const T& getValue() const { return m_value; }

private:
    T m_value;
};

using Integer = Box<int>;
using Bool = Box<bool>;
using String = Box<std::string>;

} // namespace engine
