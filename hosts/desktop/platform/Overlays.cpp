#include "hosts/desktop/platform/Overlays.h"

#include "data/text/StringResCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TextLabel.h"
#include "yk/util/Layout.h"

namespace {

// Above everything of the game's, for the eye and for the finger.
constexpr int kWebViewZOrder = 20'000;
constexpr int kDialogZOrder = 20'001;
constexpr int kDialogPriority = -1'000'000;

constexpr Color kPaper{240, 242, 245};
constexpr Color kInk{33, 37, 43};
constexpr Color kFaintInk{96, 104, 116};
constexpr Color kAccent{38, 98, 190};

// The bounds are fractions of the parent, and the first two name the centre: the dialog's header,
// at 0.92 with a height of 0.16, covers the card from 0.84 up to 1. That is why the box must not
// ignore its anchor.
ColorLayer* addBox(Node* parent, const Color& color, const Rect& bounds) {
    ColorLayer* box = ColorLayer::create(color);
    box->setIgnoreAnchorForPosition(false);
    Utils::setFrame(bounds, box, parent);
    parent->addChild(box);
    return box;
}

/// `size` is a fraction of the window's height.
TextLabel* addText(Node* parent, const std::string& text, float size, const Color& color, const Rect& bounds) {
    // The label takes its box in the parent's units, so the parent must have its size before a
    // text is added.
    const Rect box = Utils::Bounds2Rect(bounds, parent);
    TextLabel* label = TextLabel::create(text, {.fontName = "",
                                                .fontSize = Utils::getScreenY(size),
                                                .box = {box.width, box.height},
                                                .vertical = VAlign::Center});
    label->setColor(color);
    label->setPosition({box.x, box.y});
    parent->addChild(label);
    return label;
}

// Starts out as refused; only the confirming button changes that. Buttons and back key merely
// remove the dialog, and `onExit` then reports the result.
class SimulationDialog final : public ColorLayer {
public:
    SimulationDialog(const std::string& question, std::function<void(bool)> answer)
        : ColorLayer({0, 0, 0, 160}), m_answer(std::move(answer)) {
        Node* card = addBox(this, kPaper, {0.5f, 0.5f, 0.56f, 0.52f});
        addText(addBox(card, kInk, {0.5f, 0.92f, 1, 0.16f}), hostText("simulation"), 0.034f, kPaper,
                {0.5f, 0.5f, 0.94f, 1});
        addText(card, question, 0.036f, kInk, {0.5f, 0.54f, 0.9f, 0.52f});
        addButton(card, "simulation_refuse", kFaintInk, 0.28f, false);
        addButton(card, "simulation_confirm", kAccent, 0.72f, true);
        listenForTouches(kDialogPriority);
        setBackKeyEnabled(true);
    }

    void onBackKey() override { removeFromParent(); }

    void onExit() override {
        ColorLayer::onExit();
        // The exchange empties the member before the call, so a second exit, even one that the
        // answer itself brings about, finds nothing left to call.
        if (const auto answer = std::exchange(m_answer, nullptr)) answer(m_isConfirmed);
    }

private:
    // The visible box and the touchable item are separate nodes with the same bounds. With a width
    // of 0.36, the button at 0.28 spans 0.10 to 0.46 and the one at 0.72 spans 0.54 to 0.90, so
    // they do not overlap.
    void addButton(Node* card, const char* key, const Color& color, float x, bool confirms) {
        const Rect bounds(x, 0.15f, 0.36f, 0.17f);
        addText(addBox(card, color, bounds), hostText(key), 0.036f, colors::kWhite, {0.5f, 0.5f, 0.94f, 1});
        MenuItem* button = MenuItem::create([this, confirms] {
            // Must come before the removal, which runs `onExit` and reads the flag there.
            m_isConfirmed = confirms;
            removeFromParent();
        });
        Utils::setFrame(bounds, button, card);
        card->addChild(makeTemporary<Menu>(std::vector{button}, kDialogPriority));
    }

    std::function<void(bool)> m_answer;
    bool m_isConfirmed = false;
};

} // namespace

std::string hostText(const std::string& key) {
    const std::string text = StringResCache::getText(key);
    return text.empty() ? key : text;
}

void showSimulationDialog(const std::string& question, std::function<void(bool)> answer) {
    Scene* scene = Director::shared().getRunningScene();
    // With no scene to show the question in, the refusal comes at once, before this function
    // returns.
    if (!scene) return answer(false);
    scene->addChild(makeTemporary<SimulationDialog>(question, std::move(answer)), kDialogZOrder);
}

WebPlaceholder* WebPlaceholder::create(const Rect& frame) {
    auto* placeholder = makeTemporary<WebPlaceholder>(frame);
    // Without a running scene the placeholder is still returned, but belongs to no parent.
    if (Scene* scene = Director::shared().getRunningScene()) scene->addChild(placeholder, kWebViewZOrder);
    return placeholder;
}

WebPlaceholder::WebPlaceholder(const Rect& frame) : ColorLayer(kPaper) {
    setPosition({frame.x, frame.y});
    setContentSize({frame.width, frame.height});
    addText(this, hostText("web_pages_not_shown"), 0.038f, kInk, {0.5f, 0.58f, 0.9f, 0.25f});
    m_address = addText(this, "", 0.03f, kAccent, {0.5f, 0.38f, 0.9f, 0.15f});
}

void WebPlaceholder::setUrl(const std::string& url) {
    // Without a question mark `find` gives `npos`, and `substr` then keeps the whole address.
    m_address->setString(url.substr(0, url.find('?')));
}
