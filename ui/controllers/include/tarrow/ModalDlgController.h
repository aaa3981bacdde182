// The controller of a modal dialog of the search and the settings: the framework's calls answered
// as a dialog's are (commands and their states taken, no guidance, no translation of keys) and a
// start in two steps, the subject's and then the dialog's own (onInitDialog). The guidance
// command is the one the constructor is given.
#pragma once

#include <tarrow/DlgController.h>

#include <string>

namespace tarrow {

template <class T>
class ModalDlgController : public DlgController<T> {
public:
    ModalDlgController(unsigned int productID, Observer* observer, ICommand* guidance)
        : DlgController<T>(productID, observer) {
        this->m_pGuidanceCommand = guidance;
    }

    int OnCommand(unsigned int, void*) override { return 1; }
    int OnUpdateCmdUI(CCmdUI*) override { return 1; }
    bool showGuidance(UINT, std::string&) override { return false; }
    bool PreTranslateMessage(MSG*) override { return false; }
    // The subject's start, then the dialog's.
    bool initUpdate() override { return DlgController<T>::initUpdate() && onInitDialog(); }

    virtual bool onInitDialog() { return true; }
};

}  // namespace tarrow
