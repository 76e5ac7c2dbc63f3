/*
 * Checks how labels wrap, shrink, align and paint, in English, Chinese and Thai. Sizes and line
 * counts come from the layout, while pixel checks draw the label without a scene and paint the
 * texture of the first batch. The helper asks for 20 points, and a box side of 0 leaves that
 * direction free to grow.
 */
#include "engine/widgets/TextLabel.h"

#include "engine/render/DrawList.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

constexpr char kEnglish[] = "Upgrade the stronghold to unlock more buildings";
constexpr char kChinese[] = "升级要塞以解锁更多建筑并训练更强大的军队";
constexpr char kThai[] = "อัปเกรดป้อมปราการเพื่อปลดล็อกสิ่งก่อสร้างเพิ่มเติม";

TextLabel* label(const std::string& text, Size box, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top) {
    return TextLabel::create(text, {"", 20, box, horizontal, vertical});
}

/// The label drawn with its lower-left corner at the origin of a large frame.
DrawList drawn(TextLabel* label, float pixelsPerPoint = 1) {
    DrawList list;
    list.reset({1000, 1000}, pixelsPerPoint);
    label->draw(list, {});
    return list;
}

Bitmap painted(TextLabel* label, float pixelsPerPoint = 1) {
    return drawn(label, pixelsPerPoint).getBatches().at(0).texture->paint();
}

TEST(TextLabel, WrapsEachLanguageToItsWidthAndGrows) {
    for (const char* text : {kEnglish, kChinese, kThai}) {
        const Size oneLine = label(text, {})->getContentSize();
        EXPECT_GT(oneLine.width, 300) << text;
        // All three scripts share one line height, 25 at 20 points, which later numbers build on.
        EXPECT_EQ(oneLine.height, 25) << text;

        TextLabel* wrapped = label(text, {150, 0});
        EXPECT_EQ(wrapped->getContentSize().width, 150) << text;
        EXPECT_GE(wrapped->getContentSize().height, 3 * oneLine.height) << text;
        // The texture may be slightly wider than the text box, here by up to 6 pixels.
        EXPECT_LE(painted(wrapped).width, 156) << text;
    }
    // Thai has no spaces, yet it breaks between words: these two do not share a line of a word and a half.
    const float word = label("ทหาร", {})->getContentSize().width;
    // A break between letters would fill the first line to about 1.6 words, well past this limit.
    EXPECT_LT(painted(label("ทหารทหาร", {word * 1.6f, 0})).width, word + 8);
}

TEST(TextLabel, ShrinksToFitAFixedBoxAndOnlyThenEndsInAnEllipsis) {
    EXPECT_EQ(label("OK", {60, 20})->getLayout()->getFontSize(), 20);

    const TextLayout* word = label("Reinforcement", {100, 80})->getLayout();
    EXPECT_EQ(word->getLineCount(), 1) << "a word is set smaller rather than broken";
    EXPECT_LT(word->getFontSize(), 16);

    for (const char* text : {kEnglish, kChinese, kThai}) {
        const TextLayout* shrunk = label(text, {200, 40})->getLayout();
        EXPECT_EQ(shrunk->getSize(), Size(200, 40));
        EXPECT_LT(shrunk->getFontSize(), 20) << text;
        EXPECT_FALSE(shrunk->isCutShort()) << text;

        TextLabel* cut = label(text, {60, 20});
        // Shrinking stops at 10, half the requested size. Only text that is still too long there
        // is cut.
        EXPECT_EQ(cut->getLayout()->getFontSize(), 10) << text;
        EXPECT_TRUE(cut->getLayout()->isCutShort()) << text;
        EXPECT_LE(painted(cut).width, 66) << text;
    }
    // A line is 25 high at 20 points, so about 12.5 at the smallest size, and two of the four
    // lines fill the box.
    EXPECT_EQ(label("One\nTwo\nThree\nFour", {100, 25})->getLayout()->getLineCount(), 2);
}

TEST(TextLabel, ThaiMarksAreWholeEvenWhereTheyLeaveTheBox) {
    for (const float density : {1.0f, 2.5f}) {
        const Bitmap bitmap = painted(label("ปู่ที่นี่ฎุ", {200, 20}), density);
        // Taller than the box of 20, so the texture has room for marks above and below it.
        EXPECT_GT(bitmap.height, 22 * density);
        std::uint32_t edges = 0;
        // Collects the top and bottom pixel rows. Any ink there would mean a mark touches the edge
        // and may be clipped.
        for (int x = 0; x < bitmap.width; ++x) edges |= bitmap.at(x, 0) | bitmap.at(x, bitmap.height - 1);
        EXPECT_EQ(edges, 0u);
        // Without this, a blank bitmap would pass the edge check.
        EXPECT_NE(std::reduce(bitmap.pixels.begin(), bitmap.pixels.end(), 0u, std::bit_or()), 0u);
    }
}

TEST(TextLabel, IsAlignedInItsBoxAndLandsOnWholePixels) {
    // The fractional box would put the corner between pixels unless it is snapped. At a density of
    // 2, doubling a coordinate gives pixels. The result is flipped to count y from the bottom of
    // the 1000-high frame.
    const auto firstCorner = [](HAlign horizontal, VAlign vertical) {
        const DrawList::Vertex corner =
            drawn(label("H", {200.3f, 100.4f}, horizontal, vertical), 2).getVertices().at(0);
        EXPECT_NEAR(corner.x * 2, std::round(corner.x * 2), 0.001);
        EXPECT_NEAR(corner.y * 2, std::round(corner.y * 2), 0.001);
        return Point{corner.x, 1000 - corner.y};
    };
    // The box leaves about 100.4 - 25 = 75 of spare height, so the corner rises from 4 through 42
    // to 79. Sideways it moves from 0 through 93 to 186.
    EXPECT_LT((firstCorner(HAlign::Left, VAlign::Bottom) - Point{0, 4}).length(), 3);
    EXPECT_LT((firstCorner(HAlign::Center, VAlign::Center) - Point{93, 42}).length(), 3);
    EXPECT_LT((firstCorner(HAlign::Right, VAlign::Top) - Point{186, 79}).length(), 3);
}

TEST(TextLabel, EqualLabelsShareATextureThatGoesWithTheLastOfThem) {
    const int before = Object::liveCount();
    EXPECT_EQ(drawn(label("Farm", {})), drawn(label("Farm", {})));
    EXPECT_NE(drawn(label("Farm", {})), drawn(label("Mine", {})));
    // Releases the temporary labels. The count returns to its start only if nothing else keeps
    // their texture alive.
    Object::endFrame();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(TextLabel, SurvivesBadBytesUnknownFontsAndAbsurdSizes) {
    EXPECT_FALSE(painted(label("ab\xE4\xB8", {})).empty());
    EXPECT_TRUE(sandbox::logged("not valid UTF-8"));

    for (const char* font : {"\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA", "No Such Font"})
        EXPECT_EQ(TextLabel::create("Farm", {font, 20, {}})->getContentSize(), label("Farm", {})->getContentSize());

    // One line of 40,000 letters is far wider than a texture may be, so it is painted within the
    // limit and logged as less sharp.
    EXPECT_LE(painted(label(std::string(40'000, 'W'), {})).width, kMaxTextureSide);
    EXPECT_TRUE(sandbox::logged("too large to draw sharply"));
    // Has no expectation: getting through the loop is the check. Each value serves as font size
    // and as both box sides.
    for (const float size : {0.0f, -5.0f, NAN, 1e9f}) drawn(TextLabel::create("x", {"", size, {size, size}}));
}

} // namespace
