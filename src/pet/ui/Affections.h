#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace fluffin {

class ParticleEmitter;
class Sprite;
class TextSprite;

/// The balloon beside the pet's head: remarks, thoughts, wishes and the sleeping mark. Each fades in, stays and
/// fades out; queued ones follow in turn.
class Affections : public Component {
public:
    using eAFFECTIONS = Consts::eAFFECTIONS;
    using eAFFECTION_ICON_TYPE = Consts::eAFFECTION_ICON_TYPE;

    /// One line of a chain.
    struct TextAffectionInfos {
        std::string m_Txt;
        bool m_UseEffect = false;  ///< Hearts rise around it.
        eAFFECTION_ICON_TYPE m_IconType = eAFFECTION_ICON_TYPE::eNONE;
        bool m_isSoliloquy = false;  ///< It is thought, not said.
    };

    /// What stands for a missing line; it takes its turn unseen.
    static constexpr std::string_view kNoText = "NoText";

    void SetTextAffection(const std::string& text, bool hasHearts, eAFFECTION_ICON_TYPE icon, bool isSoliloquy);
    /// Replaces whatever is shown by a chain of lines. `isSoliloquy` holds for the first; the others have their own.
    void SetConnectTextAffection(const std::vector<TextAffectionInfos>& lines, bool isSoliloquy);
    /// A long text in the big balloon.
    void SetTextBigggggggggAffection(const std::string& text);
    /// Fades a wish in. A negative code shows no picture.
    void SetRequestAffection(Consts::eItemTypes type, int itemCode);
    /// Shows a wish at once; asking again restarts its stay.
    void SetAffecttionStaticPrinter(Consts::eItemTypes type, int itemCode);
    /// Queues icon balloons.
    void SetConnectPopUpList(const std::vector<eAFFECTIONS>& kinds);
    /// Clears the balloon and its queues at once.
    void BreakAllAffection();
    /// Lets no more hearts rise.
    void EffectStaticCut();

    void SetDefualtPopPosition();
    /// One frame of following the pet's face, which is at that point of the screen.
    void SetChaseOffsetPosition(float x, float y);
    /// Keeps the balloon inside the screen in the next frame.
    void StaticAffectionWindowInFrame() { m_isInFrame = true; }

    /// No balloon is shown or waits.
    bool NowAffectionPlanNot() const { return m_ConnectPopUpList.empty(); }
    bool isNowTalkTime() const;
    /// No balloon is fading or staying.
    bool CheckOtherWindowOkTime() const { return m_Sequence == Step::eIdle; }

private:
    enum class Step { eIdle = 0, eFadeIn = 100, eHold = 500, eFadeOut = 900 };
    enum class eAFFECTION_MODE { eNormal, eItemRequest, eText };
    static constexpr int kNoFrame = -1;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void Place();
    void FadeIn();
    void Hold();
    void FadeOut();
    void EndBalloon();
    void Begin(Step step, float alpha);
    void SetAlpha(float alpha);
    void Enqueue(int frame);
    void SetNowAffection(int frame);
    void ShowFrame(int frame);
    void ShowText(const std::string& text, int frame);
    int PrepareWish(Consts::eItemTypes type, int itemCode);
    bool hasNextLineHearts() const;

    Ref<Sprite> m_AffectionsWindow;
    std::array<Ref<Sprite>, 4> m_ItemTypes;
    Ref<TextSprite> m_WindowAffectionText;
    Ref<Sprite> m_AffectionType;
    Ref<ParticleEmitter> m_WindowEffect;
    Ref<Object> m_DefaultPosition, m_ThinkPointPosition, m_SpeechAffectionTypePoint, m_ThinkAffectionTypePoint;
    float m_FontSize = 0, m_BigFontSize = 0;

    Step m_Sequence = Step::eIdle;
    float m_Count = 0;
    eAFFECTION_MODE m_Mode = eAFFECTION_MODE::eNormal;
    int NowAffections = kNoFrame;        ///< The frame of the balloon shown last.
    std::deque<int> m_ConnectPopUpList;  ///< The frames of the balloons that wait; the first is shown.
    std::deque<TextAffectionInfos> m_ConnectTextPopUpList;
    std::map<std::string, int> m_FetchWindowList;  ///< The frame that each text first appeared in.
    Vec2 m_ChaseOffsetPos{0};
    bool m_isInFrame = false;
};

}  // namespace fluffin
