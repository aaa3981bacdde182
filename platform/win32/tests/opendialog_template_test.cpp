// The open dialog with a child template of the caller's: the template sits below the dialog's own
// controls without the room its stc32 control keeps for them, the hook hears WM_INITDIALOG with
// the OPENFILENAME and WM_DESTROY while the field still holds what was typed, and a test reaches
// the field through the child's id.
#include <win32/commdlg.h>
#include <win32/dialog.h>
#include <win32/modal.h>
#include <win32/module.h>

#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

const int IDD_OPEN_CHILD = 102;

struct Heard {
    LPARAM initParam = 0;
    std::string atDestroy;
    std::vector<UINT> messages;
};
Heard* heard = nullptr;

UINT_PTR hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (heard == nullptr) return 0;
    if (message == WM_INITDIALOG) {
        heard->initParam = lParam;
        heard->messages.push_back(message);
        SetDlgItemText(child, 1073, "第○○回");
        return TRUE;
    }
    if (message == WM_DESTROY) {
        heard->messages.push_back(message);
        char text[128] = {};
        GetDlgItemText(child, 1073, text, sizeof text);
        heard->atDestroy = text;
    }
    return 0;
}

RECT rectIn(HWND window, HWND of) {
    RECT r{};
    GetWindowRect(of, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

class OpenTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        folder = rz::test::makeTempDir("opentemplate");
        rz::test::writeFile(folder + "/D0PL001A.P21", "x");
        buffer.assign(1024, '\0');
        info = OPENFILENAMEA{};
        info.lStructSize = sizeof info;
        info.lpstrFile = &buffer[0];
        info.nMaxFile = static_cast<DWORD>(buffer.size());
        info.lpstrInitialDir = folder.c_str();
        info.hInstance = GetModuleHandle(nullptr);
        info.lpTemplateName = MAKEINTRESOURCE(IDD_OPEN_CHILD);
        info.Flags = OFN_FILEMUSTEXIST | OFN_ENABLETEMPLATE;
        heard = &seen;
    }
    void TearDown() override {
        heard = nullptr;
        rz::setModalHook(nullptr);
    }

    std::string folder;
    std::string buffer;
    OPENFILENAMEA info{};
    Heard seen;
};

TEST_F(OpenTemplate, TheTemplateSitsBelowTheOwnControlsAndTheHookHearsItsLife) {
    info.Flags |= OFN_ENABLEHOOK;
    info.lpfnHook = reinterpret_cast<void*>(&hook);
    std::string shown;
    RECT okRect{}, childRect{}, editRect{}, dialogClient{};
    bool frameHidden = false;
    ui::driveModal({[&](HWND d) {
        HWND child = GetDlgItem(d, RZ_OFN_CHILD);
        ASSERT_NE(child, nullptr);
        char text[128] = {};
        GetDlgItemText(child, 1073, text, sizeof text);
        shown = text;
        okRect = rectIn(d, GetDlgItem(d, IDOK));
        childRect = rectIn(d, child);
        editRect = rectIn(child, GetDlgItem(child, 1073));
        GetClientRect(d, &dialogClient);
        frameHidden = IsWindowVisible(GetDlgItem(child, RZ_OFN_STC32)) == FALSE;
        SetDlgItemText(child, 1073, "第1回設計変更により抹消");
        SetDlgItemText(d, RZ_OFN_NAME, "D0PL001A.P21");
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }});
    ASSERT_TRUE(GetOpenFileNameA(&info));
    EXPECT_EQ(std::string(info.lpstrFile), folder + "/D0PL001A.P21");
    EXPECT_EQ(shown, "第○○回");
    EXPECT_EQ(seen.initParam, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(seen.messages, (std::vector<UINT>{WM_INITDIALOG, WM_DESTROY}));
    EXPECT_EQ(seen.atDestroy, "第1回設計変更により抹消");
    // below the buttons, inside the dialog, without the room above the stc32 control
    EXPECT_GE(childRect.top, okRect.bottom);
    EXPECT_LE(childRect.bottom, dialogClient.bottom);
    EXPECT_LT(editRect.top, childRect.bottom - childRect.top);
    EXPECT_GT(editRect.top, 0);
    EXPECT_TRUE(frameHidden);
}

TEST_F(OpenTemplate, WithoutAHookOrWithAMissingTemplateTheDialogStillChooses) {
    const struct {
        const char* name;
        int templateId;
        bool child;
    } cases[] = {
        {"a template, no hook", IDD_OPEN_CHILD, true},
        {"a template the module lacks", 9999, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info.lpTemplateName = MAKEINTRESOURCE(c.templateId);
        buffer.assign(1024, '\0');
        bool child = false;
        ui::driveModal({[&](HWND d) {
            child = GetDlgItem(d, RZ_OFN_CHILD) != nullptr;
            SetDlgItemText(d, RZ_OFN_NAME, "D0PL001A.P21");
            SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        }});
        ASSERT_TRUE(GetOpenFileNameA(&info));
        EXPECT_EQ(child, c.child);
        EXPECT_EQ(std::string(info.lpstrFile), folder + "/D0PL001A.P21");
        EXPECT_TRUE(seen.messages.empty());
    }
}

}  // namespace
