#pragma once

namespace fluffin {

/// Gives `T` one shared instance, made on first use: `class Save : public Singleton<Save>`.
template <class T>
class Singleton {
public:
    static T& GetInstance() {
        static T instance;
        return instance;
    }

private:
    // Only `T` itself derives from and builds its base, so `Singleton<Save>` cannot serve another class by mistake.
    friend T;
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace fluffin
