/*
 * Checks the scene graph, touch dispatch, timers and scene changes by letting nodes write their
 * callbacks into one shared list and comparing that list with the expected order. A node may also
 * run a reaction to one of its events, which lets a test change the tree or the listeners in the
 * middle of a traversal. The suite names are aliases of a single fixture class. Reading the list
 * empties it, so an expectation sees only what happened since the previous one.
 */
#include "SceneFixture.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Actions.h"

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes what happens to it, as "name event".
struct Witness : Scene {
    Witness(std::vector<std::string>& notes, std::string name) : notes(notes), name(std::move(name)) {}

    void note(const std::string& event) {
        notes.push_back(name + " " + event);
        // The reaction runs after the note is written, so what it causes is noted behind its
        // cause. In enter and exit it also runs before the Scene handler.
        if (event == trigger) reaction();
    }
    // Holds one reaction at a time: a second call replaces the first. It stays attached and runs
    // whenever the event recurs.
    void on(std::string event, std::function<void()> function) {
        trigger = std::move(event);
        reaction = std::move(function);
    }

    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onEnterFinished() override {
        note("entered");
        Scene::onEnterFinished();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void draw(DrawList&, const Transform&) override { note("draw"); }
    bool onTouchBegan(const Touch&) override {
        note("began");
        return claims;
    }
    void onTouchMoved(const Touch&) override { note("moved"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    void onBackKey() override { note("back"); }
    void tick() { note("tick"); }

    // Refers to the fixture's list, which remains the same object when taken() empties it.
    std::vector<std::string>& notes;
    std::string name;
    std::string trigger;
    std::function<void()> reaction;
    // The answer to a beginning touch. A node that answers false hears nothing more of that touch.
    bool claims = true;
};

class SceneTest : public SceneFixture {
protected:
    // The node starts off stage and without an owner. It needs a parent or a Ref to outlast the
    // frame.
    Witness* make(const std::string& name) { return makeTemporary<Witness>(notes, name); }
    // Adds the node to the running scene and drops all notes so far, its own enter and entered
    // included. Call it before the events a test wants to see.
    Witness* witness(const std::string& name) {
        auto* node = add<Witness>(notes, name);
        notes.clear();
        return node;
    }
    // The order of these calls matters among equal priorities, because the newest listener is
    // asked first.
    Witness* listener(const std::string& name, int priority, TouchMode mode = TouchMode::Share) {
        Witness* node = witness(name);
        node->listenForTouches(priority, mode);
        return node;
    }
    DrawList drawn() {
        DrawList list;
        list.reset(director.getWindowSize());
        director.draw(list);
        return list;
    }
};

using Tree = SceneTest;
using Touches = SceneTest;
using Timers = SceneTest;
using Scenes = SceneTest;

TEST_F(Tree, PlacesByAnchorScaleAndClockwiseRotation) {
    Node* node = add();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({100, 100});
    node->setScale(2);
    // The anchor is the middle, (20, 10), and lies at (100, 100). Doubled, the node measures 80 by
    // 40, so its corner is at (100 - 40, 100 - 20) = (60, 80).
    EXPECT_EQ(node->getBoundingBox(), Rect(60, 80, 80, 40));
    EXPECT_EQ(node->convertToNodeSpace({140, 120}), Point(40, 20));

    node->setRotation(90);
    // The point is the middle of the right edge, 20 from the anchor and 40 after scaling. A
    // clockwise quarter turn puts it 40 below the anchor: 100 - 40 = 60.
    EXPECT_NEAR(node->convertToWorldSpace({40, 10}).y, 60, 0.001) << "the right edge now points down";

    auto* layer = add<Layer>();
    layer->setScale(0.5f);
    // Half size is 568 by 320, and the margins of 284 and 160 are a quarter of the full 1136 by
    // 640: a layer shrinks about its centre, not about its corner.
    EXPECT_EQ(layer->getBoundingBox(), Rect(284, 160, 568, 320));
}

TEST_F(Tree, DrawsByZThenArrivalAndSkipsHiddenSubtrees) {
    Witness* parent = witness("parent");
    Witness* early = make("early");
    Witness* hidden = make("hidden");
    hidden->addChild(make("inside"));
    hidden->setVisible(false);
    parent->addChild(early, 5);
    parent->addChild(make("a"), 1);
    // A negative z puts a child before its own parent in drawing order.
    parent->addChild(make("behind"), -1);
    parent->addChild(make("b"), 1);
    parent->addChild(hidden);
    // A change of z counts as a new arrival: early was added first, yet is drawn after a and b,
    // which had z 1 already.
    early->setZOrder(1);
    taken();
    drawn();
    EXPECT_THAT(taken(), ElementsAre("behind draw", "parent draw", "a draw", "b draw", "early draw"));
}

TEST_F(Tree, ANodeAddedLaterEntersAndFinishesAtOnceAndExactlyOnce) {
    Witness* parent = make("parent");
    Witness* child = make("child");
    parent->addChild(child);
    // late joins while its parent is still entering. It must neither miss a callback nor get one
    // twice.
    child->on("enter", [&] { parent->addChild(make("late")); });
    scene->addChild(parent);
    EXPECT_THAT(taken(), ElementsAre("parent enter", "child enter", "late enter", "parent entered", "child entered",
                                     "late entered"));
}

TEST_F(Tree, HandlersMayRemoveTheirOwnNodeOrItsSiblings) {
    const int before = Node::liveCount();
    Witness* parent = witness("parent");
    Witness* first = make("first");
    Witness* second = make("second");
    parent->addChild(first);
    parent->addChild(second);
    parent->on("exit", [&] { parent->removeFromParent(); });
    first->on("exit", [&] { second->removeFromParent(); });
    // Ends the frame in which the nodes were made, so that afterwards the tree alone holds them.
    director.runFrame(0);
    taken();

    parent->removeFromParent();
    EXPECT_THAT(taken(), ElementsAre("parent exit", "first exit", "second exit"));
    // Removed nodes live on until the frame ends, so a handler can finish on a node it has just
    // removed. After that only first is left, held by survivor.
    EXPECT_EQ(Node::liveCount(), before + 3);
    const Ref<Node> survivor = first;
    director.runFrame(0);
    EXPECT_EQ(Node::liveCount(), before + 1);
    EXPECT_EQ(survivor->getParent(), nullptr);
}

TEST_F(Touches, GoBySmallerPriorityThenToTheNewestUntilSwallowed) {
    // Never asked, because popup swallows the touch at priority 0. popup itself comes after older
    // and newer, which registered later at the same priority.
    listener("beyond", 1);
    listener("popup", 0, TouchMode::Swallow);
    Witness* older = listener("older", 0);
    listener("newer", 0);
    listener("front", -1)->claims = false;
    tap({});
    EXPECT_THAT(taken(), ElementsAre("front began", "newer began", "older began", "popup began", "newer ended",
                                     "older ended", "popup ended"));

    // Listening again moves a listener instead of adding a second entry: from 0 to -2, ahead of
    // front at -1.
    older->listenForTouches(-2, TouchMode::Swallow);
    EXPECT_THAT(input.receiversAt({}), ElementsAre(older));
}

TEST_F(Touches, SkipWhoIsRemovedOrAddedMeanwhile) {
    listener("last", 3);
    Witness* removed = listener("removed", 2);
    Witness* added = witness("added");
    Witness* tip = listener("tip", 0, TouchMode::Swallow);
    // Swallowing needs a claim. As tip declines, the touch travels on in spite of its mode.
    tip->claims = false;
    tip->on("began", [&] {
        tip->setTouchEnabled(false);
        // removed is still waiting for its turn and gets skipped. added would come before last by
        // priority, 1 against 3, but joined too late for this touch.
        removed->setTouchEnabled(false);
        added->listenForTouches(1);
    });
    tap({});
    EXPECT_THAT(taken(), ElementsAre("tip began", "last began", "last ended"));
}

TEST_F(Touches, StayWithTheirHolderUntilItStopsListening) {
    Witness* holder = listener("holder", 0);
    input.touchBegan(7, {});
    // Neither a swallowing popup in front, nor registering again, nor being hidden takes a touch
    // in progress from its holder. Finger 8 never began, so its move reaches nobody.
    listener("popup", -10, TouchMode::Swallow);
    holder->listenForTouches(0);
    holder->setVisible(false);
    input.touchMoved(7, {5, 5});
    input.touchMoved(8, {5, 5});
    EXPECT_THAT(taken(), ElementsAre("holder moved"));

    // Once removed, the holder hears neither ended nor cancelled.
    holder->removeFromParent();
    director.runFrame(0);
    input.touchEnded(7, {});
    EXPECT_THAT(taken(), ElementsAre("holder exit"));
}

TEST_F(Touches, TheBackKeyArrivesOnce) {
    Witness* layer = witness("layer");
    layer->setBackKeyEnabled(true);
    layer->setBackKeyEnabled(true);
    input.backKey();
    EXPECT_THAT(taken(), ElementsAre("layer back"));
}

TEST_F(Timers, WaitAFullIntervalKeepTheBeatAndFireOnceAFrame) {
    witness("a")->schedule(&Witness::tick, 1);
    // One second is 60 frames: nothing may fire in the first 59, and the next one completes the
    // interval.
    run(59 * kFrame);
    EXPECT_THAT(taken(), IsEmpty());
    run(kFrame);
    EXPECT_EQ(taken().size(), 1u);
    // These frames add up to 30 seconds and 30 ticks. If the time left over were dropped at each
    // tick, a tick would take four frames and only 25 would come.
    for (int i = 0; i < 100; ++i) director.runFrame(0.3f);
    EXPECT_EQ(taken().size(), 30u);
    // Ten intervals pass in one frame, but it fires once, and the next frame doesn't make up for
    // the rest.
    director.runFrame(10);
    director.runFrame(kFrame);
    EXPECT_EQ(taken().size(), 1u);
}

TEST_F(Timers, SchedulingAgainChangesTheIntervalAndAOneShotMayRenewItself) {
    Witness* node = witness("a");
    node->schedule(&Witness::tick, 5);
    run(1);
    node->schedule(&Witness::tick, 2);
    // At an interval of 2, ten seconds have room for several ticks. The handler stops its own
    // timer at the first, so one is noted.
    node->on("tick", [&] { node->unschedule(&Witness::tick); });
    run(10);
    EXPECT_EQ(taken().size(), 1u);

    node->on("tick", [&] { node->scheduleOnce(&Witness::tick); });
    // A renewal made inside the handler waits for the next frame, so three frames give three ticks
    // instead of an endless loop in one.
    node->scheduleOnce(&Witness::tick);
    run(3 * kFrame);
    EXPECT_EQ(taken().size(), 3u);
}

TEST_F(Timers, WaitOffStageAndWhilePausedButNotWhileHidden) {
    // The Ref keeps the node alive through the frames it spends without a parent.
    const Ref<Witness> node = make("a");
    node->schedule(&Witness::tick);
    node->pause();
    run(1);
    scene->addChild(node);
    run(1);
    EXPECT_THAT(taken(), ElementsAre("a enter", "a entered"));

    node->resume();
    node->setVisible(false);
    // Within a frame, actions run before timers, even those of a hidden node.
    node->runAction(act::call([&] { node->note("action"); }));
    run(kFrame);
    EXPECT_THAT(taken(), ElementsAre("a action", "a tick"));

    // With false the node keeps its timer while off stage, yet the scheduler has nothing left to
    // run.
    node->removeFromParent(false);
    EXPECT_TRUE(node->isScheduled(&Witness::tick));
    EXPECT_TRUE(director.getScheduler().isIdle());
}

TEST_F(Scenes, AFadeGoesThroughBlackWithoutInputAndEndsWithTheOldScenesExit) {
    listener("old", 0);
    Witness* next = make("new");
    next->listenForTouches(0);
    input.touchBegan(0, {});
    director.replaceScene(make("overruled"), 1);
    // Both requests come before the next frame, so the later one wins and overruled never enters.
    // Nothing is noted until that frame.
    director.replaceScene(next, 1);
    EXPECT_THAT(taken(), ElementsAre("old began"));

    director.runFrame(0);
    director.runFrame(0.25f);
    tap({});
    // The black cover is drawn last. It takes half of the one-second fade to close, so after 0.25
    // seconds its alpha is 255 / 2, rounded to 128. The old scene is still the one drawn, and the
    // tap is ignored.
    EXPECT_EQ(drawn().getVertices().back().color[3], 128);
    EXPECT_THAT(taken(), ElementsAre("old cancelled", "new enter", "old draw"));

    director.runFrame(0.25f);
    // Fully black at the midpoint, which is where drawing switches to the new scene.
    EXPECT_EQ(drawn().getVertices().back().color[3], 255);
    director.runFrame(0.5f);
    tap({});
    EXPECT_THAT(taken(), ElementsAre("new draw", "old exit", "new entered", "new began", "new ended"));
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(Scenes, ARequestDuringAFadeWins) {
    witness("old");
    director.replaceScene(make("overtaken"), 1);
    run(0.7f);
    // Comes 0.7 seconds into a one-second fade and cuts it short: old exits at once, and overtaken
    // becomes the outgoing scene without ever being told entered.
    director.replaceScene(make("last"), 1);
    run(1.1f);
    EXPECT_THAT(taken(), ElementsAre("overtaken enter", "old exit", "last enter", "overtaken exit", "last entered"));
}

TEST_F(Scenes, StoppingFreezesEngineTimeButNotPostedCalls) {
    witness("a")->schedule(&Witness::tick, 1);
    director.stopAnimation();
    // Joining at once guarantees that the call has been posted before the frames below run.
    std::thread([&] { director.post([&] { notes.push_back("posted"); }); }).join();
    run(5);
    director.startAnimation();
    // Half a second is short of the interval. If the five stopped seconds had counted, a tick
    // would be noted too.
    run(0.5f);
    EXPECT_THAT(taken(), ElementsAre("posted"));
}

TEST_F(Scenes, AHandlerMayEndTheApp) {
    Witness* button = listener("button", 0);
    // Ending takes effect in the next frame, so the touch still gets its ended before the exit.
    button->on("began", [&] { director.end(); });
    tap({});
    director.runFrame(kFrame);
    EXPECT_THAT(taken(), ElementsAre("button began", "button ended", "button exit"));
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(Node::liveCount(), 0);
}

} // namespace
