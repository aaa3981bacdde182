#include <tarrow/XmlPreviewObserver.h>

#include <tarrow/Command.h>
#include <tarrow/CustumToolBar.h>
#include <tarrow/FrameWndController.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/XmlPreviewSubject.h>

#include <tarrow/ResourceHandleGuard.h>
#include <XmlPreview.h>
#include "CMDIChildWndEx.h"

#include <fennix/CommandParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>

#include <mfc/frame.h>
#include <mfc/rebar.h>
#include <mfc/winapp.h>
#include <win32/commctrl.h>
#include <win32/wingdi.h>

namespace {

const int kFrameIcon = 192;

}  // namespace

XmlPreviewObserver::XmlPreviewObserver() = default;
XmlPreviewObserver::~XmlPreviewObserver() = default;

bool XmlPreviewObserver::initUpdate() { return true; }

unsigned int XmlPreviewObserver::getType() { return 0; }

bool XmlPreviewObserver::nothingToDo() { return true; }

XmlPreview* XmlPreviewObserver::view() { return dynamic_cast<XmlPreview*>(getTargetWindow()); }

XmlPreviewSubject* XmlPreviewObserver::previewSubject() { return dynamic_cast<XmlPreviewSubject*>(getSubject()); }

bool XmlPreviewObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::FilePreview: return showNewFile();
    case Command::FilePreviewLabelSave: return updateLabelIcon();
    case Command::ShowXml:
    case Command::ShowXmlStyled: return reload();
    case Command::XmlTagSetting:
    case Command::CheckItem: return nothingToDo();
    default: return false;
    }
}

bool XmlPreviewObserver::showNewFile() {
    XmlPreview* preview = view();
    if (preview == nullptr) return false;
    {
        tarrow::ResourceHandleGuard resources;
        CFrameWnd* frame = preview->GetParentFrame();
        HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kFrameIcon));
        if (frame != nullptr && icon != nullptr) frame->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    }
    return refreshView();
}

bool XmlPreviewObserver::reload() { return refreshView(); }

bool XmlPreviewObserver::refreshView() {
    XmlPreview* preview = view();
    XmlPreviewSubject* subject = previewSubject();
    if (preview == nullptr || subject == nullptr) return false;
    preview->setPaths(subject->getDisplayPath(), subject->getSchemaCopy(), subject->getStyleSheetCopy());
    setInspectedCheck(subject->getInspectedFlag());
    CFrameWnd* frame = preview->GetParentFrame();
    if (frame != nullptr && frame->GetParent() != nullptr)
        frame->GetParent()->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()), 0);
    preview->OnInitialUpdate();
    if (IRoroz* object = getManager<ObjectManager>().getIRoroz(subject->getShownObjectID())) {
        if (frame != nullptr) {
            frame->SetWindowText(object->getName().c_str());
            frame->SetTitle(object->getName().c_str());
        }
    }
    return updateLabelIcon();
}

bool XmlPreviewObserver::updateLabelIcon() {
    XmlPreview* preview = view();
    XmlPreviewSubject* subject = previewSubject();
    if (preview == nullptr || subject == nullptr) return false;
    tarrow::ResourceHandleGuard resources;
    if (subject->getLabelText().empty()) {
        preview->hideIcon();
    } else {
        preview->showIcon();
    }
    return true;
}

bool XmlPreviewObserver::setInspectedCheck(bool checked) {
    XmlPreview* preview = view();
    auto* frame = preview != nullptr ? dynamic_cast<FrameWndController<CMDIChildWndEx>::VisitorWnd*>(preview->GetParentFrame())
                                     : nullptr;
    CReBar* reBar = frame != nullptr ? frame->getReBar() : nullptr;
    if (reBar == nullptr || reBar->GetSafeHwnd() == nullptr) return false;
    REBARBANDINFO band{};
    band.cbSize = 80;
    band.fMask = RBBIM_CHILD;
    if (!reBar->GetReBarCtrl().GetBandInfo(0, &band) || band.hwndChild == nullptr) return false;
    auto* toolBar = dynamic_cast<XmlPreviewToolBar*>(CWnd::FromHandlePermanent(band.hwndChild));
    if (toolBar == nullptr) return false;
    toolBar->setCheck(checked);
    return true;
}
