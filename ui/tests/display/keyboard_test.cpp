// The keyboard on screen, as a person uses it without touching the mouse: each window that opens
// (the storage-location dialog, the wizard, the wizard's question) takes the keys at once; Esc in
// the wizard is its キャンセル and asks first ("n" keeps the wizard, "y" ends it); the main
// window back from the wizard takes Alt+F. Keys go to whatever the desktop has given the keyboard
// to (no window is focused for them by the test), with and without a window manager.
#include "../support/ShellHome.h"
#include "../support/TestEdition.h"
#include "support/ShellReading.h"
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/process.h>
#include <win32/timeapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace ui = rz::test::ui;
using namespace tarrow_screen;

// A key as the person types it: into the window that has the keyboard.
void typeKey(const std::string& key) { xdotool({"key", key}); }

bool isShown(const Placed& p) {
    const std::vector<Placed> now = shown("");
    return std::any_of(now.begin(), now.end(), [&](const Placed& q) { return q.id == p.id; });
}

TEST(KeyboardOnScreen, EachWindowTakesTheKeysAsItOpens) {
    ASSERT_TRUE(ui::startScreen());
    HANDLE shell = tarrow_test::startShellOnHome(tarrow_test::shellHome());
    ASSERT_TRUE(shell);

    Placed storage;
    ASSERT_TRUE(waitForWindow(u8"保存場所選択", storage, 30)) << "no storage-location dialog";
    // a person waits for the dialog to be drawn before typing
    EXPECT_TRUE(settles(storage));
    typeKey("Return");
    Placed sheet;
    const bool wizard = waitForWindow("", sheet, 30, &isSheet);
    EXPECT_TRUE(wizard) << "Return did not reach the storage-location dialog as it opened";
    if (!wizard) {
        keyInto(storage, "Return");
        ASSERT_TRUE(waitForWindow("", sheet, 30, &isSheet)) << "no wizard";
    }
    EXPECT_TRUE(settles(sheet));

    // Esc in the wizard that just opened: its キャンセル, which asks; "n" in the question keeps it
    typeKey("Escape");
    Placed question;
    ASSERT_TRUE(waitForWindow("", question, 15, &isBox)) << "Esc did not reach the wizard, or did not ask";
    EXPECT_TRUE(settles(question));
    typeKey("n");
    EXPECT_TRUE(rz::test::waitFor([&] { return !isShown(question); }, 10)) << "n did not reach the question";
    EXPECT_TRUE(isShown(sheet)) << "no ended the wizard";

    // Esc again, "y": the wizard ends, the main window is back and takes the keys
    EXPECT_TRUE(settles(sheet));
    typeKey("Escape");
    ASSERT_TRUE(waitForWindow("", question, 15, &isBox)) << "Esc did not reach the wizard after the question";
    EXPECT_TRUE(settles(question));
    typeKey("y");
    Placed frame;
    ASSERT_TRUE(frameIsBack(frame, 60));
    std::vector<std::string> before;
    for (const Placed& p : shown("")) before.push_back(p.id);
    typeKey("alt+f");
    Placed menu;
    EXPECT_TRUE(waitForWindow("", menu, 10,
                              [&](const Placed& p) {
                                  return std::find(before.begin(), before.end(), p.id) == before.end() &&
                                         p.width < 400 && p.height < 400;
                              }))
        << "Alt+F did not open the file menu after the wizard";
    if (!menu.id.empty()) {
        typeKey("Escape");
        rz::test::waitFor([&] { return !isShown(menu); }, 5);
    }
    keyInto(frame, "alt+F4");
    EXPECT_TRUE(shellEnds(shell));
}

}  // namespace
