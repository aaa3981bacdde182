// Fonts and text output (see wingdi.h and text.h).
#include <win32/debug.h>
#include <win32/display.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/text.h>

#include "gdi/canvas.h"
#include "gdi/recording.h"
#include "gdi/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace rz::gdi {

Face::~Face() = default;

// The sum holds DCState's charExtra only if the caller has added it to the advances first, as
// textOut does; GetTextExtentPoint32 adds it to the sum instead.
int Run::width() const {
    int w = 0;
    for (int a : advances) w += a;
    return w;
}

// Gives 2 only when a lead byte has another byte after it inside the text. A lead byte at the very
// end counts as a character of 1 byte, so a loop that steps by this value lands exactly on length
// and never reads past it. Measuring, shaping and the extent functions all divide text by this
// rule, which keeps their character numbers in step.
size_t characterLength(const char* text, size_t length, size_t i) {
    return rz::isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < length ? 2 : 1;
}

namespace {

// The Japanese faces of the Parts and the fonts that stand in for them, in order of preference.
struct FaceMap {
    // Compared byte for byte with lfFaceName, so case and full-width or half-width spelling
    // matter.
    const char* windows;  // CP932
    // A comma-separated list, the form Pango takes as a family name; familiesOf also splits it at
    // the commas to find the first installed entry.
    const char* families;
};
const FaceMap kFaces[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic,IPAexGothic,Noto Sans CJK JP"},
    {"ＭＳ Ｐ明朝", "IPAPMincho,IPAexMincho,Noto Serif CJK JP"},
    {"ＭＳ ゴシック", "IPAGothic,IPAexGothic,Noto Sans Mono CJK JP"},
    {"ＭＳ 明朝", "IPAMincho,IPAexMincho,Noto Serif CJK JP"},
    {"MS PGothic", "IPAPGothic,IPAexGothic,Noto Sans CJK JP"},
    {"MS PMincho", "IPAPMincho,IPAexMincho,Noto Serif CJK JP"},
    {"MS Gothic", "IPAGothic,IPAexGothic,Noto Sans Mono CJK JP"},
    {"MS Mincho", "IPAMincho,IPAexMincho,Noto Serif CJK JP"},
    {"ＭＳ ＵＩ Ｇｏｔｈｉｃ", "IPAPGothic,IPAexGothic,Noto Sans CJK JP"},
    {"MS UI Gothic", "IPAPGothic,IPAexGothic,Noto Sans CJK JP"},
    {"Courier New", "IPAGothic,IPAexGothic,Noto Sans Mono CJK JP"},
    {"Terminal", "IPAGothic,IPAexGothic,Noto Sans Mono CJK JP"},
    {"Times New Roman", "IPAPMincho,IPAexMincho,Noto Serif CJK JP"},
};
const char kDefaultFamilies[] = "IPAPGothic,IPAexGothic,Noto Sans CJK JP";

// The sign of lfHeight makes no difference here: -16 and 16 both give 16 pixels, and 0 gives 12.
// Both kinds of face and describe take their size from this, so a face's metrics and its glyphs
// start from the same number.
int pixelHeight(const LOGFONTA& f) {
    return f.lfHeight == 0 ? 12 : std::abs(static_cast<int>(f.lfHeight));
}

// Headless: fixed metrics that no font changes.
class FixedFace;

// Pango's side, per thread (Pango's objects are not shared between threads).
struct PangoThread {
    // The contexts are created from this map, and the fonts a context yields belong to it.
    // Shapings therefore stay with the thread that made them, which is why the caches of shapings
    // below are thread_local.
    PangoFontMap* map = nullptr;
    PangoContext* smooth = nullptr;
    PangoContext* sharp = nullptr;
    PangoThread() {
        map = pango_cairo_font_map_new();
        smooth = pango_font_map_create_context(map);
        sharp = pango_font_map_create_context(map);
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
        // With metric hinting off, advances keep their fractions of a pixel. PangoFace::measure
        // relies on this, since it does its own rounding over the whole line.
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(smooth, o);
        // The context copies the options it is given, so the same object can be changed for the
        // second context and destroyed afterwards. The two contexts differ in antialiasing alone.
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
        pango_cairo_context_set_font_options(sharp, o);
        cairo_font_options_destroy(o);
        pango_cairo_context_set_resolution(smooth, 96);
        pango_cairo_context_set_resolution(sharp, 96);
        // Many Han characters share one code point between Japanese and Chinese; the language tag
        // steers Pango to the Japanese fonts and forms.
        PangoLanguage* ja = pango_language_from_string("ja");
        pango_context_set_language(smooth, ja);
        pango_context_set_language(sharp, ja);
    }
    ~PangoThread() {
        g_object_unref(smooth);
        g_object_unref(sharp);
        g_object_unref(map);
    }
};

PangoThread& pangoThread() {
    thread_local PangoThread t;
    return t;
}

// Names are lowered with tolower byte by byte, and installed lowers its argument in the same way,
// so the two must change together. Pango hands over the array, which is freed here, but keeps the
// families in it.
std::set<std::string> installedFamilies() {
    std::set<std::string> out;
    PangoFontFamily** families = nullptr;
    int n = 0;
    pango_font_map_list_families(pangoThread().map, &families, &n);
    for (int i = 0; i < n; ++i) {
        std::string name = pango_font_family_get_name(families[i]);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.insert(name);
    }
    g_free(families);
    return out;
}

bool installed(const std::string& family) {
    static std::mutex mu;
    // Filled on the first call, under the lock, and never refreshed: a font installed while the
    // process runs is not noticed. The set is never deleted, so it stays usable until the process
    // ends.
    static std::set<std::string>* families = nullptr;
    std::lock_guard<std::mutex> lock(mu);
    if (!families) families = new std::set<std::string>(installedFamilies());
    std::string lower = family;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return families->count(lower) > 0;
}

// The family list of a face name (CP932), reporting once per face what stands in for it.
std::string familiesOf(const std::string& face) {
    static std::mutex mu;
    static std::map<std::string, std::string>* known = new std::map<std::string, std::string>;
    {
        // The lock covers only the lookup and, further down, the insertion. The work between them
        // runs unlocked, so two threads may resolve the same new face at once; the insertion
        // settles which result counts.
        std::lock_guard<std::mutex> lock(mu);
        auto it = known->find(face);
        if (it != known->end()) return it->second;
    }
    std::string families = kDefaultFamilies;
    // An empty name counts as mapped: it takes the default families without a note that a named
    // font is missing.
    bool mapped = face.empty();
    for (const FaceMap& m : kFaces) {
        if (face == m.windows) {
            families = m.families;
            mapped = true;
            break;
        }
    }
    std::string utf8 = rz::toUtf8(face);
    std::string note;
    if (!mapped) {
        // An unmapped face that is installed goes in front of the defaults, which remain as a
        // fallback for characters it lacks. With "Arial" installed the list becomes
        // "Arial,IPAPGothic,IPAexGothic,Noto Sans CJK JP".
        if (installed(utf8)) {
            families = utf8 + "," + families;
        } else {
            note = "font \"" + face + "\" is not installed: " + families.substr(0, families.find(',')) + " stands in";
        }
    }
    // the first choice may be missing too: the first installed one stands in
    std::string first = families.substr(0, families.find(','));
    if (!installed(first)) {
        std::string next;
        size_t at = 0;
        while (at <= families.size()) {
            size_t comma = families.find(',', at);
            std::string f = families.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            if (installed(f)) {
                next = f;
                break;
            }
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        note = "font \"" + (face.empty() ? std::string("(default)") : face) + "\": " + first + " is not installed, " +
               (next.empty() ? std::string("the desktop's default font") : next) + " stands in";
    }
    {
        std::lock_guard<std::mutex> lock(mu);
        auto inserted = known->emplace(face, families);
        // Another thread stored this face in the meantime. Returning its entry here skips the
        // report below, so the note appears once per face even then.
        if (!inserted.second) return inserted.first->second;
    }
    if (!note.empty()) rz::debugLineForPeople(note + "\n");
    return families;
}

// The caller owns the result and frees it with pango_font_description_free.
PangoFontDescription* describe(const LOGFONTA& f) {
    // A name that fills all LF_FACESIZE bytes has no terminator, so its length is bounded here
    // instead of being left to a plain string constructor.
    std::string face(f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE));
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, familiesOf(face).c_str());
    // An absolute size is in device units, not points, so the resolution set on the contexts does
    // not scale it: 16 pixels become 16 * 1024 = 16384 Pango units.
    pango_font_description_set_absolute_size(d, pixelHeight(f) * PANGO_SCALE);
    // Zero means "don't care" in a LOGFONT and becomes normal weight, 400; other values are held
    // to the range 100 to 1000.
    int weight = f.lfWeight == 0 ? 400 : std::clamp<int>(f.lfWeight, 100, 1000);
    pango_font_description_set_weight(d, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(d, f.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// The UTF-8 form of CP932 text, with the character index of every UTF-8 byte. The text is
// converted whole (a conversion per character cost more than the shaping of short texts); only
// a text whose conversion does not give one code point per character, which an undecodable
// byte does, is converted character by character.
void toUtf8Mapped(const char* text, size_t length, std::string& utf8, std::vector<int>& charOfByte,
                  std::vector<int>& offsets) {
    // offsets is cleared, but utf8 and charOfByte are appended to, so the caller must pass those
    // two in empty.
    offsets.clear();
    for (size_t i = 0; i < length; i += characterLength(text, length, i)) offsets.push_back(static_cast<int>(i));
    const std::string whole = rz::toUtf8(std::string(text, length));
    size_t points = 0;
    // Counts the bytes that are not UTF-8 continuation bytes, which is one per code point. For the
    // CP932 text "Aあ" of 3 bytes, offsets is {0, 1}, the UTF-8 form has 4 bytes and 2 code points,
    // and charOfByte becomes {0, 1, 1, 1}.
    for (unsigned char b : whole) points += (b & 0xC0) != 0x80;
    if (points == offsets.size()) {
        int ci = -1;
        for (unsigned char b : whole) {
            if ((b & 0xC0) != 0x80) ++ci;
            charOfByte.push_back(ci);
        }
        utf8 += whole;
        return;
    }
    for (size_t k = 0; k < offsets.size(); ++k) {
        const size_t i = static_cast<size_t>(offsets[k]);
        const size_t n = characterLength(text, length, i);
        std::string piece = rz::toUtf8(std::string(text + i, n));
        // Each character must own at least one UTF-8 byte, or it would have no glyph and no width
        // of its own.
        if (piece.empty()) piece = "?";
        for (size_t j = 0; j < piece.size(); ++j) charOfByte.push_back(static_cast<int>(k));
        utf8 += piece;
    }
}

// Owns the glyph strings and one reference to each font. Item frees nothing itself, so moving one
// into items hands its pointers over, and the destructor here is the single place that releases
// them. A copy of a Shaped would release them twice; pass it by reference or in a unique_ptr.
struct Shaped {
    struct Item {
        PangoFont* font = nullptr;
        PangoGlyphString* glyphs = nullptr;
        std::vector<int> chars;  // the character of each glyph
    };
    std::vector<Item> items;
    // The sum of the glyph widths as shaped. drawShaped rewrites the widths in the glyph strings
    // but leaves these numbers alone.
    std::vector<int> natural;  // per character, Pango units
    ~Shaped() {
        for (Item& i : items) {
            if (i.glyphs) pango_glyph_string_free(i.glyphs);
            if (i.font) g_object_unref(i.font);
        }
    }
};

// Splits the text into runs of one font each, shapes each run and credits every glyph's width to
// the character its cluster begins with. Where several characters merge into one glyph, the first
// gets the whole width and the others stay at 0. offsets receives the byte position of each
// character.
void shape(PangoContext* context, const PangoFontDescription* desc, const char* text, size_t length, Shaped& out,
           std::vector<int>& offsets) {
    std::string utf8;
    std::vector<int> charOfByte;
    toUtf8Mapped(text, length, utf8, charOfByte, offsets);
    out.natural.assign(offsets.size(), 0);
    if (utf8.empty()) return;
    // Pango takes no zero character inside a text (it stops on an assertion): a space in its place
    std::replace(utf8.begin(), utf8.end(), '\0', ' ');
    // The context is shared by the faces of this thread and keeps the last description given to
    // it, so it has to be set again before each itemizing.
    pango_context_set_font_description(context, desc);
    PangoAttrList* attrs = pango_attr_list_new();
    GList* items = pango_itemize(context, utf8.c_str(), 0, static_cast<int>(utf8.size()), attrs, nullptr);
    for (GList* l = items; l; l = l->next) {
        auto* item = static_cast<PangoItem*>(l->data);
        Shaped::Item shaped;
        // The item drops its own reference to the font when it is freed below, so the Shaped takes
        // one of its own first.
        shaped.font = item->analysis.font ? PANGO_FONT(g_object_ref(item->analysis.font)) : nullptr;
        shaped.glyphs = pango_glyph_string_new();
        pango_shape(utf8.c_str() + item->offset, item->length, &item->analysis, shaped.glyphs);
        for (int g = 0; g < shaped.glyphs->num_glyphs; ++g) {
            // log_clusters counts bytes from the start of the item, while charOfByte is indexed
            // from the start of the text; the item's offset joins the two.
            int byte = item->offset + shaped.glyphs->log_clusters[g];
            int ci = byte >= 0 && static_cast<size_t>(byte) < charOfByte.size() ? charOfByte[static_cast<size_t>(byte)] : 0;
            shaped.chars.push_back(ci);
            out.natural[static_cast<size_t>(ci)] += shaped.glyphs->glyphs[g].geometry.width;
        }
        out.items.push_back(std::move(shaped));
        pango_item_free(item);
    }
    g_list_free(items);
    pango_attr_list_unref(attrs);
}

// starts needs one entry for each character of the shaped text, in pixels from x. The glyph widths
// are overwritten on the way, so a shaping that has been drawn no longer holds its natural widths
// and is not kept for another use.
void drawShaped(cairo_t* cr, Shaped& shaped, const std::vector<int>& starts, double x, double y) {
    // each glyph at its character's start, plus its place within the character
    std::vector<double> within(starts.size(), 0);
    // within lives outside this loop so that a character whose glyphs fall into two items
    // continues where the first item stopped.
    for (Shaped::Item& item : shaped.items) {
        // An item without glyphs has to be skipped, since target[0] is read below.
        if (!item.font || item.glyphs->num_glyphs == 0) continue;
        PangoGlyphString* g = item.glyphs;
        std::vector<double> target(static_cast<size_t>(g->num_glyphs));
        for (int i = 0; i < g->num_glyphs; ++i) {
            size_t ci = static_cast<size_t>(item.chars[static_cast<size_t>(i)]);
            target[static_cast<size_t>(i)] = starts[ci] * PANGO_SCALE + within[ci];
            within[ci] += g->glyphs[i].geometry.width;
        }
        // Pango moves on by each glyph's width, so the width is set to the distance to the next
        // target. With starts {0, 10} and a first glyph 9.5 pixels wide, that width becomes 10240
        // units, exactly 10 pixels. The last glyph keeps its width, as nothing in this item
        // follows it.
        for (int i = 0; i + 1 < g->num_glyphs; ++i)
            g->glyphs[i].geometry.width = static_cast<int>(target[static_cast<size_t>(i) + 1] - target[static_cast<size_t>(i)]);
        cairo_move_to(cr, x + target[0] / PANGO_SCALE, y);
        pango_cairo_show_glyph_string(cr, item.font, g);
    }
}

// The shaping of the first `keep` characters of `whole` followed by the shaping of `tail`, its
// characters numbered on after them; false (out untouched) when a glyph string of `whole` is not
// in logical order, so that its first glyphs are not those of its first characters.
bool joinShaped(const Shaped& whole, size_t keep, const Shaped& tail, Shaped& out) {
    // This test comes before anything is added to out, which is what keeps out untouched on
    // failure. keep must not exceed the number of characters in whole; the caller checks that.
    for (const Shaped::Item& item : whole.items)
        for (size_t g = 1; g < item.chars.size(); ++g)
            if (item.chars[g] < item.chars[g - 1]) return false;
    const auto append = [&out](const Shaped::Item& item, size_t count, int shift) {
        if (count == 0) return;
        Shaped::Item copy;
        copy.font = item.font ? PANGO_FONT(g_object_ref(item.font)) : nullptr;
        // A deep copy, so shortening it here, and rewriting its widths when it is drawn, leaves
        // the source shaping fit for further cuts.
        copy.glyphs = pango_glyph_string_copy(item.glyphs);
        pango_glyph_string_set_size(copy.glyphs, static_cast<int>(count));
        for (size_t g = 0; g < count; ++g) copy.chars.push_back(item.chars[g] + shift);
        out.items.push_back(std::move(copy));
    };
    for (const Shaped::Item& item : whole.items) {
        size_t count = 0;
        while (count < item.chars.size() && static_cast<size_t>(item.chars[count]) < keep) ++count;
        append(item, count, 0);
    }
    // With keep at 3, the characters 0, 1 and 2 of the tail become 3, 4 and 5.
    for (const Shaped::Item& item : tail.items) append(item, item.chars.size(), static_cast<int>(keep));
    out.natural.assign(whole.natural.begin(), whole.natural.begin() + static_cast<std::ptrdiff_t>(keep));
    out.natural.insert(out.natural.end(), tail.natural.begin(), tail.natural.end());
    return true;
}

// The shaping of the text this thread measured last, which drawing the same text takes over:
// text is measured to be placed and then drawn. Faces live as long as the process.
struct LastShaped {
    // Null means that there is nothing to take over. It is compared with this and not
    // dereferenced.
    const void* face = nullptr;
    std::string text;
    std::unique_ptr<Shaped> shaped;
};
thread_local LastShaped t_lastShaped;

// The advances of the last texts measured: one DrawText measures its text several times (to cut
// it, to place it, to draw it), and each shaping costs far more than the lookup. Faces live as
// long as the process, so a face's address names it.
struct MeasuredRun {
    const void* face = nullptr;
    std::string text;
    Run run;
};
const size_t kMeasuredRuns = 16;
thread_local MeasuredRun t_measured[kMeasuredRuns];
// Runs on without being reset; taken modulo kMeasuredRuns it names the slot to overwrite, so the
// oldest entry goes first.
thread_local size_t t_nextMeasured = 0;

class FixedFace : public Face {
public:
    explicit FixedFace(const LOGFONTA& f) : Face(f) {
        int h = pixelHeight(f);
        m_.height = h;
        // Ascent is what descent leaves, so the two add up to the height in spite of the integer
        // division: a height of 12 gives 10 and 2.
        m_.ascent = h - h / 5;
        m_.descent = h / 5;
        m_.aveWidth = std::max(1, h / 2);
        m_.maxWidth = h;
    }
    ~FixedFace() override {
        if (desc_) pango_font_description_free(desc_);
    }
    const FontMetrics& metrics() const override { return m_; }
    Run measure(const char* text, size_t length) const override {
        Run r;
        for (size_t i = 0; i < length;) {
            size_t n = characterLength(text, length, i);
            r.offsets.push_back(static_cast<int>(i));
            // Two-byte characters are as wide as the font is high and one-byte characters half
            // that. At height 12, "Aあ" measures 6 + 12 = 18.
            r.advances.push_back(n == 2 ? m_.height : m_.aveWidth);
            i += n;
        }
        return r;
    }
    void draw(cairo_t* cr, const char* text, size_t length, const std::vector<int>& starts, double x, double y,
              bool smooth) const override {
        // the fonts are looked up only when glyphs are drawn: measuring needs none
        std::call_once(described_, [&] { desc_ = describe(font_); });
        Shaped shaped;
        std::vector<int> offsets;
        PangoThread& t = pangoThread();
        shape(smooth ? t.smooth : t.sharp, desc_, text, length, shaped, offsets);
        drawShaped(cr, shaped, starts, x, y);
    }

private:
    FontMetrics m_;
    mutable std::once_flag described_;
    mutable PangoFontDescription* desc_ = nullptr;
};

// On screen: Pango's metrics and advances.
class PangoFace : public Face {
public:
    explicit PangoFace(const LOGFONTA& f) : Face(f) {
        desc_ = describe(f);
        PangoContext* context = pangoThread().smooth;
        PangoFontMetrics* pm = pango_context_get_metrics(context, desc_, pango_language_from_string("ja"));
        int h = pixelHeight(f);
        // Ascent and descent are rounded up separately so that neither loses part of a pixel, and
        // the height is their sum. It can exceed the height asked for: 10.2 and 1.8 give 11 + 2 =
        // 13, and for a font of 12 the extra 1 becomes internal leading.
        m_.ascent = static_cast<int>(std::ceil(pango_font_metrics_get_ascent(pm) / static_cast<double>(PANGO_SCALE)));
        m_.descent = static_cast<int>(std::ceil(pango_font_metrics_get_descent(pm) / static_cast<double>(PANGO_SCALE)));
        m_.height = m_.ascent + m_.descent;
        m_.internalLeading = std::max(0, m_.height - h);
        m_.aveWidth = std::max(1, static_cast<int>(std::lround(pango_font_metrics_get_approximate_char_width(pm) /
                                                               static_cast<double>(PANGO_SCALE))));
        m_.maxWidth = std::max(m_.aveWidth, h);
        pango_font_metrics_unref(pm);
    }
    ~PangoFace() override { pango_font_description_free(desc_); }
    const FontMetrics& metrics() const override { return m_; }
    // Looks first in this thread's cache, then tries to build the shaping from the last one, and
    // shapes anew only if both fail. A cache hit leaves t_lastShaped as it was, so the last
    // shaping may belong to a different text than the last call.
    Run measure(const char* text, size_t length) const override {
        for (const MeasuredRun& m : t_measured) {
            if (m.face == this && m.text.size() == length && m.text.compare(0, std::string::npos, text, length) == 0) {
                return m.run;
            }
        }
        auto shaped = std::make_unique<Shaped>();
        Run r;
        if (!cutOfLastShaped(text, length, *shaped, r.offsets)) {
            shaped = std::make_unique<Shaped>();
            shape(pangoThread().smooth, desc_, text, length, *shaped, r.offsets);
        }
        // whole pixels from the running total, so that nothing drifts along a line
        long long total = 0;
        int previous = 0;
        for (int n : shaped->natural) {
            total += n;
            // Each character runs between two rounded edges. Three characters of 6.4 pixels end at
            // 6.4, 12.8 and 19.2, so the edges are 6, 13 and 19 and the advances 6, 7 and 6;
            // rounding each alone would give 18 in all.
            int edge = static_cast<int>(std::lround(total / static_cast<double>(PANGO_SCALE)));
            r.advances.push_back(edge - previous);
            previous = edge;
        }
        // Stored only after cutOfLastShaped has run, since that function reads the previous
        // shaping from here.
        t_lastShaped.face = this;
        t_lastShaped.text.assign(text, length);
        t_lastShaped.shaped = std::move(shaped);
        MeasuredRun& slot = t_measured[t_nextMeasured++ % kMeasuredRuns];
        slot.face = this;
        slot.text.assign(text, length);
        slot.run = r;
        return r;
    }
    void draw(cairo_t* cr, const char* text, size_t length, const std::vector<int>& starts, double x, double y,
              bool smooth) const override {
        std::unique_ptr<Shaped> shaped;
        // Measuring shapes with the smooth context, so only smooth drawing may reuse its result;
        // unsmoothed text is shaped with the sharp context's fonts.
        if (smooth && t_lastShaped.face == this && t_lastShaped.text.compare(0, std::string::npos, text, length) == 0) {
            // The shaping is moved out and the entry emptied because drawShaped changes the glyph
            // widths. A second draw without a measure that shapes again therefore cannot take it
            // over.
            shaped = std::move(t_lastShaped.shaped);
            t_lastShaped.face = nullptr;
        }
        if (!shaped && smooth) {
            // a cut whose measure came from the cache: joined from the text measured last
            auto joined = std::make_unique<Shaped>();
            std::vector<int> offsets;
            if (cutOfLastShaped(text, length, *joined, offsets)) shaped = std::move(joined);
        }
        if (!shaped) {
            shaped = std::make_unique<Shaped>();
            std::vector<int> offsets;
            PangoThread& t = pangoThread();
            shape(smooth ? t.smooth : t.sharp, desc_, text, length, *shaped, offsets);
        }
        drawShaped(cr, *shaped, starts, x, y);
    }

private:
    // An end ellipsis measures its text, then the cut it draws: the text's first characters and
    // "...". Such a cut of the text this thread shaped last takes that shaping of the characters
    // it keeps and the dots' own, rather than being shaped anew.
    bool cutOfLastShaped(const char* text, size_t length, Shaped& out, std::vector<int>& offsets) const {
        static const std::string kDots = "...";
        const LastShaped& last = t_lastShaped;
        // The part before the dots must be at least one byte long and shorter than the last text.
        // The second subtraction is reached only when length exceeds 3, so it cannot wrap around.
        if (last.face != this || !last.shaped || length <= kDots.size() || length - kDots.size() >= last.text.size())
            return false;
        const size_t cut = length - kDots.size();
        if (kDots.compare(0, kDots.size(), text + cut, kDots.size()) != 0 || last.text.compare(0, cut, text, cut) != 0)
            return false;
        std::vector<int> kept;
        size_t i = 0;
        while (i < cut) {
            kept.push_back(static_cast<int>(i));
            i += characterLength(last.text.data(), last.text.size(), i);
        }
        // A cut inside a two-byte character makes i step past it, and the text is then shaped
        // anew. For "abcdef" measured last and "abc..." asked for, cut is 3, kept is {0, 1, 2} and
        // the final offsets run from 0 to 5.
        if (i != cut || kept.size() > last.shaped->natural.size()) return false;
        // the dots of this thread's fonts (a thread shapes with fonts of its own font map)
        thread_local const void* dotsFace = nullptr;
        thread_local std::unique_ptr<Shaped> dots;
        // One shaping of the dots is kept per thread, for the face that used it last; a change of
        // face replaces it.
        if (dotsFace != this || !dots) {
            dots = std::make_unique<Shaped>();
            std::vector<int> unused;
            shape(pangoThread().smooth, desc_, kDots.data(), kDots.size(), *dots, unused);
            dotsFace = this;
        }
        if (!joinShaped(*last.shaped, kept.size(), *dots, out)) return false;
        offsets = kept;
        for (size_t d = 0; d < kDots.size(); ++d) offsets.push_back(static_cast<int>(cut + d));
        return true;
    }

    FontMetrics m_;
    PangoFontDescription* desc_ = nullptr;
};

struct FaceCache {
    std::mutex mu;
    std::map<std::string, std::shared_ptr<const Face>> faces;
};

FaceCache& faceCache() {
    // The cache is never deleted and nothing is removed from it, so a face that has been handed
    // out keeps its address. The per-thread caches, which know faces by address alone, depend on
    // that.
    static FaceCache* c = new FaceCache;
    return *c;
}

}  // namespace

std::shared_ptr<const Face> faceOf(const LOGFONTA& font) {
    // Every display mode other than Gtk gets the fixed metrics.
    return faceOf(font, rz::display::mode() != rz::display::Mode::Gtk);
}

std::shared_ptr<const Face> faceOf(const LOGFONTA& font, bool fixed) {
    bool screen = !fixed;
    // The key is the raw bytes of all fields before the name, then the name up to its terminator,
    // so leftover bytes behind the terminator do not make a second face. Underline, strikeout and
    // escapement are part of the key because textOut reads them from the face's own font.
    std::string key(reinterpret_cast<const char*>(&font), offsetof(LOGFONTA, lfFaceName));
    key += std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    key += screen ? '\1' : '\2';
    FaceCache& c = faceCache();
    {
        std::lock_guard<std::mutex> lock(c.mu);
        auto it = c.faces.find(key);
        if (it != c.faces.end()) return it->second;
    }
    // Built without the lock, so two threads may build the same face. emplace keeps the one stored
    // first and both callers get that; the other is dropped before it has measured anything.
    std::shared_ptr<const Face> face = screen ? std::shared_ptr<const Face>(std::make_shared<PangoFace>(font))
                                              : std::shared_ptr<const Face>(std::make_shared<FixedFace>(font));
    std::lock_guard<std::mutex> lock(c.mu);
    return c.faces.emplace(key, face).first->second;
}

// Gives null when the DC is unknown or has no font object, which callers must check before using
// the face.
std::shared_ptr<const Face> faceOf(HDC dc) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !d->state.fontObject) return nullptr;
    // printers measure by the fixed rule everywhere, so a page lays out the same on any desktop
    if (d->printerPage.cx > 0) return faceOf(d->state.fontObject->font, true);
    return faceOf(d->state.fontObject->font);
}

BOOL textOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, size_t length, const INT* dx,
             const std::vector<int>* underlineChars) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || (!text && length)) return FALSE;
    std::shared_ptr<const Face> face = faceOf(dc);
    if (!face) return FALSE;
    const FontMetrics& m = face->metrics();
    Run run = face->measure(text, length);
    if (dx) {
        for (size_t i = 0; i < run.offsets.size(); ++i) {
            size_t at = static_cast<size_t>(run.offsets[i]);
            // dx has one entry per byte, so a two-byte character takes the sum of its two. For
            // "Aあ" and dx {7, 6, 6} the advances are 7 and 12.
            run.advances[i] = dx[at] + (characterLength(text, length, at) == 2 ? dx[at + 1] : 0);
        }
    }
    DCState& st = d->state;
    // Added after dx has replaced the measured advances, so the extra spacing applies in both
    // cases, and before the width is taken, so that alignment and background include it.
    for (int& a : run.advances) a += st.charExtra;
    int width = run.width();
    if (st.textAlign & TA_UPDATECP) {
        x = st.pos.x;
        y = st.pos.y;
    }
    int left = x;
    // TA_CENTER contains the bit of TA_RIGHT, so the masked value is compared as a whole; testing
    // the TA_RIGHT bit alone would also match centred text.
    switch (st.textAlign & (TA_CENTER | TA_RIGHT)) {
    case TA_CENTER: left = x - width / 2; break;
    case TA_RIGHT: left = x - width; break;
    default: break;
    }
    int top = y;
    // TA_BASELINE contains the bit of TA_BOTTOM, so it is tested first and in full.
    if ((st.textAlign & TA_BASELINE) == TA_BASELINE)
        top = y - m.ascent;
    else if (st.textAlign & TA_BOTTOM)
        top = y - m.height;
    // The position moves before the canvas is opened, so it advances even when there is nothing to
    // draw on. Right-aligned text moves it left, centred text leaves it where it is, and other
    // text moves it right.
    if (st.textAlign & TA_UPDATECP) {
        if ((st.textAlign & (TA_CENTER | TA_RIGHT)) == TA_RIGHT)
            st.pos.x -= width;
        else if ((st.textAlign & (TA_CENTER | TA_RIGHT)) != TA_CENTER)
            st.pos.x += width;
    }
    Canvas c(*d);
    if (!c.ok()) return TRUE;
    cairo_t* cr = c.cr();
    // Filled before the clip and the rotation are set, so the rectangle stays upright when the
    // text is turned.
    if ((options & ETO_OPAQUE) && rect) {
        c.setColor(st.background);
        cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
        cairo_fill(cr);
    }
    cairo_save(cr);
    if ((options & ETO_CLIPPED) && rect) {
        cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
        cairo_clip(cr);
    }
    // An escapement turns the line about its reference point, counterclockwise as seen.
    if (const LONG escapement = face->font().lfEscapement % 3600) {
        cairo_translate(cr, x, y);
        // Escapement is in tenths of a degree, and cairo's positive angles turn clockwise with y
        // pointing down, hence the minus sign: 900 gives -pi/2, text running upwards.
        cairo_rotate(cr, -escapement * 3.14159265358979323846 / 1800.0);
        cairo_translate(cr, -x, -y);
    }
    // This background lies under the text's own box and, coming after the rotation, turns with it.
    if (st.bkMode == OPAQUE && !(options & ETO_OPAQUE)) {
        c.setColor(st.background);
        cairo_rectangle(cr, left, top, width, m.height);
        cairo_fill(cr);
    }
    std::vector<int> starts;
    int at = 0;
    for (int a : run.advances) {
        starts.push_back(at);
        at += a;
    }
    c.setColor(st.text);
    // Pango places glyphs by their baseline, so y is the top plus the ascent. Text on a mono
    // canvas is drawn without smoothing.
    face->draw(cr, text, length, starts, left, top + m.ascent, !c.mono());
    const LOGFONTA& f = face->font();
    // One pixel up to a height of 27, two from 28.
    int thickness = std::max(1, m.height / 14);
    if (f.lfUnderline) cairo_rectangle(cr, left, top + m.ascent + 1, width, thickness);
    if (f.lfStrikeOut) cairo_rectangle(cr, left, top + m.ascent - m.ascent / 3, width, thickness);
    if (underlineChars) {
        for (int ci : *underlineChars) {
            // The indices count characters, not bytes; one outside the text is skipped.
            if (ci < 0 || static_cast<size_t>(ci) >= starts.size()) continue;
            cairo_rectangle(cr, left + starts[static_cast<size_t>(ci)], top + m.ascent + 1,
                            run.advances[static_cast<size_t>(ci)], thickness);
        }
    }
    // The lines added above form one path and are filled together in the text colour, still inside
    // the clip and rotation that the restore then removes.
    cairo_fill(cr);
    cairo_restore(cr);
    return TRUE;
}

}  // namespace rz::gdi

using namespace rz::gdi;

namespace {

void recordText(Record& rec, HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, size_t length) {
    rz::rec::Entry* e = rec.entry();
    // Without an entry nothing is measured, so the extra measuring costs nothing when there is no
    // recording.
    if (!e) return;
    e->text.assign(text ? text : "", text ? length : 0);
    e->flags = options;
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, e->text.c_str(), static_cast<int>(e->text.size()), &size);
    RECT r{x, y, x + size.cx, y + size.cy};
    // With a filled or clipped rectangle the entry holds that rectangle instead of the measured
    // extent.
    if (rect && (options & (ETO_OPAQUE | ETO_CLIPPED))) r = *rect;
    e->rect = rec.device(r);
}

}  // namespace

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
    // Tested before the cast to size_t, which would turn a negative length into a huge one.
    if (length < 0) return FALSE;
    Record rec(dcOf(dc).get(), "TextOut");
    recordText(rec, dc, x, y, 0, nullptr, text, static_cast<size_t>(length));
    return textOut(dc, x, y, 0, nullptr, text, static_cast<size_t>(length), nullptr);
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx) {
    Record rec(dcOf(dc).get(), "ExtTextOut");
    recordText(rec, dc, x, y, options, rect, text, text ? length : 0);
    if (rz::rec::Entry* e = rec.entry(); e && (options & ETO_OPAQUE)) e->color = e->bkColor;
    // A null text becomes an empty one of length 0, so a call that only fills the rectangle with
    // ETO_OPAQUE still goes through.
    return textOut(dc, x, y, options, rect, text ? text : "", text ? length : 0, dx);
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    std::shared_ptr<const Face> face = faceOf(dc);
    if (!d || !face || !size || length < 0 || (!text && length)) return FALSE;
    Run run = face->measure(text, static_cast<size_t>(length));
    // The extra spacing counts once per character, not per byte, which matches the width textOut
    // gets without dx.
    size->cx = run.width() + d->state.charExtra * static_cast<int>(run.advances.size());
    size->cy = face->metrics().height;
    return TRUE;
}

BOOL GetTextExtentExPoint(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT dx, SIZE* size) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    std::shared_ptr<const Face> face = faceOf(dc);
    if (!d || !face || length < 0 || (!text && length)) return FALSE;
    Run run = face->measure(text, static_cast<size_t>(length));
    int total = 0, fitted = 0;
    for (size_t i = 0; i < run.advances.size(); ++i) {
        total += run.advances[i] + d->state.charExtra;
        size_t at = static_cast<size_t>(run.offsets[i]);
        size_t n = characterLength(text, static_cast<size_t>(length), at);
        if (dx) {
            // Both bytes of a two-byte character get the running total at its end. For "Aあ" in a
            // fixed face of height 12, without extra spacing, dx is {6, 18, 18}.
            for (size_t k = 0; k < n; ++k) dx[at + k] = total;
        }
        // fit is a byte count that ends on a whole character: in the same example a maxExtent of
        // 10 gives 1. A negative maxExtent sets no limit. size below covers the whole text, not
        // only the part that fits.
        if (maxExtent < 0 || total <= maxExtent) fitted = static_cast<int>(at + n);
    }
    if (fit) *fit = fitted;
    if (size) *size = SIZE{total, face->metrics().height};
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC tm) {
    std::shared_ptr<const Face> face = faceOf(dc);
    if (!face || !tm) return FALSE;
    const FontMetrics& m = face->metrics();
    const LOGFONTA& f = face->font();
    std::memset(tm, 0, sizeof *tm);
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = m.externalLeading;
    tm->tmAveCharWidth = m.aveWidth;
    tm->tmMaxCharWidth = m.maxWidth;
    // The same default as in describe, where a weight of 0 is drawn as 400.
    tm->tmWeight = f.lfWeight ? f.lfWeight : FW_NORMAL;
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmItalic = f.lfItalic;
    tm->tmUnderlined = f.lfUnderline;
    tm->tmStruckOut = f.lfStrikeOut;
    // The family in the high four bits comes from the LOGFONT; the low four are replaced by
    // TMPF_VECTOR and TMPF_TRUETYPE.
    tm->tmPitchAndFamily = static_cast<BYTE>((f.lfPitchAndFamily & 0xF0) | 0x06);
    tm->tmCharSet = SHIFTJIS_CHARSET;
    return TRUE;
}

// Reports the name asked for in the LOGFONT, not the font that stands in for it. For "Arial" a
// null buffer gives 6, with the terminator; a buffer of 4 receives "Ari" and gives 3, without it.
int GetTextFace(HDC dc, int size, LPSTR face) {
    std::shared_ptr<DCObject> d = dcOf(dc);
    if (!d || !d->state.fontObject) return 0;
    std::string name(d->state.fontObject->font.lfFaceName, strnlen(d->state.fontObject->font.lfFaceName, LF_FACESIZE));
    if (!face) return static_cast<int>(name.size()) + 1;
    if (size <= 0) return 0;
    size_t n = std::min<size_t>(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(face, name.data(), n);
    face[n] = '\0';
    return static_cast<int>(n);
}

// widths needs last - first + 1 entries. Each code is measured as a text of its own, so on a Pango
// face a long range pushes out the runs cached for this thread.
BOOL GetCharWidth32(HDC dc, UINT first, UINT last, LPINT widths) {
    std::shared_ptr<const Face> face = faceOf(dc);
    if (!face || !widths || last < first) return FALSE;
    for (UINT c = first; c <= last; ++c) {
        char bytes[2];
        size_t n = 0;
        // Codes above 0xFF are two-byte characters with the lead byte high: 0x82A0 is measured as
        // the bytes 82 A0.
        if (c > 0xFF) {
            bytes[n++] = static_cast<char>(c >> 8);
        }
        bytes[n++] = static_cast<char>(c & 0xFF);
        Run run = face->measure(bytes, n);
        widths[c - first] = run.width();
    }
    return TRUE;
}
