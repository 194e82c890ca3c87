/*
 * Converts between UTF-8 and code points, and reads a TrueType file through stb_truetype for
 * metrics, kerning and glyph bitmaps. Load() caches fonts by path; the constructor checks the
 * data, then fills tables of glyph indices and advances for the low code points, while higher ones
 * are looked up on demand. Measurements stay in font units and are multiplied by Scale() for the
 * asked pixel size, so one Font serves many sizes. Kerning pairs are cached on first use, through
 * atomics.
 */
#include "engine/text/Font.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>

#ifndef ALIENHUNT_FONT_DIR
#define ALIENHUNT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {

FontLoadError::FontLoadError(std::string path, const std::string& reason)
    : std::runtime_error("Font '" + path + "': " + reason), _path(std::move(path)) {}

// ---- UTF-8 ----

char32_t DecodeUtf8At(std::string_view text, std::size_t& pos) {
    // Needs pos below text.size(). At least this one byte is consumed even on bad input, which is
    // what lets the loop in DecodeUtf8() end.
    const auto b0 = static_cast<unsigned char>(text[pos++]);
    if (b0 < 0x80) return b0;
    int need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // overlong
        if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        // Reached by 80 to C1 and F5 to FF: continuation bytes out of place and leads that no
        // valid sequence has.
        return kReplacementCharacter;
    }
    for (int i = 0; i < need; ++i) {
        if (pos >= text.size()) return kReplacementCharacter;
        const auto b = static_cast<unsigned char>(text[pos]);
        // The offending byte is not consumed: it may start the next valid sequence.
        if (b < lo || b > hi) return kReplacementCharacter;
        // Only the second byte can have a narrowed range; later ones take the full 80 to BF.
        lo = 0x80;
        hi = 0xBF;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8At(text, pos));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

// ---- Font ----

struct Font::Impl {
    // info keeps a pointer into these bytes, so they must stay in place for as long as info is
    // used.
    std::vector<std::uint8_t> data;
    stbtt_fontinfo info{};
};

namespace {

// Font files are big-endian: 00 01 00 00 reads as 0x00010000. The caller makes sure that at + 3 is
// inside the data.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return (std::uint32_t(d[at]) << 24) | (std::uint32_t(d[at + 1]) << 16) | (std::uint32_t(d[at + 2]) << 8) |
           std::uint32_t(d[at + 3]);
}

// stb trusts the file: check the table directory fits before it reads, so a corrupt file is an error, not a
// read out of bounds.
bool TableDirectoryFits(const std::vector<std::uint8_t>& d) {
    if (d.size() < 12) return false;
    const std::uint32_t tag = ReadU32(d, 0);
    if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
    const std::size_t tables = (std::size_t(d[4]) << 8) | d[5];
    // A 12-byte header and 16 bytes per table: 10 tables need 172 bytes.
    if (12 + tables * 16 > d.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = 12 + i * 16;
        // Held in 64 bits so the sum cannot wrap: offset 0xFFFFFFF0 plus length 0x20 would be 0x10
        // in 32 bits and seem to fit.
        const std::uint64_t offset = ReadU32(d, entry + 8), length = ReadU32(d, entry + 12);
        if (offset + length > d.size()) return false;
    }
    return true;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw FontLoadError(path, "cannot open the file");
    const std::streamoff size = in.tellg();
    if (size < 0) throw FontLoadError(path, "cannot read the file");
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size))
        throw FontLoadError(path, "cannot read the file");
    return data;
}

}  // namespace

Font::Font(std::vector<std::uint8_t> data, std::string path)
    : _path(std::move(path)), _impl(std::make_unique<Impl>()) {
    _impl->data = std::move(data);
    const auto& d = _impl->data;
    // The order matters: the test stops at the first failure, so stb reads the data only once the
    // directory fits.
    if (!TableDirectoryFits(d) || stbtt_GetFontOffsetForIndex(d.data(), 0) != 0 ||
        !stbtt_InitFont(&_impl->info, d.data(), 0))
        throw FontLoadError(_path, "not a TrueType font");

    const stbtt_fontinfo* info = &_impl->info;
    // The scale for a one-pixel em is 1 over the units per em, so 1/2048 turns back into 2048;
    // rounding removes the float error.
    _unitsPerEm = std::round(1.0f / stbtt_ScaleForMappingEmToPixels(info, 1.0f));
    stbtt_GetFontVMetrics(info, &_ascent, &_descent, &_lineGap);

    _glyphOf.resize(kTableSize);
    _advance.resize(kTableSize);
    for (char32_t cp = 0; cp < kTableSize; ++cp) {
        _glyphOf[cp] = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
        _advance[cp] = AdvanceUnits(_glyphOf[cp]);
    }
    const std::size_t pairs = std::size_t(kKernCount) * kKernCount;
    _kern = std::make_unique<std::atomic<int>[]>(pairs);
    for (std::size_t i = 0; i < pairs; ++i) _kern[i].store(kKernUnknown, std::memory_order_relaxed);
}

Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::string& path) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Font>> cache;
    // Held during the read, so threads asking for the same path share one Font. A failed load
    // throws before anything is cached, so the next call tries again.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const Font> font(new Font(ReadFile(path), path));
    cache.emplace(path, font);
    return font;
}

std::shared_ptr<const Font> Font::Default() {
    static const std::shared_ptr<const Font> font = Load(ALIENHUNT_FONT_DIR "/DejaVuSans.ttf");
    return font;
}

std::shared_ptr<const Font> Font::DefaultBold() {
    static const std::shared_ptr<const Font> font = Load(ALIENHUNT_FONT_DIR "/DejaVuSans-Bold.ttf");
    return font;
}

int Font::GlyphIndex(char32_t cp) const {
    if (cp < kTableSize) return _glyphOf[cp];
    // Answered before the cast to int, which the largest values would not fit. Glyph 0 is the
    // font's missing glyph.
    if (cp > 0x10FFFF) return 0;
    return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(cp));
}

int Font::AdvanceUnits(int glyph) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&_impl->info, glyph, &advance, &leftBearing);
    return advance;
}

int Font::KerningUnits(char32_t left, char32_t right) const {
    // The subtraction is unsigned, so a code below kKernFirst wraps to a huge value and one
    // comparison tests both ends. Codes in this range index _glyphOf directly, so the range has to
    // lie below kTableSize.
    if (left - kKernFirst < kKernCount && right - kKernFirst < kKernCount) {
        std::atomic<int>& cached = _kern[(left - kKernFirst) * kKernCount + (right - kKernFirst)];
        int units = cached.load(std::memory_order_relaxed);
        if (units == kKernUnknown) {
            // Two threads may both compute it; they store the same value.
            units = stbtt_GetGlyphKernAdvance(&_impl->info, _glyphOf[left], _glyphOf[right]);
            cached.store(units, std::memory_order_relaxed);
        }
        return units;
    }
    return stbtt_GetGlyphKernAdvance(&_impl->info, GlyphIndex(left), GlyphIndex(right));
}

float Font::Scale(float pixelSize) const {
    // The pixel size is the height of the em: at 16 pixels and 2048 units the scale is 1/128, so
    // an advance of 1024 units gives 8 pixels.
    return pixelSize / _unitsPerEm;
}

FontMetrics Font::Metrics(float pixelSize) const {
    const float s = Scale(pixelSize);
    // The font stores descent as negative below the baseline; negated, -512 units at a scale of
    // 1/64 gives 8 pixels.
    return {_ascent * s, -_descent * s, _lineGap * s};
}

float Font::Advance(char32_t cp, float pixelSize) const {
    const int units = cp < kTableSize ? _advance[cp] : AdvanceUnits(GlyphIndex(cp));
    return units * Scale(pixelSize);
}

float Font::Kerning(char32_t left, char32_t right, float pixelSize) const {
    return KerningUnits(left, right) * Scale(pixelSize);
}

bool Font::HasGlyph(char32_t cp) const {
    return GlyphIndex(cp) != 0;
}

GlyphBox Font::GlyphBounds(char32_t cp, float pixelSize) const {
    const float s = Scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_impl->info, GlyphIndex(cp), s, s, &x0, &y0, &x1, &y1);
    // A glyph with no outline, such as a space, gives an empty box.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

GlyphBitmap Font::RasterizeGlyph(char32_t cp, float pixelSize) const {
    GlyphBitmap bitmap;
    const GlyphBox box = GlyphBounds(cp, pixelSize);
    bitmap.width = box.width;
    bitmap.height = box.height;
    bitmap.offsetX = box.offsetX;
    bitmap.offsetY = box.offsetY;
    bitmap.advance = Advance(cp, pixelSize);
    // The advance is already set, so a space still moves the text on although it has no pixels.
    if (box.width == 0 || box.height == 0) return bitmap;
    const float s = Scale(pixelSize);
    bitmap.alpha.assign(std::size_t(box.width) * box.height, 0);
    // The scale is the one GlyphBounds() used, so the outline fits the box, and a stride equal to
    // the width packs the rows without gaps.
    stbtt_MakeGlyphBitmap(&_impl->info, bitmap.alpha.data(), box.width, box.height, box.width, s, s,
                          GlyphIndex(cp));
    return bitmap;
}

}  // namespace engine
