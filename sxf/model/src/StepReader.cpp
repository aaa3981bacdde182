#include <sxf/StepReader.h>

#include "ByteReader.h"

#include <win32/path.h>
#include <win32/text.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sxf {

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
bool isLead(int c) { return c >= 0 && rz::isLeadByte(static_cast<unsigned char>(c)); }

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
        for (;;) {
            skipBlanks();
            if (!in.lookingAt("/*", 2)) return;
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
        int c = in.peek();
        if (!isKeywordStart(c)) throw BadInstance{};
        std::string name;
        while (isKeywordChar(c = in.peek()) || (name.empty() && c == '!')) {
            in.skip(1);
            name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        return name;
    }

    int64_t instanceNumber() {
        int64_t id = 0;
        int digits = 0;
        while (isDigit(in.peek())) {
            int c = in.get();
            if (id < (int64_t{1} << 58)) id = id * 10 + (c - '0');
            ++digits;
        }
        if (digits == 0) throw BadInstance{};
        return id;
    }

    // Values ---------------------------------------------------------------------------------

    void checkDepth(size_t depth) const {
        if (depth > maxDepth_) throw Broken{"lists are nested deeper than the reader allows"};
    }

    // After '(' : values separated by ',' up to ')'.
    void params(std::vector<StepValue>& out, size_t depth) {
        checkDepth(depth);
        blanks();
        if (in.peek() == ')') {
            in.skip(1);
            return;
        }
        for (;;) {
            out.emplace_back();
            value(out.back(), depth);
            blanks();
            int c = in.peek();
            if (c < 0) throw Broken{"the file ends inside an instance"};
            if (c != ')' && c != ',') throw BadInstance{};
            in.skip(1);
            if (c == ')') return;
            blanks();
        }
    }

    // After '(' : like params, but references are kept as bare numbers while every entry is one.
    void list(StepValue& v, size_t depth) {
        checkDepth(depth);
        blanks();
        if (in.peek() == ')') {
            in.skip(1);
            return;
        }
        for (;;) {
            if (v.items.empty() && in.peek() == '#') {
                in.skip(1);
                v.references.push_back(instanceNumber());
            } else {
                if (!v.references.empty()) {
                    for (int64_t id : v.references) {
                        v.items.emplace_back();
                        v.items.back().kind = StepValue::Kind::Reference;
                        v.items.back().integer = id;
                    }
                    v.references.clear();
                }
                v.items.emplace_back();
                value(v.items.back(), depth);
            }
            blanks();
            int c = in.peek();
            if (c < 0) throw Broken{"the file ends inside an instance"};
            if (c != ')' && c != ',') throw BadInstance{};
            in.skip(1);
            if (c == ')') return;
            blanks();
        }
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
            if (sfcStrings_)
                sfcQuoted(v.text);
            else
                quoted(v.text);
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

    // '...' of the Ap202 rules, after the opening quote.
    void quoted(std::string& out) {
        for (;;) {
            int c = in.get();
            if (c < 0) throw Broken{"a string is not closed before the end of the file"};
            if (c == '\'') {
                if (in.peek() != '\'') return;
                in.skip(1);
                out += '\'';
            } else if (c == '\\') {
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

    // '...' of a feature comment: raw CP932, '' for a quote, no directives.
    void sfcQuoted(std::string& out) {
        for (;;) {
            int c = in.get();
            if (c < 0) throw Broken{"a string is not closed before the end of the file"};
            if (c == '\'') {
                if (in.peek() != '\'') return;
                in.skip(1);
                out += '\'';
            } else if (isLead(c) && isTrailByte(in.peek())) {
                out += static_cast<char>(c);
                out += static_cast<char>(in.get());
            } else {
                out += static_cast<char>(c);
            }
        }
    }

    // \'...\' of a feature comment, after the opening \'.
    void sfcText(std::string& out) {
        for (;;) {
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
    void skipParams(size_t depth) {
        checkDepth(depth);
        size_t level = 1;
        for (;;) {
            int c = in.peek();
            if (c < 0) throw Broken{"the file ends inside an instance"};
            if (c == ';' && !sfcStrings_) throw BadInstance{};
            if (sfcStrings_ && endsComment()) throw BadInstance{};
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
            }
        }
    }

    void skipQuoted() {
        for (;;) {
            int c = in.get();
            if (c < 0) throw Broken{"a string is not closed before the end of the file"};
            if (c == '\'') {
                if (in.peek() != '\'') return;
                in.skip(1);
            } else if (isLead(c) && isTrailByte(in.peek())) {
                in.skip(1);
            }
        }
    }

    // After an instance that did not parse (Ap202 rules): on to its ';'.
    void resyncToSemicolon() {
        for (;;) {
            int c = in.get();
            if (c < 0) throw Broken{"the file ends inside an instance"};
            if (c == ';') return;
            if (c == '\'') skipQuoted();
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

    // "#n = NAME(...)" or "#n = (A(...) B(...))", up to its closing parenthesis.
    bool instance(StepInstance& out, const Wanted& wanted) {
        out.id = 0;
        out.complex = false;
        out.parts.clear();
        expect('#');
        out.id = instanceNumber();
        blanks();
        expect('=');
        blanks();
        bool any = false;
        if (in.peek() == '(') {
            in.skip(1);
            out.complex = true;
            for (;;) {
                blanks();
                if (in.peek() == ')') {
                    in.skip(1);
                    break;
                }
                any = part(out, wanted) || any;
            }
            if (out.parts.empty()) throw BadInstance{};
        } else {
            any = part(out, wanted);
        }
        return any;
    }

    bool part(StepInstance& out, const Wanted& wanted) {
        out.parts.emplace_back();
        StepPartial& p = out.parts.back();
        p.name = keyword();
        blanks();
        expect('(');
        p.parsed = !wanted || wanted(p.name);
        if (p.parsed)
            params(p.params, 1);
        else
            skipParams(1);
        return p.parsed;
    }

    StepForm form_;
    size_t maxDepth_;
    bool sfcStrings_ = false;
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
                lx.resyncToSemicolon();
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

StepReader::Result StepReader::next(StepInstance& instance, const Wanted& wanted) {
    Lexer& lx = *lexer_;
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
                    bool any = lx.instance(instance, wanted);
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
                    if (any) return Result::Instance;
                } catch (const BadInstance&) {
                    lx.sfcStrings_ = false;
                    ++skipped_;
                    lx.skipToCommentEnd();
                }
                continue;
            }
            if (isKeywordStart(c)) {
                std::string word = lx.keyword();
                lx.skipBlanksAndComments();
                if (word == "ENDSEC") {
                    lx.expect(';');
                    return Result::End;
                }
                ++skipped_;
                lx.resyncToSemicolon();
                continue;
            }
            try {
                bool any = lx.instance(instance, form_ == StepForm::Ap202 ? wanted : Wanted([](const std::string&) { return false; }));
                lx.skipBlanksAndComments();
                lx.expect(';');
                if (any && form_ == StepForm::Ap202) return Result::Instance;
            } catch (const BadInstance&) {
                ++skipped_;
                lx.resyncToSemicolon();
            }
        }
    } catch (const Broken& broken) {
        lx.sfcStrings_ = false;
        message_ = broken.message;
        return Result::Broken;
    }
}

}  // namespace sxf
