#include <tarrow/FilePreviewReceivers.h>
#include <tarrow/RorozCasts.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozNumbers.h>

#include <mfc/frame.h>
#include <win32/mbstring.h>

namespace {

// A delivered XML file that no management role describes (a boring's exchange data, …) has no
// page to convert: the XML preview shows it as it is. One the delivery lacks goes to the file
// preview, which says so.
bool deliveredXml(IRoroz* object) {
    if (!object->hasRole(ROLE_REALFILE) || object->hasRole(ROLE_CONTROLFILE)) return false;
    auto* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
    return file != nullptr && _mbsicmp(FileInfoGetter::getExt(file->getPath()).c_str(), "XML") == 0 && file->isExsit();
}

}  // namespace

FilePreviewReceiver::FilePreviewReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

FilePreviewReceiver::~FilePreviewReceiver() = default;

bool FilePreviewReceiver::action() {
    const unsigned int id = getTParameter<unsigned int>(m_pParameter, "RorozObjectID")->getValue();
    IRoroz* object = getManager<ObjectManager>().getIRoroz(id);
    if (object == nullptr) return false;
    if ((object->hasRole(ROLE_CONTROLFILE) && !object->hasRole(ROLE_REALFILE)) || deliveredXml(object))
        return showXmlPreview(object);
    return showFilePreview(object);
}

bool FilePreviewReceiver::show(unsigned int type, IRoroz* object) {
    const unsigned int key = object->getID();
    CWnd* wnd = brume::activeManager<WindowManager>(MANAGER_WINDOW).showWnd(type, key);
    m_pParameter->setParameter("WndType", new TParameter<unsigned int>(type));
    m_pParameter->setParameter("WndKey", new TParameter<unsigned int>(key));
    if (type == 33) {
        auto* child = dynamic_cast<CMDIChildWnd*>(wnd);
        if (child != nullptr && child->GetParent() != nullptr)
            child->GetParent()->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->GetSafeHwnd()), 0);
    }
    try {
        return Reciver::action();
    } catch (const GarnoxException& e) {
        // the XML preview's own folder could not be made: the window stays as it was
        CommonFunction::generalLogging(e.what(), PRIORITY_WARNING, nullptr);
        return false;
    }
}

bool FilePreviewReceiver::showXmlPreview(IRoroz* object) { return show(32, object); }

bool FilePreviewReceiver::showFilePreview(IRoroz* object) { return show(33, object); }

FilePreviewLabelSaveReceiver::FilePreviewLabelSaveReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

FilePreviewLabelSaveReceiver::~FilePreviewLabelSaveReceiver() = default;

bool FilePreviewLabelSaveReceiver::action() {
    try {
        const std::string label = getTParameter<std::string>(m_pParameter, "GeneralStr")->getValue();
        CommandParameter::PARAMETER_LIST* ids = m_pParameter->getParameter("RorozObjectID");
        if (ids == nullptr) return false;
        ObjectManager& objects = getManager<ObjectManager>();
        for (Parameter* value : *ids) {
            auto* id = dynamic_cast<TParameter<unsigned int>*>(value);
            IRoroz* object = id != nullptr ? objects.getIRoroz(id->getValue()) : nullptr;
            auto* info = object != nullptr ? getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO) : nullptr;
            if (info == nullptr) {
                // the files before it keep their new label
                CommonFunction::generalLogging("付箋を設定できないファイルがあります。", PRIORITY_WARNING, nullptr);
                return false;
            }
            info->setLabelInfo(label);
        }
    } catch (...) {
        return false;
    }
    Reciver::action();
    return true;
}
