// Font.h — a TrueType font loaded once and measured at any pixel size, plus UTF-8 decoding.
//
// Sizes are em sizes in pixels (a 32 px font has a 32 px em square), the same convention the glyph atlas
// uses, so a headless layout and the drawn window agree to the pixel.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown when a font file is missing or is not a font; the message names the path.
class FontLoadError : public std::runtime_error {
public:
    FontLoadError(std::string path, const std::string& reason);
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes one codepoint at `pos` and moves `pos` past it. Each maximal invalid subsequence (stray
// continuation byte, truncated or overlong sequence, surrogate, value above U+10FFFF) yields one U+FFFD.
char32_t DecodeUtf8At(std::string_view text, std::size_t& pos);
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view text);

// Vertical metrics in pixels; ascent and descent are both distances from the baseline (positive).
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineGap = 0;
    float LineHeight() const { return ascent + descent + lineGap; }
};

// An 8-bit coverage bitmap; offsets go from the pen position on the baseline to the bitmap's top-left, y
// down.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    float advance = 0;
    std::vector<std::uint8_t> alpha;  // width * height, row-major, top row first
};

// The pixel box RasterizeGlyph would produce, without rasterizing.
struct GlyphBox {
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
};

class Font {
public:
    // Cached by path: the file is read once per process. Throws FontLoadError.
    static std::shared_ptr<const Font> Load(const std::string& path);
    static std::shared_ptr<const Font> Default();
    static std::shared_ptr<const Font> DefaultBold();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& Path() const { return _path; }

    float Scale(float pixelSize) const;  // font units -> pixels
    FontMetrics Metrics(float pixelSize) const;
    float Advance(char32_t codepoint, float pixelSize) const;
    float Kerning(char32_t left, char32_t right, float pixelSize) const;
    bool HasGlyph(char32_t codepoint) const;

    GlyphBox GlyphBounds(char32_t codepoint, float pixelSize) const;
    GlyphBitmap RasterizeGlyph(char32_t codepoint, float pixelSize) const;

private:
    struct Impl;
    Font(std::vector<std::uint8_t> data, std::string path);

    int GlyphIndex(char32_t codepoint) const;
    int AdvanceUnits(int glyph) const;
    int KerningUnits(char32_t left, char32_t right) const;

    // Game texts are mostly Latin: glyph indices and advances below kTableSize are read at load, and
    // printable ASCII kerning pairs are cached on first use (a GPOS lookup is slow). The cache is atomic so a
    // shared const Font stays safe to read from any thread.
    static constexpr char32_t kTableSize = 0x250;
    static constexpr char32_t kKernFirst = 0x20;
    static constexpr char32_t kKernCount = 0x7F - kKernFirst;
    static constexpr int kKernUnknown = -0x7FFFFFFF;

    std::string _path;
    std::unique_ptr<Impl> _impl;
    std::vector<int> _glyphOf;  // codepoint < kTableSize -> glyph index
    std::vector<int> _advance;  // codepoint < kTableSize -> advance in font units
    // Printable ASCII pairs in font units, kKernUnknown until first asked.
    mutable std::unique_ptr<std::atomic<int>[]> _kern;
    float _unitsPerEm = 1;
    int _ascent = 0;
    int _descent = 0;
    int _lineGap = 0;
};

}  // namespace engine
