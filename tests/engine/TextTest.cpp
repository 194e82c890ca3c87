/*
 * Checks the text code from raw bytes to placed glyphs: UTF-8 conversion, font loading and
 * metrics, rich-text parsing, then layout and link hit testing. Layout expectations are mostly
 * computed at run time from the same Font calls the layout should agree with, so few pixel numbers
 * are fixed here. Small helpers turn a LayoutResult back into strings and build settings around
 * one common font size. Sizes are in pixels, and y grows downwards from the top of the layout
 * rect.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

constexpr float kSize = 32.0f;

// Lines do not own their glyphs: a LineBox is a range into the result's one flat glyph array.
// Rebuilding the text from that range shows which characters a line really kept, so a space
// dropped at a wrap is missing here too.
std::string LineText(const LayoutResult& r, std::size_t line) {
    std::string s;
    const LineBox& box = r.lines[line];
    for (int i = box.firstGlyph; i < box.firstGlyph + box.glyphCount; ++i)
        AppendUtf8(s, r.glyphs[static_cast<std::size_t>(i)].codepoint);
    return s;
}

std::vector<std::string> Lines(const LayoutResult& r) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < r.lines.size(); ++i) lines.push_back(LineText(r, i));
    return lines;
}

// Advance-plus-kerning width of a plain string, straight from the font.
float MeasureWithFont(const Font& font, std::u32string_view s, float size) {
    // Kerning belongs to a pair, so it is added before the second character's advance and skipped
    // for the first one. "AV" gives Advance(A) + Kerning(A, V) + Advance(V), and an empty string
    // gives 0.
    float w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0) w += font.Kerning(s[i - 1], s[i], size);
        w += font.Advance(s[i], size);
    }
    return w;
}

// Fields not set here keep their defaults, and the tests lean on that: tags are parsed, words
// wrap, and text starts at the top left unless a test changes it.
LayoutSettings Settings(float width, float height = 400.0f) {
    LayoutSettings s;
    s.fontSize = kSize;
    s.width = width;
    s.height = height;
    return s;
}

glm::vec2 Centre(const TextBox& b) {
    return {b.x + b.width * 0.5f, b.y + b.height * 0.5f};
}

}  // namespace

// ---- UTF-8 ----

TEST(TextUtf8, DecodesValidAndReplacesEachInvalidSubsequence) {
    // Held as a string rather than a single character so that + joins it to the literals below;
    // adding a char32_t to a literal would be pointer arithmetic.
    const std::u32string R(1, kReplacementCharacter);
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // A cut-off but so far valid prefix becomes one replacement, while bytes that can never belong
    // together are replaced one by one. E2 82 41 gives one replacement and then A, because 41 is
    // read afresh. E0 80 AF gives three: 80 may not follow E0, so E0 fails alone and 80 and AF are
    // then stray. The letters after some escapes are written as \x41 and \x62 because a plain A or
    // b would be taken as another hex digit.
    const Case cases[] = {
        {"ascii", "Az 9", U"Az 9"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x91\xBD", U"\u00E9\u20AC\U0001F47D"},
        {"stray continuation", "a\x80z", U"a" + R + U"z"},
        {"truncated at end", "a\xE2\x82", U"a" + R},
        {"truncated, next byte kept", "\xE2\x82\x41", R + U"A"},
        {"overlong two-byte", "\xC0\xAF", R + R},
        {"overlong three-byte", "\xE0\x80\xAF", R + R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"invalid lead", "\xFF\x62", R + U"b"},
        {"lead interrupted by lead", "\xC3\xC3\xA9", R + U"\u00E9"},
        {"empty", "", U""},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(TextUtf8, EncodeRoundTripsAndReplacesUnencodable) {
    // Covers encoded lengths of one, two, three and four bytes, and ends with the highest code
    // point Unicode allows.
    const std::u32string text = U"a\u00E9\u20AC\U0001F47D\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    EXPECT_EQ(EncodeUtf8(U"\xD800"), "\xEF\xBF\xBD");
}

// ---- Font ----

TEST(TextFont, LoadIsCachedByPathAndDefaultsAreDejaVu) {
    const auto regular = Font::Default();
    const auto bold = Font::DefaultBold();
    ASSERT_TRUE(regular && bold);
    EXPECT_NE(regular, bold);
    // The comparison is of pointers, so it passes only if Load hands back the very object that
    // Default returned, not an equal second copy.
    EXPECT_EQ(Font::Load(std::string(ALIENHUNT_FONT_DIR) + "/DejaVuSans.ttf"), regular);
    EXPECT_NE(regular->Path().find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(bold->Path().find("DejaVuSans-Bold.ttf"), std::string::npos);
}

TEST(TextFont, MissingOrCorruptFileThrowsWithPath) {
    const std::string missing = "/nonexistent/dir/NoSuchFont.ttf";
    // A try block instead of EXPECT_THROW, because the path stored in the exception and its
    // message are examined as well as its type.
    try {
        Font::Load(missing);
        FAIL() << "no exception";
    } catch (const FontLoadError& e) {
        EXPECT_EQ(e.Path(), missing);
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }

    // The process id in the name keeps test processes running at the same time from overwriting or
    // deleting each other's file.
    const auto corrupt =
        std::filesystem::temp_directory_path() / ("alienhunt-text-" + std::to_string(getpid()) + ".ttf");
    {
        // The inner block closes the stream, which flushes the bytes to disk before Load reads
        // them. The length is passed to write because the data contains zero bytes that would end
        // a C string: 12 header bytes and 7 letters make 19.
        std::ofstream out(corrupt, std::ios::binary);
        // A plausible header whose table directory runs past the end of the file.
        out.write("\x00\x01\x00\x00\x00\x40\x00\x00\x00\x00\x00\x00garbage", 19);
    }
    // The first attempt must be catchable as std::runtime_error and the second as FontLoadError,
    // so callers may handle either type.
    EXPECT_THROW(Font::Load(corrupt.string()), std::runtime_error);
    // A failed load is not cached: the same path fails again.
    EXPECT_THROW(Font::Load(corrupt.string()), FontLoadError);
    // Reached even when an expectation above fails, since EXPECT_THROW records the failure and
    // carries on.
    std::filesystem::remove(corrupt);
}

TEST(TextFont, MetricsScaleWithPixelSize) {
    const auto font = Font::Default();
    const FontMetrics m16 = font->Metrics(16), m32 = font->Metrics(32);
    EXPECT_GT(m32.ascent, 0);
    // Descent is a positive distance below the baseline, not a negative coordinate, so ascent and
    // descent can simply be added.
    EXPECT_GT(m32.descent, 0);
    EXPECT_GT(m32.ascent, m32.descent);
    EXPECT_NEAR(m32.LineHeight(), 2 * m16.LineHeight(), 1e-4);
    // DejaVu Sans: ascent + descent is about 1.16 em.
    EXPECT_NEAR(m32.ascent + m32.descent, 32 * 1.164f, 0.1f);

    // Advances stay fractional. Rounding them to whole pixels at either size would break the exact
    // doubling from 16 to 32.
    EXPECT_NEAR(font->Advance(U'W', 32), 2 * font->Advance(U'W', 16), 1e-4);
    EXPECT_GT(font->Advance(U'W', 32), 2 * font->Advance(U'i', 32));
    EXPECT_GT(font->Advance(U' ', 32), 0);
    // A negative value pulls the pair together; a pair that needs no adjustment gives exactly 0,
    // as the next line expects.
    EXPECT_LT(font->Kerning(U'A', U'V', 32), 0);
    EXPECT_FLOAT_EQ(font->Kerning(U'o', U'o', 32), 0);
    // Outside the precomputed tables the font is asked directly.
    EXPECT_TRUE(font->HasGlyph(U'\u20AC'));
    EXPECT_GT(font->Advance(U'\u20AC', 32), 0);
    // U+10FFFF is a noncharacter, so no glyph is expected for it.
    EXPECT_FALSE(font->HasGlyph(U'\U0010FFFF'));
    EXPECT_GT(Font::DefaultBold()->Advance(U'a', 32), font->Advance(U'a', 32));
}

TEST(TextFont, RasterizedGlyphSitsOnTheBaseline) {
    const auto font = Font::Default();
    const GlyphBitmap a = font->RasterizeGlyph(U'A', 32);
    ASSERT_GT(a.width, 0);
    ASSERT_GT(a.height, 0);
    ASSERT_EQ(a.alpha.size(), std::size_t(a.width) * a.height);
    // offsetY runs from the baseline down to the bitmap's top row, so it is negative for a
    // capital. Adding the height gives the bottom row, which must lie within one pixel of the
    // baseline. At 32 px the cap height is about 23.4, so heights of 22 to 24 pass.
    EXPECT_LT(a.offsetY, 0);                  // drawn above the baseline
    EXPECT_NEAR(a.offsetY + a.height, 0, 1);  // and standing on it
    EXPECT_NEAR(a.height, 32 * 0.73f, 1.5f);  // cap height
    EXPECT_FLOAT_EQ(a.advance, font->Advance(U'A', 32));
    int solid = 0;
    // Each comparison adds 0 or 1, so this counts fully covered pixels. Finding more than ten
    // shows that the strokes are filled in, not just faint edges.
    for (auto v : a.alpha) solid += v == 255;
    EXPECT_GT(solid, 10);

    // The bounds must agree with the bitmap, or a quad sized from one would not fit the other.
    const GlyphBox box = font->GlyphBounds(U'A', 32);
    EXPECT_EQ(box.width, a.width);
    EXPECT_EQ(box.offsetY, a.offsetY);

    const GlyphBitmap g = font->RasterizeGlyph(U'g', 32);
    EXPECT_GT(g.offsetY + g.height, 3);  // descender below the baseline

    // A space has no pixels to draw but still moves the pen, so callers must cope with an empty
    // bitmap that has a positive advance.
    const GlyphBitmap space = font->RasterizeGlyph(U' ', 32);
    EXPECT_EQ(space.width * space.height, 0);
    EXPECT_TRUE(space.alpha.empty());
    EXPECT_GT(space.advance, 0);
}

// ---- Rich text ----

TEST(TextRichText, StripTagsKeepsMalformedTagsLiteral) {
    struct Case {
        std::string markup;
        std::string visible;
    };
    // A tag disappears only if its name, form and value are all valid; otherwise its characters
    // stay visible. A closing tag needs an open tag of its own kind, so "<b>x</i>" leaves "x</i>",
    // and a rejected "<color=notacolor>" leaves its "</color>" visible as well. A quoted value may
    // contain ">". In "<<b>x</b>" the first "<" is plain text and the second still starts a tag.
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"<B>caps</B>", "caps"},
        {"<color=red>r<color=#00FF00>g</color>r</color>", "rgr"},
        {"<size=20>big</size>", "big"},
        {"<link=\"id\">x</link> <link=id>y</link>", "x y"},
        {"<link=\"a>b\">x</link>", "x"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<color=notacolor>x</color>", "<color=notacolor>x</color>"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<size=abc>x</size>", "<size=abc>x</size>"},
        {"<size=0>x", "<size=0>x"},
        {"<size=12px>x", "<size=12px>x"},
        {"<b=1>x</b>", "<b=1>x</b>"},
        {"<link=>x</link>", "<link=>x</link>"},
        {"<link=\"open>x", "<link=\"open>x"},
        {"<b>x</i>", "x</i>"},
        {"</b>", "</b>"},
        {"a < b and c > d", "a < b and c > d"},
        {"<<b>x</b>", "<x"},
        {"<b", "<b"},
        {"<", "<"},
        {"x<b>", "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::StripTags(c.markup), c.visible) << c.markup;
}

TEST(TextRichText, NestedColoursRestoreTheOuterColour) {
    TextStyle base;
    base.color = {1, 1, 1, 1};
    // Closing the inner colour must return to red, not to the base, so open colours have to be
    // stacked. The last two hex digits are alpha: 80 is 128, hence 128 / 255. The colours are
    // compared exactly, without a tolerance.
    const RichText rt = RichText::Parse("<color=red>a<color=#00FF0080>b</color>c</color>d", base);
    ASSERT_EQ(rt.Runs().size(), 4u);
    const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 128 / 255.0f};
    EXPECT_EQ(rt.Runs()[0].text, "a");
    EXPECT_EQ(rt.Runs()[0].style.color, red);
    EXPECT_EQ(rt.Runs()[1].text, "b");
    EXPECT_EQ(rt.Runs()[1].style.color, green);
    EXPECT_EQ(rt.Runs()[2].text, "c");
    EXPECT_EQ(rt.Runs()[2].style.color, red);
    EXPECT_EQ(rt.Runs()[3].text, "d");
    EXPECT_EQ(rt.Runs()[3].style.color, base.color);
}

TEST(TextRichText, EachTagKindNestsOnItsOwn) {
    TextStyle base;
    base.size = 16;
    // The tags overlap instead of nesting: </b> arrives while <i> is still open and must end bold
    // alone, leaving "c" italic. Sizes stack in the same way, so "f" goes back to 40 and "g" to
    // the base 16.
    const RichText rt = RichText::Parse("<b>a<i>b</b>c</i><size=40>d<size=8>e</size>f</size>g", base);
    struct Expected {
        const char* text;
        bool bold, italic;
        float size;
    };
    const Expected expected[] = {{"a", true, false, 16},  {"b", true, true, 16},  {"c", false, true, 16},
                                 {"d", false, false, 40}, {"e", false, false, 8}, {"f", false, false, 40},
                                 {"g", false, false, 16}};
    // Must be an ASSERT, because the loop below indexes the runs by the expected count.
    ASSERT_EQ(rt.Runs().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& run = rt.Runs()[i];
        EXPECT_EQ(run.text, expected[i].text);
        EXPECT_EQ(run.style.bold, expected[i].bold) << run.text;
        EXPECT_EQ(run.style.italic, expected[i].italic) << run.text;
        EXPECT_EQ(run.style.size, expected[i].size) << run.text;
    }
}

TEST(TextRichText, LinksWithAndWithoutQuotes) {
    const RichText rt =
        RichText::Parse("Go <link=\"shop\">to <b>the</b> shop</link> or <link=quit>quit</link>!");
    ASSERT_EQ(rt.Links().size(), 2u);
    EXPECT_EQ(rt.Links()[0].index, 0);
    EXPECT_EQ(rt.Links()[0].id, "shop");
    EXPECT_EQ(rt.Links()[0].text, "to the shop");
    EXPECT_EQ(rt.Links()[1].index, 1);
    EXPECT_EQ(rt.Links()[1].id, "quit");
    EXPECT_EQ(rt.Links()[1].text, "quit");

    // Flattened into pairs so that a single comparison covers text, order and link number. A run
    // outside a link carries -1; otherwise the number is an index into Links().
    std::vector<std::pair<std::string, int>> runs;
    for (const auto& r : rt.Runs()) runs.emplace_back(r.text, r.style.link);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Go ", -1}, {"to ", 0}, {"the", 0}, {" shop", 0}, {" or ", -1}, {"quit", 1}, {"!", -1}};
    EXPECT_EQ(runs, expected);
    EXPECT_TRUE(rt.Runs()[2].style.bold);
}

TEST(TextRichText, RunsMergeAndOpenTagsRunToTheEnd) {
    // Empty tag pairs produce no run of their own, and neighbours with the same style are joined,
    // so three pieces of text end up as one run.
    const RichText merged = RichText::Parse("a<b></b>b<i></i>c");
    ASSERT_EQ(merged.Runs().size(), 1u);
    EXPECT_EQ(merged.Runs()[0].text, "abc");

    // A tag that is never closed is not an error; its style lasts to the end of the text.
    const RichText open = RichText::Parse("x<color=red>yz");
    ASSERT_EQ(open.Runs().size(), 2u);
    EXPECT_EQ(open.Runs()[1].text, "yz");
    EXPECT_EQ(open.Runs()[1].style.color, glm::vec4(1, 0, 0, 1));

    // Plain skips tag parsing altogether, so even valid markup is kept as visible text.
    const RichText plain = RichText::Plain("<b>x</b>");
    ASSERT_EQ(plain.Runs().size(), 1u);
    EXPECT_EQ(plain.Runs()[0].text, "<b>x</b>");
    EXPECT_FALSE(plain.Runs()[0].style.bold);
}

TEST(TextRichText, ColourValues) {
    const float half = 128 / 255.0f;
    struct Case {
        const char* value;
        glm::vec4 color;
    };
    // Names and hex digits ignore case. Named green is the half-strength CSS green, not full 255.
    // With eight digits the alpha comes last: "#ff800000" reads as ff, 80, 00, 00, an orange with
    // zero alpha.
    const Case cases[] = {
        {"red", {1, 0, 0, 1}},           {"RED", {1, 0, 0, 1}},
        {"green", {0, half, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},        {"orange", {1, 165 / 255.0f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {half, half, half, 1}}, {"gray", {half, half, half, 1}},
        {"#FF8000", {1, half, 0, 1}},    {"#ff800000", {1, half, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto parsed = RichText::ParseColor(c.value);
        ASSERT_TRUE(parsed) << c.value;
        // The tolerance is smaller than one colour step, 1 / 255 or about 0.004, so a channel that
        // is off by a single step still fails.
        EXPECT_NEAR(glm::length(*parsed - c.color), 0, 1e-3f) << c.value;
    }
    // Hex values need exactly six or eight digits: the three-digit short form and seven digits are
    // refused, as are unknown names and non-hex letters.
    for (const char* bad : {"", "#", "#FFF", "#FF00001", "purple", "#FF00zz"})
        EXPECT_FALSE(RichText::ParseColor(bad)) << bad;
}

// ---- Layout ----

TEST(TextLayout, AdvancesAndKerningComeFromTheFont) {
    const auto font = Font::Default();
    const LayoutResult ww = TextLayout::Layout("WW", Settings(500));
    const LayoutResult ii = TextLayout::Layout("ii", Settings(500));
    EXPECT_GT(ww.lines[0].width, ii.lines[0].width);
    EXPECT_FLOAT_EQ(ww.lines[0].width, MeasureWithFont(*font, U"WW", kSize));

    const LayoutResult av = TextLayout::Layout("AV", Settings(500));
    ASSERT_EQ(av.glyphs.size(), 2u);
    // Kerning moves the pen of the second glyph; it is not taken off the first glyph's advance.
    EXPECT_FLOAT_EQ(av.glyphs[1].penX, font->Advance(U'A', kSize) + font->Kerning(U'A', U'V', kSize));
    EXPECT_LT(av.preferredWidth, font->Advance(U'A', kSize) + font->Advance(U'V', kSize));

    // The quad is the rasterized bitmap placed at the pen on the baseline.
    const GlyphBitmap bitmap = font->RasterizeGlyph(U'V', kSize);
    const GlyphQuad& v = av.glyphs[1];
    // The first line starts at the top of the rect, so its baseline lies one ascent below zero.
    EXPECT_FLOAT_EQ(av.lines[0].baseline, font->Metrics(kSize).ascent);
    // penX is where the advance starts and x is where the pixels start; the two differ by the
    // bitmap's own offset.
    EXPECT_FLOAT_EQ(v.x, v.penX + bitmap.offsetX);
    EXPECT_FLOAT_EQ(v.y, v.baseline + bitmap.offsetY);
    EXPECT_FLOAT_EQ(v.w, static_cast<float>(bitmap.width));
    EXPECT_FLOAT_EQ(v.h, static_cast<float>(bitmap.height));
    EXPECT_EQ(v.font, font.get());
}

TEST(TextLayout, StylesPickFontSizeAndColour) {
    LayoutSettings s = Settings(500);
    // The colour from the settings is the base style, which text outside a colour tag keeps. Grey
    // makes it easy to tell from the red tag.
    s.color = {0.5f, 0.5f, 0.5f, 1};
    const LayoutResult r = TextLayout::Layout("a<b>a</b><size=64>a</size><color=red>a</color>", s);
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(r.glyphs[0].advance, Font::Default()->Advance(U'a', kSize));
    EXPECT_FLOAT_EQ(r.glyphs[1].advance, Font::DefaultBold()->Advance(U'a', kSize));
    EXPECT_EQ(r.glyphs[1].font, Font::DefaultBold().get());
    EXPECT_FLOAT_EQ(r.glyphs[2].advance, Font::Default()->Advance(U'a', 64));
    EXPECT_EQ(r.glyphs[0].color, s.color);
    EXPECT_EQ(r.glyphs[3].color, glm::vec4(1, 0, 0, 1));
    // The line is as tall as its largest run.
    EXPECT_FLOAT_EQ(r.lines[0].height, Font::Default()->Metrics(64).LineHeight());

    s.richText = false;
    EXPECT_EQ(LineText(TextLayout::Layout("<b>x</b>", s), 0), "<b>x</b>");
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    const auto font = Font::Default();
    // Exactly the width of the first two words, to test the boundary: a line as wide as the rect
    // still fits, and one pixel less sends "beta" to the next line.
    const float exact = MeasureWithFont(*font, U"alpha beta", kSize);
    const std::string text = "alpha beta gamma";

    // The space after "beta" would overflow this width, so it must not count towards the line, and
    // it appears in neither line's text.
    const LayoutResult fits = TextLayout::Layout(text, Settings(exact));
    EXPECT_EQ(Lines(fits), (std::vector<std::string>{"alpha beta", "gamma"}));

    const LayoutResult narrower = TextLayout::Layout(text, Settings(exact - 1));
    EXPECT_EQ(Lines(narrower), (std::vector<std::string>{"alpha", "beta", "gamma"}));
    for (const LineBox& line : narrower.lines) EXPECT_LE(line.width, exact - 1);
    EXPECT_FLOAT_EQ(narrower.lines[1].y, narrower.lines[0].height);
    EXPECT_FLOAT_EQ(narrower.totalHeight, 3 * font->Metrics(kSize).LineHeight());
    // Preferred width ignores wrapping.
    EXPECT_FLOAT_EQ(narrower.preferredWidth, MeasureWithFont(*font, U"alpha beta gamma", kSize));

    // Without wrapping the line is allowed to run past the width.
    LayoutSettings noWrap = Settings(exact - 1);
    noWrap.wordWrap = false;
    EXPECT_EQ(TextLayout::Layout(text, noWrap).lines.size(), 1u);
}

TEST(TextLayout, LongWordBreaksByCharacters) {
    const auto font = Font::Default();
    // Room for three m's but not for four. The ten m's do not fill up the line of "ab" but start
    // on a fresh one and split 3 + 3 + 3 + 1; the last m then shares its line with "cd".
    const float width = 3.5f * font->Advance(U'm', kSize);
    const LayoutResult r = TextLayout::Layout("ab mmmmmmmmmm cd", Settings(width));
    const auto lines = Lines(r);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "mmm", "mmm", "mmm", "m cd"}));
    for (const LineBox& line : r.lines) EXPECT_LE(line.width, width);

    // Narrower than one character: one character per line, never an empty one.
    EXPECT_EQ(Lines(TextLayout::Layout("abc", Settings(1))), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextLayout, NewlinesBreakLinesAndEmptyLinesKeepTheirHeight) {
    const float lineHeight = Font::Default()->Metrics(kSize).LineHeight();
    // "\r\n" counts as one break, here ending an empty line, and the final "\n" opens one more
    // empty line. That makes four lines, each of full height.
    const LayoutResult r = TextLayout::Layout("one\n\r\ntwo\n", Settings(500));
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"one", "", "two", ""}));
    EXPECT_FLOAT_EQ(r.totalHeight, 4 * lineHeight);
    EXPECT_FLOAT_EQ(r.lines[2].y, 2 * lineHeight);

    LayoutSettings spaced = Settings(500);
    // The factor scales the height of each line, the last one included, so two lines at 1.5 take
    // up three plain line heights.
    spaced.lineSpacing = 1.5f;
    const LayoutResult s = TextLayout::Layout("one\ntwo", spaced);
    EXPECT_FLOAT_EQ(s.lines[1].y, 1.5f * lineHeight);
    EXPECT_FLOAT_EQ(s.totalHeight, 3 * lineHeight);

    // Empty text still takes up one line, so a blank box keeps its height.
    const LayoutResult empty = TextLayout::Layout("", Settings(500));
    EXPECT_TRUE(empty.glyphs.empty());
    EXPECT_FLOAT_EQ(empty.totalHeight, lineHeight);
    EXPECT_FLOAT_EQ(empty.preferredWidth, 0);
}

TEST(TextLayout, AlignmentShiftsLinesInTheRect) {
    const float w = 300, h = 200;
    const float textWidth = MeasureWithFont(*Font::Default(), U"Hi there", kSize);
    const float textHeight = Font::Default()->Metrics(kSize).LineHeight();
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float x, y;
    };
    // The space left over in the rect is given to the offset: none of it for Left and Top, half
    // for Center and Middle, all of it for Right and Bottom.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, (w - textWidth) / 2, (h - textHeight) / 2},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, w - textWidth, h - textHeight},
    };
    for (const auto& c : cases) {
        LayoutSettings s = Settings(w, h);
        s.horizontal = c.horizontal;
        s.vertical = c.vertical;
        const LayoutResult r = TextLayout::Layout("Hi there  ", s);  // trailing blanks do not count
        EXPECT_NEAR(r.lines[0].x, c.x, 1e-3f);
        EXPECT_NEAR(r.lines[0].y, c.y, 1e-3f);
        EXPECT_NEAR(r.glyphs[0].penX, c.x, 1e-3f);
        EXPECT_NEAR(r.glyphs[0].baseline, c.y + Font::Default()->Metrics(kSize).ascent, 1e-3f);
    }

    // Each wrapped line is centred on its own width.
    LayoutSettings s = Settings(MeasureWithFont(*Font::Default(), U"wide words", kSize));
    s.horizontal = HorizontalAlignment::Center;
    // The rect is exactly as wide as "wide words", so that line starts at 0 and "i" wraps.
    // Centring the block as a whole would put both lines at the same x; here "i" gets half of its
    // own spare width.
    const LayoutResult r = TextLayout::Layout("wide words i", s);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_NEAR(r.lines[0].x, 0, 1e-3f);
    EXPECT_NEAR(r.lines[1].x, (s.width - Font::Default()->Advance(U'i', kSize)) / 2, 1e-3f);
}

TEST(TextLayout, LinkHitTestCoversItsGlyphsOnly) {
    // Centring both ways moves the text away from the origin, so boxes or hit tests that ignored
    // the alignment offset would fail.
    LayoutSettings s = Settings(500);
    s.horizontal = HorizontalAlignment::Center;
    s.vertical = VerticalAlignment::Middle;
    const LayoutResult r = TextLayout::Layout("Press <link=\"go\">here</link> or <link=no>there</link>", s);
    ASSERT_EQ(r.links.size(), 2u);
    EXPECT_EQ(r.links[0].id, "go");
    EXPECT_EQ(r.links[0].text, "here");
    ASSERT_EQ(r.links[0].boxes.size(), 1u);

    // The expected span is the union of the link's pen ranges, from the first pen to the last pen
    // plus advance, not the inked quads. The start values are far outside the layout, so the first
    // matching glyph replaces both.
    float left = 1e9f, right = -1e9f;
    for (const auto& g : r.glyphs)
        if (g.link == 0) {
            left = std::min(left, g.penX);
            right = std::max(right, g.penX + g.advance);
        }
    const LineBox& line = r.lines[0];
    const TextBox& box = r.links[0].boxes[0];
    EXPECT_FLOAT_EQ(box.x, left);
    EXPECT_FLOAT_EQ(box.x + box.width, right);
    EXPECT_FLOAT_EQ(box.y, line.y);
    EXPECT_FLOAT_EQ(box.height, line.height);

    const float midY = line.y + line.height / 2;
    // FindLinkAt returns the link's index, or -1 for a miss. Points half a pixel inside the edges
    // must hit and points half a pixel outside each of the four sides must miss.
    EXPECT_EQ(FindLinkAt(r, {(left + right) / 2, midY}), 0);
    EXPECT_EQ(FindLinkAt(r, {left + 0.5f, line.y + 0.5f}), 0);  // line top counts
    EXPECT_EQ(FindLinkAt(r, {right - 0.5f, line.y + line.height - 0.5f}), 0);
    EXPECT_EQ(FindLinkAt(r, {left - 0.5f, midY}), -1);
    EXPECT_EQ(FindLinkAt(r, {right + 0.5f, midY}), -1);
    EXPECT_EQ(FindLinkAt(r, {(left + right) / 2, line.y - 0.5f}), -1);
    EXPECT_EQ(FindLinkAt(r, {(left + right) / 2, line.y + line.height + 0.5f}), -1);
    // at(0) throws if the second link has no box, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(FindLinkAt(r, Centre(r.links[1].boxes.at(0))), 1);
}

TEST(TextLayout, LinkWrappingOverTwoLinesIsHitOnBoth) {
    const auto font = Font::Default();
    // Just wide enough for "Tap the", so the link has to break at its own space. The link's text
    // keeps that space although neither line shows it.
    LayoutSettings s = Settings(MeasureWithFont(*font, U"Tap the", kSize));
    const LayoutResult r = TextLayout::Layout("Tap the <link=\"more\">bright star</link> ok", s);
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"Tap the", "bright", "star ok"}));
    ASSERT_EQ(r.links.size(), 1u);
    EXPECT_EQ(r.links[0].text, "bright star");
    // One box for each line the link touches. A single rectangle around both would be as wide as
    // "bright" and would wrongly cover the " ok" that follows "star".
    ASSERT_EQ(r.links[0].boxes.size(), 2u);
    const TextBox& first = r.links[0].boxes[0];
    const TextBox& second = r.links[0].boxes[1];
    EXPECT_FLOAT_EQ(first.y, r.lines[1].y);
    EXPECT_FLOAT_EQ(second.y, r.lines[2].y);
    EXPECT_FLOAT_EQ(first.width, MeasureWithFont(*font, U"bright", kSize));
    EXPECT_FLOAT_EQ(second.width, MeasureWithFont(*font, U"star", kSize));

    EXPECT_EQ(FindLinkAt(r, Centre(first)), 0);
    EXPECT_EQ(FindLinkAt(r, Centre(second)), 0);
    // " ok" follows the link on its second line.
    EXPECT_EQ(FindLinkAt(r, {second.x + second.width + 0.5f, second.y + second.height / 2}), -1);
    EXPECT_EQ(FindLinkAt(r, {first.x + first.width / 2, r.lines[0].y + 1}), -1);
}
