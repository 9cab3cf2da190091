/*
 * Runs the balloon through idle, fade-in, hold and fade-out, advanced by OnUpdate. The setters
 * choose the mode, fill in the text or picture and pass a frame to Enqueue for the fade-in, or go
 * straight to the hold as SetAffecttionStaticPrinter does. m_ConnectPopUpList queues balloon
 * frames; m_ConnectTextPopUpList queues lines of text, whose frames join the first queue one at a
 * time. A chain's line and its frame stay at the front until EndBalloon drops them and starts what
 * waits. m_Mode must be set before SetNowAffection, which hides parts by it.
 */
#include "pet/ui/Affections.h"

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Strings.h"
#include "platform/sprites/ParticleEmitter.h"

namespace fluffin {
namespace {

constexpr float POPUP_FADEIN_TIME = 15;
constexpr float POPUP_NONE_ACTIONTIME = 300;
constexpr float POPUP_FADEOUT_TIME = 38;
constexpr Vec2 PopPostion{100, 80};

constexpr std::array kWishFrames = {7, 1, 8, 2};  // By item type.
constexpr int kThoughtFrame = 16;
constexpr int kSpeechFrame = 17;
constexpr int kBigFrame = 18;

constexpr float kDepth = -1;
constexpr float kBigDepth = -300;
constexpr Vec2 kIconSize{20, 24};

constexpr Vec2 kFromFace{90, 90};
constexpr float kBigAboveFace = 20;
constexpr Vec2 kChaseSpeed{4, 2};
constexpr float kJumpFrom = 60;
constexpr float kJumpSpeed = 400;

}  // namespace

REGISTER_COMPONENT(Affections);

void Affections::Bind(Fields& fields) {
    BIND(m_AffectionsWindow, m_ItemTypes, m_WindowAffectionText, m_AffectionType, m_WindowEffect, m_DefaultPosition,
         m_ThinkPointPosition, m_SpeechAffectionTypePoint, m_ThinkAffectionTypePoint, m_FontSize, m_BigFontSize);
}

void Affections::OnCreate() {
    BreakAllAffection();
}

void Affections::OnUpdate() {
    Place();
    switch (m_Sequence) {
    case Step::eIdle:
        break;
    case Step::eFadeIn:
        FadeIn();
        break;
    case Step::eHold:
        Hold();
        break;
    case Step::eFadeOut:
        FadeOut();
        break;
    }
    // Comes after the switch because the fades set the alpha afresh; a kNoText line still uses up
    // its full time, but unseen.
    if (m_Mode == eAFFECTION_MODE::eText && isNowTalkTime() &&
        Strings::Contains(m_WindowAffectionText->Text(), kNoText)) {
        Log::Line("NoText Affection!!!");
        SetAlpha(0);
    }
}

void Affections::Place() {
    m_AffectionsWindow->SetLocalPosition(m_ChaseOffsetPos);
    // The request lasts one frame, so it must be made again for as long as the balloon should be
    // held inside.
    if (!std::exchange(m_isInFrame, false)) return;
    // The centre may move by half the width left over: a screen of 640 and a balloon of 240 leave
    // 200 to either side.
    const float reach = (kVirtualSize.x - m_AffectionsWindow->Size().x) / 2;
    m_AffectionsWindow->SetX(Clamp(m_AffectionsWindow->Position().x, -reach, reach));
}

void Affections::Begin(Step step, float alpha) {
    m_Sequence = step;
    m_Count = 0;
    SetAlpha(alpha);
}

void Affections::SetAlpha(float alpha) {
    m_AffectionsWindow->SetAlpha(alpha);
    m_WindowAffectionText->SetAlpha(alpha);
    m_AffectionType->SetAlpha(alpha);
    for (const auto& item : m_ItemTypes) item->SetAlpha(alpha);
}

void Affections::FadeIn() {
    if (CountTicks(m_Count, POPUP_FADEIN_TIME)) return Begin(Step::eHold, 1);
    SetAlpha(m_Count / POPUP_FADEIN_TIME);
    const auto registered = m_FetchWindowList.find(m_WindowAffectionText->Text());
    if (m_Mode == eAFFECTION_MODE::eText && registered != m_FetchWindowList.end()) ShowFrame(registered->second);
}

void Affections::Hold() {
    if (!CountTicks(m_Count, POPUP_NONE_ACTIONTIME)) return;
    if (!hasNextLineHearts()) EffectStaticCut();
    Begin(Step::eFadeOut, 1);
}

void Affections::FadeOut() {
    if (CountTicks(m_Count, POPUP_FADEOUT_TIME)) return EndBalloon();
    SetAlpha(1 - m_Count / POPUP_FADEOUT_TIME);
}

bool Affections::hasNextLineHearts() const {
    // Index 0 is the line on show, which EndBalloon has not dropped yet, so the next one is index
    // 1.
    return m_ConnectTextPopUpList.size() >= 2 && m_ConnectTextPopUpList[1].m_UseEffect;
}

void Affections::EndBalloon() {
    if (!hasNextLineHearts()) m_WindowEffect->Clear();
    const std::string said = m_WindowAffectionText->Text();
    m_FetchWindowList.erase(said);
    m_AffectionsWindow->SetVisible(false);
    Begin(Step::eIdle, 0);

    if (!m_ConnectPopUpList.empty()) m_ConnectPopUpList.pop_front();
    if (!m_ConnectPopUpList.empty()) {
        SetNowAffection(m_ConnectPopUpList.front());
        return Begin(Step::eFadeIn, 0);
    }

    auto& chain = m_ConnectTextPopUpList;
    // Direct repeats of the text just shown are dropped as well: in the chain A, A, B the first A
    // is followed by B.
    if (!chain.empty()) chain.pop_front();
    while (!chain.empty() && chain.front().m_Txt == said) chain.pop_front();
    if (chain.empty()) return;
    // The reference stays valid because SetTextAffection leaves the chain alone;
    // SetConnectTextAffection would clear it.
    const TextAffectionInfos& next = chain.front();
    SetTextAffection(next.m_Txt, next.m_UseEffect, next.m_IconType, next.m_isSoliloquy);
}

/// Shows the first balloon that waits, which is this one if there is no other.
void Affections::Enqueue(int frame) {
    m_ConnectPopUpList.push_back(frame);
    SetNowAffection(m_ConnectPopUpList.front());
    Begin(Step::eFadeIn, 0);
}

// Item pictures and the type icon are just hidden here, where the mode has no use for them;
// PrepareWish and SetTextAffection show them.
void Affections::SetNowAffection(int frame) {
    NowAffections = frame;
    ShowFrame(frame);
    m_AffectionsWindow->SetVisible(true);
    m_WindowAffectionText->SetVisible(m_Mode == eAFFECTION_MODE::eText);
    if (m_Mode != eAFFECTION_MODE::eText) m_AffectionType->SetVisible(false);
    if (m_Mode != eAFFECTION_MODE::eItemRequest) {
        for (const auto& item : m_ItemTypes) item->SetVisible(false);
    }
}

void Affections::ShowFrame(int frame) {
    m_AffectionsWindow->SetFrame(frame);
    m_AffectionsWindow->SetSize(m_AffectionsWindow->PictureSize());
    const bool isThought = frame == kThoughtFrame;
    m_WindowAffectionText->SetPosition((isThought ? m_ThinkPointPosition : m_DefaultPosition)->Position());
    m_WindowAffectionText->SetFontSize(frame == kBigFrame ? m_BigFontSize : m_FontSize);
    m_AffectionType->SetPosition((isThought ? m_ThinkAffectionTypePoint : m_SpeechAffectionTypePoint)->Position());
    m_AffectionType->SetSize(kIconSize);
}

void Affections::ShowText(const std::string& text, int frame) {
    m_Mode = eAFFECTION_MODE::eText;
    m_WindowAffectionText->SetText(text);
    Enqueue(frame);
    m_AffectionsWindow->SetDepthWithChildren(frame == kBigFrame ? kBigDepth : kDepth);
}

void Affections::SetTextAffection(const std::string& text, bool hasHearts, eAFFECTION_ICON_TYPE icon,
                                  bool isSoliloquy) {
    m_WindowEffect->SetEmitting(hasHearts);
    ShowText(text, isSoliloquy ? kThoughtFrame : kSpeechFrame);
    m_AffectionType->SetVisible(icon != eAFFECTION_ICON_TYPE::eNONE);
    if (m_AffectionType->isVisible()) m_AffectionType->SetFrame(ToInt(icon));
    // emplace keeps an earlier entry, so the frame noted first wins in FadeIn until EndBalloon
    // erases the text.
    if (!m_FetchWindowList.emplace(text, NowAffections).second) Log::Line("既に追加済み:{}", text);
}

void Affections::SetConnectTextAffection(const std::vector<TextAffectionInfos>& lines, bool isSoliloquy) {
    BreakAllAffection();
    SetDefualtPopPosition();
    // The first line goes in too, because EndBalloon drops the front when that line ends.
    m_ConnectTextPopUpList.assign(lines.begin(), lines.end());
    // At least one line is needed: at() throws on an empty list, when the old balloon is already
    // gone.
    const TextAffectionInfos& first = lines.at(0);
    SetTextAffection(first.m_Txt, first.m_UseEffect, first.m_IconType, isSoliloquy);
}

void Affections::SetTextBigggggggggAffection(const std::string& text) {
    EffectStaticCut();
    ShowText(text, kBigFrame);
    m_AffectionType->SetVisible(false);
}

/// Puts the item's picture up, and gives the frame of its balloon.
int Affections::PrepareWish(Consts::eItemTypes type, int itemCode) {
    m_Mode = eAFFECTION_MODE::eItemRequest;
    for (const auto& item : m_ItemTypes) item->SetVisible(false);
    if (itemCode >= 0) {
        m_ItemTypes.at(ToInt(type))->SetVisible(true);
        m_ItemTypes.at(ToInt(type))->SetFrame(itemCode);
    }
    m_AffectionsWindow->SetDepthWithChildren(kDepth);
    return kWishFrames.at(ToInt(type));
}

void Affections::SetRequestAffection(Consts::eItemTypes type, int itemCode) {
    BreakAllAffection();
    SetDefualtPopPosition();
    Enqueue(PrepareWish(type, itemCode));
}

void Affections::SetAffecttionStaticPrinter(Consts::eItemTypes type, int itemCode) {
    EffectStaticCut();
    SetDefualtPopPosition();
    const int frame = PrepareWish(type, itemCode);
    // Asked again for the same type, this leaves the queues alone and just restarts the hold.
    // Going from food, frame 7, to toys, frame 8, clears both queues and puts the new frame at the
    // front.
    if (NowAffections != frame) {
        BreakAllAffection();
        m_ConnectPopUpList.push_back(frame);
    }
    SetNowAffection(frame);
    Begin(Step::eHold, 1);
}

void Affections::SetConnectPopUpList(const std::vector<eAFFECTIONS>& kinds) {
    m_Mode = eAFFECTION_MODE::eNormal;
    // Balloon frames lie one below the enum values. Each Enqueue restarts the fade-in of the front
    // entry, and later ones wait behind it.
    for (const eAFFECTIONS kind : kinds) Enqueue(ToInt(kind) - 1);
}

void Affections::BreakAllAffection() {
    m_AffectionsWindow->SetVisible(false);
    Begin(Step::eIdle, 0);
    m_ConnectPopUpList.clear();
    m_ConnectTextPopUpList.clear();
}

void Affections::EffectStaticCut() {
    m_WindowEffect->Stop();
}

void Affections::SetDefualtPopPosition() {
    m_AffectionsWindow->SetPosition(PopPostion);
}

void Affections::SetChaseOffsetPosition(float x, float y) {
    if (m_AffectionsWindow->Frame() == kBigFrame) {
        // Centred, with the lower edge 20 above the face: at y 50 and a height of 200 the middle
        // goes to 170.
        m_ChaseOffsetPos = {0, y + m_AffectionsWindow->Size().y / 2 + kBigAboveFace};
        return;
    }
    const Vec2 goal = Vec2(x, y) + kFromFace;
    for (const int axis : {0, 1}) {
        // Measures the gap between the stored offset and the balloon's present place, not the
        // goal. With an offset of 0 and the balloon at 100, the gap is over 60, so the offset may
        // cover up to 400 in one call; otherwise it creeps by 4 sideways or 2 in height.
        const bool isFar = std::abs(m_ChaseOffsetPos[axis] - m_AffectionsWindow->Position()[axis]) >= kJumpFrom;
        m_ChaseOffsetPos[axis] =
            MoveTowards(m_ChaseOffsetPos[axis], goal[axis], isFar ? kJumpSpeed : kChaseSpeed[axis]);
    }
}

bool Affections::isNowTalkTime() const {
    return !m_ConnectTextPopUpList.empty() || m_AffectionsWindow->isVisible() || m_Sequence != Step::eIdle;
}

}  // namespace fluffin
