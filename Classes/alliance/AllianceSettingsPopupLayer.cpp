/*
 * Builds the panel from which an alliance's name, emblem and recruitment rules are changed, and
 * keeps it in step with the alliance object. The change buttons open further popups, while a tap
 * on an unselected recruit toggle sends a request straight away. Nothing on the panel changes at
 * the tap: a successful reply leads to updateByData, which reads the alliance again and refreshes
 * texts, emblem and toggles.
 */
#include "alliance/AllianceSettingsPopupLayer.h"

#include "alliance/SocialUi.h"
#include "data/GameData.h"
#include "data/player/Status.h"
#include "protocol/alliance/ProtocolAllianceChangeRecruitType.h"
#include "shell/Screens.h"
#include "shell/popups/ChangeContentPopupLayer.h"
#include "shell/widgets/FramedIcon.h"

namespace {

// Bounds the length of the typed requirement, so the largest number that can be entered is 999.
constexpr int kRequirementDigits = 3;

} // namespace

AllianceSettingsPopupLayer* AllianceSettingsPopupLayer::create(Alliance* alliance) {
    return makeTemporary<AllianceSettingsPopupLayer>(alliance);
}

AllianceSettingsPopupLayer::AllianceSettingsPopupLayer(Alliance* alliance) : m_alliance(alliance) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void AllianceSettingsPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    // Has to come before the other widgets: across and addText scale by m_width, and while it is
    // still 0 everything would land on the centre line with no width.
    m_width = ui::plainPanel(this, 0.75f, 0.7f);
    ui::titleBand(this, tr("settings"), {0.5f, 0.794f});

    addText(tr("alliance_name"), 0.06f, 0.32f, 0.691f, ui::kSand);
    m_name = addText("", 0.34f, 0.74f, 0.691f, colors::kWhite);
    addChangeButton(0.691f, &AllianceSettingsPopupLayer::nameTouchCallback);

    addText(tr("alliance_portrait"), 0.06f, 0.32f, 0.547f, ui::kSand);
    m_emblem = FramedIcon::create("", {across(0.41f), 0.547f}, 0.16f, this);
    addChangeButton(0.547f, &AllianceSettingsPopupLayer::portraitTouchCallback);

    const Rect heading{0.5f, 0.412f, 0.88f * m_width, 0.065f};
    ui::image(this, "bg_text_11.png", heading);
    ui::label(this, tr("recruit_settings"), 0.036f, heading);

    m_openToggle = addToggle(RecruitType::Open, 0.316f);
    m_openDetail = addText("", 0.15f, 0.74f, 0.316f, colors::kWhite);
    addChangeButton(0.316f, &AllianceSettingsPopupLayer::requirementTouchCallback);

    m_applicationToggle = addToggle(RecruitType::Application, 0.21f);
    addText(tr("apply_recruit_detail"), 0.15f, 0.94f, 0.21f, colors::kWhite);
    // The name, emblem and detail were created empty, so this first fill has to wait until all of
    // them and both toggles exist.
    updateByData();
}

YkLabelTTF* AllianceSettingsPopupLayer::addText(const std::string& text, float from, float to, float y, Color color) {
    // On a panel 0.8 wide, a text from 0.06 to 0.32 starts at 0.5 - 0.44 * 0.8 = 0.148 and is 0.26
    // * 0.8 = 0.208 wide.
    return ui::label(this, text, 0.036f, ui::fromLeft(across(from), y, (to - from) * m_width, 0.09f),
                     {.color = color, .align = HAlign::Left});
}

void AllianceSettingsPopupLayer::addChangeButton(float y, void (AllianceSettingsPopupLayer::*onTap)()) {
    ui::whiteButton(this, "bg_button_7.png", tr("change"), {across(0.85f), y}, 0.082f,
                    [this, onTap] { (this->*onTap)(); });
}

// Lays two images over the same bounds, of which just the "off" one is a button, so the type
// already in force can't be requested again. The returned "on" image is the handle by which
// updateByData selects the pair.
Node* AllianceSettingsPopupLayer::addToggle(RecruitType type, float y) {
    const Rect bounds = ui::shapeOf(this, "button_on.png", {across(0.095f), y}, 0.08f);
    Node* on = ui::image(this, "button_on.png", bounds);
    Node* off = ui::imageButton(this, "button_off.png", bounds, [this, type] {
        // The requirement is read at the moment of the tap and sent along unchanged, so switching
        // the type keeps it.
        sendRequest<ProtocolAllianceChangeRecruitType>(m_alliance, type, m_alliance->getRecruitRequirement(), false);
    });
    m_toggles.addItem({on, off});
    return on;
}

void AllianceSettingsPopupLayer::updateByData() {
    // A type other than Open falls to the application toggle.
    m_toggles.select(m_alliance->getRecruitType() == RecruitType::Open ? m_openToggle : m_applicationToggle);
    m_emblem->setImage(social::emblemImage(m_alliance->getPortraitId()));
    m_name->setString(m_alliance->getName());
    m_openDetail->setString(tr("open_recruit_detail", m_alliance->getRecruitRequirement()));
}

void AllianceSettingsPopupLayer::nameTouchCallback() {
    const GameData* rules = GameData::getInstance();
    showPopup(ChangeContentPopupLayer::create({
        .costStatus = Status::Gold,
        .costAmount = rules->getAllianceChangeNameCost(),
        .currentText = m_alliance->getName(),
        .maxLength = rules->getAllianceNameLengthMax(),
        .purpose = ChangeContentPopupLayer::Purpose::AllianceName,
        .target = m_alliance,
    }));
}

void AllianceSettingsPopupLayer::portraitTouchCallback() {
    const GameData* rules = GameData::getInstance();
    showPopup(screens::createSelectPortrait(Status::Gold, rules->getAllianceChangePortraitCost(), "",
                                            rules->getAlliancePortraitIdMax(), social::kEmblemFormat,
                                            FramedIcon::kPlainFrame, PortraitPurpose::Alliance, m_alliance));
}

// Unlike a change of name, this passes no cost, and the current number goes in as text because the
// popup edits strings.
void AllianceSettingsPopupLayer::requirementTouchCallback() {
    showPopup(ChangeContentPopupLayer::create({
        .note = tr("recruit_requiremet"),
        .currentText = std::to_string(m_alliance->getRecruitRequirement()),
        .maxLength = kRequirementDigits,
        .purpose = ChangeContentPopupLayer::Purpose::RecruitRequirement,
        .target = m_alliance,
        .inputMode = InputMode::Numeric,
    }));
}

bool AllianceSettingsPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    const auto* change = reply->as<ProtocolAllianceChangeRecruitType>();
    // A reply flagged as a change of the requirement uses the same protocol but is left unclaimed
    // here.
    if (!change || change->getIsChangeRequirement()) return false;
    if (change->succeeded()) {
        toast("change_success");
        // Reads m_alliance rather than the reply, so the alliance must already hold the new type
        // by now.
        updateByData();
    }
    social::toastRefusal(change);
    return true;
}
