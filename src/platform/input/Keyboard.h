#pragma once

#include <memory>
#include <string>

namespace fluffin {

/// One session of text entry. Enter, the back button or a touch finishes it, and so does opening another.
class Keyboard {
public:
    enum class Kind { eText, eNumberPad };

    static std::shared_ptr<Keyboard> Open(std::string text = "", Kind kind = Kind::eText);

    /// It stays readable after the session has finished.
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    bool isActive() const { return !m_isDone; }
    /// No sooner than the frame after the last change of the text.
    bool isDone() const { return m_isDone; }
    void Close() { m_isDone = true; }

    // For the host.

    /// The session that is open and still held by the game, or null.
    static std::shared_ptr<Keyboard> Current();
    void Type(const std::string& text);
    void Backspace();
    /// What the input method has not yet committed.
    const std::string& Composition() const { return m_Composition; }
    void SetComposition(std::string text) { m_Composition = std::move(text); }
    void Finish() { m_isFinishing = true; }
    void BeginFrame();

private:
    std::string m_Text;
    std::string m_Composition;
    Kind m_Kind = Kind::eText;
    bool m_isChanged = false;
    bool m_isFinishing = false;
    bool m_isDone = false;
};

}  // namespace fluffin
