#include <tarrow/AttribObserver.h>

#include <tarrow/Command.h>
#include <tarrow/PreviewPanes.h>
#include <tarrow/PreviewSubjects.h>

#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>

#include <fennix/CommandParameter.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>

#include <cstdlib>
#include <vector>
#include <win32/path.h>

namespace {

int number(const MasterData& record, const char* key) { return std::atoi(record.getParam(key).toString().c_str()); }

}  // namespace

AttribObserver::AttribObserver() = default;
AttribObserver::~AttribObserver() = default;

Attrib* AttribObserver::getAttrib() { return dynamic_cast<Attrib*>(getTargetWindow()); }

FileAttribSubject* AttribObserver::getFileAttribSubject() { return dynamic_cast<FileAttribSubject*>(getSubject()); }

bool AttribObserver::initUpdate() {
    Attrib* pane = getAttrib();
    FileAttribSubject* subject = getFileAttribSubject();
    if (pane == nullptr || subject == nullptr) return false;
    pane->getInspectedCheck().SendMessage(BM_SETCHECK, subject->getInspectedFlag() ? BST_CHECKED : BST_UNCHECKED, 0);
    pane->getLabelEdit().SetWindowText(subject->getLabel().c_str());
    return true;
}

bool AttribObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::FilePreview:
    case Command::PreviousFile:
    case Command::NextFile: return refresh(true);
    case Command::XmlAttributeView: return true;
    case Command::CheckItem: return onCheckItem();
    default: return false;
    }
}

bool AttribObserver::refresh(bool rebuild) {
    (void)rebuild;
    try {
        showAttributes();
        updateLabel();
        updateInspectedCheck();
        return true;
    } catch (...) {
        return false;
    }
}

bool AttribObserver::isShownItem(const MasterData& record) {
    if (number(record, SchemaMasterOperator::SCM_DATATYPE) == 0) return false;
    if (number(record, SchemaMasterOperator::SCM_ATTRIBUTE) == 1) return false;
    if (number(record, SchemaMasterOperator::SCM_ITEMTYPE) == 1) return true;
    return number(record, SchemaMasterOperator::SCM_INPUTFORM) != 2;
}

void AttribObserver::appendRow(const std::string& name, const std::string& value) {
    Attrib* pane = getAttrib();
    if (pane == nullptr) return;
    CListCtrl& list = pane->getAttribList();
    const int row = list.InsertItem(list.GetItemCount(), name.c_str());
    list.SetItemText(row, 1, value.c_str());
}

bool AttribObserver::showAttributes() {
    try {
        Attrib* pane = getAttrib();
        if (pane == nullptr) return false;
        pane->getAttribList().DeleteAllItems();
        FileAttribSubject* subject = getFileAttribSubject();
        if (subject == nullptr) return false;
        IRoroz* object = brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(subject->getSelectedObjectID());
        if (object == nullptr) return false;
        pane->showView(1.0);
        if (object->hasRole(ROLE_XMLDATA)) {
            auto& xml = dynamic_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA));
            SchemaMasterOperator schema(xml.getSchemaMaster(), false);
            if (!schema.initData()) return false;
            std::vector<MasterData> records;
            schema.getSection(xml.getSectionType(), records);
            for (const MasterData& record : records) {
                if (!isShownItem(record)) continue;
                const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
                appendRow(name, xml.getData(name));
            }
        }
        if (object->hasRole(ROLE_REALFILE)) {
            auto& real = dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE));
            appendRow("パス", rz::diskSpelling(real.getPath()));
            appendRow("サイズ", std::to_string(static_cast<long long>(real.getSize())) + "KB");
            appendRow("更新日時", real.getUpdateTime());
        }
        // the names show whole (報告書ファイル日本語名, 写真ファイル日本語名): the name column is as
        // wide as its longest name and its heading, and never narrower than it starts
        CListCtrl& list = pane->getAttribList();
        list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
        if (list.GetColumnWidth(0) < Attrib::kNameColumnWidth) list.SetColumnWidth(0, Attrib::kNameColumnWidth);
        list.SetColumnWidth(1, LVSCW_AUTOSIZE);
        return true;
    } catch (...) {
        return false;
    }
}

bool AttribObserver::updateLabel() {
    Attrib* pane = getAttrib();
    FileAttribSubject* subject = getFileAttribSubject();
    if (pane == nullptr || subject == nullptr) return false;
    CEdit& edit = pane->getLabelEdit();
    CString text;
    edit.GetWindowText(text);
    if (subject->getLabel() != static_cast<LPCTSTR>(text)) {
        edit.SetWindowText(subject->getLabel().c_str());
        edit.SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), edit.SendMessage(EM_GETLIMITTEXT, 0, 0));
        edit.SendMessage(EM_SCROLLCARET, 0, 0);
    }
    return true;
}

bool AttribObserver::updateInspectedCheck() {
    Attrib* pane = getAttrib();
    FileAttribSubject* subject = getFileAttribSubject();
    if (pane == nullptr || subject == nullptr) return false;
    pane->getInspectedCheck().SendMessage(BM_SETCHECK, subject->getInspectedFlag() ? BST_CHECKED : BST_UNCHECKED, 0);
    return true;
}

bool AttribObserver::onCheckItem() { return updateInspectedCheck(); }
