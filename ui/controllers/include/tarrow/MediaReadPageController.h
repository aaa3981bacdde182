// What the controllers of the wizard's pages share: the hover-guidance command and one start
// once the page dialog is initialised: the page's subject joins the change manager (so that the
// page commands reach it; BrumeException when manager 103 is missing) and starts.
#pragma once

#include <tarrow/DlgController.h>
#include <tarrow/HoverGuidance.h>

#include <fennix/Subject.h>

#include <win32/module.h>

#include <functional>
#include <string>

namespace tarrow {

// Registers the subject with the change manager and starts it; true.
bool initPageSubject(Subject* subject);
// The hover guidance of a page's control: the "表示" of the guidance master (master 8) record
// whose target is the control's id and whose condition is the page's template number.
bool pageGuidance(UINT controlID, UINT templateID, std::string& text);
// Runs a step of a wizard window; an exception does not leave the window procedure: it is logged
// and the user is told "予期せぬエラーが発生しました。". False then.
bool guardedWizardStep(const std::function<void()>& step);

}  // namespace tarrow

template <class T>
class MediaReadPageController : public DlgController<T> {
public:
    typedef typename DlgController<T>::VisitorWnd VisitorWnd;

    MediaReadPageController(unsigned int productID, Observer* observer) : DlgController<T>(productID, observer) {
        this->m_pGuidanceCommand = tarrow::createGuidanceCommand(productID);
    }
    MediaReadPageController(unsigned int productID, Observer* observer, VisitorWnd* page)
        : DlgController<T>(productID, observer, page) {
        this->m_pGuidanceCommand = tarrow::createGuidanceCommand(productID);
    }

    bool initUpdate() override { return tarrow::initPageSubject(this->getSubject()); }
    bool showGuidance(UINT controlID, std::string& text) override {
        LPCSTR name = this->m_pWnd != nullptr ? this->m_pWnd->m_psp.pszTemplate : nullptr;
        if (name == nullptr || !IS_INTRESOURCE(name)) return false;
        return tarrow::pageGuidance(controlID, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)), text);
    }
};
