// A reading through the wizard of the shell on screen, as a person goes through it: each step
// once the page before it has been drawn, not after a fixed time (a sanitizer's build and a
// loaded machine draw slowly).
#pragma once

#include "ScreenInput.h"

#include <gtest/gtest.h>

#include <string>

namespace tarrow_screen {

inline bool isFrame(const Placed& p) { return p.width >= 800; }

// The design page of an open wizard: "ファイルを指定", the medium's folder typed, Return; then the
// documents as offered and "開始 >". False, with a failure, when there is no wizard or a page does
// not follow.
inline bool startOnTheDesignPage(const std::string& medium, Placed& sheet) {
    if (!waitForWindow("", sheet, 30, &isSheet) || !settles(sheet)) {
        ADD_FAILURE() << "no wizard";
        return false;
    }
    clickAt(sheet, 31, 252);
    clickAt(sheet, 250, 273);
    xdotool({"type", "--delay", "5", medium});
    const std::vector<uint32_t> typed = shownPixels(sheet);
    xdotool({"key", "Return"});
    if (!changesFrom(sheet, typed)) {
        ADD_FAILURE() << "the design page did not go on";
        return false;
    }
    if (!keyChanges(sheet, "Return")) {  // the documents, as offered
        ADD_FAILURE() << "the documents page did not go on";
        return false;
    }
    keyInto(sheet, "Return");  // "開始 >"
    return true;
}

// The frame back after a reading, with its last paint (the check-result window, the bars); false,
// with a failure, when it does not come back within `seconds`.
inline bool frameIsBack(Placed& frame, int seconds = 180) {
    if (!waitForWindow(u8"Rillow", frame, seconds, &isFrame) || !settles(frame, 60, 1500)) {
        ADD_FAILURE() << "the frame did not come back";
        return false;
    }
    return true;
}

// A reading through the wizard to its end: the design page as above, then the frame.
inline bool readOnTheDesignPage(const std::string& medium, Placed& frame) {
    Placed sheet;
    return startOnTheDesignPage(medium, sheet) && frameIsBack(frame);
}

}  // namespace tarrow_screen
