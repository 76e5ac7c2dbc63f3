/*
 * Shows one scene with a title and a field for a name. onLaunched puts a GreetingLayer into a new
 * scene and hands that to the director. From then on the layer acts through callbacks:
 * editBoxReturn rewrites and logs the title, and onBackKey ends the director.
 */
#include "hosts/desktop/Greeting.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/TextLabel.h"

namespace {

class GreetingLayer final : public ColorLayer, private EditBoxDelegate {
public:
    GreetingLayer() : ColorLayer({24, 32, 56}) {
        const Point centre = getContentSize().centre();
        m_title = TextLabel::create("Valdrune", {.fontName = "", .fontSize = 64, .box = {}});
        m_title->setPosition(centre + Point{0, 120});
        addChild(m_title);

        EditBox* name = EditBox::create({360, 56}, makeTemporary<Scale9Sprite>());
        name->setPlaceholder("Your name");
        name->setDelegate(this);
        name->setPosition(centre);
        addChild(name);
        setBackKeyEnabled(true);
    }

    void onBackKey() override { Director::shared().end(); }

private:
    void editBoxReturn(EditBox* name) override {
        m_title->setString("Welcome, " + name->getText());
        logLine("%s", m_title->getString().c_str());
    }

    // Points at a child that the layer adds once and does not remove, so it is still there when
    // editBoxReturn runs.
    TextLabel* m_title;
};

} // namespace

bool Greeting::onLaunched() {
    Scene* scene = Scene::create();
    scene->addChild(makeTemporary<GreetingLayer>());
    Director::shared().replaceScene(scene);
    return true;
}
