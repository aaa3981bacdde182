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

// Where the frame's tool bar has its 発注図書作成.
constexpr int kDrawingsButtonX = 357, kDrawingsButtonY = 38;

inline bool isMaximised(const Placed& p) { return p.width >= 1200 && p.height >= 900; }

// From the wizard that the shell opens on the ordering sample's folder: the documents as offered,
// "開始 >", the reading to its end; the tool bar's 発注図書作成, Return on the drawing-folder page
// (the drawings read, page 13) and 次へ: the register, maximised, with its notice that the
// intermediate file is to be saved over it. False when a step does not follow.
inline bool openTheRegister(Placed& frame, Placed& editor) {
    Placed sheet;
    if (!waitForWindow("", sheet, 30, &isSheet) || !settles(sheet)) return false;
    if (!keyChanges(sheet, "Return")) return false;  // the documents, as offered
    keyInto(sheet, "Return");                          // "開始 >"
    if (!frameIsBack(frame)) return false;
    clickAt(frame, kDrawingsButtonX, kDrawingsButtonY);
    if (!waitForWindow(u8"発注図書作成", sheet, 20, &isSheet) || !settles(sheet)) return false;
    if (!keyChanges(sheet, "Return", 120)) return false;  // the drawings read, page 13
    keyInto(sheet, "Return");                               // 次へ
    return waitForWindow(u8"発注図書作成", editor, 60, &isMaximised) && settles(editor);
}

// The register's notice taken and the intermediate file saved as `file` in the save dialog it
// brings; true once the file is written and the register is back, maximised.
inline bool saveFromTheNotice(Placed& editor, const std::string& file) {
    Placed box, save;
    if (!waitForWindow("", box, 20, &isBox) || !settles(box)) return false;
    keyInto(box, "Return");  // the notice that the intermediate file is saved
    if (!waitForWindow(u8"名前を付けて保存", save, 20) || !settles(save)) return false;
    xdotool({"windowfocus", "--sync", save.id});
    xdotool({"type", "--delay", "5", file});
    xdotool({"key", "Return"});
    return rz::test::waitFor([&] { return rz::test::fileExists(file); }, 20) &&
           waitForWindow(u8"発注図書作成", editor, 10, &isMaximised) && settles(editor);
}

// Where the maximised register has its first drawing's 元ファイル名 cell, the rows' height, and
// its CAD製図基準チェック (from the window's bottom: a window manager's frame takes some of the
// screen's height).
constexpr int kFileNameCellX = 89, kFirstRowY = 132, kRowStep = 19;
constexpr int kCadCheckX = 816, kCadCheckFromBottom = 146;

// The register's first `rows` drawings selected by a drag down their file names, then its
// CAD製図基準チェック clicked and its question answered Yes; false when it asks nothing.
inline bool checkTheDrawings(const Placed& editor, int rows) {
    const std::string x = std::to_string(editor.x + kFileNameCellX);
    xdotool({"mousemove", x, std::to_string(editor.y + kFirstRowY), "mousedown", "1"});
    for (int row = 1; row < rows; ++row) {
        Sleep(200);  // the pointer's way down, as a hand moves it
        xdotool({"mousemove", x, std::to_string(editor.y + kFirstRowY + row * kRowStep)});
    }
    Sleep(200);
    xdotool({"mouseup", "1"});
    if (!settles(editor)) return false;
    clickAt(editor, kCadCheckX, editor.height - kCadCheckFromBottom);
    Placed question;
    if (!waitForWindow("", question, 10, &isBox)) return false;
    keyInto(question, "y");
    return true;
}

// The register's キャンセル, answered Yes: true once the register is gone.
inline bool leaveTheRegister(const Placed& editor) {
    clickAt(editor, editor.width - 52, editor.height - 24);
    Placed question;
    if (waitForWindow("", question, 10, &isBox)) keyInto(question, "y");
    return rz::test::waitFor([&] { return shown(u8"発注図書作成").empty(); }, 20);
}

}  // namespace tarrow_screen
