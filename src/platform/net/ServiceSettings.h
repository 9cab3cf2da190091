#pragma once

#include <set>
#include <string>
#include <vector>

namespace fluffin {

/// The stand-in ad layers, any of which a setting can make fail.
enum class AdFailure {
    eNetworkInterstitial,
    eNetworkBanner,
    eNetworkVideo,
    eSecondNetworkLoad,
    eSecondNetworkShow,
    eVideoService,
};

/// Where the online services are and what the game tells them. The flags fill this in before the scene starts.
struct ServiceSettings {
    static ServiceSettings& Get();

    /// The three addresses below that were left empty lie on the game's server.
    std::string WebHost() const { return (webHost.empty() ? server : webHost) + "/"; }
    std::string StorePage() const { return storePage.empty() ? WebHost() + "pages/store.html" : storePage; }
    std::string AnalyticsUrl() const { return analyticsUrl.empty() ? server + "/collect" : analyticsUrl; }

    /// Such as "http://127.0.0.1:8750", with no slash at the end.
    std::string server;
    std::string webHost;
    std::string storePage;
    std::string analyticsUrl;

    std::string applicationKey = "fluffin-application";
    std::string clientKey = "fluffin-client";
    /// The password of the backend users that were signed up before each game had one of its own.
    std::string userPassword = "FLUFFPAW";
    /// This game's own password, made at its first start and kept with its settings; empty where it cannot be kept.
    std::string playerPassword;
    /// The settings held one, but it was damaged: the player is told so rather than that it cannot be kept.
    bool isPlayerPasswordLost = false;
    std::string trackingId = "FLUFFIN-1";

    std::string adApplicationId = "fluffin";
    std::string adBannerUnit = "fluffin/banner";
    std::string adInterstitialUnit = "fluffin/interstitial";
    std::string adVideoUnit = "fluffin/video";
    std::vector<std::string> adTestDevices = {"test-1", "test-2", "test-3", "test-4", "test-5", "test-6"};
    std::string secondAdKey = "f1aff1f1aff1f1aff1f1aff1f1aff1f1aff1f1af";
    std::string secondAdSpot = "1";
    std::string videoGameId = "fluffin";
    std::set<AdFailure> adFailures;
};

inline ServiceSettings& ServiceSettings::Get() {
    static ServiceSettings settings;
    return settings;
}

}  // namespace fluffin
