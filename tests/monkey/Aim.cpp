/*
 * Picks a random spot to touch among the controls that can be reached, leaning towards those
 * picked less often. The scene is searched for listeners, these are split into controls, and each
 * control gets a point, a name and a random lot. The lowest lot whose point really reaches its
 * listener wins. Only the counts by name last from one choice to the next, so a control must get
 * the same name each time it is met.
 */
#include "monkey/Aim.h"

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLabel.h"
#include "yk/ui/YkMainLayer.h"
#include "yk/ui/YkPopupLayer.h"
#include "yk/ui/YkSlider.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct Candidate {
    Aim::Spot spot;
    // The node that receives the touch, which for a menu's entry is the menu. It is valid only
    // during one choice.
    const Node* listener;
    /// The lowest goes first.
    float lot;
};

std::string classOf(const Node& node) {
    // The demangled name is allocated with malloc, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name.get();
    // Cuts off namespaces: "a::B" becomes "B". Without a colon rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

const Node* topScreen() {
    const Node* top = YkMainLayer::currentMainLayer();
    if (!top) return nullptr;
    // The last popup that takes touches wins; without one it is the main layer.
    for (const Node* child : YkMainLayer::currentMainLayer()->getChildren())
        if (dynamic_cast<const YkPopupLayer*>(child) && child->isTouchEnabled()) top = child;
    return top;
}

/// The last text or picture below a button.
std::string faceOf(const Node& node) {
    if (const auto* label = dynamic_cast<const TextLabel*>(&node)) return label->getString().substr(0, 30);
    for (auto child = node.getChildren().rbegin(); child != node.getChildren().rend(); ++child)
        if (std::string face = faceOf(**child); !face.empty()) return face;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->getImageName() : "";
}

/// Those that a popup with that priority would not cover.
void collectListeners(const Node& node, int priority, std::vector<const Node*>& listeners) {
    // An invisible node hides all that is below it, so its children are not visited either.
    if (!node.isVisible()) return;
    if (node.isTouchEnabled() && node.getTouchPriority() <= priority) listeners.push_back(&node);
    for (const Node* child : node.getChildren()) collectListeners(*child, priority, listeners);
}

// A menu takes touches on behalf of its children, so these are the controls. For dragging, only
// scroll views and sliders count.
std::vector<const Node*> controlsOf(const Node* listener, Aim::Kind kind) {
    if (kind == Aim::Kind::Draggable && !dynamic_cast<const ScrollView*>(listener)
        && !dynamic_cast<const YkSlider*>(listener))
        return {};
    if (!dynamic_cast<const Menu*>(listener)) return {listener};
    return {listener->getChildren().begin(), listener->getChildren().end()};
}

/// The way out wears off slowly, so a screen is left the sooner the better it is known.
float reluctance(const std::string& name, int timesChosen, bool isBackground) {
    constexpr float kDull = 6;
    const auto times = static_cast<float>(1 + timesChosen);
    const auto shows = [&](const char* picture) { return name.find(picture) != name.npos; };
    // A new way out weighs 2 against 1 for another new control. After three choices each it is 4
    // against 4, and after eight 6 against 9, so leaving becomes the likelier choice.
    if (shows("button_close.png") || shows("tag_restore_screen.png")) return 2 * std::sqrt(times);
    return isBackground || shows("button_help.png") ? kDull * times : times;
}

} // namespace

std::string nameOfScreen() {
    const Node* screen = topScreen();
    return screen ? classOf(*screen) : "no screen";
}

std::optional<Aim::Spot> Aim::choose(Kind kind) {
    Director& director = Director::shared();
    const Node* screen = topScreen();
    if (!screen || !director.getRunningScene()) return std::nullopt;
    std::vector<const Node*> listeners;
    // If the screen itself takes no touches, INT_MAX lets listeners of every priority through.
    collectListeners(*director.getRunningScene(), screen->isTouchEnabled() ? screen->getTouchPriority() : INT_MAX,
                     listeners);

    const std::string screenName = classOf(*screen);
    std::vector<Candidate> candidates;
    for (const Node* listener : listeners) {
        for (const Node* control : controlsOf(listener, kind)) {
            // Clipped to the window, so the point drawn below lies on the visible part.
            const Rect box = control->getWorldBoundingBox().intersection({Point(), director.getWindowSize()});
            if (box.isEmpty() || !control->isVisible()) continue;
            constexpr float kGrid = 40;
            // Places are rounded to steps of 40, so 130 becomes 120 and 150 becomes 160. A control
            // that shifts slightly mostly keeps its name and its count.
            std::string name =
                strFormat("%s \"%s\" near %.0f,%.0f", screenName.c_str(),
                          (control == listener ? classOf(*control) : faceOf(*control)).c_str(),
                          kGrid * std::round(box.centre().x / kGrid), kGrid * std::round(box.centre().y / kGrid));
            // Braces evaluate from left to right, so x is drawn before y and the same dice give
            // the same point.
            const Point point{box.x + box.width * m_dice.fraction(), box.y + box.height * m_dice.fraction()};
            // With evenly spread fractions, the chance of the lowest lot is inversely proportional
            // to the reluctance: of two controls with 1 and 3, the first wins three times in four.
            // A name not met before enters the map with 0.
            const float lot = -std::log(m_dice.fraction()) * reluctance(name, m_timesChosen[name], control == screen);
            candidates.push_back({{point, std::move(name)}, listener, lot});
        }
    }

    std::ranges::stable_sort(candidates, {}, &Candidate::lot);
    for (const Candidate& candidate : candidates) {
        // Something else may cover the point, so the input is asked who would receive it, and the
        // next lot is tried if the listener is not among them.
        if (std::ranges::count(director.getInput().receiversAt(candidate.spot.point), candidate.listener) == 0)
            continue;
        // Only a spot that is handed out counts as chosen.
        ++m_timesChosen[candidate.spot.name];
        return candidate.spot;
    }
    return std::nullopt;
}
