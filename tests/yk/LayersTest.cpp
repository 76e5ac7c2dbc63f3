/*
 * Checks what a scene change, a popup and the shared hub do to files, touches and sound. Layers
 * name the images they use before they are switched to; loading, sharing and release are then read
 * from the texture cache and the log. Popups are stacked on the current layer, which hands out
 * their z order and receives the answers to message boxes. Music and sound effects are judged by
 * the calls the audio object has recorded, in order. The last test measures images for the layout
 * helpers, which need them loaded.
 */
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Menu.h"
#include "support/Sandbox.h"
#include "support/Stage.h"
#include "support/Wire.h"
#include "yk/Yk.h"
#include "yk/ui/YkBlockLayer.h"
#include "yk/ui/YkResource.h"
#include "yk/util/Layout.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Only the header, which is all that is read of an image until it is drawn.
void writeImage(const std::string& name, int width, int height) {
    // The order is fixed by the PNG format: signature, length of the first chunk (13), its name,
    // then its data, which starts with width and height. No pixels follow, so these files are good
    // for loading and measuring but not for a test that draws.
    sandbox::writeDataFile(
        name, Wire().raw("\x89PNG\r\n\x1a\n").i32(13).raw("IHDR").i32({width, height, 0x08060000, 0}).bytes());
}

// Looks the image up without loading it, so a file that exists on disk still counts as absent once
// it is released.
bool isCached(const std::string& image) {
    return TextureCache::shared().find(image) != nullptr;
}

PlainPopup* showPopup(Stage& stage) {
    auto* popup = makeTemporary<PlainPopup>();
    stage.layer()->showPopupLayer(popup);
    return popup;
}

TEST(Layers, FilesLoadOneAFrameAndOnlyKeptOnesOutliveTheirLayer) {
    Stage stage;
    for (const char* name : {"a.png", "b.png", "kept.png"}) writeImage(name, 4, 4);
    auto* next = makeTemporary<NotingLayer>();
    // a.png is named twice but counts once, which is why the progress goes to 3 and not 4. The
    // flag on kept.png lets it stay after the layer has gone.
    next->addUsedImageNames({"a.png", "b.png", "a.png"});
    next->addUsedImageName("kept.png", true);
    stage.switchTo(next);
    for (const char* progress : {"loaded 1 of 3", "loaded 2 of 3", "loaded 3 of 3"})
        EXPECT_TRUE(sandbox::logged(progress));

    auto* sharing = makeTemporary<NotingLayer>();
    // b.png is claimed by the old and the new layer, so it survives the change while a.png is
    // released. The file that does not exist must not hold up the switch.
    sharing->addUsedImageNames({"b.png", "missing.png"});
    stage.switchTo(sharing);
    EXPECT_FALSE(isCached("a.png"));
    EXPECT_TRUE(isCached("b.png"));

    // Giving back a file that was never loaded has to leave the other claims as they are; b.png
    // goes only with its layer, in the next switch.
    sharing->removeLoadedResourceByName("missing.png");
    stage.switchTo(makeTemporary<NotingLayer>());
    EXPECT_FALSE(isCached("b.png"));
    EXPECT_TRUE(isCached("kept.png"));
}

TEST(Layers, APopupOpenedDuringTheFadeDoesNotStrandTheLoadingLayer) {
    Stage stage;
    writeImage("a.png", 4, 4);
    auto* next = makeTemporary<NotingLayer>();
    next->addUsedImageName("a.png");
    Yk::sharedYk()->replaceMainLayer(next);
    // Opens on the old layer while the change is already under way. The new layer must still
    // arrive, with its file loaded, and the z order must be back at 0 and not count the popup that
    // went with the old layer.
    showPopup(stage);
    stage.stepUntil([&] { return stage.layer() == next; });
    EXPECT_TRUE(isCached("a.png"));
    EXPECT_EQ(Yk::currentZOrder(), 0);
}

TEST(Layers, ASceneThatOvertakesAnotherHasItsOwnClaimOnTheirFiles) {
    Stage stage;
    for (const char* name : {"shared.png", "overtaken.png"}) writeImage(name, 4, 4);
    auto* overtaken = makeTemporary<NotingLayer>();
    overtaken->addUsedImageNames({"shared.png", "overtaken.png"});
    // Starts a change that the next one overtakes before it is finished. Dropping the first layer
    // releases its claims, so shared.png stays cached only because the second layer holds a claim
    // of its own.
    Yk::sharedYk()->replaceMainLayer(overtaken);
    auto* next = makeTemporary<NotingLayer>();
    next->addUsedImageName("shared.png");
    stage.switchTo(next);
    EXPECT_TRUE(isCached("shared.png"));
    EXPECT_FALSE(isCached("overtaken.png"));
}

TEST(Layers, APopupStepsAsideAndAQuestionIsAnswered) {
    Stage stage;
    PlainPopup* first = showPopup(stage);
    int taps = 0;
    MenuItem* button = MenuItem::create([&] { ++taps; });
    Utils::setFrame({0.1f, 0.1f, 0.1f, 0.1f}, button, first);
    first->addChild(makeTemporary<Menu>(std::vector{button}, first->getPriority()));

    auto* second = makeTemporary<PlainPopup>();
    // Stepping aside hides the first popup but keeps it in the stack. Closing the second with no
    // successor, as the null below does, brings it back.
    first->showNextPopupLayer(second, PopupMode::StepAside);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->getPriority(), -20);
    second->showNextPopupLayer(nullptr, PopupMode::HandOver);
    EXPECT_TRUE(first->isVisible());

    // The tag and the object are returned with the answer, so the layer can tell which question
    // was answered and about what.
    Yk::sharedYk()->showMessageLayer("Sure?", YkMessageType::OkCancel, "", first, 77);
    stage.tap("cancel");
    ASSERT_EQ(stage.layer()->answers.size(), 1u);
    const auto& answer = stage.layer()->answers.front();
    EXPECT_EQ(answer.button, kButtonCancel);
    EXPECT_EQ(answer.tag, 77);
    EXPECT_EQ(answer.userObject.as<PlainPopup>(), first);
    // The message box has given its place back, leaving one open popup at 10. A menu made by the
    // layer is put 9 above that.
    EXPECT_EQ(Yk::currentZOrder(), 10);
    EXPECT_EQ(stage.layer()->createMenu({})->getZOrder(), 19);

    // Taken before the block is up, so that the same point can be tapped blocked and unblocked.
    // The first tap is swallowed, the second passes because the button is registered with the
    // blocking layer, and the third comes after the block is gone: 0 + 1 + 1 = 2.
    const Point onButton = stage.locate(button);
    stage.layer()->showBlockingLayer();
    stage.tapAt(onButton);
    EXPECT_EQ(taps, 0);
    stage.layer()->getBlockingLayer()->addTouchNode(button);
    stage.tapAt(onButton);
    stage.layer()->hideBlockingLayer();
    stage.tap(button);
    EXPECT_EQ(taps, 2);
}

TEST(Layers, ANewPopupAlwaysOpensOnTop) {
    Stage stage;
    PlainPopup* lowest = showPopup(stage);
    PlainPopup* middle = showPopup(stage);
    const PlainPopup* top = showPopup(stage);
    lowest->leave();
    middle->leave();
    // One popup is left, but it is the third that was opened. A z order taken from the number of
    // open popups would place the new one below it.
    EXPECT_GT(showPopup(stage)->getZOrder(), top->getZOrder());

    stage.switchTo(makeTemporary<NotingLayer>());
    EXPECT_EQ(showPopup(stage)->getZOrder(), 10);
}

TEST(Layers, AnOfferSkipsRemovedChildrenAndStopsAtTheFirstTaker) {
    struct Listener : YkNode {
        explicit Listener(std::function<bool()> handle) : handle(std::move(handle)) {}
        bool onDataReceived(int) override { return handle(); }
        std::function<bool()> handle;
    };
    Stage stage;
    std::string heard;
    const auto listen = [&](
                            char name, bool takes, std::function<void()> act = [] {}) {
        // The name doubles as the child's tag. The comma expression notes the name, runs the
        // action and returns whether the offer is taken.
        stage.layer()->addChild(makeTemporary<Listener>([=, &heard] { return heard += name, act(), takes; }), 0, name);
    };
    // Removes itself and its neighbour while the offer is being passed on. The walk must not trip
    // over the changed list, and must keep this listener alive until it returns, because the
    // result is read from its closure after the action has run. "b" would accept but is gone, "c"
    // accepts, and "d" is not asked.
    listen('a', false, [&] { stage.layer()->removeChildByTag('a'), stage.layer()->removeChildByTag('b'); });
    listen('b', true);
    listen('c', true);
    listen('d', true);
    EXPECT_TRUE(stage.layer()->onDataReceived(1));
    EXPECT_EQ(heard, "ac");
}

TEST(Layers, TheRegistryListsItsFilesAndPreloadsItsSoundsAgain) {
    Stage stage;
    writeImage("a.png", 4, 4);
    sandbox::writeDataFile("click.mp3", "");
    const std::vector claims{makeRef<YkResource>(YkResource::Type::Image, "a.png", true),
                             makeRef<YkResource>(YkResource::Type::Sound, "click.mp3", true)};
    for (YkResource* claim : claims) EXPECT_TRUE(claim->load());

    // Loading may have recorded calls of its own, so just those made from here on are compared.
    const size_t before = Audio::shared().getRecordedCalls().size();
    YkResource::reloadStatic();
    EXPECT_THAT(std::vector(Audio::shared().getRecordedCalls().begin() + static_cast<std::ptrdiff_t>(before),
                            Audio::shared().getRecordedCalls().end()),
                ElementsAre("preloadEffect click.mp3"));

    YkResource::dumpInfo();
    for (const char* line :
         {"--------------------------------------", "a.png", "click.mp3", "======================================"})
        EXPECT_TRUE(sandbox::logged(line)) << line;
}

TEST(Layers, MusicWaitsWhileMutedAndIsNotRestarted) {
    Stage stage;
    for (const char* name : {"a.mp3", "b.mp3"}) sandbox::writeDataFile(name, "");
    Yk& hub = *Yk::sharedYk();
    // The hub starts out muted, so this is not heard yet. Across the unmuting and the second
    // request a.mp3 is started once. Muting again pauses it and unmuting resumes it; a different
    // file stops and releases the old one first.
    hub.playMusic("a.mp3");
    EXPECT_FALSE(Audio::shared().isMusicPlaying());
    hub.muteMusic(false);
    hub.playMusic("a.mp3");
    hub.muteMusic(true);
    hub.muteMusic(false);
    hub.playMusic("b.mp3");
    EXPECT_THAT(Audio::shared().getRecordedCalls(),
                ElementsAre("loopMusic a.mp3", "pauseMusic", "resumeMusic", "stopAndReleaseMusic", "loopMusic b.mp3"));
}

TEST(Layout, ImagesKeepTheirShapeAndMissingThingsMeasureNothing) {
    Stage stage({1000, 500});
    writeImage("wide.png", 40, 10);
    stage.layer()->addLoadedImageByName("wide.png");
    // The picture is four times as wide as high: 0.1 of the height is 50 points, so 200 wide,
    // which is 0.2 of 1000.
    EXPECT_FLOAT_EQ(Utils::getRatioWidth("wide.png", 0.1f, stage.layer()), 0.2f);
    EXPECT_FLOAT_EQ(Utils::getRatioHeight("wide.png", 0.2f, stage.layer()), 0.1f);
    EXPECT_EQ(Utils::getRatioWidth("absent.png", 0.1f, stage.layer()), 0);
    // The parent has no size. The result has to be 0, where dividing by its width would not give a
    // usable number.
    EXPECT_EQ(Utils::getRatioWidth("wide.png", 0.1f, Node::create()), 0);
    EXPECT_TRUE(sandbox::logged("Assert failed: absent.png"));

    Node* child = Node::create();
    stage.layer()->setTag(1);
    stage.layer()->addChild(child, 0, 2);
    // The path is followed from above the given node, not below it: the child has no children and
    // still finds itself. Every tag has to match in turn, so the 3 in the middle of the next path
    // ends the search.
    EXPECT_EQ(Utils::getChildByTags(child, "1,2"), child);
    EXPECT_EQ(Utils::getChildByTags(child, "1,3,2"), nullptr);
}

} // namespace
