// The shell on the private X server as a person drives it: its windows found by name and place
// with X's own tools, clicks and keys sent through xdotool as the desktop's input would be.
#pragma once

#include "../../support/TestEdition.h"
#include <testkit/testkit.h>

#include <win32/display.h>
#include <win32/process.h>
#include <win32/thread.h>
#include <win32/window.h>
#include <win32/timeapi.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tarrow_screen {

struct Placed {
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
    bool mapped = false;
};

inline std::string xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"/usr/bin/xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    std::string out, err;
    rz::test::runProcess(all, out, err);
    return out;
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Where the window's own area lies on the screen. X's own tool says it whether or not a window
// manager has put a frame around the window (xdotool adds the frame's offset once more).
inline Placed placed(const std::string& id) {
    Placed p;
    p.id = id;
    std::string out, err;
    rz::test::runProcess({"/usr/bin/xwininfo", "-id", id}, out, err);
    for (const std::string& line : lines(out)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, colon);
        key.erase(0, key.find_first_not_of(' '));
        const int value = std::atoi(line.c_str() + colon + 1);
        if (key == "Absolute upper-left X") p.x = value;
        if (key == "Absolute upper-left Y") p.y = value;
        if (key == "Width") p.width = value;
        if (key == "Height") p.height = value;
        if (key == "Map State") p.mapped = line.find("IsViewable") != std::string::npos;
    }
    return p;
}

// The shell's visible windows whose name holds the text, with their places on the screen. A window
// manager's frames around them are windows of its own, of no class, and are left out (xdotool
// does not match a name and a class at once, so the name is compared here).
inline std::vector<Placed> shown(const std::string& name) {
    std::vector<Placed> out;
    for (const std::string& id : lines(xdotool({"search", "--onlyvisible", "--class", tarrow_test::kShell}))) {
        if (xdotool({"getwindowname", id}).find(name) == std::string::npos) continue;
        Placed p = placed(id);
        if (p.width > 1 && p.height > 1 && p.x >= 0 && p.y >= 0) out.push_back(p);
    }
    return out;
}

// The first window on the screen that `pick` accepts, within `seconds`.
template <typename Pick>
bool waitForWindow(const std::string& name, Placed& found, int seconds, Pick pick) {
    return rz::test::waitFor(
        [&] {
            for (const Placed& p : shown(name)) {
                if (pick(p)) {
                    found = p;
                    return true;
                }
            }
            return false;
        },
        seconds);
}
inline bool waitForWindow(const std::string& name, Placed& found, int seconds) {
    return waitForWindow(name, found, seconds, [](const Placed&) { return true; });
}

inline void clickAt(const Placed& window, int x, int y) {
    xdotool({"mousemove", std::to_string(window.x + x), std::to_string(window.y + y), "click", "1"});
    Sleep(300);
}

inline void doubleClickAt(const Placed& window, int x, int y) {
    xdotool({"mousemove", std::to_string(window.x + x), std::to_string(window.y + y), "click", "--repeat", "2",
             "--delay", "80", "1"});
    Sleep(300);
}

inline void keyInto(const Placed& window, const std::string& key) {
    xdotool({"windowfocus", "--sync", window.id});
    xdotool({"key", key});
    Sleep(300);
}

// A window property as xprop prints it, after the " = " (empty when the window lacks it).
inline std::string xProperty(const std::string& id, const std::string& name) {
    std::string out, err;
    rz::test::runProcess({"/usr/bin/xprop", "-id", id, name}, out, err);
    const size_t at = out.find(" = ");
    return at == std::string::npos ? std::string() : out.substr(at + 3);
}

// A top-level window of this program as X knows it: the visible window with a class (a window
// manager's frame parts have none) whose place on the screen is `r`, the tree's rectangle, within
// a pixel (the frame may shift it by its border); empty when there is none.
inline std::string xWindowOf(const RECT& r) {
    const std::string pid = std::to_string(GetCurrentProcessId());
    for (const std::string& id : lines(xdotool({"search", "--onlyvisible", "--pid", pid, ""}))) {
        const Placed p = placed(id);
        if (std::abs(p.x - r.left) <= 1 && std::abs(p.y - r.top) <= 1 && p.width == r.right - r.left &&
            p.height == r.bottom - r.top && !xProperty(id, "WM_CLASS").empty())
            return id;
    }
    return std::string();
}

// What a window manager's frame adds on each side of a window (_NET_FRAME_EXTENTS); all 0, and
// `known` false, without a window manager.
struct FrameExtents {
    bool known = false;
    int left = 0, right = 0, top = 0, bottom = 0;
};
inline FrameExtents frameExtents(const std::string& id) {
    FrameExtents e;
    const std::string value = xProperty(id, "_NET_FRAME_EXTENTS");
    e.known = std::sscanf(value.c_str(), "%d, %d, %d, %d", &e.left, &e.right, &e.top, &e.bottom) == 4;
    return e;
}

// The buttons of a window manager's title bar over a window placed at `client`, left to right:
// the small windows of the frame in the band above the window (none without a frame).
inline std::vector<Placed> titleButtons(const Placed& client, const FrameExtents& e) {
    std::vector<Placed> out;
    if (!e.known) return out;
    std::string tree, err;
    rz::test::runProcess({"/usr/bin/xwininfo", "-root", "-tree"}, tree, err);
    for (const std::string& line : lines(tree)) {
        // "     0x200061 (has no name): ()  10x10+894+253  +894+253": size, then the absolute place
        int w = 0, h = 0, x = 0, y = 0;
        const size_t last = line.rfind("  +");
        const size_t size = line.rfind("  ", last - 1);
        if (last == std::string::npos || size == std::string::npos) continue;
        if (std::sscanf(line.c_str() + size, " %dx%d", &w, &h) != 2) continue;
        if (std::sscanf(line.c_str() + last, " +%d+%d", &x, &y) != 2) continue;
        const int cx = x + w / 2, cy = y + h / 2;
        if (w < 6 || h < 6 || w > 24 || h > 24) continue;
        if (cy >= client.y || cy < client.y - e.top || cx < client.x + client.width / 2 || cx > client.x + client.width)
            continue;
        Placed p;
        p.id = line.substr(line.find_first_not_of(' '), line.find(' ', line.find_first_not_of(' ')) - line.find_first_not_of(' '));
        p.x = x, p.y = y, p.width = w, p.height = h, p.mapped = true;
        out.push_back(p);
    }
    std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) { return a.x < b.x; });
    return out;
}

// What the screen shows of a rectangle of a window (window coordinates) now, a pixel each, row by
// row (none when it cannot be read).
inline std::vector<uint32_t> shownPixels(const Placed& window, const RECT& part) {
    std::vector<uint32_t> pixels;
    const int width = part.right - part.left, height = part.bottom - part.top;
    if (width <= 0 || height <= 0) return pixels;
    RECT area{window.x + part.left, window.y + part.top, window.x + part.right, window.y + part.bottom};
    HBITMAP picture = rz::display::screenshotOfScreen(area);
    if (picture == nullptr) return pixels;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    if (GetDIBits(screen, picture, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS) == 0)
        pixels.clear();
    ReleaseDC(nullptr, screen);
    DeleteObject(picture);
    return pixels;
}
// The same of the whole window.
inline std::vector<uint32_t> shownPixels(const Placed& window) {
    return shownPixels(window, RECT{0, 0, window.width, window.height});
}

// How many pixels two pictures of one window differ in.
inline size_t differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t count = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) ++count;
    return count;
}

// Fewer differing pixels than this are a caret's blink or a pointer's shadow, not a new picture.
constexpr size_t kBlinkPixels = 200;

// Waits until the window's picture has stood for `quietMs` (a caret may blink in it meanwhile);
// false when `seconds` passed first. What a step waits for instead of a fixed time: the window's
// last paint.
inline bool settles(const Placed& window, int seconds = 60, int quietMs = 800) {
    std::vector<uint32_t> last = shownPixels(window);
    DWORD since = GetTickCount();
    return rz::test::waitFor(
        [&] {
            std::vector<uint32_t> now = shownPixels(window);
            if (now.empty() || differingPixels(now, last) >= kBlinkPixels) {
                last = std::move(now);
                since = GetTickCount();
                return false;
            }
            return GetTickCount() - since >= static_cast<DWORD>(quietMs);
        },
        seconds);
}

// Waits until the window shows another picture than `before` (a new page, a list filled) and that
// picture stands; false when `seconds` passed first.
inline bool changesFrom(const Placed& window, const std::vector<uint32_t>& before, int seconds = 60) {
    const DWORD start = GetTickCount();
    if (!rz::test::waitFor([&] { return differingPixels(shownPixels(window), before) >= kBlinkPixels; }, seconds))
        return false;
    const int left = seconds - static_cast<int>((GetTickCount() - start) / 1000);
    return settles(window, left > 1 ? left : 1);
}

// `action` (a click, keys), then the window's next picture, standing (see changesFrom).
template <typename Action>
bool afterIt(const Placed& window, Action action, int seconds = 60) {
    const std::vector<uint32_t> before = shownPixels(window);
    action();
    return changesFrom(window, before, seconds);
}

// The keys into the window, then its next picture, standing (see changesFrom).
inline bool keyChanges(const Placed& window, const std::string& key, int seconds = 60) {
    return afterIt(window, [&] { keyInto(window, key); }, seconds);
}

// The wizard's sheet and a message box, told apart from the frame by their size.
// The reading wizard's sheet (the client's, without a step display, is the lower one).
// The shell ends within `ms` with status 0; true when it did.
inline bool shellEnds(HANDLE shell, DWORD ms = 30000) {
    bool ended = false;
    const DWORD code = rz::test::finishProgram(shell, ms, ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(code, 0u);
    return ended && code == 0;
}

inline bool isSheet(const Placed& p) { return p.width > 500 && p.height > 400 && p.width < 700; }
inline bool isBox(const Placed& p) { return p.width < 500 && p.height < 200; }

}  // namespace tarrow_screen
