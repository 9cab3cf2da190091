#pragma once

#include <deque>
#include <string>

#include "frame/save/Save.h"
#include "frame/ui/WindowAttachment.h"
#include "texts/Text.h"

namespace fluffin {

/// Tells the player, in their language, what has happened to their saves: one dialog for each notice of `Save`,
/// one at a time, each closed by its button. It lives as long as the game and watches every frame.
class SaveNoticeWindow : public WindowAttachment {
public:
    /// Made once, when the player's record has been loaded.
    static void Start();
    /// Another word, about the data folder or the friends' server, after the save's notices.
    static void Tell(TextKey title, TextKey message);
    /// The same with a message whose placeholders are filled in.
    static void Tell(TextKey title, std::string message);

    bool isOpen() const { return m_Step != Step::eIdle; }

private:
    enum class Step { eIdle = 0, eOpening = 10, eWaitInput = 20, eClosing = 30 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Show(const Save::Notice& notice);
    void Open(TextKey title, const std::string& message);

    struct Word {
        TextKey title;
        std::string message;
    };
    static inline std::deque<Word> s_Told;

    Ref<Sprite> m_Dim;
    Ref<TextSprite> m_TitleText;
    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_OkButton;
    std::deque<Save::Notice> m_Waiting;
    Step m_Step = Step::eIdle;
};

}  // namespace fluffin
