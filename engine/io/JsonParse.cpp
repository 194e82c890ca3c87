/*
 * Parses JSON in one forward pass with a small reader, and hands the whole text to nlohmann's
 * parser when that reader gives up. FastReader moves one cursor, _p, towards _end: Document starts
 * Value, which picks a method by the first character and recurses through Object and Array. A
 * false passes straight up through the callers. Nothing rewinds the cursor or clears partly built
 * output on the way, so a reader is good for one attempt.
 */
#include "engine/io/JsonParse.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace engine {

namespace {

using Json = nlohmann::json;

// A reader of the plain JSON the assets are made of. Every method returns false at anything it does not take,
// and the caller then hands the whole text to nlohmann's parser.
class FastReader {
public:
    // Keeps bare pointers into the text, which must outlive the reader.
    FastReader(std::string_view text, bool allowComments)
        : _p(text.data()), _end(text.data() + text.size()), _comments(allowComments) {}

    // The cursor must end exactly at _end, so "1 2" is turned down although its 1 reads well.
    bool Document(Json& out) {
        return SkipSpace() && Value(out, 0) && SkipSpace() && _p == _end;
    }

private:
    // Deeper documents go to nlohmann's parser, which needs no stack for nesting.
    static constexpr int kMaxDepth = 200;

    bool SkipSpace() {
        for (;;) {
            while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
            // With comments off, a '/' is left under the cursor and true returned; the caller then
            // refuses it as a character it does not expect.
            if (!_comments || _p == _end || *_p != '/') return true;
            if (_end - _p < 2) return false;
            // A NUL byte ends nlohmann's input, also inside a comment: such text is left to it.
            if (_p[1] == '/') {
                _p += 2;
                while (_p != _end && *_p != '\n' && *_p != '\r')
                    if (*_p++ == '\0') return false;
            } else if (_p[1] == '*') {
                _p += 2;
                for (;;) {
                    if (_end - _p < 2 || *_p == '\0') return false;
                    if (_p[0] == '*' && _p[1] == '/') break;
                    ++_p;
                }
                _p += 2;
            } else {
                return false;
            }
        }
    }

    bool Value(Json& out, int depth) {
        if (_p == _end) return false;
        switch (*_p) {
            // depth counts the containers around this value, 0 for the outermost. An array nested
            // 200 deep is read and a 201st level refused, which bounds the recursion on the stack.
            case '{': return depth < kMaxDepth && Object(out, depth + 1);
            case '[': return depth < kMaxDepth && Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't': return Literal("true", out, Json(true));
            case 'f': return Literal("false", out, Json(false));
            case 'n': return Literal("null", out, Json(nullptr));
            default: return Number(out);
        }
    }

    bool Literal(std::string_view word, Json& out, Json value) {
        // The length is compared first so that the view cannot reach past _end. What follows the
        // word is the caller's concern: "truex" passes here and fails there on the x.
        if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
            return false;
        _p += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(Json& out, int depth) {
        ++_p;  // '{'
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        if (!SkipSpace()) return false;
        if (_p != _end && *_p == '}') {
            ++_p;
            return true;
        }
        for (;;) {
            std::string key;
            if (_p == _end || *_p != '"' || !String(key) || !SkipSpace() || _p == _end || *_p != ':') return false;
            ++_p;
            Json value;
            if (!SkipSpace() || !Value(value, depth) || !SkipSpace() || _p == _end) return false;
            members[std::move(key)] = std::move(value);  // a repeated name: the last one holds, as there
            if (*_p == '}') {
                ++_p;
                return true;
            }
            if (*_p != ',') return false;
            ++_p;
            // The loop now insists on a quote, so a comma before the closing brace is refused.
            if (!SkipSpace()) return false;
        }
    }

    bool Array(Json& out, int depth) {
        ++_p;  // '['
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        if (!SkipSpace()) return false;
        if (_p != _end && *_p == ']') {
            ++_p;
            return true;
        }
        for (;;) {
            // The element is filled in place. The reference stays valid because nested values grow
            // their own arrays, and this one gets no new element until the value is read.
            Json& value = elements.emplace_back();
            if (!Value(value, depth) || !SkipSpace() || _p == _end) return false;
            if (*_p == ']') {
                ++_p;
                return true;
            }
            if (*_p != ',') return false;
            ++_p;
            if (!SkipSpace()) return false;
        }
    }

    static bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

    // One well-formed UTF-8 sequence starting at _p (its lead byte >= 0x80), as RFC 3629 has them.
    bool Utf8() {
        const auto* s = reinterpret_cast<const unsigned char*>(_p);
        const std::ptrdiff_t left = _end - _p;
        const unsigned char lead = s[0];
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a lower second byte would be an overlong form of a shorter sequence; after
            // ED a higher one would encode a surrogate, U+D800 to U+DFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // Likewise F0 bars overlong forms, and F4 stops at U+10FFFF, the last code point.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // The length test must come first, as it keeps s[1] and the loop below inside the text.
        if (left < length || s[1] < low || s[1] > high) return false;
        for (int i = 2; i < length; ++i)
            if (!Continuation(s[i])) return false;
        _p += length;
        return true;
    }

    bool String(std::string& out) {
        ++_p;  // '"'
        // run marks the first character not yet copied, so plain stretches go out in one append.
        // UTF-8 sequences stay in the run, since Utf8 only moves the cursor. For ab\ncd the
        // appends are "ab", the newline, then "cd".
        const char* run = _p;
        for (;;) {
            while (_p != _end) {
                const auto c = static_cast<unsigned char>(*_p);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++_p;
            }
            if (_p == _end) return false;
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                out.append(run, _p);
                ++_p;
                return true;
            }
            if (c >= 0x80) {
                if (!Utf8()) return false;
                continue;
            }
            // Raw control characters are not allowed in a JSON string. Past this line the
            // character is a backslash with at least one more after it.
            if (c < 0x20 || _end - _p < 2) return false;
            out.append(run, _p);
            char escaped;
            switch (_p[1]) {
                case '"': escaped = '"'; break;
                case '\\': escaped = '\\'; break;
                case '/': escaped = '/'; break;
                case 'b': escaped = '\b'; break;
                case 'f': escaped = '\f'; break;
                case 'n': escaped = '\n'; break;
                case 'r': escaped = '\r'; break;
                case 't': escaped = '\t'; break;
                default: return false;  // \u and anything else
            }
            out += escaped;
            _p += 2;
            run = _p;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // JSON's number grammar; whole numbers become unsigned (or, with a minus, signed) 64-bit integers and
    // the rest doubles, as nlohmann's parser makes them.
    bool Number(Json& out) {
        const char* start = _p;
        const bool negative = *_p == '-';
        if (negative) ++_p;
        if (_p == _end || !Digit(*_p)) return false;
        // A leading zero stands alone: "012" stops before the 1, which the caller then refuses.
        if (*_p == '0')
            ++_p;
        else
            while (_p != _end && Digit(*_p)) ++_p;
        bool whole = true;
        if (_p != _end && *_p == '.') {
            whole = false;
            ++_p;
            if (_p == _end || !Digit(*_p)) return false;
            while (_p != _end && Digit(*_p)) ++_p;
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            whole = false;
            ++_p;
            if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
            if (_p == _end || !Digit(*_p)) return false;
            while (_p != _end && Digit(*_p)) ++_p;
        }
        // Signed and unsigned are read apart because from_chars takes no minus for an unsigned
        // type, while a signed one would lose the upper half of the unsigned range.
        if (whole && negative) {
            std::int64_t v = 0;
            if (std::from_chars(start, _p, v).ec != std::errc{}) return false;
            out = v;
        } else if (whole) {
            std::uint64_t v = 0;
            // 18446744073709551615 still fits; one more is out of range and sends the text to the
            // fallback.
            if (std::from_chars(start, _p, v).ec != std::errc{}) return false;
            out = v;
        } else {
            double v = 0;
            // Out of range either way (overflow or underflow) is left to nlohmann's own rules.
            if (std::from_chars(start, _p, v).ec != std::errc{}) return false;
            out = v;
        }
        return true;
    }

    const char* _p;
    const char* _end;
    bool _comments;
};

}  // namespace

nlohmann::json ParseJson(std::string_view text, bool allowComments) {
    Json out;
    if (FastReader(text, allowComments).Document(out)) return out;
    // Starts again from the first character, ignoring whatever the reader left in out. This call
    // also raises the exception for malformed text.
    return Json::parse(text.begin(), text.end(), nullptr, true, allowComments);
}

}  // namespace engine
