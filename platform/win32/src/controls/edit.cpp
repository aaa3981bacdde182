// Edit controls (see win32/edit.h). The text and the selection live in the control table; the
// window's own text is not used.
#include <win32/clipboard.h>
#include <win32/dialog.h>
#include <win32/edit.h>
#include <win32/imm.h>
#include <win32/input.h>
#include <win32/mbstring.h>
#include <win32/wingdi.h>

#include "commctrl/common.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace rz::controls {

namespace {

// Stands for no limit: the starting value of EditState::limit, what EM_LIMITTEXT stores when it is
// given zero, and the room granted to an insertion that is not the user's.
const size_t kNoLimit = 0x7FFFFFFE;

// One control's whole state. Offsets are bytes into text, and anchor and caret are kept on
// character boundaries within it; select and replaceSelection see to that. Handlers read a copy
// through stateOf and write through change, so a copy taken before a change is stale after it.
struct EditState {
    std::string text;
    size_t anchor = 0;  // the selection runs from anchor to caret
    size_t caret = 0;
    // Counted in bytes and applied when replaceSelection inserts for the user. WM_SETTEXT and the
    // initial text are stored whole, so text may already be longer than this.
    size_t limit = kNoLimit;
    bool modified = false;
    // The text before the last edit, one level deep. WM_UNDO swaps it with text, so a second undo
    // brings the edit back. It means something only while canUndo is set.
    std::string undoText;
    bool canUndo = false;
    // Zero shows the text as it is; any other value is drawn once for each character and also
    // blocks copy and cut.
    char password = '\0';
    HFONT font = nullptr;
    int scrollX = 0;       // single-line: pixels scrolled off at the left
    int firstLine = 0;     // multi-line: the top line
    std::string preedit;   // the input method's composition
    // True from a button press until the release, the loss of the capture or the loss of the
    // focus; mouse moves extend the selection only while it is set.
    bool selecting = false;
    unsigned char lead = 0;  // a lead byte waiting for its trail byte
};

// Read afresh on each use, since EM_SETREADONLY changes the style while the control lives.
DWORD styleOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
}

// SendMessage returns after the parent has handled the notification, so the parent's handler may
// already have changed this control's text or selection by then. Callers therefore finish their
// own state change first.
void tell(HWND h, WORD code) {
    if (HWND parent = GetParent(h)) {
        SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), code), reinterpret_cast<LPARAM>(h));
    }
}

// A lead byte that is the last byte of the text counts as one, so stepping by this length does not
// run past the end.
size_t charLength(const std::string& t, size_t at) {
    return at + 1 < t.size() && rz::isLeadByte(static_cast<unsigned char>(t[at])) ? 2 : 1;
}

// The character boundary at or before `at`.
size_t snap(const std::string& t, size_t at) {
    // The walk starts at the beginning because a byte alone does not tell whether it is a trail
    // byte: trail values overlap those of lead bytes and plain letters. With a two-byte character
    // at 0, an offset of 1 gives 0; an offset past the end is first cut to the size.
    at = std::min(at, t.size());
    size_t i = 0;
    while (i < at) {
        size_t n = charLength(t, i);
        if (i + n > at) break;
        i += n;
    }
    return i;
}

// Walks from the start for the same reason as snap and remembers the last step taken. Offset 0
// gives 0, and an offset inside a character gives that character's start.
size_t prevChar(const std::string& t, size_t at) {
    size_t i = 0, last = 0;
    while (i < at) {
        last = i;
        i += charLength(t, i);
    }
    return last;
}

size_t nextChar(const std::string& t, size_t at) {
    return at >= t.size() ? t.size() : at + charLength(t, at);
}

// The longest head of `s` of at most `room` bytes, whole characters only.
std::string fitting(const std::string& s, size_t room) {
    // With two characters of two bytes each and room for 3, the second would end at 4, so the
    // result is the first 2 bytes. No character is split at the limit.
    size_t n = 0;
    while (n < s.size()) {
        size_t len = charLength(s, n);
        if (n + len > room) break;
        n += len;
    }
    return s.substr(0, n);
}

// A line's text without its break, as byte offsets into the whole text. The next line's start
// minus this line's end is therefore the length of the break, one or two bytes.
struct Line {
    size_t start;
    size_t length;
};

// The result has at least one line, even for empty text, and lineOf and its callers index it on
// that ground. For "ab\r\ncd\n" it is {0,2}, {4,2} and {7,0}: a trailing break opens an empty last
// line. A single-line control gets the whole text as one line, breaks included.
std::vector<Line> linesOf(const std::string& t, bool multi) {
    std::vector<Line> lines;
    if (!multi) return {Line{0, t.size()}};
    size_t start = 0;
    for (size_t i = 0; i < t.size(); i = nextChar(t, i)) {
        if (t[i] == '\n') {
            size_t end = i > start && t[i - 1] == '\r' ? i - 1 : i;
            lines.push_back(Line{start, end - start});
            start = i + 1;
        }
    }
    lines.push_back(Line{start, t.size() - start});
    return lines;
}

// An offset inside a break belongs to the line before it: in "ab\r\ncd" offset 3 is still below
// the second line's start of 4, so the answer is 0. An offset past the end gives the last line.
size_t lineOf(const std::vector<Line>& lines, size_t at) {
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (at < lines[i + 1].start) return i;
    }
    return lines.size() - 1;
}

// Measures with the control's font.
class Meter {
public:
    // Holds a window DC for the object's lifetime, so it is meant to be a short-lived local. A
    // null font falls back to the same stock font that paint uses, which keeps measured and drawn
    // positions in agreement.
    Meter(HWND h, HFONT font) : h_(h), dc_(GetDC(h)) {
        old_ = SelectObject(dc_, font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        TEXTMETRIC tm{};
        GetTextMetrics(dc_, &tm);
        height = tm.tmHeight;
    }
    ~Meter() {
        // The earlier font goes back in before the release, so that the control's font is not left
        // selected in a DC that is handed back.
        SelectObject(dc_, old_);
        ReleaseDC(h_, dc_);
    }
    int width(const std::string& s) const {
        SIZE size{0, 0};
        GetTextExtentPoint32(dc_, s.data(), static_cast<int>(s.size()), &size);
        return size.cx;
    }
    // The height of one text row in pixels. Callers that divide by it take at least 1, in case the
    // metrics could not be read.
    int height = 0;

private:
    HWND h_;
    HDC dc_;
    HGDIOBJ old_;
};

// Measuring and drawing both go through here, so the caret, the hit test and the painted text line
// up in a password control. The mask counts characters, not bytes: two characters of two bytes
// each give two mask characters.
std::string shown(const EditState& s, const std::string& part) {
    if (!s.password) return part;
    size_t n = 0;
    for (size_t i = 0; i < part.size(); i = nextChar(part, i)) ++n;
    return std::string(n, s.password);
}

// Pixels left free between the client edge and the text. paint, caretPoint and byteAt must all use
// it, or clicks and caret would drift from the drawn text.
const int kMargin = 1;

// The caret's place in client coordinates.
POINT caretPoint(HWND h, const EditState& s, const Meter& m) {
    // Measures the line from its start up to the caret, then takes off what is scrolled away. The
    // result may lie outside the client area, even at negative coordinates, which is how showCaret
    // learns that it has to scroll.
    bool multi = (styleOf(h) & ES_MULTILINE) != 0;
    std::vector<Line> lines = linesOf(s.text, multi);
    size_t line = lineOf(lines, s.caret);
    int x = m.width(shown(s, s.text.substr(lines[line].start, s.caret - lines[line].start)));
    return POINT{kMargin + x - s.scrollX, kMargin + (static_cast<int>(line) - s.firstLine) * m.height};
}

// Scrolls so that the caret is in view, and puts the caret there.
void showCaret(HWND h) {
    EditState s = stateOf<EditState>(h);
    Meter m(h, s.font);
    RECT r;
    GetClientRect(h, &r);
    int width = std::max(1, static_cast<int>(r.right - r.left) - 2 * kMargin);
    // A row that is partly visible does not count, so the caret's line ends up fully in view. At
    // least one row is assumed, however low the window is.
    int rows = std::max(1, static_cast<int>(r.bottom - r.top) / std::max(1, m.height));
    POINT p = caretPoint(h, s, m);
    // Takes the margin and the scrolling out again, giving the caret's distance from the line
    // start and its line number in the whole text, both independent of the present scroll
    // position.
    int x = p.x + s.scrollX - kMargin;
    int line = (p.y - kMargin) / std::max(1, m.height) + s.firstLine;
    int scrollX = s.scrollX, firstLine = s.firstLine;
    if (x < scrollX) scrollX = x;
    // Leaves two pixels at the right for the caret itself. With a width of 100 and the caret at
    // 150, scrollX becomes 52 and the caret stands at 98 in the view.
    if (x > scrollX + width - 2) scrollX = x - width + 2;
    if (line < firstLine) firstLine = line;
    if (line >= firstLine + rows) firstLine = line - rows + 1;
    if (scrollX != s.scrollX || firstLine != s.firstLine) {
        change<EditState>(h, [&](EditState& st) {
            st.scrollX = scrollX;
            st.firstLine = firstLine;
        });
        InvalidateRect(h, nullptr, TRUE);
    }
    // The system has one caret per message queue, and SetCaretPos moves whichever it is. Without
    // the focus that could be another window's caret. The state is read again because the
    // scrolling above may have changed it.
    if (GetFocus() == h) {
        s = stateOf<EditState>(h);
        p = caretPoint(h, s, m);
        SetCaretPos(p.x, p.y);
    }
}

// Replaces the selection by `insert`, cut at the limit; tells the parent.
void replaceSelection(HWND h, std::string insert, bool user) {
    DWORD style = styleOf(h);
    bool cut = false;
    // Everything that depends on the old text is worked out inside the one change, and the
    // notifications wait until it is done. The lambda's result tells whether anything was altered.
    bool changed = change<EditState>(h, [&](EditState& s) {
        size_t a = std::min(s.anchor, s.caret), b = std::max(s.anchor, s.caret);
        size_t kept = s.text.size() - (b - a);
        // The selected bytes are about to go, so they make room: with a limit of 10, 8 bytes of
        // text and 3 selected, 5 are kept and 5 may come in. If the kept text already reaches the
        // limit, the room is 0 instead of an underflowed difference.
        size_t room = user && kept < s.limit ? s.limit - kept : (user ? 0 : kNoLimit);
        std::string fit = fitting(insert, room);
        cut = fit.size() < insert.size();
        // Nothing selected and nothing that fits: undo text and modified flag must stay as they
        // were. With a selection, an empty insertion goes on, which is how deletion works.
        if (a == b && fit.empty()) return false;
        s.undoText = s.text;
        s.canUndo = true;
        s.text.replace(a, b - a, fit);
        // The selection collapses to the end of what was inserted. Both a and the cut text end on
        // character boundaries, so the new caret does too.
        s.anchor = s.caret = a + fit.size();
        s.modified = true;
        return true;
    });
    (void)style;
    // Sent before the early return, so the parent hears that the limit was hit even when no byte
    // at all could go in.
    if (cut) tell(h, EN_MAXTEXT);
    if (!changed) return;
    InvalidateRect(h, nullptr, TRUE);
    showCaret(h);
    tell(h, EN_UPDATE);
    tell(h, EN_CHANGE);
}

// Offsets may be arbitrary, since both are cut to the text and moved back to a character boundary
// here. The anchor may lie after the caret; that order is kept, as it tells which end moves.
void select(HWND h, size_t anchor, size_t caret) {
    change<EditState>(h, [&](EditState& s) {
        s.anchor = snap(s.text, anchor);
        s.caret = snap(s.text, caret);
    });
    InvalidateRect(h, nullptr, TRUE);
    showCaret(h);
}

std::string selectedText(const EditState& s) {
    size_t a = std::min(s.anchor, s.caret), b = std::max(s.anchor, s.caret);
    return s.text.substr(a, b - a);
}

void copy(HWND h) {
    EditState s = stateOf<EditState>(h);
    std::string t = selectedText(s);
    // Leaves before the clipboard is opened, so copying an empty selection does not wipe what is
    // there. Masked text stays out of the clipboard.
    if (t.empty() || s.password) return;
    if (!OpenClipboard(h)) return;
    EmptyClipboard();
    // The clipboard takes movable global memory, and CF_TEXT ends with a zero byte, hence the
    // extra byte. Once SetClipboardData succeeds the block belongs to the system, so it is not
    // freed here.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, t.size() + 1);
    if (block) {
        auto* p = static_cast<char*>(GlobalLock(block));
        std::memcpy(p, t.c_str(), t.size() + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
    }
    CloseClipboard();
}

// What typing or pasting may put in: number-only keeps digits, case styles change case; a
// single-line control keeps the first line.
std::string filtered(HWND h, const std::string& in) {
    DWORD style = styleOf(h);
    std::string out;
    for (size_t i = 0; i < in.size(); i = nextChar(in, i)) {
        size_t n = charLength(in, i);
        // Steps are whole characters, so the trail byte of a two-byte character is not compared or
        // changed as if it were a letter. In a single-line control with ES_NUMBER, "12a3\r\n4"
        // becomes "123": the letter is skipped and the break ends the loop.
        if (!(style & ES_MULTILINE) && (in[i] == '\r' || in[i] == '\n')) break;
        if ((style & ES_NUMBER) && !(n == 1 && std::isdigit(static_cast<unsigned char>(in[i])))) continue;
        std::string c = in.substr(i, n);
        // Case changes touch single-byte characters alone; altering half of a two-byte character
        // would turn it into another one.
        if (n == 1 && (style & ES_UPPERCASE)) c[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(c[0])));
        if (n == 1 && (style & ES_LOWERCASE)) c[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(c[0])));
        out += c;
    }
    return out;
}

void paste(HWND h) {
    if (styleOf(h) & ES_READONLY) return;
    if (!OpenClipboard(h)) return;
    std::string t;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* p = static_cast<const char*>(GlobalLock(data))) t = p;
        GlobalUnlock(data);
    }
    // The text has been copied out by now, so the clipboard is closed before replaceSelection
    // notifies the parent, whose handler may want to open it.
    CloseClipboard();
    if (!t.empty()) replaceSelection(h, filtered(h, t), true);
}

// The byte nearest to a client point.
size_t byteAt(HWND h, POINT p) {
    EditState s = stateOf<EditState>(h);
    Meter m(h, s.font);
    std::vector<Line> lines = linesOf(s.text, (styleOf(h) & ES_MULTILINE) != 0);
    int row = s.firstLine + (p.y - kMargin) / std::max(1, m.height);
    // A point above the text gives the first line and one below it the last, so dragging outside
    // the control still selects.
    row = std::clamp(row, 0, static_cast<int>(lines.size()) - 1);
    const Line& line = lines[static_cast<size_t>(row)];
    // Turns the client x into a distance from the line start, the reverse of what caretPoint does.
    int x = p.x - kMargin + s.scrollX;
    size_t end = line.start + line.length;
    size_t at = line.start;
    while (at < end) {
        size_t next = nextChar(s.text, at);
        int left = m.width(shown(s, s.text.substr(line.start, at - line.start)));
        int right = m.width(shown(s, s.text.substr(line.start, next - line.start)));
        // The nearer edge of the character wins: for one drawn from 10 to 18, an x of 13 lands
        // before it and 14 after it. Both edges are measured as widths from the line start, as
        // paint places its text.
        if (x < (left + right) / 2) break;
        at = next;
    }
    return at;
}

void key(HWND h, UINT vk) {
    EditState s = stateOf<EditState>(h);
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool multi = (styleOf(h) & ES_MULTILINE) != 0;
    std::vector<Line> lines = linesOf(s.text, multi);
    size_t line = lineOf(lines, s.caret);
    size_t caret = s.caret;
    switch (vk) {
    case VK_LEFT:
        // Without Shift, a selection collapses to its left end and the caret moves no further.
        // Otherwise the caret goes back one character, or from a line start to the end of the
        // previous line's text: in "ab\r\ncd" from 4 to 2, so that it does not stop between the
        // two bytes of the break.
        if (!shift && s.anchor != s.caret) caret = std::min(s.anchor, s.caret);
        else if (caret > 0) caret = line > 0 && caret == lines[line].start ? lines[line - 1].start + lines[line - 1].length
                                                                            : prevChar(s.text, caret);
        break;
    case VK_RIGHT:
        // The mirror of VK_LEFT: a selection collapses to its right end, and from the end of a
        // line the caret jumps over the break, from 2 to 4 in "ab\r\ncd".
        if (!shift && s.anchor != s.caret) caret = std::max(s.anchor, s.caret);
        else if (caret < s.text.size()) caret = line + 1 < lines.size() && caret == lines[line].start + lines[line].length
                                                    ? lines[line + 1].start
                                                    : nextChar(s.text, caret);
        break;
    case VK_HOME: caret = lines[line].start; break;
    case VK_END: caret = lines[line].start + lines[line].length; break;
    case VK_UP:
    case VK_DOWN: {
        if (!multi) return;
        if ((vk == VK_UP && line == 0) || (vk == VK_DOWN && line + 1 >= lines.size())) return;
        const Line& to = lines[vk == VK_UP ? line - 1 : line + 1];
        // The column is kept in bytes, not pixels. From column 5 to a line of 3 bytes the caret
        // lands at that line's end; in a longer line snap moves it back if the column falls inside
        // a two-byte character.
        caret = to.start + snap(s.text.substr(to.start, to.length), caret - lines[line].start);
        break;
    }
    case VK_DELETE:
        if (styleOf(h) & ES_READONLY) return;
        if (s.anchor == s.caret) {
            if (s.caret >= s.text.size()) return;
            // A "\r\n" pair goes as one, since deleting half of it would leave a stray byte in the
            // text. The selection is stretched over what is to go, and the normal replacement then
            // deletes it, undo included.
            size_t next = s.text.compare(s.caret, 2, "\r\n") == 0 ? s.caret + 2 : nextChar(s.text, s.caret);
            change<EditState>(h, [&](EditState& st) { st.anchor = next; });
        }
        if (shift) {
            SendMessage(h, WM_CUT, 0, 0);
            return;
        }
        replaceSelection(h, "", true);
        return;
    default: return;
    }
    // With Shift the anchor stays and the selection grows or shrinks at the caret; without it both
    // ends meet at the new place.
    select(h, shift ? s.anchor : caret, caret);
}

void typeChar(HWND h, unsigned char c) {
    DWORD style = styleOf(h);
    EditState s = stateOf<EditState>(h);
    // A two-byte character arrives as two WM_CHAR messages. This comes before the control codes,
    // so the second byte is joined to the first whatever its value. The pending byte is cleared at
    // once, even if the control has turned read-only in between and drops the character.
    if (s.lead) {
        char both[3] = {static_cast<char>(s.lead), static_cast<char>(c), 0};
        change<EditState>(h, [](EditState& st) { st.lead = 0; });
        if (!(style & ES_READONLY)) replaceSelection(h, filtered(h, both), true);
        return;
    }
    switch (c) {
    case 0x01: select(h, 0, s.text.size()); return;  // Ctrl+A
    case 0x03: copy(h); return;                       // Ctrl+C
    case 0x16: paste(h); return;                      // Ctrl+V
    // Sent as a message so that WM_CUT's own checks for read-only and password controls apply here
    // as well.
    case 0x18: SendMessage(h, WM_CUT, 0, 0); return;  // Ctrl+X
    case 0x1A: SendMessage(h, WM_UNDO, 0, 0); return;  // Ctrl+Z
    default: break;
    }
    // Selecting all and copying are handled above and still work in a read-only control;
    // everything below changes the text.
    if (style & ES_READONLY) return;
    if (c == '\b') {
        if (s.anchor == s.caret) {
            if (s.caret == 0) return;
            // Backspace takes a "\r\n" pair as one: in "ab\r\n" with the caret at 4 the anchor
            // goes to 2. As with Delete, the selection is stretched first and then replaced by
            // nothing.
            size_t prev = s.caret >= 2 && s.text.compare(s.caret - 2, 2, "\r\n") == 0 ? s.caret - 2
                                                                                      : prevChar(s.text, s.caret);
            change<EditState>(h, [&](EditState& st) { st.anchor = prev; });
        }
        replaceSelection(h, "", true);
        return;
    }
    if (c == '\r') {
        // A line break is stored as two bytes and does not pass through filtered, so ES_NUMBER
        // does not stop it.
        if (style & ES_MULTILINE) replaceSelection(h, "\r\n", true);
        return;
    }
    if (c < 0x20 && c != '\t') return;
    if (c == '\t' && !(style & ES_MULTILINE)) return;
    if (rz::isLeadByte(c)) {
        change<EditState>(h, [&](EditState& st) { st.lead = c; });
        return;
    }
    std::string one = filtered(h, std::string(1, static_cast<char>(c)));
    // A character that was filtered out must not reach replaceSelection, where an empty insertion
    // would delete the selection.
    if (!one.empty()) replaceSelection(h, one, true);
}

void paint(HWND h, HDC dc) {
    EditState s = stateOf<EditState>(h);
    DWORD style = styleOf(h);
    RECT r;
    GetClientRect(h, &r);
    bool readOnly = (style & ES_READONLY) || !IsWindowEnabled(h);
    HWND parent = GetParent(h);
    UINT colourMessage = readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    // Default colours are set before the parent is asked, so whatever the parent sets on the DC in
    // reply to the message wins.
    SetTextColor(dc, GetSysColor(IsWindowEnabled(h) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(readOnly ? COLOR_BTNFACE : COLOR_WINDOW));
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessage(parent, colourMessage, reinterpret_cast<WPARAM>(dc),
                                                               reinterpret_cast<LPARAM>(h)))
                        : nullptr;
    // Used when there is no parent or it gave no brush. Either brush is borrowed, so neither is
    // deleted here.
    if (!brush) brush = GetSysColorBrush(readOnly ? COLOR_BTNFACE : COLOR_WINDOW);
    FillRect(dc, &r, brush);
    HGDIOBJ old = SelectObject(dc, s.font ? s.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    SetBkMode(dc, TRANSPARENT);
    // Read back after the parent has had its say; each selected part changes the text colour and
    // must restore this one.
    COLORREF ink = GetTextColor(dc);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    bool multi = (style & ES_MULTILINE) != 0;
    std::vector<Line> lines = linesOf(s.text, multi);
    size_t a = std::min(s.anchor, s.caret), b = std::max(s.anchor, s.caret);
    bool showSelection = GetFocus() == h || (style & ES_NOHIDESEL);
    auto width = [&](const std::string& t) {
        SIZE size{0, 0};
        GetTextExtentPoint32(dc, t.data(), static_cast<int>(t.size()), &size);
        return static_cast<int>(size.cx);
    };
    for (size_t i = static_cast<size_t>(std::max(0, s.firstLine)); i < lines.size(); ++i) {
        int y = kMargin + (static_cast<int>(i) - s.firstLine) * tm.tmHeight;
        if (y >= r.bottom) break;
        const Line& line = lines[i];
        size_t end = line.start + line.length;
        std::string whole = shown(s, s.text.substr(line.start, line.length));
        int x = kMargin - s.scrollX;
        // Alignment applies to a single line with no composition open. During a composition the
        // text is drawn from the left, because the composition's own place below is measured from
        // there.
        if (!multi && (style & (ES_CENTER | ES_RIGHT)) && s.preedit.empty()) {
            int w = width(whole);
            x = (style & ES_CENTER) ? (r.right - w) / 2 : r.right - kMargin - w;
        }
        // unselected, selected and unselected again
        size_t cuts[4] = {line.start, std::clamp(a, line.start, end), std::clamp(b, line.start, end), end};
        // With the selection hidden, the first part covers the whole line and the other two are
        // empty.
        if (!showSelection) cuts[1] = cuts[2] = end;
        // For a line from 10 to 20 and a selection from 13 to 30 the cuts are 10, 13, 20, 20:
        // plain text up to 13, highlighted text up to 20, and an empty third part that is skipped.
        for (int part = 0; part < 3; ++part) {
            if (cuts[part + 1] <= cuts[part]) continue;
            std::string t = shown(s, s.text.substr(cuts[part], cuts[part + 1] - cuts[part]));
            int left = x + width(shown(s, s.text.substr(line.start, cuts[part] - line.start)));
            if (part == 1) {
                RECT sel{left, y, left + width(t), y + tm.tmHeight};
                FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
                SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            }
            TextOut(dc, left, y, t.data(), static_cast<int>(t.size()));
            SetTextColor(dc, ink);
        }
    }
    if (!s.preedit.empty()) {
        // the composition sits at the caret, underlined, over what follows
        size_t line = lineOf(lines, s.caret);
        int y = kMargin + (static_cast<int>(line) - s.firstLine) * tm.tmHeight;
        int x = kMargin - s.scrollX + width(shown(s, s.text.substr(lines[line].start, s.caret - lines[line].start)));
        int w = width(s.preedit);
        RECT box{x, y, x + w, y + tm.tmHeight};
        FillRect(dc, &box, brush);
        TextOut(dc, x, y, s.preedit.data(), static_cast<int>(s.preedit.size()));
        RECT under{x, y + tm.tmHeight - 1, x + w, y + tm.tmHeight};
        FillRect(dc, &under, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    SelectObject(dc, old);
}

}  // namespace

LRESULT editProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        std::string initial = cs && cs->lpszName ? cs->lpszName : "";
        change<EditState>(h, [&](EditState& s) {
            // Starts from a clean state; the window's name becomes the first text without any
            // notification to the parent.
            s = EditState{};
            s.text = initial;
        });
        return 0;
    }
    // The last message a window receives, so no later handler needs the state.
    case WM_NCDESTROY: forget<EditState>(h); return DefWindowProc(h, message, wParam, lParam);
    case WM_PAINT: return paintWhole(h, paint, wParam);
    // Claims the background as erased, since paint fills the whole client area itself; erasing
    // here too would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SETFONT:
        change<EditState>(h, [&](EditState& s) { s.font = reinterpret_cast<HFONT>(wParam); });
        if (LOWORD(lParam)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(stateOf<EditState>(h).font);
    case WM_SETTEXT: {
        std::string t = lParam ? reinterpret_cast<const char*>(lParam) : "";
        // Neither the limit nor filtered applies to text set this way. Selection, scrolling, undo
        // and the modified flag start over, while font, limit and password character stay.
        change<EditState>(h, [&](EditState& s) {
            s.text = t;
            s.anchor = s.caret = 0;
            s.scrollX = 0;
            s.firstLine = 0;
            s.modified = false;
            s.canUndo = false;
        });
        InvalidateRect(h, nullptr, TRUE);
        showCaret(h);
        tell(h, EN_UPDATE);
        tell(h, EN_CHANGE);
        return TRUE;
    }
    case WM_GETTEXT:
        return static_cast<LRESULT>(copyText(stateOf<EditState>(h).text, reinterpret_cast<LPSTR>(lParam), wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(stateOf<EditState>(h).text.size());
    case WM_GETDLGCODE: {
        UINT code = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
        // A multi-line control with ES_WANTRETURN asks for all keys, so that Enter reaches it
        // instead of pressing the dialog's default button.
        if ((styleOf(h) & ES_MULTILINE) && (styleOf(h) & ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_SETFOCUS: {
        Meter m(h, stateOf<EditState>(h).font);
        // The caret must exist before showCaret can place it, and a new caret is hidden until
        // ShowCaret. The repaint is needed because the selection may be drawn only while the
        // control has the focus.
        CreateCaret(h, nullptr, 1, m.height);
        showCaret(h);
        ShowCaret(h);
        InvalidateRect(h, nullptr, TRUE);
        tell(h, EN_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS:
        DestroyCaret();
        change<EditState>(h, [](EditState& s) { s.selecting = false; });
        InvalidateRect(h, nullptr, TRUE);
        tell(h, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_LBUTTONDOWN: {
        // Focus comes first, so the caret has been created by the time select positions it.
        if (GetFocus() != h) SetFocus(h);
        size_t at = byteAt(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        bool shift = (wParam & MK_SHIFT) != 0;
        EditState s = stateOf<EditState>(h);
        select(h, shift ? s.anchor : at, at);
        change<EditState>(h, [](EditState& st) { st.selecting = true; });
        // With the capture, moves and the release arrive even when the pointer has left the
        // control.
        SetCapture(h);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (stateOf<EditState>(h).selecting) {
            size_t at = byteAt(h, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            select(h, stateOf<EditState>(h).anchor, at);
        }
        return 0;
    case WM_LBUTTONUP:
        if (stateOf<EditState>(h).selecting) {
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED before it returns; that
            // handler then finds the drag already over.
            change<EditState>(h, [](EditState& s) { s.selecting = false; });
            ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK: select(h, 0, stateOf<EditState>(h).text.size()); return 0;
    case WM_CAPTURECHANGED: change<EditState>(h, [](EditState& s) { s.selecting = false; }); return 0;
    case WM_KEYDOWN: key(h, static_cast<UINT>(wParam)); return 0;
    case WM_CHAR: typeChar(h, static_cast<unsigned char>(wParam)); return 0;
    // Kept from the default processing, which would open a composition window of its own; paint
    // draws the composition in place.
    case WM_IME_STARTCOMPOSITION: return 0;
    case WM_IME_COMPOSITION: {
        HIMC context = ImmGetContext(h);
        std::string preedit;
        if (lParam & GCS_COMPSTR) {
            // The first call asks for the size in bytes, the second fetches the text. An error
            // gives a negative count and leaves preedit empty, as does a message without
            // GCS_COMPSTR, so an old composition does not linger.
            LONG n = ImmGetCompositionString(context, GCS_COMPSTR, nullptr, 0);
            if (n > 0) {
                preedit.resize(static_cast<size_t>(n));
                ImmGetCompositionString(context, GCS_COMPSTR, preedit.data(), static_cast<DWORD>(n));
            }
        }
        ImmReleaseContext(h, context);
        change<EditState>(h, [&](EditState& s) { s.preedit = preedit; });
        InvalidateRect(h, nullptr, TRUE);
        // the result becomes characters through the default processing
        if (lParam & GCS_RESULTSTR) return DefWindowProc(h, message, wParam, lParam);
        return 0;
    }
    case WM_IME_ENDCOMPOSITION:
        change<EditState>(h, [](EditState& s) { s.preedit.clear(); });
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_COPY: copy(h); return 0;
    case WM_CUT:
        if (styleOf(h) & ES_READONLY) return 0;
        copy(h);
        // A password control refuses the copy, so the text stays as well; otherwise it would be
        // lost without reaching the clipboard.
        if (!stateOf<EditState>(h).password) replaceSelection(h, "", true);
        return 0;
    case WM_PASTE: paste(h); return 0;
    case WM_CLEAR:
        if (!(styleOf(h) & ES_READONLY)) replaceSelection(h, "", true);
        return 0;
    case WM_UNDO:
    case EM_UNDO: {
        bool done = change<EditState>(h, [](EditState& s) {
            if (!s.canUndo) return false;
            // Swapping makes undo its own reverse: after "abc" became "abcd", one undo gives "abc"
            // and the next "abcd" again.
            std::swap(s.text, s.undoText);
            s.anchor = s.caret = std::min(s.caret, s.text.size());
            // The old caret offset may fall inside a two-byte character of the restored text, so
            // it is snapped after being cut to the size.
            s.caret = s.anchor = snap(s.text, s.caret);
            return true;
        });
        if (!done) return FALSE;
        InvalidateRect(h, nullptr, TRUE);
        showCaret(h);
        tell(h, EN_UPDATE);
        tell(h, EN_CHANGE);
        return TRUE;
    }
    case EM_CANUNDO: return stateOf<EditState>(h).canUndo;
    case EM_EMPTYUNDOBUFFER: change<EditState>(h, [](EditState& s) { s.canUndo = false; }); return 0;
    case EM_GETSEL: {
        EditState s = stateOf<EditState>(h);
        auto a = static_cast<DWORD>(std::min(s.anchor, s.caret)), b = static_cast<DWORD>(std::max(s.anchor, s.caret));
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = a;
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = b;
        // The pointers get the full offsets. The return value has 16 bits for each end, so an
        // offset of 70000 is reported there as 65535.
        return MAKELONG(std::min<DWORD>(a, 0xFFFF), std::min<DWORD>(b, 0xFFFF));
    }
    case EM_SETSEL: {
        EditState s = stateOf<EditState>(h);
        // Goes through int so that a -1 passed in a wider parameter still reads as negative.
        auto start = static_cast<long long>(static_cast<int>(wParam));
        auto end = static_cast<long long>(static_cast<int>(lParam));
        if (start < 0) {
            select(h, s.caret, s.caret);
            return 0;
        }
        size_t size = s.text.size();
        size_t a = std::min(static_cast<size_t>(start), size);
        // A negative end means the end of the text, so 0 and -1 select everything. A start beyond
        // the end offset is kept as given and makes a selection whose caret comes first.
        size_t b = end < 0 ? size : std::min(static_cast<size_t>(end), size);
        select(h, a, b);
        return 0;
    }
    case EM_REPLACESEL: {
        std::string t = lParam ? reinterpret_cast<const char*>(lParam) : "";
        replaceSelection(h, t, true);
        // The insertion has just stored an undo text; a zero wParam asks for an edit that cannot
        // be undone, so the flag is dropped afterwards.
        if (!wParam) change<EditState>(h, [](EditState& s) { s.canUndo = false; });
        return 0;
    }
    case EM_LIMITTEXT:
        change<EditState>(h, [&](EditState& s) { s.limit = wParam ? static_cast<size_t>(wParam) : kNoLimit; });
        return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(stateOf<EditState>(h).limit);
    case EM_GETMODIFY: return stateOf<EditState>(h).modified;
    case EM_SETMODIFY: change<EditState>(h, [&](EditState& s) { s.modified = wParam != 0; }); return 0;
    case EM_SETREADONLY: {
        DWORD style = styleOf(h);
        // The style bit is the sole record of read-only, and every editing path tests it there.
        // The repaint is due because the colours depend on it.
        SetWindowLong(h, GWL_STYLE, static_cast<LONG>(wParam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    }
    case EM_SETPASSWORDCHAR:
        change<EditState>(h, [&](EditState& s) { s.password = static_cast<char>(wParam); });
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(stateOf<EditState>(h).password);
    case EM_GETLINECOUNT: {
        EditState s = stateOf<EditState>(h);
        return static_cast<LRESULT>(linesOf(s.text, (styleOf(h) & ES_MULTILINE) != 0).size());
    }
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR:
    case EM_GETLINE: {
        EditState s = stateOf<EditState>(h);
        std::vector<Line> lines = linesOf(s.text, (styleOf(h) & ES_MULTILINE) != 0);
        // For EM_LINEFROMCHAR and EM_LINELENGTH this is a byte offset, for the other two a line
        // number. Read as int so that -1, where it is accepted, can mean the caret's line.
        int arg = static_cast<int>(wParam);
        if (message == EM_LINEFROMCHAR) {
            return static_cast<LRESULT>(lineOf(lines, arg < 0 ? s.caret : static_cast<size_t>(arg)));
        }
        if (message == EM_LINELENGTH) {
            if (arg < 0) return 0;
            return static_cast<LRESULT>(lines[lineOf(lines, static_cast<size_t>(arg))].length);
        }
        size_t line = arg < 0 ? lineOf(lines, s.caret) : static_cast<size_t>(arg);
        // 0 is a valid start offset, so EM_LINEINDEX reports a missing line as -1, while
        // EM_GETLINE reports 0 bytes copied.
        if (line >= lines.size()) return message == EM_LINEINDEX ? -1 : 0;
        if (message == EM_LINEINDEX) return static_cast<LRESULT>(lines[line].start);
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer) return 0;
        WORD size = 0;
        // On entry the buffer's first word holds its size in bytes. It must be read before the
        // text overwrites it, and memcpy does so whatever the buffer's alignment.
        std::memcpy(&size, buffer, sizeof size);
        // no terminating zero, as the message gives it; never past the caller's size
        std::string t = fitting(s.text.substr(lines[line].start, lines[line].length), size);
        std::memcpy(buffer, t.data(), t.size());
        return static_cast<LRESULT>(t.size());
    }
    case EM_GETFIRSTVISIBLELINE: return stateOf<EditState>(h).firstLine;
    case EM_SCROLLCARET: showCaret(h); return TRUE;
    case EM_POSFROMCHAR: {
        EditState s = stateOf<EditState>(h);
        // Moves the caret in the local copy alone, to reuse caretPoint; the control's own caret
        // stays where it is.
        s.caret = snap(s.text, static_cast<size_t>(wParam));
        Meter m(h, s.font);
        POINT p = caretPoint(h, s, m);
        return MAKELONG(p.x, p.y);
    }
    case EM_CHARFROMPOS: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        size_t at = byteAt(h, p);
        EditState s = stateOf<EditState>(h);
        return MAKELONG(at, lineOf(linesOf(s.text, (styleOf(h) & ES_MULTILINE) != 0), at));
    }
    case EM_GETRECT:
        if (lParam) GetClientRect(h, reinterpret_cast<RECT*>(lParam));
        return 0;
    default: return DefWindowProc(h, message, wParam, lParam);
    }
}

}  // namespace rz::controls
