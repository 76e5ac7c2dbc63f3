/*
 * Reads a help page from a file and lays out its items from top to bottom in a scroll view. The
 * constructor loads the page and registers its pictures; initAsSubLayer then draws the panel and
 * hands the scroll view a finished container. Each kind of item has its own add overload, and all
 * of them take their place from one running line, m_line.
 */
#include "shell/help/HelpPopupLayer.h"

#include "data/text/Help.h"
#include "engine/render/TextureCache.h"
#include "shell/Panels.h"
#include "shell/Rows.h"

namespace {

/// A page laid out from the top down. It is at least as high as its view.
class HelpScrollViewContainer final : public YkNode {
public:
    /// Not added to the parent.
    static HelpScrollViewContainer* create(const Help& help, const Rect& bounds, Node* parent) {
        auto* page = makeTemporary<HelpScrollViewContainer>();
        // The frame must be set before layOut, which divides by the content height to turn sizes
        // into fractions.
        Utils::setFrame(bounds, page, parent);
        page->layOut(help);
        return page;
    }

private:
    void layOut(const Help& help) {
        addBanner("title_text_bg_1.png", 0.096f, help.getTitle(), 0.048f, ui::kGold);
        // The overload is picked by the item's type, so a new kind of HelpItem does not compile
        // until it has an add of its own.
        for (const HelpItem& item : help.getItemArray()) std::visit([this](const auto& kind) { add(kind); }, item);
        // m_line falls below 0 when the items need more room than the view has: -0.4 stands for a
        // page of 1.4 view heights.
        rows::growDownTo(this, m_line);
    }

    void add(const HelpItemTitle& heading) {
        addBanner("bg_text_11.png", 0.0816f, heading.content, heading.fontSize, heading.color);
    }

    void add(const HelpItemText& paragraph) {
        // A paragraph's height is known only once its label exists. It is therefore made at y 0,
        // measured, and moved to the place that takeLine returns.
        Node* label = ui::label(this, paragraph.content, paragraph.fontSize, {0.5f, 0, 1, 0},
                                {.color = paragraph.color, .align = paragraph.alignment});
        const float pageHeight = getContentSize().height;
        label->setPositionY(takeLine(label->getContentSize().height / pageHeight) * pageHeight);
    }

    void add(const HelpItemImage& picture) {
        const Texture* texture = TextureCache::shared().find(picture.imageFileName);
        // Returning before takeLine means that a picture without a texture leaves no gap.
        if (!texture) return;
        // A texture 200 high in a view 800 high, with a scaleFactor of 0.5, gets a height of
        // 0.125.
        const float height = texture->getContentSize().height / getContentSize().height * picture.scaleFactor;
        const float width = ui::widthOf(this, picture.imageFileName, height);
        const float left = ui::leftMargin(1 - width, picture.alignment);
        ui::image(this, picture.imageFileName, ui::fromLeft(left, takeLine(height), width, height));
    }

    void addBanner(const char* image, float height, const std::string& text, float fontSize, Color color) {
        const float y = takeLine(height);
        ui::icon(this, image, {0.5f, y}, height);
        ui::label(this, text, fontSize, {0.5f, y, 1, height}, {.color = color});
    }

    /// Sets aside room of that height and returns its centre.
    float takeLine(float height) {
        // A first banner of 0.096 is centred at 0.952 and leaves m_line at 0.884, which includes a
        // gap of 0.02 below it.
        const float centre = m_line - height / 2;
        m_line -= height + 0.02f;
        return centre;
    }

    /// The top of the next item, as a fraction of the view's height.
    float m_line = 1;
};

} // namespace

HelpPopupLayer::HelpPopupLayer(const std::string& fileName) : m_help(makeRef<Help>()) {
    setAnimationType(PopupAnimation::Pop);
    if (!fileName.empty()) m_help->init(fileName);
    for (const HelpItem& item : m_help->getItemArray()) {
        if (const auto* picture = std::get_if<HelpItemImage>(&item)) addUsedImageName(picture->imageFileName);
    }
}

const Help& HelpPopupLayer::getHelp() const {
    return *m_help;
}

void HelpPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect view{0.5f, 0.5f, 0.8f * ui::plainPanel(this, 0.75f, 0.9f), 0.81f};
    ui::scrollView(this, view, HelpScrollViewContainer::create(*m_help, view, this));
}
