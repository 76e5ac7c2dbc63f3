#include "data/GameData.h"
#include "data/player/Player.h"
#include "data/social/Alliance.h"
#include "data/text/BanWordCache.h"
#include "engine/widgets/EditBox.h"
#include "items/shop/PurchasePopupLayer.h"
#include "shell/Requests.h"
#include "shell/popups/ChangeContentPopupLayer.h"
#include "support/Game.h"
#include "yk/util/Utils.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Purpose = ChangeContentPopupLayer::Purpose;

constexpr int kChangeNickname = 40009;

void open(Game& game, ChangeContentPopupLayer::Change change) {
    showPopup(ChangeContentPopupLayer::create(std::move(change)));
    game.settle();
}

// The tap at the centre of the screen gives the edit box the input, so the box has to lie there.
// The typed text stands alone afterwards: "New" entered where "Old" was current is sent as "New".
void submit(Game& game, const std::string& text) {
    game.tapAt(game.at(0.5f, 0.5f));
    game.type(text);
    game.tap("ok");
}

// Taken from the game's own list, which must not be empty, since front() needs an element.
std::string banWord() {
    return BanWordCache::getInstance()->getBanWordArray().front();
}

TEST(ChangeContent, ANewNicknameReachesThePlayerOfALaterLoginAndShiftsNoPaymentField) {
    Game game = Game::developed();
    game.tap("frame_face.png");
    game.tap("rename");
    submit(game, banWord());
    EXPECT_TRUE(game.shows("input_contain_ban_word"));
    submit(game, "[x]");
    EXPECT_TRUE(game.shows("input_contain_special_char"));
    EXPECT_THAT(game.server().requests(kChangeNickname), IsEmpty());

    const GameData* limits = GameData::getInstance();
    // "Al" passes the popup's own checks, so the length message here comes from the server's
    // reason, filled in with the limits from GameData.
    game.server().failNext(kChangeNickname, 20011);
    submit(game, "Al");
    EXPECT_TRUE(
        game.shows(tr("wrong_player_nickname_length", limits->getNicknameLengthMin(), limits->getNicknameLengthMax())));

    game.server().failNext(kChangeNickname, 20013);
    submit(game, "Aldric");
    game.tap("ok"); // the offer to buy gold
    EXPECT_TRUE(game.find<PurchasePopupLayer>());
    game.closePopup();

    // Holding a reference keeps the old player alive, so the new one cannot get the same address
    // and the comparison below is sure to notice the change. The popup stays open through the new
    // login and must rename the new player.
    const Ref<Player> before = Player::getInstance();
    game.server().closeConnection();
    game.stepUntil([&] { return Player::getInstance() != before; });
    submit(game, "A;B");
    EXPECT_TRUE(game.shows("change_success"));
    EXPECT_FALSE(game.find<ChangeContentPopupLayer>());
    EXPECT_TRUE(game.shows("A;B"));
    EXPECT_EQ(Player::getInstance()->getNickName(), "A;B");

    game.closeAllPopups();
    game.tap("tag_vip.png");
    game.tap("buy");
    game.tap(Target("buy").nth(0));
    ASSERT_THAT(game.java().commands("pay"), SizeIs(1));
    // The name now contains a semicolon, and the command still splits into its usual eleven
    // fields.
    EXPECT_THAT(Utils::splitString(game.java().commands("pay").front(), ";"), SizeIs(11));
}

TEST(ChangeContent, TheRandomButtonOffersANameThatCanBeSent) {
    Game game = Game::developed();
    game.tap("frame_face.png");
    game.tap("rename");
    game.tap("random");
    const std::string name = game.find<EditBox>()->getText();
    EXPECT_FALSE(name.empty());
    game.tap("ok");
    ASSERT_THAT(game.server().requests(kChangeNickname), SizeIs(1));
    EXPECT_TRUE(game.server().requests(kChangeNickname)[0].bytes().ends_with(Wire().str(name).bytes()));
}

TEST(ChangeContent, EachTextOfAnAllianceHasItsOwnRules) {
    Game game = Game::inCity();
    // One character over the limit, the shortest text that breaks it.
    const std::string tooLong(GameData::getInstance()->getAllianceNameLengthMax() + 1, 'a');
    const struct {
        Purpose purpose;
        std::string text;
        // Empty when the popup must refuse the text or has nothing to change; otherwise the exact
        // request expected. A banned word is refused in a name but starred out in a description,
        // one star per byte, and a requirement that is no number is sent as 1.
        std::optional<Wire> request;
    } cases[] = {
        {Purpose::AllianceName, "Old", {}},
        {Purpose::AllianceName, "", {}},
        {Purpose::AllianceName, tooLong, {}},
        {Purpose::AllianceName, banWord(), {}},
        {Purpose::AllianceName, "New", Request(40308).str("New")},
        {Purpose::AllianceDescription, "[x]", {}},
        {Purpose::AllianceDescription, "", Request(40316).str("")},
        {Purpose::AllianceDescription, banWord(), Request(40316).str(std::string(banWord().size(), '*'))},
        {Purpose::RecruitRequirement, "250", Request(40310).i32(0).i64(250)},
        {Purpose::RecruitRequirement, "many", Request(40310).i32(0).i64(1)},
    };
    for (const auto& [purpose, text, request] : cases) {
        SCOPED_TRACE(text);
        const size_t sentBefore = game.server().requests().size();
        // The expected request starts with its command number, which selects the request to
        // answer. The reply is a refusal, so the popup stays open for the "cancel" that ends each
        // case.
        if (request) game.server().replyToNext(request->buffer()->readInt(), Wire().i32({1, 20025}));
        open(game, {.currentText = "Old",
                    .isMultiLine = purpose == Purpose::AllianceDescription,
                    .purpose = purpose,
                    .target = makeRef<Alliance>()});
        submit(game, text);
        EXPECT_THAT(game.server().requests(), SizeIs(sentBefore + request.has_value()));
        if (request) {
            EXPECT_EQ(game.lastRequest(), *request);
            EXPECT_TRUE(game.shows("you_have_no_right"));
        }
        game.tap("cancel");
    }
}

} // namespace
