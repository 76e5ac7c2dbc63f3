/// The kingdom's chat channels and the alliances' chat.

#include "standin/modules/Chat.h"

#include "standin/core/Control.h"
#include "standin/core/Text.h"
#include "standin/modules/Modules.h"
#include "standin/rules/Hooks.h"
#include "standin/rules/Membership.h"
#include "standin/rules/Players.h"
#include "standin/rules/Records.h"
#include "standin/state/State.h"

namespace standin {
namespace {

// Checked in send and told to the client by sendTail when the player's stronghold is too low.
constexpr int kLevelForKingdomChat = 2;
constexpr std::size_t kLinesKept = 30;

const Element& channels() {
    return tables::file("chat_channels.xml");
}

/// The first, until the player has chosen.
int channelOf(const Player& player) {
    const Element* first = channels().at("chat_channel", 0);
    // Stays kNone if the player has not chosen and the table has no channel.
    return player.chatChannel == kNone && first ? first->id : player.chatChannel;
}

// The sender must be a known player, since the result of the lookup is dereferenced.
void writeLine(Writer& out, const ChatLine& line) {
    writeContact(out, *findPlayer(line.senderId));
    out.str(line.text);
}

// An alliance's room has no channel, so kNone is sent in its place.
void writeRoom(Writer& out, const Player& player, bool alliance) {
    const std::vector<ChatLine> lines = valueOf(state().chat, roomOf(player, alliance));
    out.i32(alliance ? kNone : channelOf(player)).count(lines.size());
    for (const ChatLine& line : lines) writeLine(out, line);
}

void writeLastChat(Writer& out, const Player& player, bool alliance) {
    const std::vector<ChatLine> lines = valueOf(state().chat, roomOf(player, alliance));
    out.flag(!lines.empty());
    if (!lines.empty()) writeLine(out, lines.back());
}

// The refusals differ on purpose for the client: only NoRight makes sendTail add the level needed.
// An empty text is refused with the same reason as one that is too long.
void send(Call& call, Player& player, bool alliance, const std::string& text) {
    if (alliance && !allianceOf(player)) return call.fail(Reason::NotFound);
    if (!alliance && strongholdLevel(player) < kLevelForKingdomChat) return call.fail(Reason::NoRight);
    if (text.empty() || characterCount(text) > tables::game().number("chat_text_length_max"))
        return call.fail(Reason::Limit);
    say(player, roomOf(player, alliance), text);
}

void sendTail(Call& call) {
    if (call.failedWith(Reason::NoRight)) call.out.i32(kLevelForKingdomChat);
}

// Answers with the lines of the new channel, so no separate query is needed after the switch.
void selectChannel(Call& call, Player& player, int channel) {
    if (!channels().find("chat_channel", channel)) return call.fail(Reason::NotFound);
    player.chatChannel = channel;
    writeRoom(call.out, player, false);
}

void queryRoom(Call& call, Player& player, bool alliance) {
    if (alliance && !allianceOf(player)) return call.fail(Reason::NotFound);
    // The flag is true while the player has not chosen a kingdom channel; for an alliance's room
    // it is always false.
    writeRoom(call.out.flag(!alliance && player.chatChannel == kNone), player, alliance);
}

// The line is spoken by the named rival, but the room is taken from the player: the player's own
// alliance, or the channel the player listens to.
void addLine(Command& command, Player& player, const std::string& room, const std::string& nickname,
             const std::string& text) {
    const bool alliance = room == "alliance";
    if (!alliance && room != "kingdom") return command.in.setBad();
    if (alliance && !allianceOf(player)) return command.fail("the player has no alliance");
    say(rivalNamed(nickname, 4), roomOf(player, alliance), text);
}

} // namespace

// The key under which the lines are stored. The prefix keeps alliance 3 and channel 3 apart.
std::string roomOf(const Player& player, bool alliance) {
    return alliance ? "alliance " + std::to_string(player.allianceId) : "channel " + std::to_string(channelOf(player));
}

void say(const Player& speaker, const std::string& room, const std::string& text) {
    std::vector<ChatLine>& lines = state().chat[room];
    // Dropping the oldest line before adding the new one keeps a room at 30 lines or fewer.
    if (lines.size() >= kLinesKept) lines.erase(lines.begin());
    lines.push_back({speaker.id, text});
    // The room's name does not say which kind it is, so both are tried. The prefixes differ, so
    // only the pass of the right kind finds listeners, and its flag tells the client where the
    // line belongs.
    for (const bool alliance : {false, true}) {
        Writer body = Writer().flag(alliance);
        writeLine(body, lines.back());
        for (const Player* listener : allPlayers())
            if (roomOf(*listener, alliance) == room) push(*listener, Push::Chat, body);
    }
}

void installChat() {
    handle(40101, send, sendTail);
    handle(40102, selectChannel);
    handle(40103, queryRoom);

    command("chat kingdom|alliance NICKNAME TEXT", addLine);
    // Lets other modules write the last line of a room without calling this one directly.
    hooks().writeLastChat = writeLastChat;
}

} // namespace standin
