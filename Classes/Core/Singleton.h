#pragma once

/// Gives T one instance, built on first use and destroyed at exit. That is after the engine has gone,
/// so T's destructor must not call it.
template <class T>
class Singleton
{
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance()
    {
        static T instance;
        return &instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};
