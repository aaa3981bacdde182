// The client edition's controller of the order-drawing register: the shared controller with
// hover guidance for the nine controls of its dialog (no output or check-item button), a
// start that only starts the subject, whole-row marking without the Ctrl addition, every new
// current cell taking its editor and preview, one file per "ファイル追加(&I)", a return to
// "図面管理登録" that keeps the wizard's reached steps, and the save's guideline taken from the
// wizard sheet's own subject; check findings are listed, never written as a report; a replaced
// drawing goes to the CAD program instead of the markup program.
#pragma once

#include <tarrow/HacchuzuXmlWndController.h>

class HacchuzuXmlWndControllerClient : public HacchuzuXmlWndController {
public:
    using HacchuzuXmlWndController::HacchuzuXmlWndController;

    bool showGuidance(UINT controlID, std::string& text) override;
    // Registers the subject for change notifications and starts it; nothing for the CAD
    // checker, the name layout or the intermediate file.
    bool initUpdate() override;
    void onGridMouseUp(short button, short shift, float x, float y) override;
    // Asks, closes the ordering work (Command::DmClose) and leaves for the drawing-management
    // step only when the wizard has reached it.
    bool onStepDrawingManagement() override;
    // One chosen file registered; Cancel changes nothing.
    bool onFileAppend() override;

protected:
    bool takesCellChange(long row, long col) override;
    DmDSelectPageSubject* orderingPageSubject() override;
    // The findings in the dialog's list only: no report file.
    void showCheckResults() override;
    // The replaced drawing handed to the CAD program with its comment (DrovakLauncher).
    void disposeReplacedDrawing(const std::string& path, const std::string& comment) override;
};
