// The clipboard with another process on the same X server: CF_TEXT leaves as UTF-8 and comes back
// as CP932, with '?' for what CP932 lacks. The other process is this program again, speaking GTK
// directly, as any other program on the desktop would.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/clipboard.h>
#include <win32/handle.h>
#include <win32/process.h>
#include <win32/sync.h>
#include <win32/window.h>

#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace ui = rz::test::ui;

namespace {

bool putText(HWND owner, const std::string& cp932) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, cp932.size() + 1);
    std::memcpy(GlobalLock(block), cp932.c_str(), cp932.size() + 1);
    GlobalUnlock(block);
    bool ok = SetClipboardData(CF_TEXT, block) != nullptr;
    CloseClipboard();
    return ok;
}

std::string takeText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

TEST(Clipboard, TextCrossesToAnotherProgramAsUtf8) {
    ASSERT_TRUE(ui::startScreen());
    HWND owner = CreateWindowEx(0, "STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(owner);
    ASSERT_TRUE(putText(owner, "検査"));

    std::string record = rz::test::makeTempDir("clip") + "/record.txt";
    HANDLE peer = nullptr;
    {
        rz::test::ScopedEnvironment env({{"RZ_CLIPBOARD_RECORD", record.c_str()}});
        peer = rz::startHiddenProgram({rz::test::selfExe(), "--gtest_filter=ClipboardChild.Peer"});
    }
    ASSERT_TRUE(peer);
    // the peer asks us for the text while we serve the desktop
    EXPECT_TRUE(ui::pumpUntil([&] { return rz::test::readFile(record).find("set\n") != std::string::npos; }, 10000));
    std::string seen = rz::test::readFile(record);
    EXPECT_EQ(seen.substr(0, seen.find('\n')), std::string("read ") + u8"検査");

    // and hands back text of its own, one character of which CP932 lacks
    EXPECT_EQ(takeText(owner), "結果?");
    ASSERT_TRUE(putText(owner, "了"));  // the peer ends when it no longer owns the clipboard
    EXPECT_TRUE(ui::pumpUntil([&] { return WaitForSingleObject(peer, 0) == WAIT_OBJECT_0; }, 10000));
    DWORD code = 1;
    GetExitCodeProcess(peer, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(peer);
    DestroyWindow(owner);
}

// The other program: reads the clipboard, puts its own text there and waits until that is gone.
TEST(ClipboardChild, Peer) {
    const char* path = std::getenv("RZ_CLIPBOARD_RECORD");
    ASSERT_TRUE(path);
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    gchar* text = gtk_clipboard_wait_for_text(clipboard);
    out << "read " << (text ? text : "") << "\n" << std::flush;
    g_free(text);
    const char* own = u8"結果é";
    gtk_clipboard_set_text(clipboard, own, -1);
    out << "set\n" << std::flush;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        while (gtk_events_pending()) gtk_main_iteration();
        gchar* now = gtk_clipboard_wait_for_text(clipboard);
        bool ours = now && std::string(now) == own;
        g_free(now);
        if (!ours) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    FAIL() << "the clipboard stayed ours";
}

}  // namespace
