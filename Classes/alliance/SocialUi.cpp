/*
 * Holds the layout helpers, input checks and emblem lookups that the social screens share. The
 * checks toast their own reason and return whether the text passed, so a caller just stops on
 * false.
 */
#include "alliance/SocialUi.h"

#include "data/GameData.h"
#include "data/social/Alliance.h"
#include "engine/render/TextureCache.h"
#include "protocol/Reason.h"
#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/CircleNumSprite.h"
#include "shell/widgets/ToastSprite.h"
#include "yk/ui/YkLayer.h"

namespace social {

void toastRefusal(const YkProtocol* reply) {
    toastFailure(reply, {{Reason::NotFound, "no_longer_in_alliance"}, {Reason::NoRight, "you_have_no_right"}});
}

float plainPanelOfWindow(ValdrunePopupLayer* popup, float width, float height) {
    ui::panel(popup, ui::kPlainSkin, {0.5f, 0.5f, width, height});
    popup->createCloseButton(width, height);
    return width;
}

// The badge becomes a sibling of the tab, so the tab must already have a parent. Its bounding box
// is in the parent's coordinates, which the badge's position needs too.
CircleNumSprite* addBadge(const Node* tab) {
    Node* parent = tab->getParent();
    CircleNumSprite* badge = CircleNumSprite::create(0, ui::shapeOf(parent, "bg_red_circle.png", {}, 0.05f), parent);
    const Rect box = tab->getBoundingBox();
    // A badge 30 wide on a tab whose upper right corner is at (200, 100) goes to (190, 90).
    const float inset = badge->getContentSize().width / 3;
    badge->setPosition({box.right() - inset, box.top() - inset});
    return badge;
}

bool checkCharacters(const std::string& text) {
    const bool isPlain = !Utils::hasSpecialChar(text);
    if (!isPlain) toast("input_contain_invalid_char");
    return isPlain;
}

bool checkLength(const std::string& text, int maximum, const char* key) {
    const bool fits = Utils::textlen(text) <= maximum;
    if (!fits) ToastSprite::show(tr(key, maximum));
    return fits;
}

std::string imageOrNone(const std::string& name) {
    return TextureCache::shared().find(name) ? name : "";
}

void useEmblems(YkLayer* layer) {
    layer->addUsedImageName("frame_alliance.png");
    // The highest id is included: a maximum of 3 declares four emblems, 0 to 3.
    for (int id = 0; id <= GameData::getInstance()->getAlliancePortraitIdMax(); ++id)
        layer->addUsedImageName(formatText(kEmblemFormat, id));
}

std::string emblemImage(int portraitId) {
    return imageOrNone(formatText(kEmblemFormat, portraitId));
}

std::string nameLine(const Alliance& alliance) {
    return formatText("%s %s(%d/%d)", alliance.getName(), tr("member"), alliance.getMemberCount(),
                      alliance.getMemberMax());
}

// The label starts with no height because wrapping decides it. If it comes out 100 high in a
// parent of 400, with `top` at 0.9, it takes 0.25, is centred at 0.775 * 400 = 310, and 0.65 is
// returned. Pass that as the next text's `top` to stack them.
float hangText(Node* parent, const std::string& text, float fontSize, float left, float top, Color color) {
    YkLabelTTF* label = ui::label(parent, text, fontSize, ui::fromLeft(left, 0, 1 - left, 0),
                                  {.color = color, .align = HAlign::Left, .vertical = VAlign::Top});
    const float parentHeight = parent->getContentSize().height;
    const float height = label->getContentSize().height / parentHeight;
    label->setPositionY((top - height / 2) * parentHeight);
    return top - height;
}

} // namespace social
