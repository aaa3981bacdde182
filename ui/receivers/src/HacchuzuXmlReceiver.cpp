#include <tarrow/HacchuzuXmlReceiver.h>

#include <tarrow/ModalWindow.h>
#include <tarrow/WndType.h>

#include "CHacchuzuXmlViewDlg.h"
#include "CMediaReadSheet.h"

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/RorozNumbers.h>

HacchuzuXmlReceiver::HacchuzuXmlReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

HacchuzuXmlReceiver::~HacchuzuXmlReceiver() = default;

ChangeManager& HacchuzuXmlReceiver::getChangeManager() { return brume::activeManager<ChangeManager>(MANAGER_CHANGE); }

bool HacchuzuXmlReceiver::action() {
    CWnd* sheet = getTParameter<CWnd*>(m_pParameter, "CWnd")->getValue();
    int result = CHacchuzuXmlViewDlg::kCancelled;
    {
        tarrow::ShownWindow<CHacchuzuXmlViewDlg> shown(brume::activeManager<WindowManager>(MANAGER_WINDOW),
                                                       WndType::HacchuzuXml);
        if (shown.get() == nullptr) return false;
        shown.get()->setSheet(dynamic_cast<CMediaReadSheet*>(sheet));
        tarrow::ResourceHandleGuard resources;
        shown.get()->DoModal();
        result = shown.get()->getStepResult();
    }
    m_pParameter->setParameter("GeneralInt", new TParameter<int>(result));
    return true;
}
