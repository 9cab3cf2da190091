/*
 * Shows a screen that promotes one game and opens that game's page when its picture is pressed.
 * ShowAdsInterstitial starts the wait for a touch, and OnUpdate carries it on: cancel or the
 * picture leads to the closing step, which picks the next game and hides the screen. Only then
 * does isEndShow say yes.
 */
#include "online/ads/adapters/MyAdsManager.h"

#include "frame/Controls.h"
#include "platform/net/ServiceSettings.h"

namespace fluffin {
namespace {

// By their frames: each has a section on the page of our games.
constexpr std::array kPromotedGames = {"bunny", "pond", "cafe", "chick"};
constexpr int kCancelFrame = 13;
constexpr int kCancelHeldFrame = 14;

}  // namespace

REGISTER_COMPONENT(MyAdsManager);

void MyAdsManager::Bind(Fields& fields) {
    BIND(m_AdsCamera, m_AdsBackAlpha, m_ADS, m_CancelButton);
}

void MyAdsManager::OnCreate() {
    SetScreenVisible(false);
    for (int frame = 0; frame < std::ssize(kPromotedGames); ++frame) {
        // The position in the list is also the picture's frame, so names and frames must keep the
        // same order.
        m_AdsInfo.push_back({ServiceSettings::Get().WebHost() + "pages/games.html#" + kPromotedGames[frame], frame});
    }
    // Stays at the first entry unless that one has no link.
    Rotate(0);
}

void MyAdsManager::OnUpdate() {
    switch (m_Sequense) {
    case Step::eHidden:
        break;
    case Step::eWaitTouch:
        if (FrameButton(m_CancelButton, kCancelFrame, kCancelHeldFrame, kSilent)) m_Sequense = Step::eClosing;
        i_TouchAds();
        break;
    case Step::eClosing:
        Rotate(1);
        SetScreenVisible(false);
        m_Sequense = Step::eHidden;
        break;
    }
}

void MyAdsManager::ShowAdsInterstitial() {
    // Cleared on opening, so the last result can still be read after the screen has closed.
    m_isTouchAds = false;
    m_Sequense = Step::eWaitTouch;
    SetScreenVisible(true);
    m_ADS->SetFrame(m_AdsInfo.at(m_NowRotationIndex).m_PictFrameIndex);
}

void MyAdsManager::i_TouchAds() {
    if (!isPressedOver(m_ADS)) return;
    Application::OpenUrl(m_AdsInfo.at(m_NowRotationIndex).m_StoreURL);
    m_isTouchAds = true;
    m_Sequense = Step::eClosing;
}

void MyAdsManager::SetScreenVisible(bool isVisible) {
    m_AdsCamera->SetActive(isVisible);
    for (const auto& sprite : {m_AdsBackAlpha, m_CancelButton, m_ADS}) sprite->SetVisible(isVisible);
}

void MyAdsManager::Rotate(int first) {
    m_NowRotationIndex = (m_NowRotationIndex + first) % m_AdsInfo.size();
    // From entry 3 of 4, a step of 1 wraps to 0. The limit on tries ends the search after one full
    // round when no entry has a link.
    for (size_t tries = 0; tries < m_AdsInfo.size() && !m_AdsInfo[m_NowRotationIndex].CanJumpUrl(); ++tries) {
        m_NowRotationIndex = (m_NowRotationIndex + 1) % m_AdsInfo.size();
    }
}

}  // namespace fluffin
