/*
 * Gives output dialogs their guidance texts, message dispatch and progress reports.
 * reportOutputRun turns the end or failure of a run into WM_USER + 1 or WM_USER + 2, and
 * dispatchOutputMessage turns those messages into the ended and failed callbacks.
 */
#include <tarrow/HoverGuidance.h>
#include <tarrow/OutputDialog.h>

#include <garnox/CommonFunction.h>

#include <win32/dialog.h>
#include <win32/progress.h>

#include <exception>

namespace tarrow {

ICommand* outputGuidanceCommand(unsigned int productID) {
    try {
        return createGuidanceCommand(productID);
    } catch (const std::exception&) {
        // without a command factory the dialog shows no guidance
        return nullptr;
    }
}

// Text is looked up only for a control in the handled list, and an empty text counts as no
// guidance.
bool outputGuidance(UINT controlID, std::initializer_list<UINT> handled, const char* dialog, std::string& text) {
    for (UINT id : handled) {
        if (id == controlID) return guidanceText(std::to_string(controlID), dialog, text) && !text.empty();
    }
    return false;
}

bool dispatchOutputMessage(UINT message, WPARAM wParam, LPARAM lParam, const OutputClicks& clicks,
                           const std::function<void()>& ended, const std::function<void()>& failed) {
    try {
        // Controls send their handle in lParam. The IDOK that reportOutputRun posts carries 0, so
        // it passes by here and gets false.
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam != 0) {
            const HWND from = reinterpret_cast<HWND>(lParam);
            for (const auto& click : clicks) {
                if (click.first == from) click.second();
            }
            return true;
        }
        if (message == WM_USER + 1) {
            ended();
            return true;
        }
        if (message == WM_USER + 2) {
            failed();
            return true;
        }
    } catch (const std::exception& error) {
        // a click that could not be carried out changes nothing
        CommonFunction::generalLogging(error.what(), 400, nullptr);
        return true;
    }
    return false;
}

void reportOutputRun(HWND dialog, HWND progress, int position, int range, unsigned int kind, bool closeAfterEnd) {
    // The end notice is posted before IDOK, so ended runs before the dialog is asked to close.
    // Kinds other than 2 and 3 are progress: position 30 of range 120 sets the bar to 30 on a
    // scale of 0 to 120.
    if (kind == 2) {
        ::PostMessage(dialog, WM_USER + 1, 0, 0);
        if (closeAfterEnd) ::PostMessage(dialog, WM_COMMAND, IDOK, 0);
    } else if (kind == 3) {
        ::PostMessage(dialog, WM_USER + 2, 0, 0);
        ::SendMessage(progress, PBM_SETPOS, 0, 0);
    } else {
        ::SendMessage(progress, PBM_SETRANGE32, 0, range);
        ::SendMessage(progress, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }
}

}  // namespace tarrow
