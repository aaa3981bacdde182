// The recording device's display lists and the per-window record of paints (see
// win32/recording.h).
#include "gdi/recording.h"

#include <win32/text.h>
#include <win32/window.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace rz::gdi {

namespace {

thread_local int t_depth = 0;
const size_t kMostEntries = 200000;
std::atomic<bool> g_onScreen{false};

struct Paints {
    unsigned count = 0;
    DisplayList last;
};

struct PaintTable {
    std::mutex mu;
    std::unordered_map<HWND, Paints> byWindow;
};

PaintTable& paints() {
    static auto* t = new PaintTable;
    return *t;
}

RECT boxOf(const Region& r) {
    return r.box();
}

}  // namespace

Record::Record(DCObject* dc, const char* kind) : dc_(dc) {
    if (t_depth++ > 0 || !dc || !dc->record) return;
    rz::rec::Entry e;
    e.kind = kind;
    const DCState& s = dc->state;
    e.textColor = s.text;
    e.bkColor = s.background;
    e.bkMode = s.bkMode;
    if (s.fontObject) {
        e.face = s.fontObject->font.lfFaceName;
        e.fontHeight = s.fontObject->font.lfHeight;
        e.fontWeight = s.fontObject->font.lfWeight;
    }
    if (s.hasClip) {
        e.clipped = true;
        e.clip = boxOf(s.clip);
    }
    // a memory DC kept across paints forgets its oldest half rather than grow without end
    if (dc->record->size() >= kMostEntries) dc->record->erase(dc->record->begin(), dc->record->begin() + kMostEntries / 2);
    dc->record->push_back(std::move(e));
    entry_ = &dc->record->back();
}

Record::~Record() {
    --t_depth;
}

RECT Record::device(const RECT& logical) const {
    if (!dc_) return logical;
    POINT a = dc_->deviceOf(logical.left, logical.top), b = dc_->deviceOf(logical.right, logical.bottom);
    return RECT{a.x, a.y, b.x, b.y};
}

bool recordingNested() {
    return t_depth > 0;
}

COLORREF brushColor(HBRUSH brush) {
    auto v = reinterpret_cast<uintptr_t>(brush);
    if (v > 0 && v <= 31) return GetSysColor(static_cast<int>(v - 1));
    auto b = objectAs<BrushObject>(brush, OBJ_BRUSH);
    if (b && b->brush.lbStyle == BS_SOLID) return b->brush.lbColor & 0xFFFFFF;
    return CLR_INVALID;
}

bool copyEntries(DCObject& target, const DCObject& source, const RECT& from, int x, int y) {
    if (!source.record) return false;
    if (!target.record || t_depth > 0) return true;
    POINT s = source.deviceOf(from.left, from.top), se = source.deviceOf(from.right, from.bottom);
    POINT d = target.deviceOf(x, y);
    RECT area{std::min(s.x, se.x), std::min(s.y, se.y), std::max(s.x, se.x), std::max(s.y, se.y)};
    int dx = d.x - s.x, dy = d.y - s.y;
    auto move = [&](RECT& r) { r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; };
    for (const rz::rec::Entry& e : *source.record) {
        RECT r = e.rect;
        bool empty = r.right <= r.left || r.bottom <= r.top;
        if (!empty && (r.right <= area.left || r.left >= area.right || r.bottom <= area.top || r.top >= area.bottom)) {
            continue;
        }
        rz::rec::Entry c = e;
        move(c.rect);
        if (c.clipped) move(c.clip);
        target.record->push_back(std::move(c));
    }
    return true;
}

bool recordsOnScreen() {
    return g_onScreen.load();
}

void finishPaint(HWND window, const DisplayList& entries) {
    PaintTable& t = paints();
    std::lock_guard<std::mutex> lock(t.mu);
    Paints& p = t.byWindow[window];
    p.count++;
    p.last = entries;
}

void forgetPaints(HWND window) {
    PaintTable& t = paints();
    std::lock_guard<std::mutex> lock(t.mu);
    t.byWindow.erase(window);
}

}  // namespace rz::gdi

namespace rz::rec {

std::vector<Entry> lastPaint(HWND window) {
    auto& t = rz::gdi::paints();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.byWindow.find(window);
    return it == t.byWindow.end() ? std::vector<Entry>{} : it->second.last;
}

unsigned paintCount(HWND window) {
    auto& t = rz::gdi::paints();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.byWindow.find(window);
    return it == t.byWindow.end() ? 0 : it->second.count;
}

void resetPaintCount(HWND window) {
    auto& t = rz::gdi::paints();
    std::lock_guard<std::mutex> lock(t.mu);
    auto it = t.byWindow.find(window);
    if (it != t.byWindow.end()) it->second.count = 0;
}

std::vector<std::string> paintedTexts(HWND window) {
    std::vector<std::string> out;
    for (const Entry& e : lastPaint(window)) {
        if (!e.text.empty()) out.push_back(e.text);
    }
    return out;
}

std::string dump(const std::vector<Entry>& entries) {
    std::string out;
    char buf[256];
    for (const Entry& e : entries) {
        std::snprintf(buf, sizeof buf, "%s (%ld,%ld)-(%ld,%ld)", e.kind.c_str(), static_cast<long>(e.rect.left),
                      static_cast<long>(e.rect.top), static_cast<long>(e.rect.right), static_cast<long>(e.rect.bottom));
        out += buf;
        if (!e.text.empty()) out += " \"" + rz::toUtf8(e.text) + "\"";
        std::snprintf(buf, sizeof buf, " text %06X bk %06X", static_cast<unsigned>(e.textColor),
                      static_cast<unsigned>(e.bkColor));
        out += buf;
        if (e.color != CLR_INVALID) {
            std::snprintf(buf, sizeof buf, " colour %06X", static_cast<unsigned>(e.color));
            out += buf;
        }
        if (e.flags || e.state) {
            std::snprintf(buf, sizeof buf, " flags %X state %X", e.flags, e.state);
            out += buf;
        }
        if (e.clipped) {
            std::snprintf(buf, sizeof buf, " clip (%ld,%ld)-(%ld,%ld)", static_cast<long>(e.clip.left),
                          static_cast<long>(e.clip.top), static_cast<long>(e.clip.right),
                          static_cast<long>(e.clip.bottom));
            out += buf;
        }
        out += "\n";
    }
    return out;
}

void setRecordingOnScreen(bool on) {
    rz::gdi::g_onScreen = on;
}

Scope::Scope(HDC dc, const char* kind) {
    std::shared_ptr<rz::gdi::DCObject> d = rz::gdi::dcOf(dc);
    // the caller holds the DC for the whole call
    auto* r = new rz::gdi::Record(d.get(), kind);
    record_ = r;
    entry_ = r->entry();
}

Scope::~Scope() {
    delete static_cast<rz::gdi::Record*>(record_);
}

RECT Scope::toClient(const RECT& logical) const {
    return static_cast<const rz::gdi::Record*>(record_)->device(logical);
}

}  // namespace rz::rec
