/*
 * Builds the panel once in init and fills it from the current player in updateByData, which init
 * also calls at its end. A tap on the face goes to open, which either shows the profile or sends a
 * query whose reply comes back through onReceiveNetResponse. The helpers read the current player
 * each time, so the panel holds no player or hero of its own.
 */
#include "shell/widgets/HeroSprite.h"

#include "data/hero/Hero.h"
#include "data/items/VIP.h"
#include "data/player/Player.h"
#include "data/progress/FeatureUnlock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "protocol/prisoners/ProtocolPrisonerSelfQuery.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/Screens.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "yk/ui/YkProgressTimerEx.h"

namespace {

/// Null without a player or a hero.
Hero* heroOnShow() {
    return Player::getInstance() ? Player::getInstance()->getCurrentHero() : nullptr;
}

} // namespace

HeroSprite* HeroSprite::create(const Rect& bounds, int touchPriority, Node* parent) {
    return ui::add<HeroSprite>({parent, touchPriority}, bounds);
}

void HeroSprite::open() {
    if (!requireFeature(Feature::HeroSkillPoint)) return;
    const Hero* hero = heroOnShow();
    // A captured hero's captor is known only to the server, so this path shows nothing until the
    // reply arrives. Without a hero the profile opens at once.
    if (hero && hero->getIsCaptured()) {
        sendRequest<ProtocolPrisonerSelfQuery>();
    } else {
        showPopup(screens::createProfile());
    }
}

bool HeroSprite::init() {
    // Set before addLevelBar, which reads its width, and before updateByData, which places the
    // face by it.
    m_faceBounds = ui::fromLeft(0, 0.6f, ui::widthOf(this, "frame_face.png", 0.8f), 0.8f);
    ui::panel(this, ui::kInputSkin, {0.5f, 0.17f, 1, 0.34f});
    // Low in its strip, whose upper half the portrait overlaps.
    m_power = ui::label(this, "", 0.17f, {0.5f, 0.12f, 0.7f, 0.24f}, {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    addLevelBar();
    addVipBlock();
    addSkillPointSign();
    // Last, because it writes to the labels, bar and sign that the helpers above create.
    updateByData();
    return true;
}

void HeroSprite::addLevelBar() {
    // The bar begins under the portrait.
    const Rect bar = ui::fromLeft(0.6f * m_faceBounds.width, 0.445f, ui::widthOf(this, "bar_bg_1.png", 0.25f), 0.25f);
    ui::image(this, "bar_bg_1.png", bar);
    m_exp = YkProgressTimerEx::create("bar_blue_1.png", bar, this);
    // The number is centred in the right four fifths of the bar: the centre moves right by a tenth
    // of the bar's width and the box is 0.8 of it, which leaves the left fifth free.
    m_level = ui::number(this, 0, YkNumberToStringMode::Abbreviated, 0.125f,
                         {bar.x + 0.1f * bar.width, bar.y, 0.8f * bar.width, bar.height});
}

void HeroSprite::addVipBlock() {
    const Rect block = ui::fromRight(0.9f, 0.775f, ui::widthOf(this, "bg_text_16.png", 0.45f), 0.45f);
    ui::imageButton(this, "bg_text_16.png", block, [this] { vipTouchCallback(); });
    ui::icon(this, "tag_vip.png", {block.x, 0.865f}, 0.18f);
    m_vipLevel = ui::digits(this, ui::kRedDigits, 0, {block.x, 0.685f, 1, 0.18f});
    m_vipLevel->setColor(ui::kGold);
}

void HeroSprite::addSkillPointSign() {
    constexpr Point kPlace{0.15f, 0.8f};
    const Texture* sign = TextureCache::shared().find("tag_skill_point_plus.png");
    const int signPixels = sign ? static_cast<int>(sign->getContentSize().height) : 0;
    // The glow's size is worked out from the sign's pixel height and the 0.4 at which the sign
    // itself is drawn, so the two belong together if either changes.
    const Size glowSize = Utils::getSizeToScale("tag_skill_point_plus_bg.png", 0.4f, signPixels, this);

    m_skillPointGlow = ui::image(this, "tag_skill_point_plus_bg.png", {kPlace, glowSize});
    m_skillPointGlow->setZOrder(1);
    // One pulse takes 2.5 seconds: one to fade out, one to fade in, and half a second at full
    // strength.
    m_skillPointGlow->runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1), act::delay(0.5f)})));
    m_skillPointSign = ui::icon(this, "tag_skill_point_plus.png", kPlace, 0.4f);
    m_skillPointSign->setZOrder(1);
}

void HeroSprite::updateByData() {
    YkNode::updateByData();
    Hero* hero = heroOnShow();
    // A face keeps the hero it was built with, so each update replaces it instead of changing it.
    if (m_face) m_face->removeFromParent();
    m_face = HeroFaceSprite::create(hero, m_faceBounds, getPriority(), this, [this] { faceTouchCallback(); });

    refreshPower();
    m_level->setNum(hero ? hero->getLevel() : 0);
    m_exp->setPercentage(hero ? static_cast<float>(hero->getExpPercentage()) : 0);
    const VIP* vip = VIPCache::getInstance()->getCurrentVIP();
    m_vipLevel->setNum(vip ? vip->getLevel() : 0);
    showSkillPointSign(hero && hero->getSkillPoint() > 0);
}

void HeroSprite::updateByDataPeriod() {
    YkNode::updateByDataPeriod();
    // Only the power is rewritten on the periodic tick; the face, level and VIP level wait for
    // updateByData.
    refreshPower();
}

bool HeroSprite::onReceiveNetResponse(YkProtocol* reply) {
    if (YkNode::onReceiveNetResponse(reply)) return true;
    const auto* query = reply->as<ProtocolPrisonerSelfQuery>();
    if (!query) return false;

    if (query->succeeded()) {
        showPopup(screens::createCapturedHero(query->getCapturer()));
    } else if (query->failedWith(Reason::AlreadyDone)) {
        // The hero has come free in the meantime.
        refreshScene();
        showPopup(screens::createProfile());
    }
    // False even after a popup was shown: only a reply that the base class took is reported as
    // handled. Failures other than AlreadyDone open nothing here.
    return false;
}

void HeroSprite::refreshPower() {
    const Player* player = Player::getInstance();
    m_power->setString(ui::captioned("power", Utils::Num2String(player ? player->getFinalPower() : 0)));
}

void HeroSprite::showSkillPointSign(bool isShown) {
    m_skillPointSign->setVisible(isShown);
    // The glow's endless pulse is switched together with the sign, so the two always change as a
    // pair.
    ui::setAnimating(m_skillPointGlow, isShown);
}

void HeroSprite::vipTouchCallback() {
    openShop(ShopGroupType::Gold, ShopMode::Privileges);
}
