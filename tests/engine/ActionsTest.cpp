/*
 * Runs actions on nodes of a scene, moves time on by hand through the director, and compares what
 * the nodes hold afterwards. Callbacks are followed through notes: an action made by note appends
 * its text when it runs, and taken hands the texts over in order and leaves the list empty for the
 * next round. An idle scheduler at the end shows that finished or stopped actions are no longer
 * kept.
 */
#include "SceneFixture.h"

#include "engine/scene/Actions.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Actions : public SceneFixture {
protected:
    Action* note(const std::string& text) {
        return act::call([this, text] { notes.push_back(text); });
    }
};

TEST_F(Actions, ReachTheirMiddleAndEndExactly) {
    struct Case {
        const char* name;
        Action* action;
        // Takes a lambda or a pointer to a getter of Node alike, as std::function can call both
        // with a node.
        std::function<float(Node&)> read;
        float middle, end;
    };
    const auto width = [](Node& node) { return node.getBoundingBox().width; };
    const auto red = [](Node& node) { return node.getColor().r; };
    // The values follow from the state set below: position 10, 10, scale 2 and rotation 0.
    // Halfway, moveTo is at 10 + (0.3 - 10) / 2 = 5.15, and jumpTo at 20 on its straight way plus
    // the height of 50, so 70. rotateTo goes the short way back from 0 to 340, through 350. The
    // fades ignore the opacity of 7 and start from 0 or 255.
    const Case cases[] = {
        {"moveTo", act::moveTo(1, {0.3f, 0}), &Node::getPositionX, 5.15f, 0.3f},
        {"moveBy", act::moveBy(1, {10, 0}), &Node::getPositionX, 15, 20},
        {"jumpTo", act::jumpTo(1, {0, 30}, 50, 1), &Node::getPositionY, 70, 30},
        {"scaleTo", act::scaleTo(1, 4), &Node::getScale, 3, 4},
        {"scaleBy", act::scaleBy(1, 4), &Node::getScale, 5, 8},
        {"rotateTo", act::rotateTo(1, 340), &Node::getRotation, 350, 340},
        {"rotateBy", act::rotateBy(1, 360), &Node::getRotation, 180, 360},
        {"turn", act::turn(1, 240, 120), width, 10, 20},
        {"tintTo", act::tintTo(1, {55, 0, 0}), red, 155, 55},
        {"fadeIn", act::fadeIn(1), &Node::getOpacity, 128, 255},
        {"fadeOut", act::fadeOut(1), &Node::getOpacity, 128, 0},
        {"ease", act::easeSineInOut(act::moveBy(1, {10, 0})), &Node::getPositionX, 15, 20},
        {"repeat", act::repeat(act::moveBy(0.2f, {2, 0}), 5), &Node::getPositionX, 15, 20},
        {"parallel", act::parallel({act::moveBy(0.25f, {4, 0}), act::delay(1)}), &Node::getPositionX, 14, 14},
    };
    std::vector<Node*> nodes;
    for (const Case& each : cases) {
        Node* node = nodes.emplace_back(add());
        node->setContentSize({10, 10});
        node->setPosition({10, 10});
        node->setScale(2);
        node->setOpacity(7);
        node->runAction(each.action);
    }
    director.runFrame(0.5f);
    for (int i = 0; const Case& each : cases) EXPECT_NEAR(each.read(*nodes[i++]), each.middle, 0.001) << each.name;
    // This brings the time to 1.2 s, past the length of 1 s, so an end that overshoots or is
    // merely near fails the exact comparison.
    director.runFrame(0.7f);
    for (int i = 0; const Case& each : cases) EXPECT_EQ(each.read(*nodes[i++]), each.end) << each.name;
    EXPECT_TRUE(director.getScheduler().isIdle());
}

TEST_F(Actions, NoPartIsSkippedOrRepeatedWhateverTheFrameLength) {
    // The sequence lasts 0.2 + 0.1 + 3 * 0.1 = 0.6 s. The shortest frame cuts each part into many
    // steps, and the longest swallows the whole sequence at once.
    for (const float dt : {0.001f, kFrame, 0.3f, 100.0f}) {
        Node* node = add();
        node->runAction(act::sequence({note("a"), act::delay(0.2f), act::parallel({note("b"), act::delay(0.1f)}),
                                       act::repeat(act::sequence({note("c"), act::moveBy(0.1f, {1, 0})}), 3),
                                       act::repeat(note("never"), 0), act::repeat(note("d"), 2), note("e")}));
        EXPECT_THAT(notes, IsEmpty());
        while (node->getActionCount() > 0) director.runFrame(dt);
        EXPECT_THAT(taken(), ElementsAre("a", "b", "c", "c", "c", "d", "d", "e")) << dt;
        EXPECT_EQ(node->getPositionX(), 3) << dt;
    }
}

TEST_F(Actions, ACallbackThatStopsItsActionEndsItThere) {
    const auto stop = [](Node* node) { node->stopAllActions(); };
    add()->runAction(act::sequence({act::delay(1), act::removeSelf(), note("after removal")}));
    add()->runAction(act::repeat(act::sequence({act::delay(1), act::call(stop), note("after stop")}), 3));
    add()->runAction(act::forever(act::parallel({act::call(stop), note("beside stop")})));
    // Ten seconds in one frame reach past each delay and all three rounds, so a note behind a stop
    // would show if the action went on.
    director.runFrame(10);
    EXPECT_THAT(taken(), IsEmpty());
    EXPECT_TRUE(director.getScheduler().isIdle());
}

TEST_F(Actions, OneStartedByAnotherWaitsForTheNextFrame) {
    Node* first = add();
    Node* second = add();
    first->runAction(act::call([&] {
        first->runAction(note("own"));
        second->runAction(note("other"));
    }));
    // With this delay the second node is already running an action in the frame in which the
    // callback gives it another, and still the new one has to wait.
    second->runAction(act::delay(5));
    director.runFrame(kFrame);
    EXPECT_THAT(taken(), IsEmpty());
    director.runFrame(kFrame);
    EXPECT_THAT(taken(), ElementsAre("own", "other"));
}

TEST_F(Actions, ForeverCarriesLeftoverTimeAndDoesNotSpin) {
    Node* walker = add();
    walker->runAction(act::forever(act::moveBy(0.25f, {1, 0})));
    add()->runAction(act::forever(note("round")));
    for (int i = 0; i < 10; ++i) director.runFrame(0.61f);
    // Ten frames make 6.1 s, which is 24.4 moves of 0.25 s. Dropping the rest of a frame at the
    // end of a move would leave the walker behind.
    EXPECT_NEAR(walker->getPositionX(), 24.4f, 0.001);
    // A round that takes no time could repeat without end within a frame; it runs once per frame
    // instead.
    EXPECT_EQ(taken().size(), 10u);
}

TEST_F(Actions, NothingDriftsInAnHour) {
    Node* army = add();
    army->runAction(act::moveTo(7200, {7200, 0}));
    Node* glow = add();
    // The two factors multiply to about 1 and a round takes 2 s, so an hour gives 1800 rounds in
    // which small errors could add up.
    glow->runAction(act::forever(act::sequence({act::scaleBy(1, 0.6f), act::scaleBy(1, 1.6666666f)})));
    run(3600);
    EXPECT_NEAR(army->getPositionX(), 3600, 0.01);
    EXPECT_NEAR(glow->getScale(), 1, 0.001);
}

} // namespace
