#pragma once
/// The contents of the mails that are more than a text. Each is laid out once, from the top down, and grows as high as
/// it needs. `create` sizes it for the parent but does not add it.

#include "data/social/Mail.h"
#include "shell/Ui.h"

/// A combat report as its reader sees it.
struct CombatSides {
    /// The mail must hold its result.
    explicit CombatSides(const MailCombatResult& mail);

    bool isAttacker;
    const CombatArmyResult* own;
    const CombatArmyResult* other;
    /// What the attacker's victory line ends with.
    std::string spoils;
};

/// What the contents are written with. Measures are fractions of the size that the node starts with.
class MailContentSprite : public YkNode {
public:
    explicit MailContentSprite(float fontSize) : m_fontSize(fontSize) {}

protected:
    template <class Content, class Record>
    static Content* layOut(const Record& record, const Rect& bounds, float fontSize, Node* parent);

    /// Takes the next stretch of that height, and returns its middle.
    float nextRow(float height);
    void skip(float height) { m_bottom -= height; }

    void addParagraph(const std::string& text);
    void addBar(const std::string& text, float x, float y);
    void addText(const std::string& text, const Rect& bounds, HAlign align);
    void addRewards(const std::vector<Ref<Reward>>& rewards, float gap);

private:
    float m_fontSize;
    float m_bottom = 1;
};

class MailRewardSprite final : public MailContentSprite {
public:
    static MailRewardSprite* create(const MailReward& mail, const Rect& bounds, float fontSize, Node* parent);
    using MailContentSprite::MailContentSprite;

    void write(const MailReward& mail);
};

class MailCombatResultSprite final : public MailContentSprite {
public:
    static MailCombatResultSprite* create(const MailCombatResult& mail, const Rect& bounds, float fontSize,
                                          Node* parent);
    using MailContentSprite::MailContentSprite;

    void write(const MailCombatResult& mail);

private:
    using Lines = std::vector<std::string>;

    void addPortrait(const CombatArmyResult& army, bool isCaptured, Point centre);
    void addBars(const std::string& own, const std::string& other);
    void addColumns(const Lines& own, const Lines& other);
};

class MailReconResultSprite final : public MailContentSprite {
public:
    static MailReconResultSprite* create(const ReconResult& result, const Rect& bounds, float fontSize, Node* parent);
    using MailContentSprite::MailContentSprite;

    void write(const ReconResult& result);

private:
    void addHeading(const char* key);
    void addSection(const char* key, const std::vector<Ref<TroopMarchUnit>>& units, bool showsNames);
};
