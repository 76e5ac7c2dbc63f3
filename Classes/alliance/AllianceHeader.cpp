/*
 * Lays out and refreshes the strip above the alliance popup's pages, with positions and sizes
 * given as fractions of the enclosing node. init builds the widgets, mostly with empty texts, and
 * updateByData fills them from m_alliance; the id is written once, in init. The level and loyalty
 * lines occupy one rectangle, and m_showsLoyalty picks the visible one at each update. Both
 * buttons open their layers through m_popup. The two free functions for the experience bar also
 * serve the gift page.
 */
#include "alliance/AllianceHeader.h"

#include "alliance/AllianceSettingsPopupLayer.h"
#include "alliance/SocialUi.h"
#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/social/Alliance.h"
#include "protocol/Blocks.h"
#include "shell/popups/ChangeContentPopupLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/ProgressBar.h"

namespace {

constexpr ui::Ink kLeftShadowed{.align = HAlign::Left, .edge = ui::Edge::Shadow};
/// Where the description's box begins.
constexpr float kDivide = 0.55f;

} // namespace

ProgressBar* addExpBar(const Rect& bounds, Node* parent) {
    return ProgressBar::create(bounds, parent, "bar_blue_1.png", "bar_bg_2.png");
}

// The -1 case is decided first, so the marker for the highest level never reaches scaled() as a
// maximum.
void showExp(ProgressBar* bar, int64_t exp, int64_t maximum) {
    bar->setPercentage(maximum == -1 ? 100 : static_cast<float>(scaled(exp, 100, maximum)));
}

AllianceHeader* AllianceHeader::create(Alliance* alliance, const Rect& bounds, YkPopupLayer* popup) {
    return ui::add<AllianceHeader>(popup, bounds, alliance, popup);
}

// The alliance is held by a Ref, but the popup by a plain pointer: the header is the popup's child
// and relies on its parent to outlive it.
AllianceHeader::AllianceHeader(Alliance* alliance, YkPopupLayer* popup) : m_alliance(alliance), m_popup(popup) {}

bool AllianceHeader::init() {
    const float emblem = ui::widthOf(this, "frame_alliance.png", 1);
    m_emblem = FramedIcon::create("", ui::fromLeft(0, 0.5f, emblem, 1), this);
    m_emblem->setFrameImage("frame_alliance.png");

    const float left = emblem + 0.012f;
    const float right = kDivide - 0.012f;
    const float button = ui::widthOf(this, "bg_button_7.png", 0.46f);
    // The id and the lines below it stop short of the settings button, while the name runs on
    // above it up to right. With an emblem of 0.1 and a button of 0.12, left is 0.112, right is
    // 0.538 and width is 0.294, so the narrower texts end at 0.406, a gap of 0.012 before the
    // button at 0.418.
    const float width = right - button - 0.012f - left;
    m_name = ui::label(this, "", 0.24f, ui::fromLeft(left, 0.83f, right - left, 0.34f), kLeftShadowed);
    ui::label(this, ui::captioned("alliance_id", m_alliance->getId()), 0.2f, ui::fromLeft(left, 0.5f, width, 0.3f),
              {.color = ui::kGold, .align = HAlign::Left});
    addLevelLine(ui::fromLeft(left, 0.17f, width, 0.32f));
    addLoyaltyLine(ui::fromLeft(left, 0.17f, width, 0.32f));
    m_settingsButton =
        ui::whiteButton(this, "bg_button_7.png", tr("settings"), {right - button / 2, 0.27f}, 0.46f, [this] {
            m_popup->showNextPopupLayer(AllianceSettingsPopupLayer::create(m_alliance), PopupMode::OnTop);
        });
    addDescription();
    return true;
}

void AllianceHeader::addLevelLine(const Rect& bounds) {
    m_levelLine = ui::addPassive<YkNode>(this, bounds);
    ui::label(m_levelLine, tr("level"), 0.62f, ui::fromLeft(0, 0.5f, 0.26f, 1), kLeftShadowed);
    m_expBar = addExpBar(ui::fromRight(1, 0.5f, 0.73f, 1), m_levelLine);
}

void AllianceHeader::addLoyaltyLine(const Rect& bounds) {
    m_loyaltyLine = ui::addPassive<YkNode>(this, bounds);
    const float tag = ui::widthOf(m_loyaltyLine, "tag_alliance_loyalty.png", 1.1f);
    ui::image(m_loyaltyLine, "tag_alliance_loyalty.png", ui::fromLeft(0, 0.5f, tag, 1.1f));
    // The text takes what the tag leaves, less a gap of 0.02, so a wider tag image narrows the
    // text instead of running into it.
    m_loyalty = ui::label(m_loyaltyLine, "", 0.62f, ui::fromRight(1, 0.5f, 0.98f - tag, 1), kLeftShadowed);
}

void AllianceHeader::addDescription() {
    constexpr float kMargin = 0.01f;
    ui::image(this, "bg_text_24.png", ui::fromRight(1, 0.5f, 1 - kDivide, 1));
    const float button = ui::widthOf(this, "bg_button_7.png", 0.42f);
    ui::label(this, tr("aim"), 0.22f, ui::fromLeft(kDivide + kMargin, 0.75f, button, 0.4f), {.color = ui::kGold});
    m_changeButton = ui::whiteButton(this, "bg_button_7.png", tr("change"), {kDivide + kMargin + button / 2, 0.29f},
                                     0.42f, [this] { changeTouchCallback(); });
    // The three margins are the ones left of the button, between button and text, and at the right
    // edge. With a button of 0.1, it spans 0.56 to 0.66 and the text 0.67 to 0.99.
    m_description =
        ui::label(this, "", 0.19f, ui::fromRight(1 - kMargin, 0.5f, 1 - kDivide - button - 3 * kMargin, 0.92f),
                  {.color = ui::kCream, .align = HAlign::Left});
}

void AllianceHeader::updateByData() {
    m_emblem->setImage(social::emblemImage(m_alliance->getPortraitId()));
    m_name->setString(social::nameLine(*m_alliance));
    m_description->setString(m_alliance->getDescription());
    // The rank is read again at each update, so both buttons follow a change of the player's title
    // without the header being rebuilt.
    m_settingsButton->setVisible(m_alliance->isPlayerChancelor());
    m_changeButton->setVisible(m_alliance->isPlayerChancelor());

    m_loyaltyLine->setVisible(m_showsLoyalty);
    m_loyalty->setString(tr("my_alliance_loyalty", ownPlayer()->getAllianceLoyalty()));
    m_levelLine->setVisible(!m_showsLoyalty);
    showExp(m_expBar, m_alliance->getExp(), m_alliance->getExpMax());
    // The bar's fill is the experience, but its text is the level.
    m_expBar->setText(std::to_string(m_alliance->getLevel()));
}

void AllianceHeader::changeTouchCallback() {
    m_popup->showNextPopupLayer(ChangeContentPopupLayer::create({
                                    .note = tr("aim"),
                                    .currentText = m_alliance->getDescription(),
                                    .maxLength = GameData::getInstance()->getAllianceDescriptionLengthMax(),
                                    .isMultiLine = true,
                                    .purpose = ChangeContentPopupLayer::Purpose::AllianceDescription,
                                    .target = m_alliance,
                                }),
                                PopupMode::OnTop);
}
