// rzrc's compiler (see compiler.h and main.cpp for the statements).
#include "compiler.h"

#include "script.h"

#include <win32/dialog.h>
#include <win32/input.h>
#include <win32/menu.h>
#include <win32/resource.h>
#include <win32/window.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace rzrc {

namespace {

struct Menu {
    long long id;
    std::vector<std::string> entries;  // C++ initialisers
};

class Compiler {
public:
    Compiler(std::string script) : script_(std::move(script)) {}

    std::string compile(std::vector<std::string>& dependencies) {
        std::string text;
        if (!readText(script_, text)) fail(script_, "cannot read the script");
        names_ = builtinNames();
        Lexer lexer(script_, text);
        lexer_ = &lexer;
        std::vector<std::string> includes;
        t_ = lexer.tokens(names_, includes);
        dependencies = includes;
        while (peek().kind != Token::End) statement();
        dependencies.insert(dependencies.end(), files_.begin(), files_.end());
        return output();
    }

private:
    const Token& peek(size_t ahead = 0) const { return t_[std::min(i_ + ahead, t_.size() - 1)]; }
    std::string where(const Token& t) const { return t.where(); }
    std::string where() const { return where(peek()); }
    const Token& next() {
        const Token& t = peek();
        if (t.kind != Token::End) ++i_;
        return t;
    }
    bool isName(const char* n, size_t ahead = 0) const { return peek(ahead).kind == Token::Name && peek(ahead).text == n; }
    bool isPunct(const char* p) const { return peek().kind == Token::Punct && peek().text == p; }
    void expectPunct(const char* p) {
        if (!isPunct(p)) fail(where(), std::string("'") + p + "' expected");
        next();
    }
    void begin() {
        if (isName("BEGIN") || isPunct("{")) {
            next();
            return;
        }
        fail(where(), "BEGIN expected");
    }
    bool atEnd() {
        if (isName("END") || isPunct("}")) {
            next();
            return true;
        }
        if (peek().kind == Token::End) fail(where(), "END expected");
        return false;
    }
    void defineOnce(std::map<std::string, std::string>& defined, const std::string& what, const Token& at) {
        auto done = defined.emplace(what, where(at));
        if (!done.second) fail(where(at), what + " defined twice (first at " + done.first->second + ")");
    }
    bool comma() {
        if (!isPunct(",")) return false;
        next();
        return true;
    }
    long long number() {
        // NOT takes bits out of what comes before it in a style
        long long v = 0;
        bool first = true;
        while (true) {
            if (isName("NOT")) {
                next();
                long long bits = Lexer::term(t_, i_, names_, *lexer_);
                v &= ~bits;
            } else {
                if (!first) fail(where(), "'|' expected");
                v = Lexer::evaluate(t_, i_, names_, *lexer_);
            }
            first = false;
            if (isPunct("|")) {
                next();
                if (isName("NOT")) continue;
                v |= Lexer::evaluate(t_, i_, names_, *lexer_);
            }
            if (!isName("NOT")) break;
        }
        return v;
    }
    // A control's optional style over its statement's default: bits are added to the default, and
    // NOT takes bits out of it ("NOT WS_VISIBLE" hides a control that is shown by default).
    long long styleOver(long long base) {
        long long v = base;
        while (true) {
            if (isName("NOT")) {
                next();
                v &= ~Lexer::term(t_, i_, names_, *lexer_);
            } else {
                v |= Lexer::evaluate(t_, i_, names_, *lexer_);
            }
            if (!isPunct("|") && !isName("NOT")) break;
            if (isPunct("|")) next();
        }
        return v;
    }
    std::string text() {
        if (peek().kind != Token::String) fail(where(), "a text in quotes expected");
        std::string s = next().text;
        while (peek().kind == Token::String) s += next().text;  // adjacent texts join
        return s;
    }
    std::string cp932Checked(const std::string& s, const Token& at) {
        std::string cp;
        if (!convert(s, "CP932", cp)) fail(where(at), "the text has no CP932 form: " + s);
        return cp;
    }

    void statement() {
        if (isName("STRINGTABLE")) {
            next();
            while (isName("LANGUAGE") || isName("CHARACTERISTICS") || isName("VERSION")) skipOption();
            begin();
            while (!atEnd()) {
                long long id = number();
                comma();
                const Token& at = peek();
                std::string s = text();
                cp932Checked(s, at);
                defineOnce(stringIds_, "string " + std::to_string(id), at);
                strings_.push_back("{" + std::to_string(id) + "u, " + literal(s) + "}");
                stringData_.push_back("\"" + std::to_string(id) + "\" \"\\0\" " + literal(s) + " \"\\0\"");
            }
            return;
        }
        if (isName("LANGUAGE")) {
            skipOption();
            return;
        }
        const Token& idToken = peek();
        long long id = number();
        if (!peek().text.size() || peek().kind != Token::Name) fail(where(), "a resource type expected");
        std::string type = next().text;
        std::string key = type + " " + std::to_string(id);
        defineOnce(defined_, key, idToken);
        if (type == "MENU" || type == "MENUEX") menu(id);
        else if (type == "ACCELERATORS") accelerators(id);
        else if (type == "TOOLBAR") toolBar(id);
        else if (type == "DIALOG" || type == "DIALOGEX") dialog(id, type == "DIALOGEX");
        else if (type == "BITMAP") file(id, 2, "Bitmap", true);
        else if (type == "ICON") file(id, 14, "Icon", false);
        else if (type == "CURSOR") file(id, 12, "Cursor", false);
        else if (type == "VERSIONINFO") version();
        else fail(where(idToken), "unknown resource type " + type);
    }

    void skipOption() {
        next();
        number();
        while (comma()) number();
    }

    void menu(long long id) {
        while (isName("DISCARDABLE") || isName("PRELOAD") || isName("MOVEABLE")) next();
        Menu m{id, {}};
        begin();
        menuItems(m);
        menus_.push_back(m);
    }

    void menuItems(Menu& m) {
        while (!atEnd()) {
            const Token& at = peek();
            if (isName("POPUP")) {
                next();
                std::string s = text();
                cp932Checked(s, at);
                long long flags = 0x10;
                while (comma()) flags |= menuFlag();
                m.entries.push_back("{" + std::to_string(flags) + "u, 0u, " + literal(s) + "}");
                begin();
                menuItems(m);
                m.entries.push_back("RZ_END_POPUP");
            } else if (isName("MENUITEM")) {
                next();
                if (isName("SEPARATOR")) {
                    next();
                    m.entries.push_back("RZ_SEPARATOR");
                    continue;
                }
                std::string s = text();
                cp932Checked(s, at);
                comma();
                long long item = number();
                long long flags = 0;
                while (comma()) flags |= menuFlag();
                m.entries.push_back("{" + std::to_string(flags) + "u, " + std::to_string(item) + "u, " + literal(s) + "}");
            } else {
                fail(where(), "POPUP or MENUITEM expected");
            }
        }
    }

    long long menuFlag() {
        const Token& t = next();
        if (t.kind != Token::Name) fail(where(t), "a menu option expected");
        if (t.text == "GRAYED") return MF_GRAYED;
        if (t.text == "INACTIVE") return MF_DISABLED;
        if (t.text == "CHECKED") return MF_CHECKED;
        if (t.text == "MENUBARBREAK") return MF_MENUBARBREAK;
        if (t.text == "MENUBREAK") return MF_MENUBREAK;
        if (t.text == "HELP") return 0;
        fail(where(t), "unknown menu option " + t.text);
    }

    void accelerators(long long id) {
        begin();
        std::vector<std::vector<int>> entries;
        while (!atEnd()) {
            const Token& at = peek();
            long long key = 0;
            bool control = false, quoted = peek().kind == Token::String;
            if (quoted) {
                std::string k = next().text;
                if (k.size() == 2 && k[0] == '^') {
                    key = std::toupper(static_cast<unsigned char>(k[1])) - 'A' + 1;
                    control = true;
                } else if (k.size() == 1) {
                    key = static_cast<unsigned char>(k[0]);
                } else {
                    fail(where(at), "a key is one character: \"" + k + "\"");
                }
            } else {
                key = number();
            }
            comma();
            long long cmd = number();
            long long flags = 0;
            while (comma()) {
                const Token& t = next();
                if (t.text == "VIRTKEY") {
                    flags |= FVIRTKEY;
                } else if (t.text == "ASCII") {
                    // the default
                } else if (t.text == "SHIFT") {
                    flags |= FSHIFT;
                } else if (t.text == "CONTROL") {
                    flags |= FCONTROL;
                } else if (t.text == "ALT") {
                    flags |= FALT;
                } else if (t.text == "NOINVERT") {
                    flags |= FNOINVERT;
                } else {
                    fail(where(t), "unknown accelerator option " + t.text);
                }
            }
            // a quoted letter of a VIRTKEY entry names its key, whose code is the capital's
            if (quoted && (flags & FVIRTKEY) && key >= 'a' && key <= 'z') key -= 'a' - 'A';
            if (control && (flags & FVIRTKEY)) fail(where(at), "\"^key\" is a character, not a VIRTKEY");
            entries.push_back({static_cast<int>(flags), static_cast<int>(key), static_cast<int>(cmd)});
        }
        if (entries.empty()) fail(where(), "an accelerator table needs entries");
        std::vector<unsigned char> bytes;
        for (size_t k = 0; k < entries.size(); ++k) {
            int flags = entries[k][0] | (k + 1 == entries.size() ? 0x80 : 0);
            for (int v : {flags, entries[k][1], entries[k][2], 0}) {
                bytes.push_back(static_cast<unsigned char>(v & 0xFF));
                bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
            }
        }
        data_.push_back({9, id, "Accelerators", bytes});
    }

    void toolBar(long long id) {
        long long w = number();
        comma();
        long long h = number();
        begin();
        std::vector<long long> items;
        while (!atEnd()) {
            if (isName("SEPARATOR")) {
                next();
                items.push_back(0);
            } else if (isName("BUTTON")) {
                next();
                items.push_back(number());
            } else {
                fail(where(), "BUTTON or SEPARATOR expected");
            }
        }
        std::string list;
        for (long long v : items) list += (list.empty() ? "" : ", ") + std::to_string(v) + "u";
        toolBars_.push_back("RZ_TOOLBAR(" + std::to_string(id) + ", " + std::to_string(w) + ", " + std::to_string(h) +
                            (list.empty() ? "" : ", " + list) + ")");
    }

    struct Item {
        long long style = 0, exStyle = 0;
        long long x = 0, y = 0, cx = 0, cy = 0, id = 0;
        std::string cls;  // UTF-8, or a predefined atom
        int atom = 0;
        std::string text;
        int textOrdinal = -1;
    };

    void dialog(long long id, bool extended) {
        long long x = number();
        comma();
        long long y = number();
        comma();
        long long cx = number();
        comma();
        long long cy = number();
        if (extended && comma()) number();  // help id
        long long style = WS_POPUP | WS_BORDER | WS_SYSMENU, exStyle = 0;
        std::string caption, face, cls;
        long long pointSize = 0;
        bool hasFont = false;
        long long menuId = 0;
        while (!(isName("BEGIN") || isPunct("{"))) {
            const Token& t = next();
            if (t.kind != Token::Name) fail(where(t), "a dialog option or BEGIN expected");
            if (t.text == "STYLE") {
                style = number();
            } else if (t.text == "EXSTYLE") {
                exStyle = number();
            } else if (t.text == "CAPTION") {
                const Token& at = peek();
                caption = text();
                cp932Checked(caption, at);
                style |= WS_CAPTION;
            } else if (t.text == "FONT") {
                pointSize = number();
                comma();
                const Token& at = peek();
                face = text();
                cp932Checked(face, at);
                while (comma()) number();
                hasFont = true;
            } else if (t.text == "CLASS") {
                cls = text();
            } else if (t.text == "MENU") {
                menuId = number();
            } else if (t.text == "LANGUAGE" || t.text == "CHARACTERISTICS" || t.text == "VERSION") {
                number();
                while (comma()) number();
            } else {
                fail(where(t), "unknown dialog option " + t.text);
            }
        }
        if (hasFont) style |= DS_SETFONT;
        std::vector<Item> items;
        begin();
        while (!atEnd()) items.push_back(control());
        // the template as Windows lays it out in memory: DLGTEMPLATE, menu, class, caption,
        // the font, then each DLGITEMTEMPLATE on a DWORD boundary
        std::vector<unsigned char> b;
        auto word = [&](long long v) {
            b.push_back(static_cast<unsigned char>(v & 0xFF));
            b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
        };
        auto dword = [&](long long v) {
            word(v & 0xFFFF);
            word((v >> 16) & 0xFFFF);
        };
        auto utf16 = [&](const std::string& s) {
            std::string u;
            if (!convert(s, "UTF-16LE", u)) fail(script_, "a text that UTF-16 cannot hold");
            b.insert(b.end(), u.begin(), u.end());
            word(0);
        };
        dword(style);
        dword(exStyle);
        word(static_cast<long long>(items.size()));
        word(x);
        word(y);
        word(cx);
        word(cy);
        if (menuId) {
            word(0xFFFF);
            word(menuId);
        } else {
            word(0);
        }
        if (cls.empty()) {
            word(0);
        } else {
            utf16(cls);
        }
        utf16(caption);
        if (hasFont) {
            word(pointSize);
            utf16(face);
        }
        for (const Item& it : items) {
            while (b.size() % 4) b.push_back(0);
            dword(it.style);
            dword(it.exStyle);
            word(it.x);
            word(it.y);
            word(it.cx);
            word(it.cy);
            word(it.id);
            if (it.atom) {
                word(0xFFFF);
                word(it.atom);
            } else {
                utf16(it.cls);
            }
            if (it.textOrdinal >= 0) {
                word(0xFFFF);
                word(it.textOrdinal);
            } else {
                utf16(it.text);
            }
            word(0);  // no creation data
        }
        data_.push_back({5, id, "Dialog", b});
    }

    Item control() {
        const Token& at = peek();
        if (at.kind != Token::Name) fail(where(at), "a control expected");
        std::string kind = next().text;
        Item it;
        const long long child = WS_CHILD | WS_VISIBLE;
        struct Text {
            const char* name;
            int atom;
            long long style;
        };
        static const Text texts[] = {
            {"LTEXT", 0x82, SS_LEFT | WS_GROUP},
            {"CTEXT", 0x82, SS_CENTER | WS_GROUP},
            {"RTEXT", 0x82, SS_RIGHT | WS_GROUP},
            {"PUSHBUTTON", 0x80, BS_PUSHBUTTON | WS_TABSTOP},
            {"DEFPUSHBUTTON", 0x80, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {"GROUPBOX", 0x80, BS_GROUPBOX},
            {"CHECKBOX", 0x80, BS_CHECKBOX | WS_TABSTOP},
            {"AUTOCHECKBOX", 0x80, BS_AUTOCHECKBOX | WS_TABSTOP},
            {"RADIOBUTTON", 0x80, BS_RADIOBUTTON},
            {"AUTORADIOBUTTON", 0x80, BS_AUTORADIOBUTTON},
        };
        static const Text plain[] = {
            {"EDITTEXT", 0x81, 0x0000 | WS_BORDER | WS_TABSTOP},
            {"LISTBOX", 0x83, 0x0001 | WS_BORDER},
            {"COMBOBOX", 0x85, WS_TABSTOP},
        };
        auto geometry = [&] {
            it.x = number();
            comma();
            it.y = number();
            comma();
            it.cx = number();
            comma();
            it.cy = number();
        };
        // text (for those that have one), id, geometry, then optional style and extended style
        auto standard = [&](const Text& t, bool withText) {
            if (withText) {
                const Token& textAt = peek();
                it.text = text();
                cp932Checked(it.text, textAt);
                comma();
            }
            it.id = number();
            comma();
            geometry();
            it.atom = t.atom;
            it.style = child | t.style;
            if (comma()) it.style = styleOver(it.style);
            if (comma()) it.exStyle = number();
            return it;
        };
        for (const Text& t : texts) {
            if (kind == t.name) return standard(t, true);
        }
        for (const Text& t : plain) {
            if (kind == t.name) return standard(t, false);
        }
        if (kind == "ICON") {
            it.textOrdinal = static_cast<int>(number());
            comma();
            it.id = number();
            comma();
            it.x = number();
            comma();
            it.y = number();
            if (comma()) {
                it.cx = number();
                comma();
                it.cy = number();
            }
            it.atom = 0x82;
            it.style = child | SS_ICON;
            if (comma()) it.style = styleOver(it.style);
            return it;
        }
        if (kind == "CONTROL") {
            const Token& textAt = peek();
            it.text = text();
            cp932Checked(it.text, textAt);
            comma();
            it.id = number();
            comma();
            if (peek().kind == Token::String) {
                it.cls = next().text;
            } else {
                const Token& c = next();
                static const std::map<std::string, int> atoms = {
                    {"BUTTON", 0x80}, {"EDIT", 0x81}, {"STATIC", 0x82}, {"LISTBOX", 0x83}, {"SCROLLBAR", 0x84}, {"COMBOBOX", 0x85}};
                auto a = atoms.find(c.text);
                if (a == atoms.end()) fail(where(c), "unknown control class " + c.text);
                it.atom = a->second;
            }
            comma();
            it.style = child | number();
            comma();
            geometry();
            if (comma()) it.exStyle = number();
            return it;
        }
        fail(where(at), "unknown control " + kind);
    }

    void file(long long id, int type, const char* kind, bool bitmap) {
        const Token& at = peek();
        std::string name = text();
        std::string path = name.size() && name[0] == '/' ? name : folderOf(at.file) + "/" + name;
        std::string bytes;
        if (!readText(path, bytes)) fail(where(at), "cannot read " + path);
        files_.push_back(path);
        std::vector<unsigned char> data(bytes.begin(), bytes.end());
        if (bitmap) {
            // a BITMAP resource is the file without its 14-byte file header
            if (data.size() < 14 + 40 || data[0] != 'B' || data[1] != 'M') fail(where(at), path + " is no BMP file");
            data.erase(data.begin(), data.begin() + 14);
        } else if (data.size() < 6 || data[0] != 0 || data[1] != 0 || (data[2] != 1 && data[2] != 2)) {
            fail(where(at), path + " is no ICO or CUR file");
        }
        data_.push_back({type, id, kind, data});
    }

    void version() {
        long long fileVersion[4] = {0, 0, 0, 0}, productVersion[4] = {0, 0, 0, 0};
        while (!(isName("BEGIN") || isPunct("{"))) {
            const Token& t = next();
            if (t.text == "FILEVERSION" || t.text == "PRODUCTVERSION") {
                long long* v = t.text == "FILEVERSION" ? fileVersion : productVersion;
                for (int k = 0; k < 4; ++k) {
                    v[k] = number();
                    if (k < 3 && !comma()) break;
                }
            } else if (t.text == "FILEFLAGSMASK" || t.text == "FILEFLAGS" || t.text == "FILEOS" || t.text == "FILETYPE" ||
                       t.text == "FILESUBTYPE") {
                number();
            } else {
                fail(where(t), "unknown version option " + t.text);
            }
        }
        begin();
        versionBlock();
        auto four = [](const long long* v) {
            return "RZ_VERSION(" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) + ", " +
                   std::to_string(v[3]) + ")";
        };
        versionHead_ = four(fileVersion) + ", " + four(productVersion);
    }

    void versionBlock() {
        while (!atEnd()) {
            if (isName("BLOCK")) {
                next();
                text();
                begin();
                versionBlock();
            } else if (isName("VALUE")) {
                next();
                const Token& at = peek();
                std::string key = text();
                if (!comma()) fail(where(), "',' expected");
                if (peek().kind == Token::String) {
                    std::string value = text();
                    cp932Checked(value, at);
                    versionValues_.push_back("{" + literal(key) + ", " + literal(value) + "}");
                } else {
                    // a translation entry: numbers, kept by the platform as its own
                    number();
                    while (comma()) number();
                }
            } else {
                fail(where(), "BLOCK or VALUE expected");
            }
        }
    }

    // A C++ narrow literal of UTF-8 text: the compiler makes it CP932.
    static std::string literal(const std::string& s) {
        std::string out = "\"";
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c == '?') {
                out += "\\?";  // never a trigraph
            } else if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03o", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
        return out + "\"";
    }

    std::string output() const {
        std::ostringstream o;
        std::string name = script_.substr(script_.rfind('/') + 1);
        o << "// Written by rzrc from " << name << ": the resources of this library. Not edited by hand.\n";
        o << "#include <win32/resource.h>\n\n";
        o << "// clang-format off\n";
        if (!strings_.empty()) {
            o << "RZ_STRING_TABLE(\n";
            for (size_t k = 0; k < strings_.size(); ++k) o << "    " << strings_[k] << (k + 1 < strings_.size() ? ",\n" : "\n");
            o << ")\n";
            // The same table once more as plain data in a section of its own, so that a library
            // opened as a data file gives its strings without being loaded: "RZST", a zero, then
            // per entry the decimal id, a zero, the text, a zero.
            o << "namespace {\n";
            o << "__attribute__((section(RZ_STRING_DATA_SECTION), used)) const char rzStringData[] =\n    \"RZST\" \"\\0\"";
            for (const std::string& d : stringData_) o << "\n    " << d;
            o << ";\n}  // namespace\n";
        }
        for (const Menu& m : menus_) {
            o << "RZ_MENU(" << m.id << "u";
            for (const std::string& e : m.entries) o << ",\n    " << e;
            o << ")\n";
        }
        for (const std::string& t : toolBars_) o << t << "\n";
        if (!versionHead_.empty()) {
            o << "RZ_VERSION_INFO(" << versionHead_;
            for (const std::string& v : versionValues_) o << ",\n    " << v;
            if (versionValues_.empty()) o << ", {\"FileDescription\", \"\"}";
            o << ")\n";
        }
        o << "namespace {\n";
        int n = 0;
        for (const Data& d : data_) {
            std::string var = "rz" + d.kind + std::to_string(d.id) + "_" + std::to_string(n++);
            o << "alignas(4) const unsigned char " << var << "[] = {";
            for (size_t k = 0; k < d.bytes.size(); ++k) {
                if (k % 20 == 0) o << "\n    ";
                o << static_cast<int>(d.bytes[k]) << ",";
            }
            o << "\n};\n";
            o << "const ::rz::DataRegistration " << var << "Registration(RzThisModule(), " << d.type << "u, " << d.id
              << "u, " << var << ", sizeof(" << var << "));\n";
        }
        o << "}  // namespace\n";
        o << "// clang-format on\n";
        return o.str();
    }

    struct Data {
        int type;
        long long id;
        std::string kind;
        std::vector<unsigned char> bytes;
    };

    std::string script_;
    std::map<std::string, long long> names_;
    std::vector<Token> t_;
    size_t i_ = 0;
    Lexer* lexer_ = nullptr;
    std::vector<std::string> strings_;
    std::vector<std::string> stringData_;  // the entries of the string-data section
    // where each string and each resource was defined: a second definition names both places
    std::map<std::string, std::string> stringIds_;
    std::map<std::string, std::string> defined_;
    std::vector<Menu> menus_;
    std::vector<std::string> toolBars_;
    std::vector<Data> data_;
    std::vector<std::string> files_;
    std::string versionHead_;
    std::vector<std::string> versionValues_;
};

}  // namespace

std::string compile(const std::string& script, std::vector<std::string>& dependencies) {
    Compiler compiler(script);
    return compiler.compile(dependencies);
}

}  // namespace rzrc
