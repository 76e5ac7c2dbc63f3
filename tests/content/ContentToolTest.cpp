/*
 * Runs small content folders through the build steps and checks the results: text tables, copies
 * for each language, sheets, particles and the messages for faulty input. build() replaces the
 * source folder, runs the steps and returns their problems as lines, and output() reads a written
 * file back. The tests of key frames and sounds build no output files; they paint or synthesize
 * the entries of a manifest and gather problems in m_problems.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ParticleBurst.h"
#include "engine/widgets/Sprite.h"
#include "support/Sandbox.h"
#include "tools/content/Painter.h"
#include "tools/content/Steps.h"
#include "tools/content/Synthesizer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Files = std::map<std::string, std::string>;

/// Builds a small content folder into the data folder, where the engine looks first.
class ContentTool : public testing::Test {
protected:
    /// Returns the faults that the steps found.
    std::vector<std::string> build(const Files& files) {
        // A list of its own for each build, so that faults from an earlier case cannot appear in a
        // later one.
        content::Problems problems;
        // Only the source folder is emptied. Results of an earlier build stay in m_root, and the
        // test for stale copies depends on that.
        std::filesystem::remove_all(m_source);
        for (const auto& [name, text] : files) content::writeFile(m_source / name, text, problems);
        content::checkNames(m_source, problems);
        content::buildTexts(m_source, m_root, problems);
        for (const auto& art : content::listFiles(m_source, ".art")) content::buildArt(art, m_root, problems);
        for (const auto& sound : content::listFiles(m_source, ".sound")) content::buildSound(sound, m_root, problems);
        return problems.lines();
    }

    /// Empty when there is no such file.
    std::string output(const std::string& name) const {
        // Reading an absent file may be reported as a problem, but here it is an expected answer,
        // so the list is thrown away.
        content::Problems ignored;
        return content::readFile(m_root / name, ignored);
    }

    std::vector<content::Entry> entries(const std::string& manifest) {
        content::writeFile(m_source / "manifest", manifest, m_problems);
        return content::readManifest(m_source / "manifest", m_problems);
    }

    const content::Path m_root = sandbox::dataFolder();
    // Must stay below m_root: members are initialised in the order of their declaration, and this
    // path is made from that one.
    const content::Path m_source = m_root / "source";
    content::Problems m_problems;
};

TEST_F(ContentTool, RowsBecomeOneTableForEachLanguage) {
    // A row holds the key and then the texts for en, cn, tw and th. In gift, the cn text puts
    // %2$lld before %1$s, yet each still takes the same argument as in the en text.
    EXPECT_THAT(build({{"strings/a.txt", R"(
        # A translation may reorder its arguments, and a bare percent sign is no argument.
        gift | %s sent %lld | %2$lld来自%1$s | %s%lld | %s %lld
        bonus | +5% attack, 100%% <sure> | a\nb | \sa\|b | x
        tip.farm | Farm! | 种田 | 種田 | ทำนา)"}}),
                IsEmpty());
    EXPECT_THAT(output("en/stringsRes.xml"), HasSubstr("<string name=\"bonus\">+5% attack, 100%% &lt;sure&gt;<"));
    // The raw string holds a backslash and an n, which the build turns into a line break and
    // writes as &#10;.
    EXPECT_THAT(output("cn/stringsRes.xml"), HasSubstr(">a&#10;b<"));
    // \s stands for a space at the start, which would otherwise be lost among the blanks around
    // the bar, and \| is a bar that does not end the column.
    EXPECT_THAT(output("tw/stringsRes.xml"), HasSubstr(">&#32;a|b<"));
    // A key with a dot becomes an element named after its first part.
    EXPECT_THAT(output("th/stringsRes.xml"), HasSubstr("<tip>ทำนา</tip>"));
}

TEST_F(ContentTool, AFileThatNamesAStringIsWrittenForEachLanguageAndLeavesNoStaleCopy) {
    const std::string row = "title | \"Q&A\" | 问答 | 問答 | ถามตอบ";
    ASSERT_THAT(build({{"strings/a.txt", row}, {"help/city/faq.hlp", "<help title=\"{{title}}\"/>"}}), IsEmpty());
    // The text lands inside an attribute, so its quotes and ampersand must be escaped. The folder
    // help/city is dropped from the output path.
    EXPECT_EQ(output("en/faq.hlp"), "<help title=\"&quot;Q&amp;A&quot;\"/>");
    EXPECT_EQ(output("tw/faq.hlp"), "<help title=\"問答\"/>");
    // A file that names a string has no copy outside the language folders.
    EXPECT_EQ(output("faq.hlp"), "");

    ASSERT_THAT(build({{"help/faq.hlp", "<help/>"}}), IsEmpty());
    EXPECT_EQ(output("faq.hlp"), "<help/>");
    EXPECT_EQ(output("en/faq.hlp"), ""); // it would hide the new one
}

TEST_F(ContentTool, ARepeatedElementIsWrittenOutWithRisingAttributes) {
    ASSERT_THAT(build({{"definitions/a.xml",
                        R"(<!-- repeat 2: id+1 at+5000000000 --><a id="9" at="0"><b id="6"/></a><a id="20"></a>)"}}),
                IsEmpty());
    // The second copy gets id 9+1 and at 0+5000000000, a sum too large for 32 bits. The nested b
    // keeps its id, and the element after the repeated one is left alone.
    EXPECT_EQ(output("a.xml"),
              R"(<a id="9" at="0"><b id="6"/></a><a id="10" at="5000000000"><b id="6"/></a><a id="20"></a>)");
}

TEST_F(ContentTool, EachFaultIsNamedWithItsPlace) {
    const std::pair<Files, std::string> cases[] = {
        {{{"strings/a.txt", "\nok | a | b | | d"}}, "a.txt:2: \"ok\" has no text in tw"},
        {{{"strings/a.txt", "ok | a | b | c"}}, "has no text in th"},
        {{{"strings/a.txt", "ok | a | b | c | d | e"}}, "a row is"},
        {{{"strings/a.txt", "n | %d | %d | %lld | %d"}}, "takes (%d) in en but (%lld) in tw"},
        {{{"strings/a.txt", "n | %s %d | %d %s | %s %d | %s %d"}}, "but (%d %s) in cn"},
        {{{"strings/a.txt", "k | a | b | c | d"}, {"strings/b.txt", "k | a | b | c | d"}}, "b.txt:1: \"k\" is already"},
        {{{"definitions/x.xml", "{{absent}}"}}, "no string row has the key \"absent\""},
        {{{"help/a/x.hlp", "1"}, {"help/b/x.hlp", "2"}}, "\"x.hlp\" is already defined"},
        {{{"art/a.art", "x{0..2}.png 4x4 fill red"}, {"art/b.art", "x1.png 4x4 fill red"}}, "b.art:1: \"x1.png\" is"},
        {{{"art/a.art", "s.png 4x4 fill red\nsheet s.plist\nf.png 4x4 fill red\nend"}}, "\"s.png\" is already"},
        {{{"art/a.art", "sheet s.plist\nf.png 4x4 fill red"}}, "has no \"end\""},
        {{{"art/a.art", "x{0..2}.png 4x4 fill {red|blue}"}}, "differ in length"},
        {{{"art/a.art", "x.png 0x4 fill red"}}, "a size is"},
        {{{"art/a.art", "x.png 4x4 flil red"}}, "flil: no such recipe"},
        {{{"art/a.art", "x.png 4x4 fill rde"}}, "\"rde\" is not a colour"},
        {{{"art/a.art", "x.png 4x4 fill red radios=2"}}, "no option \"radios\""},
        {{{"art/a.art", "x.png 4x4 flat red \"M 0 0 X 1 1\""}}, "the path cannot be read"},
        {{{"art/a.art", "define dot = fill $1\nx.png 4x4 dot"}}, "a.art:2: dot lacks a value"},
        {{{"art/a.art", "define dot = dot\nx.png 4x4 dot"}}, "contains itself"},
        {{{"sound/a.sound", "x.mp3 .1s bell H4"}}, "\"H4\" is not a note"},
    };
    // One matching line is enough, so further messages about the same folder do not fail a case.
    for (const auto& [files, message] : cases) EXPECT_THAT(build(files), testing::Contains(HasSubstr(message)));
}

TEST_F(ContentTool, KeyFramesRunOverARangeAndMasksStayInsideTheirRecipe) {
    std::vector<uint32_t> pixels;
    // The alpha runs 0, 1, 0 over the three pictures, so white covers black in the middle one
    // only. The mask in nothing wipes out that recipe's own blue; if it reached further, the
    // layers below would vanish too.
    for (const auto& entry : entries("define nothing = fill blue + fill none blend=mask\n"
                                     "x{1..3}.png 1x1 fill black + fill white alpha=0~1~0\n+ nothing")) {
        const content::Canvas picture = content::paint(entry, m_problems);
        // The picture is 1x1, so its first 32-bit word is all of it, with alpha in the top byte.
        // The value is copied while the canvas that owns the memory still exists.
        pixels.push_back(*reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture.surface())));
    }
    EXPECT_THAT(pixels, ElementsAre(0xFF000000, 0xFFFFFFFF, 0xFF000000));
    EXPECT_THAT(m_problems.lines(), IsEmpty());
}

TEST_F(ContentTool, TheEngineReadsItsSheetsAndParticles) {
    // The two lists are paired by position: f0 is 8x40 and f3 is 50x5. Frames of such different
    // shapes show whether each comes back from the sheet with its own size.
    ASSERT_THAT(build({{"art/a.art", "sheet s.plist\nf{0..4}.png {8|30|12|50|9}x{40|7|22|5|9} fill red\nend\n"
                                     "dot.png 4x4 fill white\nb.plist 5 burst dot.png life=.5 endColor=red/0"}}),
                IsEmpty());
    // Cleared after the build, so that the final check sees only what the engine logs while
    // reading.
    sandbox::clearLog();
    ASSERT_TRUE(SpriteFrameCache::shared().addSheet("s.plist"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("f0.png")->getContentSize(), Size(8, 40));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("f3.png")->getContentSize(), Size(50, 5));
    ParticleBurst::create("b.plist");
    EXPECT_THAT(sandbox::logLines(), IsEmpty());
}

TEST_F(ContentTool, SoundsAreQuietAndOnlyALoopRingsOnAtItsStart) {
    // The first choice in {|-loop} is empty, so x0 plays once and x1 is a loop. The bell starts at
    // .9 of a one-second sound and rings past its end: the loop carries the rest over to its
    // start, while the single sound must be silent there.
    const auto sounds = entries("x{0|1}.mp3 1s{|-loop} bell A4 at=.9 gain=50");
    const auto peak = [](auto first, auto last) { return *std::max_element(first, last); };
    const std::vector<float> once = content::synthesize(sounds.at(0), m_problems);
    const std::vector<float> loop = content::synthesize(sounds.at(1), m_problems);
    ASSERT_EQ(once.size(), size_t(content::kSampleRate));
    // Even a gain of 50 must not push the peak up to 0.4.
    EXPECT_LT(peak(once.begin(), once.end()), 0.4f);
    EXPECT_EQ(peak(once.begin(), once.begin() + 500), 0.0f);
    EXPECT_GT(peak(loop.begin(), loop.begin() + 500), 0.05f);
}

} // namespace
