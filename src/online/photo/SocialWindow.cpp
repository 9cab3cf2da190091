/*
 * Runs a photo session as steps advanced once a frame: capture the screen, show the picture under
 * a choice of frames, capture the screen again with the frame on it, then offer to save. Captures
 * and saving run as tasks beside the steps, which wait a fixed number of updates and then use what
 * the task left behind, a file or m_isSaved. Back on the save panel returns to the choice with the
 * unframed picture; Back during the choice ends the session.
 */
#include "online/photo/SocialWindow.h"

#include "frame/Controls.h"
#include "online/photo/PhotoFrames.h"
#include "online/photo/SocialResultText.h"
#include "platform/files/Gallery.h"
#include "platform/files/Storage.h"
#include "platform/graphics/Texture.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

// Counted in updates, not seconds: at 60 a second the wait lasts two seconds. The capture's file
// has to be written by then.
constexpr int kWaitFrames = 120;
constexpr int kFramesPerSheet = 8;
constexpr float kShutterDelaySeconds = 0.1f;
constexpr float kShutterTicks = 30;
constexpr float kShutterFirstAlpha = 2.25f;

constexpr float kChoiceSizeRate = 0.92f;
constexpr float kPanelSizeRate = 0.8f;
constexpr Vec2 kPanelPicturePosition{0, 70};

constexpr float kMotionDegreesPerTick = 5;
constexpr float kArrowSway = 10;
constexpr float kBackPulse = 3;

std::string TimeStampedName() {
    // Month, day and time are padded to two digits: 5 March 2016 at 9:07:02 gives
    // 20160305_090702.png.
    const DateTime now = Clock::Now();
    return fmt::format("{}{:02}{:02}_{:02}{:02}{:02}.png", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}

/// Advances a phase by one frame and gives its sine.
float Swing(float& degrees) {
    // Wrapping at 360 keeps the phase small however long the window is open. At 5 degrees a tick,
    // a full swing takes 72 ticks.
    degrees = Repeat(degrees + Ticks() * kMotionDegreesPerTick, 360);
    return SinDegrees(degrees);
}

}  // namespace

REGISTER_COMPONENT(SocialWindow);

void SocialWindow::Bind(Fields& fields) {
    BIND(m_RawImage, m_SNSButton, m_BackButton, m_LeftArrow, m_RightArrow, m_EnterButton, m_SSFrames, m_IconSeat,
         m_BackAlpha, m_ResultText, m_ShuttertWhiteOut);
}

void SocialWindow::OnCreate() {
    // The date is read once, so the choice stays the same while the window is open.
    m_FrameList = PhotoFramesAt(Clock::Now());
    for (const Ref<Sprite>& sprite : {m_RawImage, m_BackAlpha, m_ShuttertWhiteOut}) sprite->SetVisible(false);
    SetChoiceVisible(false);
    SetSavePanelVisible(false);
    HideFrames();
    // The resting places must be read before SwayButtons first moves anything, since it offsets
    // from them.
    LeftButtonBasePos = m_LeftArrow->Position();
    RightButtonBasePos = m_RightArrow->Position();
    EnterButtonBasePos = m_EnterButton->Position();
}

void SocialWindow::OnQuit() {
    RemoveCaptures();
}

void SocialWindow::OnDestroy() {
    RemoveCaptures();
}

void SocialWindow::RemoveCaptures() {
    // The exchange empties the set before the files are removed, so when both quitting and
    // destruction call this, the second call finds nothing to do.
    for (const std::string& path : std::exchange(m_Captures, {})) Storage::Remove(path);
}

void SocialWindow::OnUpdate() {
    // Comes before the switch because its cases return; the flash has to fade whichever step is
    // active.
    FadeShutter();
    switch (m_Sequence) {
    case Step::eStart:
        // Set before the capture starts, because Capture recognises the first photo by this step
        // if it fails.
        m_Sequence = Step::eWaitPhoto;
        return CaputureSS();
    case Step::eWaitPhoto:
        return WaitPhoto();
    case Step::eChooseFrame:
        return ChooseFrame();
    case Step::eWaitFramedPhoto:
        return WaitFramedPhoto();
    case Step::eSavePanel:
        return WaitSavePanel();
    case Step::eSaving:
        return WaitSaving();
    case Step::eClose:
    case Step::eFinished:
        m_Sequence = Step::eFinished;
        return;
    }
}

void SocialWindow::WaitPhoto() {
    if (!CountWait()) return;
    // Remembers the unframed capture, so that Back on the save panel can load it again after the
    // framed one has replaced the current path.
    m_MemoryPath = m_CaptureImagePath;
    i_Reload();
    PlacePicture(kChoiceSizeRate, {0, 0});
    SetChoiceVisible(true);
    i_FrameIndexChange(0);
    m_Sequence = Step::eChooseFrame;
}

void SocialWindow::ChooseFrame() {
    SwayButtons();
    PulseBackButton();
    if (TintButton(m_LeftArrow, kSilent)) return i_AddFrameIndex(-1);
    if (TintButton(m_RightArrow, kSilent)) return i_AddFrameIndex(1);
    if (TintButton(m_EnterButton, kSilent)) {
        // The buttons must be gone before the screen is captured, or they would be in the photo.
        // The picture and the chosen frame stay visible, which is how the two become one image.
        SetChoiceVisible(false);
        CaputureSS();
        m_Sequence = Step::eWaitFramedPhoto;
    }
    if (TintButton(m_BackButton, kSilent)) m_Sequence = Step::eClose;
}

void SocialWindow::WaitFramedPhoto() {
    if (!CountWait()) return;
    i_Reload();
    // The new capture already contains the frame, so the sheet on top would show it twice.
    HideFrames();
    m_BackAlpha->SetVisible(true);
    SetSavePanelVisible(true);
    PlacePicture(kPanelSizeRate, kPanelPicturePosition);
    m_Sequence = Step::eSavePanel;
}

void SocialWindow::WaitSavePanel() {
    PulseBackButton();
    if (isReleasedOver(m_SNSButton)) {
        // The picture fills the screen meanwhile, but what is saved is the file of the last
        // capture, not the screen.
        SetSavePanelVisible(false);
        PlacePicture(1, {0, 0});
        StartTask(TakeSS());
        m_Sequence = Step::eSaving;
    } else if (TintButton(m_BackButton, kSilent)) {
        m_CaptureImagePath = m_MemoryPath;
        m_IconSeat->SetVisible(false);
        // Starting from the full count makes the next CountWait return true at once (121 is not
        // below 120), so the unframed picture is reloaded without another wait.
        m_counter = kWaitFrames;
        m_Sequence = Step::eWaitPhoto;
    }
}

void SocialWindow::WaitSaving() {
    if (!CountWait()) return;
    // The flag is set by TakeSS during the wait. After a failure no message appears, but the panel
    // returns and the player can press save again.
    if (m_isSaved) m_ResultText->StartAnimation();
    SetSavePanelVisible(true);
    PlacePicture(kPanelSizeRate, kPanelPicturePosition);
    m_Sequence = Step::eSavePanel;
}

bool SocialWindow::CountWait() {
    // The 120th call ends the wait; the reset leaves the counter ready for the next waiting step.
    if (++m_counter < kWaitFrames) return false;
    m_counter = 0;
    return true;
}

void SocialWindow::CaputureSS() {
    m_CaptureImagePath = TimeStampedName();
    // Recorded before the write, so RemoveCaptures knows the name even if the capture fails
    // midway.
    m_Captures.insert(m_CaptureImagePath);
    StartTask(Capture());
}

Task SocialWindow::Capture() {
    // Waits for the frame to be drawn, so that changes made in this update, such as hidden
    // buttons, show in the capture.
    co_await EndOfFrame();
    try {
        Storage::Write(m_CaptureImagePath, Screen::CapturePng());
    } catch (const std::exception& error) {
        Log::Line(error.what());
        // Without the first photo there is nothing to frame.
        if (m_Sequence == Step::eWaitPhoto) m_Sequence = Step::eClose;
        co_return;
    }
    // The white flash starts only after the picture is taken and so cannot be part of it.
    co_await Seconds(kShutterDelaySeconds);
    m_ShuttertWhiteOut->SetVisible(true);
    m_ShuttertWhiteOut->SetAlpha(1);
    m_isShutterWhiteOutCount = 0;
    Log::Line("SSCapture:{}", m_CaptureImagePath);
}

Task SocialWindow::TakeSS() {
    // Cleared first, so an earlier success is not reported for a save that fails.
    m_isSaved = false;
    co_await EndOfFrame();
    try {
        const std::optional<std::string> photo = Storage::Read(m_CaptureImagePath);
        if (!photo) throw std::runtime_error("cannot read " + m_CaptureImagePath);
        Log::Line("search path : {}", Gallery::Save(*photo, "GalleryTest", "My img {0}.png").string());
        m_isSaved = true;
    } catch (const std::exception& error) {
        Log::Line(error.what());
    }
}

void SocialWindow::i_Reload() {
    Log::Line("IMAGE PATH:{}", m_CaptureImagePath);
    const std::shared_ptr<Texture> photo = Texture::Decode(Storage::Read(m_CaptureImagePath).value_or(""));
    // On failure the sprite keeps the texture it had.
    if (!photo) return Log::Line("SSShotがアウト:cannot read {}", m_CaptureImagePath);
    m_RawImage->SetTexture(photo);
    m_RawImage->SetVisible(true);
}

void SocialWindow::PlacePicture(float sizeRate, Vec2 position) {
    // Worked out from the screen each time, not from the current size, so going from 0.92 to 0.8
    // gives 0.8 of the whole.
    const Vec2 wholeScreen = 2.f * Screen::ToVirtual(Screen::Size());
    m_RawImage->SetSize(wholeScreen * sizeRate);
    m_RawImage->SetPosition(position);
}

void SocialWindow::SetChoiceVisible(bool isVisible) {
    for (const Ref<Sprite>& button : {m_LeftArrow, m_RightArrow, m_EnterButton, m_BackButton})
        button->SetVisible(isVisible);
}

void SocialWindow::SetSavePanelVisible(bool isVisible) {
    m_IconSeat->SetVisible(isVisible);
    m_BackButton->SetVisible(isVisible);
}

void SocialWindow::HideFrames() {
    for (const Ref<Sprite>& sheet : m_SSFrames) sheet->SetVisible(false);
}

void SocialWindow::i_FrameIndexChange(int frame) {
    HideFrames();
    // Frame 17 is on sheet 17 / 8 = 2, as its frame 17 % 8 = 1. Five sheets hold frames 0 to 39; a
    // higher number makes the lookup throw.
    const Ref<Sprite>& sheet = m_SSFrames.at(frame / kFramesPerSheet);
    sheet->SetVisible(true);
    sheet->SetFrame(frame % kFramesPerSheet);
}

void SocialWindow::i_AddFrameIndex(int step) {
    const int count = std::ssize(m_FrameList);
    // Adding the count keeps the remainder from going negative: with 12 entries, stepping left
    // from 0 gives (0 - 1 + 12) % 12 = 11. This index is a place in m_FrameList, not a frame
    // number, and the list must not be empty.
    m_frameIndex = (m_frameIndex + step + count) % count;
    i_FrameIndexChange(m_FrameList.at(m_frameIndex));
}

void SocialWindow::SwayButtons() {
    // One phase drives all three buttons, so the arrows stay in step and move in opposite
    // directions.
    const float swing = Swing(m_MotionConter);
    m_LeftArrow->SetPosition(LeftButtonBasePos + Vec2(kArrowSway * swing, 0));
    m_RightArrow->SetPosition(RightButtonBasePos - Vec2(kArrowSway * swing, 0));
    m_EnterButton->SetPosition(EnterButtonBasePos + Vec2(0, swing));
}

void SocialWindow::PulseBackButton() {
    // Added to the base size, not the current one, so the pulses do not build up.
    m_BackButton->SetSize(m_BackButton->BaseSize() + kBackPulse * Swing(m_SizenConter));
}

void SocialWindow::FadeShutter() {
    // The sprite's visibility doubles as the sign that a flash is running.
    if (!m_ShuttertWhiteOut->isVisible()) return;
    m_isShutterWhiteOutCount += Ticks() / kShutterTicks;
    // The factor of 2.25 holds full white until the progress passes about 0.56, some 17 of the 30
    // ticks, and then fades: at 0.8 the alpha is 2.25 * 0.2 = 0.45.
    m_ShuttertWhiteOut->SetAlpha(Clamp01(kShutterFirstAlpha * (1 - m_isShutterWhiteOutCount)));
    m_ShuttertWhiteOut->SetVisible(m_isShutterWhiteOutCount < 1);
}

}  // namespace fluffin
