/*
 * Downloads the schedule of ads, their pictures, the button and banner images, the banner's link
 * and the campaign in separate tasks, so that one failed download leaves the others running. Text
 * is read in the background and its result is stored when the task goes on. Pictures are then
 * attached to m_Ads from the front, and NextAllowed turns only among the ads that have one, so
 * showing can begin while later pictures are still on their way.
 */
#include "online/ads/LoadAdsManager.h"

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "online/Download.h"
#include "platform/Host.h"
#include "platform/core/Strings.h"
#include "platform/graphics/Texture.h"
#include "platform/sprites/CanvasButton.h"

namespace fluffin {
namespace {

// The fields of the house ads' file.
constexpr size_t kCountField = 1;
constexpr size_t kFirstAdField = 2;
// The fields of the campaign file.
constexpr size_t kSeriesField = 0;
constexpr size_t kPriorityCountField = 1;
constexpr size_t kOwnAllCodeField = 2;

// The canvas is as fine as the game's own pictures.
constexpr float kPixelsPerUnit = 2;

void ShowAtOwnSize(Sprite& image, const std::shared_ptr<Texture>& picture) {
    image.SetTexture(picture);
    // Two pixels make one unit: a picture of 640 by 960 is set to 320 by 480. The picture must not
    // be null, since its size is read here.
    image.SetSize(picture->Size() / kPixelsPerUnit);
    image.SetVisible(true);
}

/// The code for owning a whole series is a short word.
constexpr int kMostCodeUnits = 64;

struct AdsFile {
    std::vector<HouseAd> ads;
    /// False when an ad could not be read: then no picture is fetched.
    bool isWhole = true;
};

// These run off the main thread, since a file may be as large as a download.
AdsFile ReadAds(std::string_view body) {
    const auto fields = Strings::Split(body, ',');
    // A file too short to hold the count gives no ads, just like an unreadable count.
    const auto count = fields.size() > kCountField ? Strings::ParseInt(fields[kCountField]) : std::nullopt;
    if (!count) Log::Line("The number of house ads cannot be read: {}", Strings::Printable(fields.front(), 40));
    AdsFile schedule;
    // The signed size matters: a count of -1 then runs no round, where an unsigned comparison
    // would turn it into a huge number.
    for (size_t position = 0; std::ssize(schedule.ads) < count.value_or(0); ++position) {
        const size_t first = kFirstAdField + position * HouseAd::kFieldCount;
        // Ad n starts at field 2 + 7n. With 16 fields and a count of 3, the third ad would start
        // at 16, so its span is empty and Parse refuses it. The minimum keeps a start beyond the
        // end from reaching subspan, which does not allow it.
        const auto ad = HouseAd::Parse(std::span(fields).subspan(std::min(first, fields.size())));
        if (!ad) {
            Log::Line("House ad {} cannot be read", position);
            // The ads read so far stay in the list, but without pictures none of them can be
            // chosen.
            schedule.isWhole = false;
            break;
        }
        schedule.ads.push_back(*ad);
    }
    return schedule;
}

struct Campaign {
    std::optional<int> series;
    std::optional<int> priorityCount;
    std::optional<std::string> ownAllCode;
};

Campaign ReadCampaign(std::string_view body) {
    const auto fields = Strings::Split(body, ',');
    // A short file gives empty strings here instead of an index past the end.
    const auto field = [&fields](size_t index) { return index < fields.size() ? fields[index] : std::string(); };
    Campaign campaign{.series = Strings::ParseInt(field(kSeriesField)),
                      .priorityCount = Strings::ParseInt(field(kPriorityCountField))};
    // Keeps a missing code apart from an empty one: only a field that exists may replace the code
    // in Global.
    if (fields.size() > kOwnAllCodeField)
        campaign.ownAllCode = Strings::Printable(fields[kOwnAllCodeField], kMostCodeUnits);
    return campaign;
}

bool Succeeded(const Download& file) {
    if (!file.isOk()) Log::Line(file.error);
    return file.isOk();
}

}  // namespace

REGISTER_COMPONENT(LoadAdsManager);

void LoadAdsManager::Bind(Fields& fields) {
    BIND(m_Parents, m_RawImageNativeSize, m_RawImageUnderBanner, m_RawImageLinkButton, m_CloseButton);
}

void LoadAdsManager::OnCreate() {
    s_Instance = this;
    SetVisible(false);
    // Must be set before OnStart, whose tasks build their addresses from it.
    DefaultAdsURL = Download::LanguageFolder("ads/ZLB2/");
    m_CloseButton->onClick.AddListener([this] { ButtonPush(); });
    m_RawImageLinkButton->Get<CanvasButton>()->onClick.AddListener([this] { ButtonPushOpenLink(); });
    m_RawImageUnderBanner->Get<CanvasButton>()->onClick.AddListener([this] { ButtonBannerPushOpenLink(); });
}

void LoadAdsManager::OnStart() {
    StartTask(LoadSchedule());
    StartTask(LoadBannerLink());
    StartTask(LoadImage("AdsBanner.png", m_RawImageUnderBanner));
    StartTask(LoadImage("button_000.png", m_RawImageLinkButton));
    StartTask(LoadCampaign());
}

// Ask isCanShow first: when no ad is allowed, the canvas opens all the same and keeps the picture
// and link it had.
void LoadAdsManager::SetAdsVisible(bool isVisible) {
    SetVisible(isVisible);
    m_Sequense = isVisible ? Step::eOpen : Step::eClosed;
    if (!isVisible) return;

    m_isSuceess = false;
    const auto position = NextAllowed();
    if (!position) return;
    HouseAd& ad = m_Ads[*position];
    ShowAtOwnSize(*m_RawImageNativeSize, ad.picture);
    m_openURL = ad.link;
    // The ad is a reference, so the view is taken off the entry in m_Ads and not off a copy.
    --ad.viewsLeft;
    adsIndex = *position + 1;
}

// The host opens only http and https addresses, whatever the download says.
void LoadAdsManager::ButtonPushOpenLink() {
    // The call stands first so that a second press opens the link again. A success, once noted,
    // lasts until the next opening.
    m_isSuceess = Application::OpenUrl(m_openURL) || m_isSuceess;
}

void LoadAdsManager::ButtonBannerPushOpenLink() {
    Application::OpenUrl(m_BannerURL);
}

std::optional<size_t> LoadAdsManager::NextAllowed() const {
    // Pictures arrive in order, so the ads that have one come first.
    const size_t ready = std::ranges::count_if(m_Ads, [](const HouseAd& ad) { return ad.picture != nullptr; });
    const DateTime now = TimeManager::GetInstance().m_Time;
    // With no picture ready the loop does not run, which also keeps the remainder below from
    // dividing by zero.
    for (size_t step = 0; step < ready; ++step) {
        // After the last of 3 ads adsIndex is 3, and the search tries 0, 1 and 2. If a fourth
        // picture has arrived by then, it starts with that ad instead.
        const size_t position = (adsIndex + step) % ready;
        if (m_Ads[position].isAllowedAt(now)) return position;
    }
    return {};
}

Task LoadAdsManager::LoadSchedule() {
    Download file(DefaultAdsURL + "AdsInfo.txt");
    co_await file.Text();
    if (!Succeeded(file)) co_return;

    AdsFile schedule;
    // The text moves into the function, so the background work shares nothing with this component.
    std::function<AdsFile()> read = [body = std::move(file.text)] { return ReadAds(body); };
    co_await Download::InBackground(std::move(read), schedule);
    // Replaced in one go after reading, so NextAllowed does not meet a half-filled list.
    m_Ads = std::move(schedule.ads);
    if (schedule.isWhole) co_await LoadPictures();
}

Task LoadAdsManager::LoadPictures() {
    for (size_t position = 0; position < m_Ads.size(); ++position) {
        Download file(fmt::format("{}Ads{}.png", DefaultAdsURL, position));
        co_await file.Picture();
        // Stops instead of skipping: NextAllowed counts the pictures and takes that many ads from
        // the front, so a gap would let it pick an ad without one.
        if (!Succeeded(file)) co_return;
        m_Ads[position].picture = file.picture;
    }
}

Task LoadAdsManager::LoadBannerLink() {
    Download file(DefaultAdsURL + "AdsBannerInfo.txt");
    co_await file.Text();
    if (!Succeeded(file)) co_return;
    std::function<std::string()> read = [body = std::move(file.text)] { return HouseAd::LinkOf(body); };
    co_await Download::InBackground(std::move(read), m_BannerURL);
}

// The image stays hidden, and so takes no touch, unless its picture arrives.
Task LoadAdsManager::LoadImage(const char* fileName, Ref<Sprite> image) {
    Download file(DefaultAdsURL + fileName);
    co_await file.Picture();
    if (Succeeded(file)) ShowAtOwnSize(*image, file.picture);
}

Task LoadAdsManager::LoadCampaign() {
    Download file(DefaultAdsURL + "CampaignInfo.txt");
    co_await file.Text();
    if (!Succeeded(file)) co_return;

    Campaign campaign;
    std::function<Campaign()> read = [body = std::move(file.text)] { return ReadCampaign(body); };
    co_await Download::InBackground(std::move(read), campaign);
    Global& global = Global::GetInstance();
    // The values depend on each other in file order. Without a series nothing in Global changes;
    // with a series but no count, only the series does, even if a code was read.
    if (!campaign.series) co_return;
    global.m_NowFunitureCampainSeriaesIndex = *campaign.series;
    if (!campaign.priorityCount) co_return;
    global.m_NowFunitureCampainPriorityEmissionsNum = *campaign.priorityCount;
    if (campaign.ownAllCode) global.m_NowFunitureCampainSeriaesCode = *campaign.ownAllCode;
}

}  // namespace fluffin
