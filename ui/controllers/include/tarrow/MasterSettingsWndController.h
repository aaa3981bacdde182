// What the controllers of both guideline-master settings dialogs (extensions, management items)
// share: the changes sent to the model, OK and Apply (after a reading, in the general edition,
// they only end the dialog; a failed save keeps it open), Cancel with changes asking
// "設定情報が変更されています。保存しますか？", "初期設定に戻す" asking "管理項目を初期化します。よろしいですか？",
// the dialog's end, and a failure at the boundary logged and shown as "予期せぬエラーが発生しました。"
// under the dialog's caption. The dialog has the grid m_grid and the markers m_modified and
// m_unsaved.
#pragma once

#include <tarrow/DlgController.h>
#include <tarrow/MasterSettingsSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/Subject.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>

#include <mfc/olecontrol.h>
#include <win32/modal.h>
#include <win32/treeview.h>
#include <win32/window.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace tarrow {

// The codes of the changes the shared part sends.
struct MasterSettingsCodes {
    unsigned int apply;
    unsigned int restoreDefault;
    unsigned int destroyed;
};

template <class Dlg>
class MasterSettingsWndController : public DlgController<Dlg> {
public:
    typedef typename DlgController<Dlg>::VisitorWnd VisitorWnd;

    // `caption` outlives the controller.
    MasterSettingsWndController(unsigned int productID, Observer* observer, VisitorWnd* dialog, const char* caption,
                                MasterSettingsCodes codes)
        : DlgController<Dlg>(productID, observer, dialog),
          m_caption(caption),
          m_codes(codes) {}

    int OnUpdateCmdUI(CCmdUI*) override { return 1; }  // nothing changed
    // The dialog's own messages first, then a selection in tree 1001 or 1005, OK and Apply
    // (1003), Cancel, "初期設定に戻す" (1004) and the dialog's end.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (this->m_pWnd == nullptr || settings() == nullptr) return false;
        try {
            bool answer = false;
            if (dialogMessage(message, wParam, lParam, answer)) return answer;
            switch (message) {
            case WM_NOTIFY: {
                const auto* header = reinterpret_cast<const NMHDR*>(lParam);
                if (header != nullptr && header->code == TVN_SELCHANGED &&
                    (header->idFrom == 1001 || header->idFrom == 1005)) {
                    onTreeSelected(static_cast<UINT>(header->idFrom));
                }
                break;
            }
            case WM_DESTROY: onDestroy(); break;
            case WM_COMMAND:
                if (HIWORD(wParam) != 0) break;
                switch (LOWORD(wParam)) {
                case IDOK:
                case 1003:
                    // a save that failed keeps the dialog open
                    return !onApply();
                case IDCANCEL: return !onQueryCancel();
                case 1004: onRestoreDefault(); break;
                default: break;
                }
                break;
            default: break;
            }
        } catch (const std::exception& error) {
            unexpected(error);
            return false;
        }
        return DlgController<Dlg>::WindowProc(message, wParam, lParam);
    }
    bool showGuidance(UINT, std::string&) override { return false; }

    // False when the dialog is to stay open (the save failed).
    virtual bool onApply() {
        MasterSettingsSubject* model = settings();
        if (model == nullptr || this->m_pWnd == nullptr) return false;
        if (model->isViewOnly()) {
            this->m_pWnd->EndDialog(IDCANCEL);
            return true;
        }
        if (!send(change(m_codes.apply))) return false;
        this->m_pWnd->m_unsaved = false;
        return true;
    }
    // Whether the dialog may end: Yes saves (and a failed save keeps it), No drops the changes.
    virtual bool onQueryCancel() {
        if (this->m_pWnd == nullptr || !this->m_pWnd->m_modified) return true;
        switch (::MessageBox(this->m_pWnd->GetSafeHwnd(), "設定情報が変更されています。保存しますか？", m_caption,
                             MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES: return onApply();
        case IDNO: return true;
        default: return false;
        }
    }
    virtual bool onDestroy() { return send(change(m_codes.destroyed)); }
    virtual bool onRestoreDefault() {
        if (this->m_pWnd == nullptr) return false;
        if (::MessageBox(this->m_pWnd->GetSafeHwnd(), "管理項目を初期化します。よろしいですか？", m_caption,
                         MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            return false;
        }
        return send(change(m_codes.restoreDefault));
    }
    // The grid's events; false for one it does not take.
    virtual bool onGridEvent(DISPID event, const std::vector<COleVariant>& args) = 0;

    // A failure at the boundary: logged, and told to the user.
    void unexpected(const std::exception& error) {
        CommonFunction::errorLogging(std::string(kUnexpected) + error.what());
        ::MessageBox(this->m_pWnd != nullptr ? this->m_pWnd->GetSafeHwnd() : nullptr, kUnexpected, m_caption,
                     MB_OK | MB_ICONWARNING);
    }
    const char* caption() const { return m_caption; }

    static constexpr const char* kUnexpected = "予期せぬエラーが発生しました。";

protected:
    // A message of the dialog's own controls, before the shared ones: true when it is answered
    // (the answer in `answer`), false to go on.
    virtual bool dialogMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& answer) { return false; }
    // The selection changed in the class tree (1001) or the guideline tree (1005).
    virtual bool onTreeSelected(UINT treeID) = 0;

    MasterSettingsSubject* settings() { return dynamic_cast<MasterSettingsSubject*>(this->getSubject()); }
    // The change sent to the subject; the filter's answer.
    bool send(CommandParameter* parameter) {
        std::unique_ptr<CommandParameter> held(parameter);
        Subject* model = this->getSubject();
        return model != nullptr && model->update(held.get());
    }
    CommandParameter* change(unsigned int code) {
        return new CommandParameter(COMMAND_TYPE{this->m_productID, code, 0});
    }
    std::string cellText(long row, long col) {
        if (this->m_pWnd == nullptr || row < 0 || col < 0) return std::string();
        return this->m_pWnd->m_grid.GetTextMatrix(row, col).GetString();
    }

private:
    const char* m_caption;
    MasterSettingsCodes m_codes;
};

// The dialog as the window manager makes it: the grid's (1044) events go to its controller; a
// failure there is logged and shown.
template <class Controller>
class MasterSettingsDlgEx : public Controller::VisitorWnd, public COleEventSink {
public:
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override {
        auto* controller = dynamic_cast<Controller*>(this->m_pController);
        if (id != 1044 || controller == nullptr) return FALSE;
        try {
            return controller->onGridEvent(event, args) ? TRUE : FALSE;
        } catch (const std::exception& error) {
            CommonFunction::generalLogging(error.what(), PRIORITY_WARNING, nullptr);
            ::MessageBox(this->GetSafeHwnd(), Controller::kUnexpected, controller->caption(), MB_OK | MB_ICONWARNING);
        }
        return TRUE;
    }
};

}  // namespace tarrow
