// Template dialogs and property sheets under their window controllers: the controller sees the
// dialog's messages before the dialog does, the dialog's initialisation starts the subject, and
// the controller lets go when the dialog ends.
#include "TarrowFixture.h"

#include <tarrow/DlgController.h>

#include <fennix/Observer.h>

#include <testkit/uidriver.h>

#include <mfc/afx.h>

namespace ui = rz::test::ui;
using namespace tarrow_test;

namespace {

class ConfirmDlg : public CDialog {
    DECLARE_DYNAMIC(ConfirmDlg)
public:
    ConfirmDlg() : CDialog(902u) {}
    int browses = 0, oks = 0;

protected:
    void OnOK() override {
        ++oks;
        CDialog::OnOK();
    }
    afx_msg void OnBrowse() { ++browses; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNAMIC(ConfirmDlg, CDialog)
BEGIN_MESSAGE_MAP(ConfirmDlg, CDialog)
    ON_BN_CLICKED(1003, &ConfirmDlg::OnBrowse)
END_MESSAGE_MAP()

class StartObserver : public Observer {
public:
    bool initUpdate() override {
        ++starts;
        return true;
    }
    bool update(CommandParameter*) override { return true; }
    int starts = 0;
};

// Takes the clicks of one button itself.
template <class T>
class TakingController : public DlgController<T> {
public:
    using DlgController<T>::DlgController;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND && LOWORD(wParam) == 1003) {
            ++taken;
            return true;
        }
        return DlgController<T>::WindowProc(message, wParam, lParam);
    }
    int taken = 0;
};

class DialogControllers : public TarrowFixture {
protected:
    void TearDown() override {
        rz::setModalHook(nullptr);
        TarrowFixture::TearDown();
    }
    static void press(HWND d, int id) {
        PostMessage(d, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
    }
};

TEST_F(DialogControllers, TheControllerSeesTheDialogFirstAndItsSubjectStarts) {
    StartObserver observer;
    RecordingSubject subject(product, "confirm", &seen);
    subject.attachObserver(&observer);
    auto* dialog = new DlgController<ConfirmDlg>::VisitorWnd;
    TakingController<ConfirmDlg> controller(product, &observer, dialog);
    int startsWhenShown = -1;
    ui::driveModal({[&](HWND d) {
                        startsWhenShown = observer.starts;
                        press(d, 1003);
                    },
                    [&](HWND d) { press(d, IDOK); }});
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(startsWhenShown, 1);
    EXPECT_EQ(controller.taken, 1);
    EXPECT_EQ(dialog->browses, 0);
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_EQ(dialog->m_pController, nullptr);
    subject.detachObserver(&observer);
    delete dialog;
}

TEST_F(DialogControllers, ASheetStartsItsSubjectOnceItsPagesExist) {
    StartObserver observer;
    RecordingSubject subject(product, "sheet", &seen);
    subject.attachObserver(&observer);
    auto* sheet = new DlgController<CPropertySheet>::VisitorWnd;
    DlgController<CPropertySheet> controller(product, &observer, sheet);
    CPropertyPage page(900u);
    sheet->AddPage(&page);
    bool pageMade = false;
    int startsWhenShown = -1;
    ui::driveModal({[&](HWND d) {
        pageMade = page.m_hWnd != nullptr;
        startsWhenShown = observer.starts;
        press(d, IDOK);
    }});
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(pageMade);
    EXPECT_EQ(startsWhenShown, 1);
    EXPECT_EQ(sheet->m_pController, nullptr);
    subject.detachObserver(&observer);
    delete sheet;
}

}  // namespace
