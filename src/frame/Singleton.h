#pragma once

namespace fluffin {

/// Gives `T` one shared instance, made on first use: `class Save : public Singleton<Save>`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& GetInstance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace fluffin
