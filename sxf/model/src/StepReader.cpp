#include <sxf/StepReader.h>

#include "ByteReader.h"

#include <win32/path.h>
#include <win32/text.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sxf {

// The exchange file's backslash is a token of its own (the \X\, \S\ and \P?\ directives and
// the SFC strings' escapes) and is read where it stands. lint-separators: token reader

namespace {

// The instance does not parse: pass it over and read on.
struct BadInstance {};
// The file breaks off: stop reading, keep what was read.
struct Broken {
    std::string message;
};

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isKeywordStart(int c) { return isLetter(c) || c == '_' || c == '!'; }
bool isKeywordChar(int c) { return isLetter(c) || isDigit(c) || c == '_'; }
int hexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
// A byte that may follow a CP932 lead byte.
bool isTrailByte(int c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Byte classes for the scans that run over every byte of a drawing.
struct ByteClasses {
    bool lead[256];
    char keyword[256];   // the upper-case form of a keyword character, 0 for other bytes
    bool skipStop[256];   // what ends a run of bytes in parameters passed over
    bool strayStop[256];  // ... in stray text outside feature comments
    ByteClasses() {
        for (int c = 0; c < 256; ++c) {
            lead[c] = rz::isLeadByte(static_cast<unsigned char>(c));
            keyword[c] = !isKeywordChar(c) ? 0 : static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            skipStop[c] = c == '(' || c == ')' || c == '\'' || c == '\\' || c == ';' || c == '*' || c == '/';
            strayStop[c] = c == ';' || c == '/';
        }
    }
};
const ByteClasses kClasses;
inline const ByteClasses& classes() { return kClasses; }
bool isLead(int c) { return c >= 0 && classes().lead[c]; }

void appendUtf16(std::string& out, const std::u16string& text) {
    if (!text.empty()) out += rz::fromUtf16(text);
}

}  // namespace

class StepReader::Lexer {
public:
    Lexer(StepForm form, size_t maxDepth) : form_(form), maxDepth_(maxDepth) {}

    ByteReader in;

    void skipBlanks() {
        while (in.more()) {
            const char* p = in.data();
            size_t n = in.available();
            size_t i = 0;
            while (i < n && isBlank(static_cast<unsigned char>(p[i]))) ++i;
            in.skip(i);
            if (i < n) return;
        }
    }

    // Blanks and comments (the header section, and the data section of the Ap202 form).
    void skipBlanksAndComments() {
        const int next = in.peek();
        if (next > ' ' && next != '/') return;
        for (;;) {
            skipBlanks();
            if (in.peek() != '/' || in.peek(1) != '*') return;
            in.skip(2);
            skipToCommentEnd();
        }
    }

    void skipToCommentEnd() {
        for (;;) {
            int c = in.get();
            if (c < 0) throw Broken{"a comment is not closed before the end of the file"};
            if (c == '*' && in.peek() == '/') {
                in.skip(1);
                return;
            }
        }
    }

    // A byte that does not fit is left unread, so a ';' still ends the instance it belongs to.
    void expect(int wanted) {
        int c = in.peek();
        if (c < 0) throw Broken{"the file ends inside an instance"};
        if (c != wanted) throw BadInstance{};
        in.skip(1);
    }

    std::string keyword() {
        std::string name;
        keyword(name);
        return name;
    }

    // Into `name`, whose storage is reused.
    void keyword(std::string& name) {
        int c = in.peek();
        if (!isKeywordStart(c)) throw BadInstance{};
        name.clear();
        if (c == '!') {
            in.skip(1);
            name += '!';
        }
        const char* upper = classes().keyword;
        char run[64];
        while (in.more()) {
            const char* p = in.data();
            const size_t n = std::min(in.available(), sizeof(run));
            size_t i = 0;
            for (char u; i < n && (u = upper[static_cast<unsigned char>(p[i])]) != 0; ++i) run[i] = u;
            name.append(run, i);
            in.skip(i);
            if (i < n) break;
        }
    }

    int64_t instanceNumber() {
        int64_t id = 0;
        size_t digits = 0;
        while (in.more()) {
            const char* p = in.data();
            const size_t n = in.available();
            size_t i = 0;
            for (; i < n && isDigit(p[i]); ++i)
                if (id < (int64_t{1} << 58)) id = id * 10 + (p[i] - '0');
            in.skip(i);
            digits += i;
            if (i < n) break;
        }
        if (digits == 0) throw BadInstance{};
        return id;
    }

    // Values ---------------------------------------------------------------------------------

    // An instance nested deeper than the limit does not parse: reading goes on after it, so
    // reading it or passing it over unread ends in the same place.
    void checkDepth(size_t depth) const {
        if (depth > maxDepth_) throw BadInstance{};
    }

    // After '(' : entries separated by ',' up to ')', each read by `entry`.
    template <class Entry>
    void entries(size_t depth, Entry entry) {
        checkDepth(depth);
        blanks();
        if (in.peek() == ')') {
            in.skip(1);
            return;
        }
        for (;;) {
            entry();
            blanks();
            int c = in.peek();
            if (c < 0) throw Broken{"the file ends inside an instance"};
            if (c != ')' && c != ',') throw BadInstance{};
            in.skip(1);
            if (c == ')') return;
            blanks();
        }
    }

    void params(std::vector<StepValue>& out, size_t depth) {
        entries(depth, [&] {
            out.emplace_back();
            value(out.back(), depth);
        });
    }

    // Like params, but references are kept as bare numbers while every entry is one.
    void list(StepValue& v, size_t depth) {
        entries(depth, [&] {
            if (v.items.empty() && in.peek() == '#') {
                in.skip(1);
                const int64_t reference = instanceNumber();
                if (!sparse_ || (*keep_)(*partName_, instanceId_, reference)) v.references.push_back(reference);
                return;
            }
            for (int64_t id : v.references) {
                v.items.emplace_back();
                v.items.back().kind = StepValue::Kind::Reference;
                v.items.back().integer = id;
            }
            v.references.clear();
            v.items.emplace_back();
            value(v.items.back(), depth);
        });
    }

    void value(StepValue& v, size_t depth) {
        int c = in.peek();
        if (c < 0) throw Broken{"the file ends inside an instance"};
        if (sfcStrings_ && endsComment()) throw BadInstance{};
        if (c == '(') {
            in.skip(1);
            v.kind = StepValue::Kind::List;
            list(v, depth + 1);
        } else if (c == '\'') {
            in.skip(1);
            v.kind = StepValue::Kind::String;
            quoted(v.text, !sfcStrings_);
        } else if (c == '\\' && sfcStrings_ && in.peek(1) == '\'') {
            in.skip(2);
            v.kind = StepValue::Kind::String;
            sfcText(v.text);
        } else if (c == '$') {
            in.skip(1);
            v.kind = StepValue::Kind::Missing;
        } else if (c == '*') {
            in.skip(1);
            v.kind = StepValue::Kind::Derived;
        } else if (c == '#') {
            in.skip(1);
            v.kind = StepValue::Kind::Reference;
            v.integer = instanceNumber();
        } else if (c == '.') {
            in.skip(1);
            v.kind = StepValue::Kind::Enumeration;
            for (;;) {
                int d = in.peek();
                if (d < 0) throw Broken{"the file ends inside an instance"};
                if (d != '.' && !isKeywordChar(d)) throw BadInstance{};
                in.skip(1);
                if (d == '.') break;
                v.text += static_cast<char>(d);
            }
        } else if (c == '"') {
            in.skip(1);
            v.kind = StepValue::Kind::Binary;
            for (;;) {
                int d = in.peek();
                if (d < 0) throw Broken{"a binary value is not closed before the end of the file"};
                if (d != '"' && hexValue(d) < 0) throw BadInstance{};
                in.skip(1);
                if (d == '"') break;
                v.text += static_cast<char>(d);
            }
        } else if (c == '@') {
            in.skip(1);
            v.kind = StepValue::Kind::Enumeration;
            v.text = "@" + keyword();
        } else if (isDigit(c) || c == '+' || c == '-' || (c == '.' && isDigit(in.peek(1)))) {
            number(v);
        } else if (isKeywordStart(c)) {
            v.kind = StepValue::Kind::Typed;
            v.text = keyword();
            blanks();
            expect('(');
            params(v.items, depth + 1);
        } else {
            throw BadInstance{};
        }
    }

    void number(StepValue& v) {
        std::string text;
        int c = in.peek();
        if (c == '+' || c == '-') text += static_cast<char>(in.get());
        bool real = false;
        while (isDigit(in.peek())) text += static_cast<char>(in.get());
        if (in.peek() == '.') {
            real = true;
            text += static_cast<char>(in.get());
            while (isDigit(in.peek())) text += static_cast<char>(in.get());
        }
        c = in.peek();
        if (c == 'E' || c == 'e') {
            real = true;
            text += static_cast<char>(in.get());
            c = in.peek();
            if (c == '+' || c == '-') text += static_cast<char>(in.get());
            while (isDigit(in.peek())) text += static_cast<char>(in.get());
        }
        if (text.empty() || text == "+" || text == "-") throw BadInstance{};
        char* end = nullptr;
        if (!real) {
            errno = 0;
            long long n = std::strtoll(text.c_str(), &end, 10);
            if (errno == 0) {
                v.kind = StepValue::Kind::Integer;
                v.integer = n;
                return;
            }
        }
        v.kind = StepValue::Kind::Real;
        v.real = std::strtod(text.c_str(), &end);
    }

    // '...' after the opening quote: '' is a quote; with `directives` (the Ap202 rules) a
    // backslash starts a directive. Raw CP932 bytes are kept, a double-byte character whole.
    void quoted(std::string& out, bool directives) {
        for (;;) {
            if (sfcStrings_ && endsComment()) throw BadInstance{};
            int c = in.get();
            if (c < 0) throw Broken{"a string is not closed before the end of the file"};
            if (c == '\'') {
                if (in.peek() != '\'') return;
                in.skip(1);
                out += '\'';
            } else if (c == '\\' && directives) {
                directive(out);
            } else if (isLead(c) && isTrailByte(in.peek())) {
                out += static_cast<char>(c);
                out += static_cast<char>(in.get());
            } else {
                out += static_cast<char>(c);
            }
        }
    }

    // After a backslash inside an Ap202 string.
    void directive(std::string& out) {
        if (in.peek() == '\\') {
            in.skip(1);
            out += '\\';
        } else if (in.lookingAt("X2\\", 3)) {
            in.skip(3);
            hexGroup(out, 4);
        } else if (in.lookingAt("X4\\", 3)) {
            in.skip(3);
            hexGroup(out, 8);
        } else if (in.lookingAt("X\\", 2) && hexValue(in.peek(2)) >= 0 && hexValue(in.peek(3)) >= 0) {
            in.skip(2);
            int code = hexValue(in.get()) * 16;
            code += hexValue(in.get());
            latin1(out, code);
        } else if (in.lookingAt("S\\", 2) && in.peek(2) >= 0x20 && in.peek(2) != '\'') {
            in.skip(2);
            latin1(out, in.get() | 0x80);
        } else if (in.peek() == 'P' && in.peek(2) == '\\' && in.peek(1) >= 'A' && in.peek(1) <= 'I') {
            in.skip(3);  // code page of \S\: the characters are read as Latin-1 whatever it names
        } else {
            out += '\\';
        }
    }

    static void latin1(std::string& out, int code) {
        if (code < 0x80)
            out += static_cast<char>(code);
        else
            appendUtf16(out, std::u16string(1, static_cast<char16_t>(code)));
    }

    // \X2\ (digits 4) or \X4\ (digits 8) up to \X0\. A group that breaks off keeps what it decoded
    // and the rest of the string is read as it stands.
    void hexGroup(std::string& out, int digits) {
        std::u16string text;
        for (;;) {
            if (in.lookingAt("\\X0\\", 4)) {
                in.skip(4);
                break;
            }
            uint32_t code = 0;
            bool whole = true;
            for (int i = 0; i < digits; ++i) {
                int h = hexValue(in.peek(i));
                if (h < 0) {
                    whole = false;
                    break;
                }
                code = code * 16 + static_cast<uint32_t>(h);
            }
            if (!whole) break;
            in.skip(static_cast<size_t>(digits));
            if (code >= 0x10000 && code <= 0x10FFFF) {
                code -= 0x10000;
                text += static_cast<char16_t>(0xD800 + (code >> 10));
                text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
            } else if (code < 0x10000) {
                text += static_cast<char16_t>(code);
            }
        }
        appendUtf16(out, text);
    }

    // \'...\' of a feature comment, after the opening \'.
    void sfcText(std::string& out) {
        for (;;) {
            if (endsComment()) throw BadInstance{};
            int c = in.get();
            if (c < 0) throw Broken{"a string is not closed before the end of the file"};
            if (isLead(c) && isTrailByte(in.peek())) {
                out += static_cast<char>(c);
                out += static_cast<char>(in.get());
            } else if (c == '\\' && in.peek() == '\'' && closesText()) {
                in.skip(1);
                return;
            } else {
                out += static_cast<char>(c);
            }
        }
    }

    // Whether the \' just met ends the text: ',' or ')' follows, blanks allowed between.
    bool closesText() {
        for (size_t k = 1;; ++k) {
            int c = in.peek(k);
            if (c < 0) return true;
            if (isBlank(c)) continue;
            return c == ',' || c == ')';
        }
    }

    // Passes over parameters unread, after '(' up to the matching ')'.
    // Passes over bytes up to the next one of the class `stop`; false at the end of the file.
    bool skipUntil(const bool* stop) {
        for (;;) {
            if (!in.more()) return false;
            const char* p = in.data();
            const size_t n = in.available();
            size_t i = 0;
            while (i < n && !stop[static_cast<unsigned char>(p[i])]) ++i;
            in.skip(i);
            if (i < n) return true;
        }
    }

    void skipParams(size_t depth) {
        checkDepth(depth);
        size_t level = 1;
        for (;;) {
            if (!skipUntil(classes().skipStop)) throw Broken{"the file ends inside an instance"};
            const int c = in.peek();
            if (c == ';' && !sfcStrings_) throw BadInstance{};
            if (c == '*' && sfcStrings_ && endsComment()) throw BadInstance{};
            in.skip(1);
            if (c == '(') {
                ++level;
                checkDepth(depth + level - 1);
            } else if (c == ')') {
                if (--level == 0) return;
            } else if (c == '\'') {
                skipQuoted();
            } else if (c == '\\' && sfcStrings_ && in.peek() == '\'') {
                in.skip(1);
                std::string ignored;
                sfcText(ignored);
            } else if (c == '/' && !sfcStrings_ && in.peek() == '*') {
                in.skip(1);
                skipToCommentEnd();
            }
        }
    }

    // A quote is never the second byte of a double-byte character, so the string ends at the
    // first quote that is not doubled. Inside a feature comment a string is cut short where the
    // comment ends, as the reading of its value is.
    void skipQuoted() {
        if (sfcStrings_) {
            for (;;) {
                if (endsComment()) throw BadInstance{};
                const int c = in.get();
                if (c < 0) throw Broken{"a string is not closed before the end of the file"};
                if (c != '\'') continue;
                if (in.peek() != '\'') return;
                in.skip(1);
            }
        }
        for (;;) {
            if (!in.more()) throw Broken{"a string is not closed before the end of the file"};
            const char* p = in.data();
            const size_t n = in.available();
            const void* quote = std::memchr(p, '\'', n);
            if (!quote) {
                in.skip(n);
                continue;
            }
            in.skip(static_cast<size_t>(static_cast<const char*>(quote) - p) + 1);
            if (in.peek() != '\'') return;
            in.skip(1);
        }
    }

    // Inside a feature comment: "*/" ends the comment, so an instance cut short there is left
    // before it and the comment still ends where it should.
    bool endsComment() { return in.peek() == '*' && in.peek(1) == '/'; }

    // Between the parts of an instance: blanks, and in the Ap202 form comments as well.
    void blanks() {
        if (sfcStrings_)
            skipBlanks();
        else
            skipBlanksAndComments();
    }

    enum class Outcome { None, Some, Dropped };

    // "#n = NAME(...)" or "#n = (A(...) B(...))", up to its closing parenthesis (or, when a part
    // drops the instance, up to that part's opening parenthesis).
    Outcome instance(StepInstance& out, const Wanted& wanted) {
        out.id = 0;
        out.complex = false;
        used_ = 0;
        expect('#');
        out.id = instanceNumber();
        blanks();
        expect('=');
        blanks();
        Outcome outcome = Outcome::None;
        if (in.peek() == '(') {
            in.skip(1);
            out.complex = true;
            for (;;) {
                blanks();
                if (in.peek() == ')') {
                    in.skip(1);
                    break;
                }
                Outcome o = part(out, wanted);
                if (o == Outcome::Dropped) return o;
                if (o == Outcome::Some) outcome = o;
            }
            if (used_ == 0) throw BadInstance{};
        } else {
            outcome = part(out, wanted);
        }
        // Parts of an earlier, longer instance keep their storage for later ones.
        while (out.parts.size() > used_) {
            spare_.push_back(std::move(out.parts.back()));
            out.parts.pop_back();
        }
        return outcome;
    }

    Outcome part(StepInstance& out, const Wanted& wanted) {
        keyword(name_);
        blanks();
        expect('(');
        const Want want = wanted ? wanted(name_, out.complex) : Want::Read;
        if (want == Want::Drop) return Outcome::Dropped;
        const bool parsed = want == Want::Read || want == Want::ReadSparse;
        if (used_ == out.parts.size()) {
            if (spare_.empty()) {
                out.parts.emplace_back();
            } else {
                out.parts.push_back(std::move(spare_.back()));
                spare_.pop_back();
            }
        }
        StepPartial& p = out.parts[used_++];
        p.name = name_;
        p.params.clear();
        p.parsed = parsed;
        sparse_ = want == Want::ReadSparse && keep_ && *keep_;
        instanceId_ = out.id;
        partName_ = &p.name;
        if (parsed)
            params(p.params, 1);
        else
            skipParams(1);
        sparse_ = false;
        return parsed ? Outcome::Some : Outcome::None;
    }

    // The rest of an instance that is not read, by one rule whether it was dropped unread or did
    // not parse, so a drawing reads the same whatever the caller reads of it.
    void passInstance() {
        if (form_ == StepForm::FeatureComment)
            passStrayText();
        else
            toSemicolon();
    }

    // Outside feature comments nothing of the feature-comment form is read: stray text ends at
    // its ';' or where the next comment begins (a string cut short at the end of its comment
    // leaves a quote that must not swallow the comments after it).
    void passStrayText() {
        for (;;) {
            if (!skipUntil(classes().strayStop)) throw Broken{"the file ends inside an instance"};
            if (in.peek() == '/' && in.peek(1) == '*') return;
            if (in.get() == ';') return;
        }
    }

    // Up to and with the instance's ';' (the Ap202 form and the header section). Strings and
    // comments are passed over whole: a ';' in them ends nothing.
    void toSemicolon() {
        for (;;) {
            if (!in.more()) throw Broken{"the file ends inside an instance"};
            const char* p = in.data();
            const size_t n = in.available();
            // Up to the first ';', unless a string or a comment starts before it.
            const char* semicolon = static_cast<const char*>(std::memchr(p, ';', n));
            size_t i = semicolon ? static_cast<size_t>(semicolon - p) : n;
            const char* quote = static_cast<const char*>(std::memchr(p, '\'', i));
            if (quote) i = static_cast<size_t>(quote - p);
            const char* slash = static_cast<const char*>(std::memchr(p, '/', i));
            if (slash) i = static_cast<size_t>(slash - p);
            in.skip(i);
            if (i == n) continue;
            const int c = in.get();
            if (c == ';') return;
            if (c == '\'')
                skipQuoted();
            else if (in.peek() == '*') {
                in.skip(1);
                skipToCommentEnd();
            }
        }
    }

    // The rest of a dropped feature comment, up to and with its "*/".
    void dropToCommentEnd() {
        for (;;) {
            if (!in.more()) throw Broken{"a comment is not closed before the end of the file"};
            const char* p = in.data();
            const size_t n = in.available();
            const void* star = std::memchr(p, '*', n);
            if (!star) {
                in.skip(n);
                continue;
            }
            in.skip(static_cast<size_t>(static_cast<const char*>(star) - p) + 1);
            if (in.peek() == '/') {
                in.skip(1);
                return;
            }
        }
    }

    StepForm form_;
    size_t maxDepth_;
    bool sfcStrings_ = false;
    std::string name_;
    size_t used_ = 0;  // parts of the instance being read
    const Keep* keep_ = nullptr;
    bool sparse_ = false;
    int64_t instanceId_ = 0;
    const std::string* partName_ = nullptr;
    std::vector<StepPartial> spare_;
};

StepReader::StepReader(StepForm form, size_t maxDepth) : lexer_(new Lexer(form, maxDepth)), form_(form) {}

StepReader::~StepReader() = default;

bool StepReader::open(const std::string& path) { return lexer_->in.open(path); }

bool StepReader::readHeader(std::vector<StepInstance>& header) {
    Lexer& lx = *lexer_;
    try {
        lx.skipBlanksAndComments();
        if (!lx.in.lookingAt("ISO-10303-21", 12)) {
            message_ = "the file does not begin with ISO-10303-21;";
            return false;
        }
        lx.in.skip(12);
        lx.skipBlanksAndComments();
        lx.expect(';');
        lx.skipBlanksAndComments();
        if (lx.keyword() != "HEADER") throw BadInstance{};
        lx.skipBlanksAndComments();
        lx.expect(';');
        for (;;) {
            lx.skipBlanksAndComments();
            StepInstance entity;
            entity.parts.emplace_back();
            std::string name = lx.keyword();
            lx.skipBlanksAndComments();
            if (name == "ENDSEC") {
                lx.expect(';');
                break;
            }
            entity.parts.back().name = name;
            try {
                lx.expect('(');
                lx.params(entity.parts.back().params, 1);
                lx.skipBlanksAndComments();
                lx.expect(';');
                header.push_back(std::move(entity));
            } catch (const BadInstance&) {
                ++skipped_;
                lx.toSemicolon();
            }
        }
        lx.skipBlanksAndComments();
        if (lx.keyword() != "DATA") throw BadInstance{};
        lx.skipBlanksAndComments();
        if (lx.in.peek() == '(') {
            lx.in.skip(1);
            lx.skipParams(1);
            lx.skipBlanksAndComments();
        }
        lx.expect(';');
        return true;
    } catch (const Broken& broken) {
        message_ = broken.message;
    } catch (const BadInstance&) {
        message_ = "the header section does not parse";
    }
    return false;
}

StepReader::Result StepReader::next(StepInstance& instance, const Wanted& wanted, const Keep& keep) {
    Lexer& lx = *lexer_;
    lx.keep_ = &keep;
    try {
        for (;;) {
            if (form_ == StepForm::Ap202)
                lx.skipBlanksAndComments();
            else
                lx.skipBlanks();
            int c = lx.in.peek();
            if (c < 0) throw Broken{"the file ends inside its data section"};
            if (form_ == StepForm::FeatureComment && c == '/' && lx.in.peek(1) == '*') {
                if (!lx.in.lookingAt("/*SXF", 5)) {
                    lx.in.skip(2);
                    lx.skipToCommentEnd();
                    continue;
                }
                lx.in.skip(5);
                while (lx.in.peek() >= 0 && !isBlank(lx.in.peek()) && !lx.in.lookingAt("*/", 2)) lx.in.skip(1);
                lx.sfcStrings_ = true;
                try {
                    lx.skipBlanks();
                    const Lexer::Outcome outcome = lx.instance(instance, wanted);
                    if (outcome == Lexer::Outcome::Dropped) {
                        lx.sfcStrings_ = false;
                        lx.dropToCommentEnd();
                        continue;
                    }
                    lx.skipBlanks();
                    if (lx.in.peek() == ';') {
                        lx.in.skip(1);
                        lx.skipBlanks();
                    }
                    if (!lx.in.lookingAt("SXF", 3)) throw BadInstance{};
                    lx.in.skip(3);
                    while (lx.in.peek() >= 0 && !isBlank(lx.in.peek()) && !lx.in.lookingAt("*/", 2)) lx.in.skip(1);
                    if (!lx.in.lookingAt("*/", 2)) throw BadInstance{};
                    lx.in.skip(2);
                    lx.sfcStrings_ = false;
                    if (outcome == Lexer::Outcome::Some) return Result::Instance;
                } catch (const BadInstance&) {
                    lx.sfcStrings_ = false;
                    ++skipped_;
                    lx.skipToCommentEnd();
                }
                continue;
            }
            if (isKeywordStart(c)) {
                std::string word = lx.keyword();
                if (word == "ENDSEC") {
                    lx.skipBlanksAndComments();
                    if (lx.in.peek() != ';') throw Broken{"ENDSEC is not followed by ';'"};
                    lx.in.skip(1);
                    return Result::End;
                }
                ++skipped_;
                lx.passInstance();
                continue;
            }
            try {
                // Instances outside feature comments are no part of the feature-comment form.
                static const Wanted none = [](const std::string&, bool) { return Want::Drop; };
                const Lexer::Outcome outcome = lx.instance(instance, form_ == StepForm::Ap202 ? wanted : none);
                if (outcome == Lexer::Outcome::Dropped) {
                    lx.passInstance();
                    continue;
                }
                lx.skipBlanksAndComments();
                lx.expect(';');
                if (outcome == Lexer::Outcome::Some) return Result::Instance;
            } catch (const BadInstance&) {
                ++skipped_;
                lx.passInstance();
            }
        }
    } catch (const Broken& broken) {
        lx.sfcStrings_ = false;
        message_ = broken.message;
    } catch (const BadInstance&) {
        lx.sfcStrings_ = false;
        message_ = "the data section does not parse";
    }
    return Result::Broken;
}

}  // namespace sxf
