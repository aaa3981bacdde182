// Windows of a started program seen from its starter: this test program started again as the
// child, which registers a hidden main window and an owned one and carries out what it is asked.
#include "child_process.h"

#include <win32/localsocket.h>
#include <win32/startedwindows.h>
#include <win32/window.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// Posted by the starter and handled by the child's window procedure. Both roles run this same
// program, so they agree on the number.
const UINT kJobMessage = WM_USER + 100;

// Set only in the child role: the file through which the child reports to its starter.
std::string g_out;

// Opens and closes the file for each line, so a line can be read by the starter as soon as this
// returns, while the child is still running.
void note(const std::string& line) {
    std::ofstream f(g_out, std::ios::app | std::ios::binary);
    f << line << "\n";
}

// Serves both of the child's windows. The job message is written down with its parameters and the
// window's visibility at that moment; the quit message then ends the loop of the child test.
LRESULT childProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kJobMessage) {
        note("posted " + std::to_string(wParam) + " " + std::to_string(lParam) + " visible " +
             std::to_string(IsWindowVisible(h) ? 1 : 0));
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

// The starter's socket as the child found it.
std::string starterSocket() {
    const char* s = std::getenv("ROROZ_STARTER_WINDOWS");
    return s ? s : "";
}

// Filled by collect, which only appends, so a test clears it before each enumeration.
std::vector<HWND> g_found;
BOOL collect(HWND h, LPARAM) {
    g_found.push_back(h);
    return TRUE;
}

std::string textOf(HWND h) {
    // The "?" remains if GetWindowText writes nothing, which keeps a failed read apart from an
    // empty caption.
    char buf[64] = "?";
    GetWindowText(h, buf, sizeof buf);
    return buf;
}

}  // namespace

// The child: waits as long as RZ_CHILD_DELAY says, registers two windows, then serves requests
// until the job message has arrived (or 20 s passed).
TEST(StartedWindowsChild, RegistersAndServes) {
    if (!rz::test::isChild("started")) GTEST_SKIP() << "runs only as a child process";
    g_out = std::getenv("RZ_CHILD_OUT");
    // Written before the delay and the registration: APeerThatWeDidNotStartIsRefused reads the
    // socket from this line while the child is still unregistered.
    note("socket " + starterSocket());
    if (const char* delay = std::getenv("RZ_CHILD_DELAY"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay)));
    WNDCLASS wc{};
    wc.lpfnWndProc = childProc;
    wc.lpszClassName = "RzStartedChild";
    RegisterClass(&wc);
    HWND main = CreateWindowEx(0, "RzStartedChild", "Child - 無題", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, nullptr, nullptr);
    CreateWindowEx(0, "RzStartedChild", "owned", WS_POPUP, 0, 0, 50, 50, main, nullptr, nullptr, nullptr);
    // Registered only after both windows exist, because the starter expects to list two as soon as
    // its wait ends.
    ASSERT_TRUE(rz::registerWindowsWithStarter()) << GetLastError();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        rz::serveStarterRequests(50);
        MSG msg;
        // PeekMessage, not GetMessage, because a blocking wait for messages would leave the
        // starter's requests unserved.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return;
            DispatchMessage(&msg);
        }
        // Bounds the child's life if the starter fails before it posts the job.
        if (std::chrono::steady_clock::now() > end) FAIL() << "no job arrived";
    }
}

TEST(StartedWindows, ThreadWindowsTextParentShowAndPostTravelToTheChild) {
    const std::string folder = rz::test::makeTempDir("started");
    const std::string out = folder + "/out.txt";
    rz::test::Child child(rz::test::childCommandLine("StartedWindowsChild.RegistersAndServes"),
                          {"RZ_CHILD_ROLE=started", "RZ_CHILD_OUT=" + out, "RZ_CHILD_DELAY=600"});
    ASSERT_TRUE(child.started);
    // The child sleeps 600 ms before it registers, so a wait of 100 ms has to time out. A much
    // shorter delay would make this check depend on luck.
    EXPECT_EQ(WaitForInputIdle(child.info.hProcess, 100), WAIT_TIMEOUT) << "not registered yet";
    ASSERT_EQ(WaitForInputIdle(child.info.hProcess, 20000), 0u);
    EXPECT_EQ(WaitForInputIdle(child.info.hProcess, 0), 0u) << "stays idle once registered";

    g_found.clear();
    ASSERT_TRUE(EnumThreadWindows(child.info.dwThreadId, collect, 0));
    ASSERT_EQ(g_found.size(), 2u);
    HWND main = nullptr, owned = nullptr;
    // The conditional picks the variable to assign, so the order of enumeration does not matter.
    // Two windows with the same kind of text would leave one variable null, which the assertions
    // below catch.
    for (HWND h : g_found) (textOf(h) == "owned" ? owned : main) = h;
    ASSERT_NE(main, nullptr);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(textOf(main), "Child - 無題");
    char shortBuf[10];
    // Ten bytes hold nine characters' worth of text and the terminator. "Child - " takes eight,
    // and 無 needs more than the one byte left, so the text ends before it.
    EXPECT_EQ(GetWindowText(main, shortBuf, sizeof shortBuf), 8) << "never half a character";
    EXPECT_EQ(GetParent(main), nullptr);
    EXPECT_EQ(GetParent(owned), main);
    EXPECT_TRUE(IsWindow(main));
    DWORD pid = 0;
    EXPECT_EQ(GetWindowThreadProcessId(main, &pid), child.info.dwThreadId);
    EXPECT_EQ(pid, child.info.dwProcessId);

    // ShowWindow answers the earlier visibility, hence FALSE. That it took effect shows in the
    // child's own report, "visible 1".
    EXPECT_FALSE(ShowWindow(main, SW_SHOWNORMAL)) << "it was hidden";
    EXPECT_TRUE(PostMessage(main, kJobMessage, 0x1A2F, 0));
    EXPECT_EQ(child.exitCode(), 0u);
    const std::string lines = rz::test::readFile(out);
    // 0x1A2F is 6703 in decimal, the form in which the child writes wParam.
    EXPECT_NE(lines.find("posted 6703 0 visible 1"), std::string::npos) << lines;
    EXPECT_FALSE(IsWindow(main)) << "gone with its program";
    g_found.clear();
    EnumThreadWindows(child.info.dwThreadId, collect, 0);
    EXPECT_TRUE(g_found.empty()) << "an ended program lists no windows";
}

TEST(StartedWindows, AProgramThatEndsUnregisteredEndsTheWaitEarly) {
    // The filter names no existing test, so the program ends without ever registering.
    rz::test::Child child(rz::test::childCommandLine("NoSuchTest.AtAll"), {});
    ASSERT_TRUE(child.started);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForInputIdle(child.info.hProcess, 30000), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROCESS_ABORTED));
    // The wait was allowed 30 s; returning in under 20 shows that the end of the process was
    // noticed and the time did not simply run out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_EQ(WaitForInputIdle(event, 0), WAIT_FAILED) << "not a process";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    CloseHandle(event);
}

// Only a program that this process started may register: a peer that is not one (here this very
// process, with a registration of its own making) is closed unanswered while the real child's
// registration is taken; and a program that has no starter cannot register at all.
TEST(StartedWindows, APeerThatWeDidNotStartIsRefused) {
    const std::string folder = rz::test::makeTempDir("started");
    const std::string out = folder + "/out.txt";
    rz::test::Child child(rz::test::childCommandLine("StartedWindowsChild.RegistersAndServes"),
                          {"RZ_CHILD_ROLE=started", "RZ_CHILD_OUT=" + out, "RZ_CHILD_DELAY=1500"});
    ASSERT_TRUE(child.started);
    // Waits for the newline and not just for the file, so the socket name is complete when it is
    // cut out below.
    ASSERT_TRUE(rz::test::waitFor([&] { return rz::test::readFile(out).find('\n') != std::string::npos; }, 20));
    const std::string lines = rz::test::readFile(out);
    // "socket " is 7 characters long: the name starts at index 7 and its length is the position of
    // the newline less 7.
    const std::string socket = lines.substr(7, lines.find('\n') - 7);
    ASSERT_FALSE(socket.empty()) << lines;

    rz::LocalSocket stranger = rz::LocalSocket::connect(socket, 5000, nullptr);
    ASSERT_TRUE(stranger.valid());
    // The forged window claims the real child's thread, so if it were accepted it would turn up in
    // the EnumThreadWindows call below.
    const std::string forged = "RZWIN1\nsocket\t/nowhere\nwindow\t1\t0\t" + std::to_string(child.info.dwThreadId) +
                               "\t1\tforged\n";
    ASSERT_TRUE(stranger.writeAll(forged.data(), forged.size(), 5000, nullptr));
    // Ends the request while the reading side stays open, so that a reply could still be received.
    stranger.shutdownWrite();

    ASSERT_EQ(WaitForInputIdle(child.info.hProcess, 20000), 0u);
    std::string reply;
    EXPECT_NE(stranger.readToEnd(reply, 64, 5000, nullptr), rz::SocketRead::TimedOut) << "left open";
    EXPECT_EQ(reply, "") << "answered a stranger";
    g_found.clear();
    EnumThreadWindows(child.info.dwThreadId, collect, 0);
    ASSERT_EQ(g_found.size(), 2u);
    for (HWND h : g_found) EXPECT_NE(textOf(h), "forged");
    // Both windows share one procedure and the first job ends the child, so the second post may
    // find it gone; neither result is checked.
    PostMessage(g_found[0], kJobMessage, 1, 0);
    PostMessage(g_found[1], kJobMessage, 1, 0);
    EXPECT_EQ(child.exitCode(), 0u);

    rz::test::ScopedEnvironment none({{"ROROZ_STARTER_WINDOWS", nullptr}});
    EXPECT_FALSE(rz::registerWindowsWithStarter());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_FOUND));
}
