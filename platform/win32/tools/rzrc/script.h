// rzrc's reading of a script: its failures (file:line and what), the names it may use, the
// tokens of its text with the integer #define lines of its headers, and its number expressions.
#pragma once

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace rzrc {

struct Failure {
    std::string where;
    std::string what;
};

[[noreturn]] inline void fail(const std::string& where, const std::string& what) {
    throw Failure{where, what};
}

// The folder of a path ("." for a bare name).
std::string folderOf(const std::string& path);
bool readText(const std::string& path, std::string& out);
// UTF-8 text converted by iconv; false when it has no form in the target.
bool convert(const std::string& text, const char* to, std::string& out);
// The names a script may use, from the platform's own headers.
std::map<std::string, long long> builtinNames();

struct Token {
    enum Kind { Name, Number, String, Punct, End } kind = End;
    std::string text;
    long long value = 0;
    int line = 0;
    std::string file;  // the script or the included fragment that holds it
    std::string where() const { return file + ":" + std::to_string(line); }
};

class Lexer {
public:
    Lexer(std::string file, std::string text, int depth = 0)
        : file_(std::move(file)), text_(std::move(text)), depth_(depth) {}

    std::vector<Token> tokens(std::map<std::string, long long>& names, std::vector<std::string>& includes) {
        std::vector<Token> out;
        while (true) {
            skipSpace();
            if (at_ >= text_.size()) break;
            char c = text_[at_];
            if (c == '#' && atLineStart()) {
                directive(names, includes, out);
                continue;
            }
            Token t;
            t.line = line_;
            t.file = file_;
            if (c == '"') {
                t.kind = Token::String;
                t.text = string();
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                t.kind = Token::Number;
                t.value = number();
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                t.kind = Token::Name;
                size_t start = at_;
                while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
                t.text = text_.substr(start, at_ - start);
            } else if (std::strchr(",|+-~()&{}", c)) {
                t.kind = Token::Punct;
                t.text = std::string(1, c);
                ++at_;
            } else {
                fail(where(), std::string("unexpected character '") + c + "'");
            }
            out.push_back(t);
        }
        Token end;
        end.line = line_;
        end.file = file_;
        out.push_back(end);
        return out;
    }

    std::string where() const { return file_ + ":" + std::to_string(line_); }

private:
    bool atLineStart() const {
        for (size_t i = at_; i > 0; --i) {
            char p = text_[i - 1];
            if (p == '\n') return true;
            if (p != ' ' && p != '\t') return false;
        }
        return true;
    }

    void skipSpace() {
        while (at_ < text_.size()) {
            char c = text_[at_];
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
            } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
                while (at_ < text_.size() && text_[at_] != '\n') ++at_;
            } else if (c == '/' && at_ + 1 < text_.size() && text_[at_ + 1] == '*') {
                size_t end = text_.find("*/", at_ + 2);
                if (end == std::string::npos) fail(where(), "comment without end");
                for (size_t i = at_; i < end; ++i)
                    if (text_[i] == '\n') ++line_;
                at_ = end + 2;
            } else {
                break;
            }
        }
    }

    std::string string() {
        ++at_;
        std::string out;
        while (true) {
            if (at_ >= text_.size() || text_[at_] == '\n') fail(where(), "text without its closing quote");
            char c = text_[at_++];
            if (c == '"') {
                if (at_ < text_.size() && text_[at_] == '"') {
                    out += '"';
                    ++at_;
                    continue;
                }
                break;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) fail(where(), "escape at the end");
            char e = text_[at_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'a': out += '\b'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case '0': out += '\0'; break;
            default: fail(where(), std::string("unknown escape \\") + e);
            }
        }
        return out;
    }

    long long number() {
        size_t start = at_;
        int base = 10;
        if (text_[at_] == '0' && at_ + 1 < text_.size() && (text_[at_ + 1] == 'x' || text_[at_ + 1] == 'X')) {
            base = 16;
            at_ += 2;
        }
        size_t digits = at_;
        while (at_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        if (at_ == digits) fail(where(), "a number without digits");
        std::string d = text_.substr(digits, at_ - digits);
        while (at_ < text_.size() && (text_[at_] == 'L' || text_[at_] == 'l' || text_[at_] == 'U' || text_[at_] == 'u')) ++at_;
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(d.c_str(), &end, base);
        if (errno || *end) fail(where(), "a bad number: " + text_.substr(start, at_ - start));
        return v;
    }

    // A header of #define lines gives names; a fragment of statements ("x.rzrc", beside the file
    // that includes it) is read in its place, its images beside it.
    void directive(std::map<std::string, long long>& names, std::vector<std::string>& includes,
                   std::vector<Token>& out) {
        size_t end = text_.find('\n', at_);
        std::string lineText = text_.substr(at_, end == std::string::npos ? std::string::npos : end - at_);
        at_ = end == std::string::npos ? text_.size() : end;
        std::istringstream s(lineText);
        std::string word;
        s >> word;
        if (word == "#include") {
            std::string rest;
            std::getline(s, rest);
            size_t q1 = rest.find('"'), q2 = rest.rfind('"');
            if (q1 == std::string::npos || q2 == q1) fail(where(), "#include wants a name in quotes");
            std::string header = folderOf(file_) + "/" + rest.substr(q1 + 1, q2 - q1 - 1);
            std::string text;
            if (!readText(header, text)) fail(where(), "cannot read " + header);
            includes.push_back(header);
            if (isFragment(header)) {
                if (depth_ >= kMaxDepth) fail(where(), "fragments included too deeply (a fragment includes itself?)");
                Lexer inner(header, text, depth_ + 1);
                std::vector<Token> statements = inner.tokens(names, includes);
                out.insert(out.end(), statements.begin(), statements.end() - 1);
            } else {
                defines(header, text, names);
            }
        } else if (word == "#define") {
            defines(file_, lineText, names);
        } else if (word != "#pragma") {
            fail(where(), "unknown directive " + word);
        }
    }

    // The integer #define lines of a header; others are passed over.
    static void defines(const std::string& file, const std::string& text, std::map<std::string, long long>& names) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            size_t comment = line.find("//");
            if (comment != std::string::npos) line = line.substr(0, comment);
            std::istringstream s(line);
            std::string hash, name;
            s >> hash >> name;
            if (hash != "#define" || name.empty() || name.find('(') != std::string::npos) continue;
            std::string value;
            std::getline(s, value);
            Lexer inner(file, value);
            std::map<std::string, long long> none;
            std::vector<std::string> noIncludes;
            try {
                std::vector<Token> t = inner.tokens(none, noIncludes);
                size_t i = 0;
                long long v = evaluate(t, i, names, inner);
                if (t[i].kind == Token::End) names[name] = v;
            } catch (const Failure&) {
                // not a number: not ours
            }
        }
    }

public:
    static long long evaluate(const std::vector<Token>& t, size_t& i, const std::map<std::string, long long>& names,
                              const Lexer& lexer) {
        long long v = term(t, i, names, lexer);
        while (t[i].kind == Token::Punct && (t[i].text == "|" || t[i].text == "+" || t[i].text == "-" || t[i].text == "&")) {
            std::string op = t[i++].text;
            long long r = term(t, i, names, lexer);
            v = op == "|" ? (v | r) : op == "+" ? v + r : op == "-" ? v - r : (v & r);
        }
        return v;
    }

    static long long term(const std::vector<Token>& t, size_t& i, const std::map<std::string, long long>& names,
                          const Lexer& lexer) {
        const Token& k = t[i];
        if (k.kind == Token::Number) {
            ++i;
            return k.value;
        }
        if (k.kind == Token::Punct && k.text == "(") {
            ++i;
            long long v = evaluate(t, i, names, lexer);
            if (t[i].text != ")") fail(t[i].where(), "')' expected");
            ++i;
            return v;
        }
        if (k.kind == Token::Punct && (k.text == "~" || k.text == "-")) {
            ++i;
            long long v = term(t, i, names, lexer);
            return k.text == "~" ? ~v : -v;
        }
        if (k.kind == Token::Name) {
            auto it = names.find(k.text);
            if (it == names.end()) fail(k.where(), "unknown name " + k.text);
            ++i;
            return it->second;
        }
        fail(k.where(), "a number expected");
    }

private:
    static constexpr int kMaxDepth = 16;
    static bool isFragment(const std::string& name) {
        if (name.size() < 5) return false;
        std::string tail = name.substr(name.size() - 5);
        for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return tail == ".rzrc";
    }

    std::string file_;
    std::string text_;
    size_t at_ = 0;
    int line_ = 1;
    int depth_ = 0;
};

}  // namespace rzrc
