#pragma once

#include <string_view>

#include "frame/IState.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"

namespace fluffin {

class Global;

/// What the screens at home have at hand in nearly every step.
class HomeState : public IState {
protected:
    static MainManager& Main() { return MainManager::GetInstance(); }
    static PlayerUI& Hud() { return Main().Hud(); }
    static PetModelManager& Pet() { return Main().Pet(); }
    static Global& Player();
    static SceneManager& Fade() { return SceneManager::GetInstance(); }

    /// Makes a window or an effect from its template and keeps it in `slot`.
    template <class T>
    static T& Create(Ref<T>& slot, std::string_view path) {
        slot = MainResourceManager::CreateComponent<T>(path);
        return *slot;
    }
};

}  // namespace fluffin
