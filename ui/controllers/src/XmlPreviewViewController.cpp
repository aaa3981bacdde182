#include <tarrow/XmlPreviewViewController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/Edition.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/XmlPreviewSubject.h>

#include <fennix/COMMAND_TYPE.h>
#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/TParameter.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>

#include <mfc/cmdui.h>

#include <memory>

XmlPreviewViewController::XmlPreviewViewController(Observer* observer, VisitorWnd* view, unsigned int key)
    : ViewController<XmlPreview>(observer, view), m_wndKey(key) {}

XmlPreviewViewController::~XmlPreviewViewController() = default;

XmlPreviewSubject* XmlPreviewViewController::previewSubject() { return dynamic_cast<XmlPreviewSubject*>(getSubject()); }

unsigned int XmlPreviewViewController::getWndKey() { return m_wndKey; }

unsigned int XmlPreviewViewController::getWndType() { return m_wndType; }

bool XmlPreviewViewController::WindowProc(UINT, WPARAM, LPARAM) { return false; }

int XmlPreviewViewController::OnCommand(unsigned int commandID, void*) {
    bool done = false;
    switch (commandID) {
    case ID_XP_XMLFORM: done = showXmlForm(); break;
    case ID_XP_STYLESHEETFORM: done = showStylesheetForm(); break;
    case ID_XP_TAG: done = openTagSetting(); break;
    case ID_XP_INSPECTED:
        if (tarrow::kClientEdition) return 0;  // the client edition's bar has no inspected mark
        done = toggleInspected();
        break;
    case ID_XP_PRINT: done = print(); break;
    default: return 0;
    }
    return done ? 1 : 0;
}

int XmlPreviewViewController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr) return 0;
    bool done = false;
    switch (cmdUI->m_nID) {
    case ID_XP_XMLFORM: done = updateXmlFormUI(cmdUI); break;
    case ID_XP_STYLESHEETFORM: done = updateStylesheetFormUI(cmdUI); break;
    case ID_XP_TAG: done = updateTagUI(cmdUI); break;
    case ID_XP_INSPECTED:
        if (tarrow::kClientEdition) return 0;  // the client edition's bar has no inspected mark
        done = updateInspectedUI(cmdUI);
        break;
    case ID_XP_PRINT: done = updatePrintUI(cmdUI); break;
    default: return 0;
    }
    return done ? 1 : 0;
}

bool XmlPreviewViewController::switchForm(uint32_t mode, unsigned int notification) {
    XmlPreviewSubject* subject = previewSubject();
    if (subject == nullptr) return false;
    if (subject->getDisplayMode() == mode) return true;
    subject->setDisplayMode(mode);
    auto* parameter = new CommandParameter();
    parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(subject->getShownObjectID()));
    parameter->setParameter("WndType", new TParameter<unsigned int>(XML_PREVIEW_WINDOW_TYPE));
    parameter->setParameter("WndKey", new TParameter<unsigned int>(m_wndKey));
    std::unique_ptr<ICommand> change(createDefaultCommand(COMMAND_TYPE{m_productID, notification, 0}, parameter));
    if (!change) {
        delete parameter;
        return false;
    }
    return runInProcessCommand(change.get());
}

bool XmlPreviewViewController::showXmlForm() { return switchForm(XmlPreviewSubject::XML_DISPLAY, Command::ShowXml); }

bool XmlPreviewViewController::showStylesheetForm() {
    return switchForm(XmlPreviewSubject::STYLESHEET_DISPLAY, Command::ShowXmlStyled);
}

bool XmlPreviewViewController::openTagSetting() {
    XmlPreviewSubject* subject = previewSubject();
    if (subject == nullptr) return false;
    auto* parameter = new CommandParameter();
    parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(subject->getShownObjectID()));
    return executeCommand(Command::XmlTagSetting, parameter);
}

bool XmlPreviewViewController::toggleInspected() {
    XmlPreviewSubject* subject = previewSubject();
    if (subject == nullptr) return false;
    auto* parameter = new CommandParameter();
    parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(subject->getShownObjectID()));
    parameter->setParameter("Generalbool", new TParameter<bool>(!subject->getInspectedFlag()));
    parameter->setParameter("WndType", new TParameter<unsigned int>(XML_PREVIEW_WINDOW_TYPE));
    parameter->setParameter("WndKey", new TParameter<unsigned int>(m_wndKey));
    return executeCommand(Command::CheckItem, parameter);
}

bool XmlPreviewViewController::print() {
    if (m_pWnd != nullptr) m_pWnd->printDocument();
    return true;
}

bool XmlPreviewViewController::updateXmlFormUI(CCmdUI* cmdUI) {
    XmlPreviewSubject* subject = previewSubject();
    if (subject == nullptr) return false;
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(subject->getDisplayMode() == XmlPreviewSubject::XML_DISPLAY ? 1 : 0);
    return true;
}

bool XmlPreviewViewController::updateStylesheetFormUI(CCmdUI* cmdUI) {
    XmlPreviewSubject* subject = previewSubject();
    if (subject == nullptr) return false;
    // only a management file has a rendering through its stylesheet
    IRoroz* shown = getManager<ObjectManager>().getIRoroz(subject->getShownObjectID());
    cmdUI->Enable(shown == nullptr || shown->hasRole(ROLE_CONTROLFILE) ? TRUE : FALSE);
    cmdUI->SetCheck(subject->getDisplayMode() == XmlPreviewSubject::STYLESHEET_DISPLAY ? 1 : 0);
    return true;
}

bool XmlPreviewViewController::updatePrintUI(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
    return true;
}

bool XmlPreviewViewController::updateTagUI(CCmdUI* cmdUI) {
    cmdUI->Enable(TRUE);
    return true;
}

bool XmlPreviewViewController::updateInspectedUI(CCmdUI* cmdUI) {
    XmlPreviewSubject* subject = previewSubject();
    if (subject == nullptr) return false;
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(subject->getInspectedFlag() ? 1 : 0);
    return true;
}
