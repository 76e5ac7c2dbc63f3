#pragma once

#include "engine/widgets/EditBox.h"
#include "shell/ValdrunePopupLayer.h"

class YkEditBoxMultiLine;

/// Has the player type a new name or description, checks it, sends it and reports the server's answer.
class ChangeContentPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 1900000;
    static constexpr int kNoCost = -1;

    /// Each is the tag of the screen that opens the popup, plus an offset.
    enum class Purpose {
        AllianceDescription = 1600100,
        AllianceName = 2000101,
        RecruitRequirement = 2000102,
        OwnNickname = 2500000,
        PrisonerNickname = 6000000,
    };

    /// Written as `{.costStatus = Status::Gold, .costAmount = 50, .currentText = ..., .purpose = ..., .target = ...}`.
    struct Change {
        int costStatus = kNoCost;
        int64_t costAmount = 0;
        /// Shown in place of a price.
        std::string note{};
        std::string currentText{};
        int maxLength = 0;
        bool isMultiLine = false;
        Purpose purpose;
        /// The alliance or the prisoner. The own nickname needs none: it goes to whoever is signed in at "ok".
        Ref<Object> target{};
        InputMode inputMode = InputMode::Any;
    };

    static ChangeContentPopupLayer* create(Change change);
    explicit ChangeContentPopupLayer(Change change);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    bool isNickname() const;
    void addTopLine(float left, float width, float y);
    void addField(const Rect& bounds);
    std::string typedText() const;

    void okTouchCallback();
    void cancelTouchCallback() { onBack(); }
    void randomTouchCallback();
    void sendAllianceChange(const std::string& text);
    void sendNickname(const std::string& text);

    void showAllianceFailure(YkProtocol* reply);
    void showNicknameFailure(YkProtocol* reply);
    void offerMissingCost();

    Change m_change;
    /// Only one of the two is made.
    EditBox* m_line = nullptr;
    YkEditBoxMultiLine* m_page = nullptr;
};
