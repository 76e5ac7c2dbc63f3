// The engine on a scene of 2,000 nodes, of which 400 sprites and 100 labels show and 200 run actions.

#include "bench/Goals.h"
#include "bench/Picture.h"

#include "engine/backend/EventLoop.h"
#include "engine/backend/Window.h"
#include "engine/core/Random.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLabel.h"

#include <SDL.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <thread>

namespace {

constexpr Size kFrame{1136, 640};
constexpr float kFrameTime = 1.0f / 60;
constexpr int kCards = 100; // of 20 nodes each
const TextStyle kStyle{.fontName = "", .fontSize = 18, .box = {}};

Window& window() {
    // Made on the first call and released from its owner, so the one window serves every benchmark
    // and is not destroyed by a static destructor at exit.
    static Window* const window = Window::openOffscreen(kFrame, kFrame).release();
    if (!window) std::exit(std::puts("the off-screen renderer did not start"));
    return *window;
}

Ref<Texture> makeTexture(int width, int height) {
    // The texture gets a function that paints the pixels, not the pixels themselves. It captures
    // the size by value, so it can still run after this call has returned.
    return makeRef<Texture>("", Size(width, height), [=] {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, 0xC0806040);
        return bitmap;
    });
}

Node* makeCard(int number, Texture* icon, bool moving) {
    Node* card = Node::create();
    // For fractions from 0 to 1, x lies between 60 and 996; the last sprite stands 90 further
    // right, at 1086 at most, still inside the frame's 1136.
    card->setPosition({60 + randomFraction() * (kFrame.width - 200), 40 + randomFraction() * (kFrame.height - 80)});
    for (int i = 0; i < 4; ++i) {
        Sprite* sprite = Sprite::createWithTexture(icon);
        sprite->setPositionX(static_cast<float>(i) * 30);
        card->addChild(sprite);
        if (moving && i < 2) sprite->runAction(act::forever(act::rotateBy(2, 360)));
    }
    card->addChild(TextLabel::create("Level " + std::to_string(number), kStyle));
    // These bring a card to 20 nodes: itself, 4 sprites, 1 label and 14 empty ones that are
    // visited but draw nothing.
    for (int i = 0; i < 14; ++i) card->addChild(Node::create());
    return card;
}

/// Shows the scene while it lives. Two of the sprites, added to the 400, cover the whole frame.
class Stage {
public:
    explicit Stage(bool moving = true, int hiddenNodes = 0) {
        // Seeded before the cards draw their positions, so each stage has the same layout and
        // benchmarks that are divided by each other see the same scene.
        seedRandom(1);
        Scene* scene = Scene::create();
        for (int i = 0; i < 2; ++i) {
            Sprite* backdrop = Sprite::createWithTexture(makeTexture(1136, 640));
            backdrop->setPosition(kFrame.centre());
            scene->addChild(backdrop);
        }
        const Ref<Texture> icon = makeTexture(48, 48);
        for (int i = 0; i < kCards; ++i) scene->addChild(makeCard(i, icon, moving));
        // The extra nodes hang under one invisible parent, so they should cost a frame next to
        // nothing if the engine passes over hidden subtrees.
        Node* hidden = Node::create();
        hidden->setVisible(false);
        for (int i = 0; i < hiddenNodes; ++i) hidden->addChild(Node::create());
        scene->addChild(hidden);
        Director::shared().replaceScene(scene);
        // A few frames run here so that the work of a scene's first frames stays out of the
        // measurements.
        for (int i = 0; i < 3; ++i) step();
    }

    ~Stage() {
        Director::shared().end();
        Director::shared().runFrame(0);
    }

    // The returned list is the stage's own and is overwritten by the next step; a caller that
    // needs it longer must copy it.
    const DrawList& step() {
        m_list.reset(kFrame);
        Director::shared().runFrame(kFrameTime, &m_list);
        return m_list;
    }

private:
    DrawList m_list;
};

void wholeFrame(benchmark::State& state) {
    Stage stage;
    window().show(stage.step());
    awaitPicture(window());
    for (auto _ : state) {
        window().show(stage.step());
        awaitPicture(window());
    }
}

SDL_Texture* uploadBare(const Bitmap& bitmap) {
    SDL_Texture* texture = SDL_CreateTexture(window().getRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    // The same blending as ours, for which the rasteriser has a quicker path than for SDL's default.
    constexpr auto kOne = SDL_BLENDFACTOR_ONE;
    constexpr auto kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    constexpr auto kAdd = SDL_BLENDOPERATION_ADD;
    // Adds the source colour unscaled to the target times one minus the source's alpha, which is
    // right for colours already multiplied by their alpha.
    SDL_SetTextureBlendMode(texture, SDL_ComposeCustomBlendMode(kOne, kRest, kAdd, kOne, kRest, kAdd));
    return texture;
}

/// A whole frame of ours, and the same triangles of one of them straight to SDL, in turns frame by frame, so that
/// both meet the same load on the machine.
void wholeFrameBesideBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Stage stage;
    DrawList list;
    for (int frame = 0; frame < 10; ++frame) list = stage.step(); // the icons at a typical angle
    std::map<Texture*, SDL_Texture*> textures;
    std::vector<std::pair<SDL_Texture*, std::vector<SDL_Vertex>>> calls;
    for (const DrawList::Batch& batch : list.getBatches()) {
        if (!textures.contains(batch.texture)) textures[batch.texture] = uploadBare(batch.texture->paint());
        auto& triangles = calls.emplace_back(textures[batch.texture], 0).second;
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            // Splits each quad into two triangles that share the diagonal from corner 0 to corner
            // 2. Quad 5 owns vertices 20 to 23 and yields 20, 21, 22 and 20, 22, 23. The bit_cast
            // compiles only while our vertex is as large as SDL's.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                triangles.push_back(std::bit_cast<SDL_Vertex>(list.getVertices()[quad * 4 + corner]));
        }
    }
    SDL_Renderer* renderer = window().getRenderer();
    // Textures and triangles are prepared beforehand, so this times only what SDL itself needs for
    // them. Waiting for the picture, as drawOurs does too, keeps unfinished drawing from spilling
    // into the other's time.
    const auto drawBare = [&] {
        SDL_RenderClear(renderer);
        for (const auto& [texture, triangles] : calls)
            SDL_RenderGeometry(renderer, texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
        SDL_RenderPresent(renderer);
        awaitPicture(window());
    };
    // Half the icons turn, so each of our frames is drawn whole, over whatever the bare one left.
    const auto drawOurs = [&] {
        window().show(stage.step());
        awaitPicture(window());
    };
    // One untimed turn of each, so that neither minimum has to include first-use work.
    drawOurs();
    drawBare();
    // Each at its quickest frame: what the machine did meanwhile only ever adds.
    Clock::duration ours = Clock::duration::max();
    Clock::duration bare = Clock::duration::max();
    for (auto _ : state) {
        const auto start = Clock::now();
        drawOurs();
        // One reading ends our time and starts the bare one, so the two spans of a turn adjoin
        // without a gap.
        const auto middle = Clock::now();
        drawBare();
        ours = std::min(ours, middle - start);
        bare = std::min(bare, Clock::now() - middle);
    }
    const auto seconds = [](Clock::duration time) { return std::chrono::duration<double>(time).count(); };
    reportPair(state, seconds(ours), seconds(bare));
    // Here the names mean the two textures of a pair, not the times above. Only SDL's copies were
    // created by hand and need destroying.
    for (const auto& [ours, bare] : textures) SDL_DestroyTexture(bare);
}

template <int HiddenNodes>
void engineShare(benchmark::State& state) {
    // Steps build the draw list but never show it, so rasterising is left out.
    Stage stage(true, HiddenNodes);
    for (auto _ : state) stage.step();
}

void allocationsPerFrame(benchmark::State& state) {
    Stage stage;
    std::size_t allocations = 0;
    for (auto _ : state) {
        // Only the step lies between the two counts, so allocations of the benchmark loop itself
        // stay out of the average.
        const std::size_t before = allocationCount();
        stage.step();
        allocations += allocationCount() - before;
    }
    reportFigure(state, static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

/// How many draw calls 100 nodes made by `create` need.
void countDrawCalls(benchmark::State& state, const std::function<Node*()>& create) {
    const Ref<Node> parent = Node::create();
    parent->setPosition(kFrame.centre());
    for (int i = 0; i < 100; ++i) parent->addChild(create());
    DrawList list;
    for (auto _ : state) {
        // Without the reset the batches of all iterations would add up instead of giving the count
        // for one visit.
        list.reset(kFrame);
        parent->visit(list, {});
    }
    reportFigure(state, static_cast<double>(list.getBatches().size()));
    // The Director runs no frame in this benchmark, so the frame's end, which it would otherwise
    // bring, is called by hand.
    Object::endFrame();
}

void callsForEqualSprites(benchmark::State& state) {
    // The texture is made once, when the lambda is created, so all 100 sprites share it; one made
    // per call would differ for each sprite.
    countDrawCalls(state, [icon = makeTexture(48, 48)] { return Sprite::createWithTexture(icon); });
}

void callsForEqualLabels(benchmark::State& state) {
    countDrawCalls(state, [] { return TextLabel::create("Upgrade", kStyle); });
}

template <bool Changing>
void setText(benchmark::State& state) {
    const auto label = makeRef<TextLabel>(kStyle);
    // When not Changing, both entries are equal, so from the second call on the label already has
    // the text it is given.
    const std::string texts[] = {"01:02:03", Changing ? "01:02:04" : "01:02:03"};
    std::size_t turn = 0;
    for (auto _ : state) label->setString(texts[++turn % 2]);
}

class Idle final : public Application {
    bool onLaunched() override { return true; }
    void onBackground() override {}
    void onForeground() override {}
};

/// The real loop on a scene in which nothing moves, watched from another thread once it has settled.
void stillScreen(benchmark::State& state) {
    using namespace std::chrono_literals;
    double percent = 0;
    for (auto _ : state) {
        Stage stage(false);
        window().show(stage.step());
        awaitPicture(window());
        // Declared after the stage, so it is joined before the stage goes, and before percent is
        // reported. It hands the end to the loop through post instead of ending the Director from
        // its own thread; that is what lets runEventLoop return.
        const std::jthread watcher([&] {
            std::this_thread::sleep_for(200ms);
            const std::clock_t before = std::clock();
            std::this_thread::sleep_for(1s);
            // The clock counts the processor time of the whole process, not time slept: 10 ms used
            // during the second of sleep make 1 percent.
            percent = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
            Director::shared().post([] { Director::shared().end(); });
        });
        Idle application;
        runEventLoop(window(), application);
    }
    reportFigure(state, percent);
}

/// Only a real window system lets a program sleep until its next event, so this is the real program under Xvfb.
void inTheBackground(benchmark::State& state) {
    double percent = 0;
    for (auto _ : state) {
        FILE* output = popen("xvfb-run -a sh '" VALDRUNE_BENCH_DIR "/background.sh' '" VALDRUNE_PROGRAM "'", "r");
        // The script's output has to begin with the number; anything else, or a pipe that did not
        // open, marks the benchmark as failed.
        if (!output || std::fscanf(output, "%lf", &percent) != 1) state.SkipWithError("the program did not run");
        if (output) pclose(output);
    }
    reportFigure(state, percent);
}

// Both figures come from one benchmark that alternates the two, whereas the ratios with two
// functions below measure each in its own run.
const Goal kWhole("A whole frame / the same triangles straight to SDL", wholeFrameBesideBare, timesAtMost(1.15));
const Goal kShare("The engine's share / a whole frame", engineShare<0>, wholeFrame, timesAtMost(0.05));
const Goal kHidden("The engine's share with 20,000 hidden nodes / without", engineShare<20'000>, engineShare<0>,
                   timesAtMost(1.05));
const Goal kAllocations("Allocations in a frame", allocationsPerFrame, 0);
const Goal kSpriteCalls("Draw calls for 100 sprites of one texture", callsForEqualSprites, 1);
const Goal kLabelCalls("Draw calls for 100 equal labels", callsForEqualLabels, 1);
const Goal kSameText("Setting the same text / a new text", setText<false>, setText<true>, timesAtMost(0.01));
const Goal kStill("Percent of a core, still screen", stillScreen, 2, Pick::Least);
const Goal kBackground("Percent of a core, in the background", inTheBackground, 0.1, Pick::Least);

} // namespace
