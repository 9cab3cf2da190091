/*
 * Answers the game's own web requests with fuzz input and then uses whatever the game made of it.
 * The first byte of an input picks a row of m_Readers, which says whose address gets the rest, how
 * to start the request and what to call afterwards. The answers must be in place before the
 * request starts, and some frames must pass before the result is used. One game serves all inputs,
 * so what an input adds to the scene is removed again at the end of Try().
 */
#include "drive/Driver.h"
#include "frame/Global.h"
#include "fuzz/FuzzTarget.h"
#include "online/ads/LoadAdsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "online/notices/InfomationDownloader.h"
#include "online/notices/InfomationWindow.h"
#include "platform/core/Resources.h"
#include "platform/files/File.h"
#include "platform/graphics/Texture.h"
#include "platform/net/Http.h"
#include "platform/scene/Templates.h"
#include "talk/PetTalkLiblary.h"

namespace fluffin {
namespace {

/// Enough for a list, its first pictures and a chain of two backend requests.
constexpr int kFrames = 4;

void ReadNotices() {
    // The list is static and would otherwise still hold the notices of an earlier input.
    InfomationDownloader::m_InfomationDataList.clear();
    Object::Create("Downloader")->Add<InfomationDownloader>();
}

void UseNotices() {
    InfomationWindow::InfomationLoad();
    InfomationWindow::CheckNowInfomationCoinPop(ALL_DAY);
    InfomationWindow::GetConnectLoginLastDay();

    // The talk texts are asked for by the same downloader as the notices, so both readers share
    // this function.
    PetTalkLiblary& talk = PetTalkLiblary::GetInstance();
    talk.GetMonthryText(0);
    talk.GetDailyMonthryText(1, 0);
    talk.GetSeasonText();
    talk.GetNormalText();
    talk.GetNormalSecondText();
    talk.GetSoliloquyText();
}

void ReadAds() {
    Templates::Instantiate("Main/Component/LoadAdsManager");
}

void UseAds() {
    LoadAdsManager::GetInstance().SetAdsVisible(true);
}

void UseCampaign() {
    // A copy, so that the lottery leaves the record of the shared player as it was for the next
    // input.
    Global player = Global::GetInstance();
    player.FunitureLottery();
    player.GetFunitureSecurityCode();
}

// Every request whose address holds "/api/" gets the same body, whichever of the two calls it came
// from.
void AskBackend() {
    Object::Create("BackEnd")->Add<MyMobileBackEnd>();
    MyMobileBackEnd::TryFriendIDRegister();
    MyMobileBackEnd::SearchFriendID("0123456789");
}

std::string WebFile(const char* path) {
    // A missing file throws here, while the target is being made, and not in the middle of a run.
    return File::Read(Resources::WebFolder() / path).value();
}

struct Reader {
    /// The addresses that hold this text are answered with the input.
    std::string address;
    std::string sample;
    void (*ask)();
    // Null where reading the answer is all there is to try.
    void (*use)() = nullptr;
};

/// Gives the input to the real downloaders as one of their answers.
class DownloadsTarget : public FuzzTarget {
public:
    // The members are made before this body runs, so the game is already there when the player is
    // set up.
    DownloadsTarget() { Global::GetInstance().FirstGameInit(); }

    std::vector<std::string> Samples() override {
        std::vector<std::string> samples;
        // The size before the push is the reader's own index, which is the byte that TakeReader()
        // will look for.
        for (const Reader& reader : m_Readers) samples.push_back(InputFor(samples.size(), reader.sample));
        return samples;
    }

    void Try(std::string_view input) override {
        // This also cuts the first byte off the input, so it must come before the body is copied.
        const Reader& reader = TakeReader(input, m_Readers);
        // The body is copied because the input belongs to the caller, while the handler is kept
        // for later requests.
        Http::AnswerWith([this, &reader, body = std::string(input)](const Http::Request& request) -> Http::Response {
            // The chosen address is tested first, so it gets the input even if it ends like a
            // picture.
            if (request.url.find(reader.address) != std::string::npos) return {.status = 200, .body = body};
            if (request.url.ends_with("0.png")) return {.status = 200, .body = m_Picture};
            return {.status = 404, .error = "HTTP 404"};
        });
        const size_t rootCount = Scene::Roots().size();
        reader.ask();
        m_Game.Wait(kFrames);
        if (reader.use) reader.use();
        while (Scene::Roots().size() > rootCount) Scene::DestroyNow(*Scene::Roots().back());
    }

private:
    Driver m_Game{{.settings = {.language = "en", .scene = "Widgets/StandardCameras"}}};
    // Two by two pixels of four bytes make the 16. It must stand before m_Readers, which copies it
    // while being made.
    const std::string m_Picture = Image{2, 2, std::vector<uint8_t>(16, 255)}.EncodePng();
    const std::vector<Reader> m_Readers = {
        {"/Information.txt", WebFile("information/ZLB2/CAMPAIGN/EN/Information.txt"), ReadNotices, UseNotices},
        {"/TEXT3/", "Talk,One\\nTwo,NoText,Three,Four,,Five", ReadNotices, UseNotices},
        {"/AdsInfo.txt", WebFile("ads/ZLB2/EN/AdsInfo.txt"), ReadAds, UseAds},
        {"/CampaignInfo.txt", WebFile("ads/ZLB2/EN/CampaignInfo.txt"), ReadAds, UseCampaign},
        {"/AdsBanner", m_Picture, ReadAds},
        {"/api/", R"({"objectId":"a","createDate":"2026-05-04T00:00:00.000Z"})", AskBackend},
        {"/api/",
         R"({"results":[{"objectId":"a","createDate":"2026-05-04T00:00:00.000Z","userName":"1",)"
         R"("LimitYear":2099,"LimitMonth":12,"LimitDay":31}]})",
         AskBackend},
    };
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeDownloadsTarget() {
    return std::make_unique<DownloadsTarget>();
}

}  // namespace fluffin
