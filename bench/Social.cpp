// Long lists of mails and members, and a busy chat, in the whole app.

#include "bench/Goals.h"
#include "bench/MeasuredGame.h"
#include "bench/Probe.h"

#include "protocol/alliance/ProtocolAllianceQueryMember.h"
#include "protocol/mail/ProtocolQueryMailList.h"
#include "shell/Requests.h"
#include "shell/Screens.h"

namespace {

// Sends the request and lets the game come to rest, so that the reply has been taken in before the
// caller reads it from the message.
template <class Message, class... Arguments>
Ref<Message> fetch(Game& game, Arguments... arguments) {
    auto message = makeRef<Message>(arguments...);
    Yk::sharedYk()->sendProtocol(message);
    game.settle();
    return message;
}

// Fills the list by going round the given rows, of which there must be at least one: three rows
// and a count of 7 give 0, 1, 2, 0, 1, 2, 0. The entries refer to the same objects and are not
// copies.
template <class Row>
std::vector<Ref<Row>> repeated(const std::vector<Ref<Row>>& rows, size_t count) {
    std::vector<Ref<Row>> list;
    while (list.size() < count) list.push_back(rows[list.size() % rows.size()]);
    return list;
}

/// The work of a finger that drags the popup's list up and down.
double scrolling(MeasuredGame& game, YkPopupLayer* popup) {
    showPopup(popup);
    game.settle();
    Point finger = game.at(0.5f, 0.3f);
    game.press(finger);
    double work = 0;
    // The finger turns every 32 frames, after 800 points, so 640 frames make ten trips down and
    // back and end where they began. Opening and closing the popup stay out of the sum.
    for (int frame = 0; frame < 640; ++frame) {
        finger.y += frame / 32 % 2 ? -25 : 25;
        work += game.measure(1, [&] { game.move(finger); }).front();
    }
    game.lift(finger);
    game.closeAllPopups();
    return work;
}

// These are positions in the probe's result, so they must keep the order in which it adds its
// figures.
enum Figure { Mails, Members, BusiestFrame, ObjectsGained };

const Probe kSocial("social", []() -> std::vector<double> {
    MeasuredGame game;
    const auto mails = fetch<ProtocolQueryMailList>(game, MailBoxType::Inbox, true, -1)->getMailArray();
    const auto scrollMails = [&](size_t count) {
        return scrolling(game, screens::createMailList(repeated(mails, count), 0, 0));
    };
    const Ref<Alliance> alliance = fetch<ProtocolAllianceQueryMember>(game, nullptr, true)->getAlliance();
    // The rows are copied here because each run replaces the alliance's own array with a repeated
    // one.
    const auto scrollMembers = [&, members = alliance->getMemberArray()](size_t count) {
        alliance->getMemberArray() = repeated(members, count);
        return scrolling(game, screens::createAlliance(alliance));
    };
    // Short and long in turns, the order changing, so that each pair meets the same load; the median pair counts.
    const auto longAgainstShort = [](const auto& scroll) {
        scroll(20); // warms the caches
        std::vector<double> ratios;
        for (int pair = 0; pair < 5; ++pair) {
            const double first = scroll(pair % 2 ? 1000 : 20);
            const double second = scroll(pair % 2 ? 20 : 1000);
            // Whichever ran first, the long run is divided by the short one: pair 0 runs 20 and
            // then 1,000 rows, pair 1 the other way round.
            ratios.push_back(pair % 2 ? first / second : second / first);
        }
        return median(ratios);
    };
    std::vector<double> figures{longAgainstShort(scrollMails), longAgainstShort(scrollMembers)};

    game.tap("button_chat.png");
    game.closePopup(); // the choice of channel
    double busiest = 0;
    const auto chatFor = [&](int seconds) {
        // Three measured frames follow each line, which makes 20 lines a second at 60 frames a
        // second.
        for (int line = 0; line < 20 * seconds; ++line) {
            game.server().run("chat", "kingdom", "Wat", "Line " + std::to_string(line) + " of an endless speech");
            game.awaitReply();
            busiest = std::max(busiest, std::ranges::max(game.measure(3)));
        }
        // Objects are counted only at rest, so that those still in use by a running action don't
        // pass for a gain.
        game.settle();
        return Object::liveCount();
    };
    // The first 60 lines let the chat reach its usual size. Only what the next 300 add on top of
    // that counts as gained.
    const int objects = chatFor(3);
    const int gained = chatFor(15) - objects;
    figures.insert(figures.end(), {busiest, static_cast<double>(gained)});
    return figures;
});

const Goal kMails("Scrolling 1,000 mails / 20", figureOf<kSocial, Mails>, 1.2);
const Goal kMembers("Scrolling 1,000 members / 20", figureOf<kSocial, Members>, 1.2);
const Goal kChat("The busiest frame at 20 chat lines a second, in 60 Hz frames", figureOf<kSocial, BusiestFrame>, 1,
                 Pick::Least);
const Goal kChatObjects("Objects gained over 300 chat lines", figureOf<kSocial, ObjectsGained>, 0);

} // namespace
