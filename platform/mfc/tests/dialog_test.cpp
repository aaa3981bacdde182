// Dialogs from templates: the modal loop driven by a script (Enter, Escape, a refused value), the
// answer when nobody drives it, EndDialog before the loop, modeless dialogs, data exchange.
#include <mfc/afx.h>
#include <testkit/testkit.h>
#include <testkit/uidriver.h>
#include <win32/edit.h>

#include "res/RzMfcTestsRes.h"

#include <functional>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

// The form most tests here drive. Its fields travel to and from the controls through
// DoDataExchange, endInInit and showInInit steer what happens at start, and log records which
// handlers ran.
class FormDialog : public CDialog {
public:
    explicit FormDialog(CWnd* parent = nullptr) : CDialog(IDD_FORM, parent) {}
    CString name = "初期値";
    int count = 3;
    int done = 1;
    int choice = 1;
    CEdit nameEdit;
    int initCalls = 0;
    // 0 leaves the dialog running; another value is the answer it ends with.
    int endInInit = 0;
    // -1 stands for no call, because 0 is a real show command, SW_HIDE.
    int showInInit = -1;
    std::vector<std::string> log;

    BOOL OnInitDialog() override {
        ++initCalls;
        // The base call comes first: it runs the exchange that fills the controls from the fields.
        CDialog::OnInitDialog();
        if (showInInit >= 0) ShowWindow(showInInit);
        if (endInInit) EndDialog(endInInit);
        return TRUE;
    }

protected:
    // One routine for both directions: filling the controls at start and reading them back on OK.
    // The order matters, as a refused value stops the exchange there: the name is checked before
    // the count is read. The limit of 10 counts bytes, so five double-byte characters fit. choice
    // is the index within the radio group that starts at IDC_FIRST.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_NAME, nameEdit);
        DDX_Text(pDX, IDC_NAME, name);
        DDV_MaxChars(pDX, name, 10);
        DDX_Text(pDX, IDC_COUNT, count);
        DDX_Check(pDX, IDC_DONE, done);
        DDX_Radio(pDX, IDC_FIRST, choice);
    }
    void OnOK() override {
        // Logged before the base call, so an OK that the exchange refuses is counted too.
        log.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override {
        log.push_back("OnCancel");
        CDialog::OnCancel();
    }
};

// The zeroed buffer gives an empty string when there is no text; longer texts are cut at 255
// bytes.
std::string textOf(HWND h) {
    char buf[256] = {};
    GetWindowText(h, buf, sizeof buf);
    return buf;
}

class RzMfcDialog : public ::testing::Test {
protected:
    // Both hooks are global. Clearing them here also covers a test that stopped at a failed
    // ASSERT.
    void TearDown() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript(nullptr);
    }
};

TEST_F(RzMfcDialog, EnterSavesTheControlsAndEndsWithOk) {
    FormDialog dlg;
    std::string shownName, shownCount;
    UINT shownDone = 0, shownSecond = 0;
    bool visible = false;
    // Only registered here; it runs inside DoModal, once the dialog is up, which is why it
    // captures by reference.
    ui::driveModal({[&](HWND d) {
        visible = IsWindowVisible(d);
        shownName = textOf(GetDlgItem(d, IDC_NAME));
        shownCount = textOf(GetDlgItem(d, IDC_COUNT));
        shownDone = IsDlgButtonChecked(d, IDC_DONE);
        shownSecond = IsDlgButtonChecked(d, IDC_SECOND);
        SetWindowText(GetDlgItem(d, IDC_NAME), "検査");
        // The spaces around the number must be accepted: count is 42 afterwards.
        SetWindowText(GetDlgItem(d, IDC_COUNT), " 42 ");
        CheckDlgButton(d, IDC_DONE, BST_UNCHECKED);
        // CheckDlgButton does not clear the rest of a group, so both radio buttons are set by
        // hand.
        CheckDlgButton(d, IDC_SECOND, BST_UNCHECKED);
        CheckDlgButton(d, IDC_FIRST, BST_CHECKED);
        // The key goes to the window with the focus. From the name field, Enter reaches the
        // default button and so OnOK.
        SetFocus(GetDlgItem(d, IDC_NAME));
        ui::key(VK_RETURN);
    }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(visible);
    EXPECT_EQ(shownName, "初期値");
    EXPECT_EQ(shownCount, "3");
    EXPECT_EQ(shownDone, BST_CHECKED);
    EXPECT_EQ(shownSecond, BST_CHECKED);
    EXPECT_EQ(std::string(dlg.name), "検査");
    EXPECT_EQ(dlg.count, 42);
    EXPECT_EQ(dlg.done, 0);
    EXPECT_EQ(dlg.choice, 0);
    EXPECT_EQ(dlg.log, std::vector<std::string>{"OnOK"});
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.nameEdit.m_hWnd, nullptr);  // went with its dialog
}

TEST_F(RzMfcDialog, EscapeAndCloseCancelWithoutSaving) {
    // 0 presses Escape, 1 posts WM_CLOSE. Both must arrive at OnCancel, which skips the exchange,
    // so the changed name is not saved.
    for (UINT how : {0u, 1u}) {
        FormDialog dlg;
        ui::driveModal({[&](HWND d) {
            SetWindowText(GetDlgItem(d, IDC_NAME), "変更");
            SetFocus(GetDlgItem(d, IDC_COUNT));
            if (how == 0)
                ui::key(VK_ESCAPE);
            else
                PostMessage(d, WM_CLOSE, 0, 0);
        }});
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << how;
        EXPECT_EQ(std::string(dlg.name), "初期値") << how;
        EXPECT_EQ(dlg.log, std::vector<std::string>{"OnCancel"}) << how;
    }
}

TEST_F(RzMfcDialog, RefusedValueKeepsTheDialogOpen) {
    FormDialog dlg;
    std::vector<std::string> boxes;
    // Answers the error boxes in place of a user and keeps their texts for the checks below.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        return IDOK;
    });
    HWND focusAfterRefusal = nullptr, countEdit = nullptr;
    // One step per attempt. First 十二 is refused as a number; then the name's 18 bytes exceed 10;
    // last, 短い with the count 12 still in place passes. OnOK therefore runs three times and two
    // boxes appear.
    ui::driveModal({[&](HWND d) {
                        countEdit = GetDlgItem(d, IDC_COUNT);
                        SetWindowText(countEdit, "十二");
                        // Posted, not sent, so that the step returns before the loop handles the
                        // OK.
                        PostMessage(d, WM_COMMAND, IDOK, 0);
                    },
                    [&](HWND d) {
                        // Read one step later, when the refusal has put the focus back on the
                        // control at fault.
                        focusAfterRefusal = GetFocus();
                        SetWindowText(GetDlgItem(d, IDC_NAME), "とても長い名前です");  // 18 bytes
                        SetWindowText(countEdit, "12");
                        PostMessage(d, WM_COMMAND, IDOK, 0);
                    },
                    [&](HWND d) {
                        SetWindowText(GetDlgItem(d, IDC_NAME), "短い");
                        PostMessage(d, WM_COMMAND, IDOK, 0);
                    }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "整数を入力してください。");
    EXPECT_EQ(boxes[1], "10 文字以内で入力してください。");
    EXPECT_EQ(focusAfterRefusal, countEdit);
    EXPECT_EQ(dlg.count, 12);
    EXPECT_EQ(std::string(dlg.name), "短い");
    EXPECT_EQ(dlg.log.size(), 3u);
}

TEST_F(RzMfcDialog, UndrivenLoopAnswersCancelAndFreesTheOwner) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "所有者", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    FormDialog dlg(&owner);
    // No script is installed, so the loop has nobody to wait for and answers with cancel after the
    // normal start.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_TRUE(owner.IsWindowEnabled());

    // the owner is disabled while the loop runs
    FormDialog driven(&owner);
    // Starts as the opposite of what is expected, so a script that did not run would fail the
    // check.
    BOOL ownerEnabled = TRUE;
    HWND dialogOwner = nullptr;
    ui::driveModal({[&](HWND d) {
        ownerEnabled = owner.IsWindowEnabled();
        dialogOwner = GetWindow(d, GW_OWNER);
        EndDialog(d, 0);  // the platform's EndDialog alone does not end the object's loop
        driven.EndDialog(7);
    }});
    EXPECT_EQ(driven.DoModal(), 7);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(dialogOwner, owner.m_hWnd);
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

TEST_F(RzMfcDialog, EndDialogInInitSkipsTheLoopAndAMissingTemplateFails) {
    FormDialog dlg;
    // OnInitDialog ends the dialog with 5, so DoModal must return 5 without running the script's
    // step.
    dlg.endInInit = 5;
    bool loopRan = false;
    ui::driveModal({[&](HWND) { loopRan = true; }});
    EXPECT_EQ(dlg.DoModal(), 5);
    EXPECT_FALSE(loopRan);

    // No template has this number: DoModal reports -1 and Create returns false, and no window
    // comes up.
    CDialog missing(999u);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_FALSE(missing.Create(999u));
}

// A dialog that shows itself maximised as it starts (a register in its OnInitDialog) stays
// maximised while its loop runs; one that does not show itself is shown in its own size.
TEST_F(RzMfcDialog, ADialogMaximisedAsItStartsStaysMaximised) {
    for (const bool maximised : {true, false}) {
        FormDialog dlg;
        if (maximised) dlg.showInInit = SW_MAXIMIZE;
        // Starts as the wrong answer for either case, so the step has to run for the check to
        // pass.
        bool visible = false, zoomed = !maximised;
        ui::driveModal({[&](HWND d) {
            visible = IsWindowVisible(d) != FALSE;
            zoomed = IsZoomed(d) != FALSE;
            PostMessage(d, WM_COMMAND, IDCANCEL, 0);
        }});
        dlg.DoModal();
        EXPECT_TRUE(visible) << maximised;
        EXPECT_EQ(zoomed, maximised);
    }
}

TEST_F(RzMfcDialog, ModelessDialogLivesUntilDestroyed) {
    class StatusDialog : public CDialog {
    public:
        int cancels = 0;

    protected:
        // Leaves out the base call: the window is hidden and lives on until the test destroys it.
        void OnCancel() override {
            ++cancels;
            ShowWindow(SW_HIDE);
        }
    } status;
    ASSERT_TRUE(status.Create(IDD_VISIBLE));
    EXPECT_TRUE(status.IsWindowVisible());
    CString text;
    status.GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(std::string(text), "読込中");
    // The control gets the text -12, as the number is taken as signed by default. Read as unsigned
    // further down, the minus sign makes the conversion fail and ok becomes FALSE.
    status.SetDlgItemInt(IDC_NAME, static_cast<UINT>(-12));
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(status.GetDlgItemInt(IDC_NAME, &ok)), -12);
    EXPECT_TRUE(ok);
    status.GetDlgItemInt(IDC_NAME, &ok, FALSE);
    EXPECT_FALSE(ok);

    // Escape from its button goes through the dialog keyboard as the main loop would give it
    MSG m{status.GetDlgItem(IDCANCEL)->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    // Offers the message to the windows from the button up to the dialog. TRUE means it was
    // consumed and must not be dispatched as well.
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(status.m_hWnd, &m));
    EXPECT_EQ(status.cancels, 1);
    EXPECT_FALSE(status.IsWindowVisible());
    EXPECT_TRUE(status.DestroyWindow());
    EXPECT_EQ(status.m_hWnd, nullptr);
}

TEST_F(RzMfcDialog, RadioHelpersAndDefaultButton) {
    FormDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_FORM));
    // Checks one button and clears the others in the range, unlike CheckDlgButton.
    dlg.CheckRadioButton(IDC_FIRST, IDC_SECOND, IDC_SECOND);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_FIRST, IDC_SECOND), IDC_SECOND);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_FIRST), static_cast<UINT>(BST_UNCHECKED));
    // The id is in the low word; the high word carries a flag that says there is a default button.
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDOK);
    dlg.SetDefID(IDCANCEL);
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDCANCEL);
    // 4 by 8 dialog units are one average character of the dialog's font, so the size in pixels
    // depends on the font and is just checked to be positive.
    RECT r{0, 0, 4, 8};
    dlg.MapDialogRect(&r);
    EXPECT_GT(r.right, 0);
    EXPECT_GT(r.bottom, 0);
    dlg.DestroyWindow();
}

}  // namespace

namespace {
INT_PTR closeLessProc(HWND d, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // FALSE returns the window's own copy of the system menu, so removing the close command
        // affects this dialog alone.
        if (HMENU system = GetSystemMenu(d, FALSE)) DeleteMenu(system, SC_CLOSE, MF_BYCOMMAND);
        return TRUE;
    }
    // The one way this procedure ends the dialog: the command that Escape also sends.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(d, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}
}  // namespace

TEST(DialogClose, TheDesktopsCloseOfADialogWithoutItsOwnAnswersAsEscape) {
    // The call below gets a bare pointer into this vector, so it has to live until the dialog has
    // ended.
    std::vector<WORD> t = rz::emptyDialogTemplate(WS_POPUP | WS_CAPTION | WS_SYSMENU, "保存場所選択", 9, "ＭＳ Ｐゴシック");
    bool stillOpen = false;
    // The first step asks for the close as the desktop would.
    ui::driveModal({[](HWND d) { rz::input::closeRequest(d); },
                    // a close that went nowhere leaves the loop running: this ends it, and says so
                    [&](HWND d) {
                        stillOpen = true;
                        EndDialog(d, 99);
                    }});
    INT_PTR answer = DialogBoxIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(t.data()), nullptr, closeLessProc, 0);
    // This test has no fixture to clear the hook, so it does so itself.
    rz::setModalHook(nullptr);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_FALSE(stillOpen);
}
