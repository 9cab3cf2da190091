/*
 * Checks that captions stay inside their buttons and that no picture covers their letters. The
 * first two tests make one button from a text template, turn it into the list of sprites that
 * MisfitCaptions judges, and compare the complaints. The last test feeds the same function with
 * what a running game shows, screen by screen. Each complaint is a string, so an empty list means
 * that everything fits.
 */
#include <gmock/gmock.h>

#include "drive/Captions.h"
#include "platform/HostFixture.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// A button as the walk's result has it, with a caption and a badge beside it; each case adds what it tries.
constexpr const char* kButton = R"(
picture: Common/ButtonLeaf
size: [244, 60]
children:
  Caption: {{at: [-34, 2], fontSize: 19, box: [{}, 46], text: "{}"}}
  Badge: {{picture: Walk/LeadBadge, at: [{}, 2], size: [36, 36]}}
{})";

/// What the checks see of a made button, back to front, as `Driver::Visible` gives it.
std::vector<Driver::Seen> SeenOf(const Object& button) {
    std::vector<Ref<Sprite>> sprites = button.GetAllBelow<Sprite>();
    // A greater depth lies further back, so it comes first; the stable sort leaves sprites of
    // equal depth in the order in which they were found.
    std::ranges::stable_sort(sprites, std::greater(), &Sprite::Depth);
    std::vector<Driver::Seen> seen;
    for (const Ref<Sprite>& sprite : sprites) {
        const auto* text = dynamic_cast<const TextSprite*>(sprite.Get());
        // Clipping to the screen leaves a shorter rectangle for a sprite that the edge cuts.
        const Rect shown = Intersection(sprite->WorldRect(), Rect::Around({0, 0}, kVirtualSize));
        seen.push_back({sprite, shown, text ? text->Text() : ""});
    }
    return seen;
}

struct Layout {
    const char* name;
    int box;
    const char* caption;
    int badgeX;
    const char* more;
    // Parts of the expected complaints, in the order in which they should come; empty where the
    // caption fits.
    std::vector<std::string> misfits;
};

class CaptionChecks : public HostFixture {
protected:
    std::vector<std::string> Misfits(const Layout& layout) {
        const Ref<Object> button =
            Make(fmt::format(fmt::runtime(kButton), layout.box, layout.caption, layout.badgeX, layout.more));
        return MisfitCaptions(SeenOf(*button));
    }
};

TEST_F(CaptionChecks, FindLettersPastTheFaceAndPicturesOverThem) {
    // The caption's box is centred on -34 and the button reaches from -122 to 122. A box of 140
    // spans -104 to 36, clear of a badge at 63, which begins at 45, but not of one at 20, which
    // covers 2 to 38. A box of 240 would begin at -154. The coin sits inside the box yet between
    // the two words, so it is the letters that count.
    const Layout layouts[] = {
        {"fitting", 140, "Walk a little bit more", 63, "", {}},
        {"too wide a box", 240, "Walk a good long way further today", 200, "", {"runs past its button"}},
        {"a badge over the end", 140, "Walk a little further", 20, "", {"Badge cuts into it"}},
        {"a plate behind it", 140, "Walk more", 63, "  Plate: {picture: Common/White, size: [200, 50], depth: 1}", {}},
        {"a coin in a gap",
         140,
         "Walk       more",
         63,
         "  Coin: {picture: Common/Coin, at: [-34, 2], size: [16, 16], depth: -1}",
         {}},
        {"a guide that draws nothing", 140, "Walk more", 63, "  Guide: {at: [-34, 2], size: [104, 48], depth: -1}", {}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::vector<std::string> misfits = Misfits(layout);
        ASSERT_EQ(misfits.size(), layout.misfits.size()) << testing::PrintToString(misfits);
        for (size_t i = 0; i < misfits.size(); ++i) EXPECT_THAT(misfits[i], HasSubstr(layout.misfits[i]));
    }
}

TEST_F(CaptionChecks, LeaveOutAButtonThatTheScreensEdgeCuts) {
    const Ref<Object> button =
        Make(fmt::format(fmt::runtime(kButton), 240, "Walk a good long way further today", 200, ""));
    // This is the too wide box from above, which is reported while the button is whole. Moved to y
    // -390, the button of height 60 reaches down to -420, past the screen's edge.
    button->Get<Sprite>()->SetPosition({0, -390});
    EXPECT_THAT(MisfitCaptions(SeenOf(*button)), IsEmpty());
}

/// The screens with the most captions, on the game's own screen and on a tall and a wide one, in both languages.
using Shape = std::tuple<std::pair<int, int>, const char*>;
class CaptionsOn : public testing::TestWithParam<Shape> {};

// GoogleTest allows only letters, digits and underscores here, hence names such as 480x1040_ja.
std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    const auto& [size, language] = info.param;
    return fmt::format("{}x{}_{}", size.first, size.second, language);
}

INSTANTIATE_TEST_SUITE_P(, CaptionsOn,
                         testing::Combine(testing::Values(std::pair(480, 800), std::pair(480, 1040),
                                                          std::pair(640, 800)),
                                          testing::Values("en", "ja")),
                         ShapeName);

TEST_P(CaptionsOn, EveryButtonHoldsItsCaption) {
    const auto& [size, language] = GetParam();
    PreparedGame game({.options = {.settings = {.language = language, .screenSize = {size.first, size.second}}}});
    const auto expectFitting = [&](const char* screen) {
        game.Wait(90);
        EXPECT_THAT(MisfitCaptions(game.Visible()), IsEmpty()) << screen;
    };
    game.Enter();
    expectFitting("home");
    for (const auto& [state, screen] : {std::pair{eGameState::eMeal, "meal"},
                                        {eGameState::eMiniGame, "toys"},
                                        {eGameState::eShower, "bath"},
                                        {eGameState::eCure, "medicine"},
                                        {eGameState::eStroke, "games"},
                                        {eGameState::ePetShopZwei, "pet shop"}}) {
        game.Main().i_ChangeState(state);
        game.UntilState(state);
        expectFitting(screen);
    }
}

}  // namespace
}  // namespace fluffin
