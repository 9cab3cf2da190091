#pragma once

#include <set>

#include "platform/Host.h"

namespace fluffin {

class SocialResultText;

/// Photographs the screen, lets the player choose a frame for it, and saves the result to the gallery.
/// It runs by itself; the owner polls `isEnd` and then destroys it.
class SocialWindow : public Component {
public:
    bool isEnd() const { return m_Sequence == Step::eFinished; }

private:
    enum class Step {
        eStart = 0,
        eWaitPhoto = 10,
        eChooseFrame = 30,
        eWaitFramedPhoto = 40,
        eSavePanel = 50,
        eSaving = 60,
        eClose = 100,
        eFinished = 1000,
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;

    void WaitPhoto();
    void ChooseFrame();
    void WaitFramedPhoto();
    void WaitSavePanel();
    void WaitSaving();
    /// Counts one frame of a step that waits; true, and back at 0, when the wait is over.
    bool CountWait();

    /// The captures are steps to the photo that the player keeps, which the gallery holds. None stays in the data
    /// folder, where the player never sees them and where each window would leave one more, and another for each frame
    /// tried.
    void RemoveCaptures();
    void CaputureSS();
    Task Capture();
    Task TakeSS();
    void i_Reload();
    void PlacePicture(float sizeRate, Vec2 position);

    void SetChoiceVisible(bool isVisible);
    void SetSavePanelVisible(bool isVisible);
    void HideFrames();
    void i_FrameIndexChange(int frame);
    void i_AddFrameIndex(int step);
    void SwayButtons();
    void PulseBackButton();
    void FadeShutter();

    Ref<Sprite> m_RawImage;
    Ref<Sprite> m_SNSButton;
    Ref<Sprite> m_BackButton;
    Ref<Sprite> m_LeftArrow;
    Ref<Sprite> m_RightArrow;
    Ref<Sprite> m_EnterButton;
    std::array<Ref<Sprite>, 5> m_SSFrames;
    Ref<Sprite> m_IconSeat;
    Ref<Sprite> m_BackAlpha;
    Ref<SocialResultText> m_ResultText;
    Ref<Sprite> m_ShuttertWhiteOut;

    Step m_Sequence = Step::eStart;
    int m_counter = 0;
    std::vector<int> m_FrameList;
    int m_frameIndex = 0;
    /// Files of the private folder: the last capture, and the one without a frame.
    std::string m_CaptureImagePath;
    std::string m_MemoryPath;
    std::set<std::string> m_Captures;
    bool m_isSaved = false;
    float m_isShutterWhiteOutCount = 0;
    float m_MotionConter = 0;
    float m_SizenConter = 0;
    Vec2 LeftButtonBasePos{0};
    Vec2 RightButtonBasePos{0};
    Vec2 EnterButtonBasePos{0};
};

}  // namespace fluffin
