#include <tarrow/XmlPreviewSubject.h>

#include <tarrow/Command.h>
#include <tarrow/RorozCasts.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozControlFile.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/WorkAreaManager.h>

#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/folders.h>

namespace {

const char kFolderPrefix[] = "XmlPreview";

unsigned int objectIDOf(CommandParameter* parameter) {
    return getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue();
}

// The name part only: nothing a master or a delivery names may leave the window's folder.
std::string namePart(const std::string& name) {
    return FileInfoGetter::getFileName(name);
}

}  // namespace

XmlPreviewSubject::XmlPreviewSubject(unsigned int productID) : PreviewBaseSubject(productID) {}

XmlPreviewSubject::~XmlPreviewSubject() {
    if (m_folder.empty()) return;
    // a failure to delete is not reported: the folder is the window's own, in the private
    // temporary folder
    rz::removeTree(m_folder, rz::tempFolder());
}

const std::string& XmlPreviewSubject::getPrivateFolder() {
    if (m_folder.empty()) {
        m_folder = rz::makePrivateFolder(kFolderPrefix);
        if (m_folder.empty()) throw GarnoxException("XMLプレビューの作業フォルダを作成できません。");
    }
    return m_folder;
}

SubjectFilter* XmlPreviewSubject::createFilter() { return new XmlPreviewSubjectFilter(this); }

XmlPreviewSubjectFilter::XmlPreviewSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

XmlPreviewSubjectFilter::~XmlPreviewSubjectFilter() = default;

XmlPreviewSubject* XmlPreviewSubjectFilter::subject() { return dynamic_cast<XmlPreviewSubject*>(m_pSubject); }

bool XmlPreviewSubjectFilter::isInclude(CommandParameter*) { return false; }

bool XmlPreviewSubjectFilter::unusedRequest(CommandParameter*) { return false; }

bool XmlPreviewSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::FilePreview: return showXmlFile(parameter);
    case Command::FilePreviewLabelSave:
    case Command::XmlTagSetting: return loadLabel(parameter);
    case Command::ShowXml:
    case Command::ShowXmlStyled: return changeDisplayMode(parameter);
    case Command::CheckItem: return setInspectedFlag(parameter);
    default: return false;
    }
}

bool XmlPreviewSubjectFilter::takeShown(IRoroz* object, const std::string& display, const std::string& styleSheetCopy,
                                        const std::string& schemaCopy, CommandParameter* parameter) {
    XmlPreviewSubject* preview = subject();
    if (preview == nullptr) return false;
    preview->setDisplayPath(display);
    preview->setStyleSheetCopy(styleSheetCopy);
    preview->setSchemaCopy(schemaCopy);
    preview->setShownObjectID(object->getID());
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    preview->setInspectedFlag(info != nullptr && info->isInspectionFlag());
    return loadLabel(parameter);
}

bool XmlPreviewSubjectFilter::prepareStyleFiles(IRoroz* object, std::string& styleSheetCopy, std::string& schemaCopy) {
    auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    SchemaMaster* schema = nullptr;
    ControlXmlFile* file = nullptr;
    try {
        schema = data != nullptr ? data->getSchemaMaster() : nullptr;
        file = data != nullptr ? data->getControlFile() : nullptr;
    } catch (...) {
        schema = nullptr;
    }
    if (schema == nullptr) {
        CommonFunction::generalLogging("[" + object->getName() + "]スキーママスタがないためXMLプレビューを表示できません。",
                                       400, nullptr);
        return false;
    }
    const std::string masterFolder = FileInfoGetter::getParentPath(schema->getPath());
    const std::string styleSheetName = namePart(schema->getXSLName());
    const std::string schemaName = namePart(schema->getSchemaName());
    if (styleSheetName.empty() || schemaName.empty()) return false;
    std::string styleSheetSource;
    // the client edition renders with the guideline's stylesheet, never a delivered one
    if (file != nullptr && !tarrow::kClientEdition) {
        const std::string own = CommonFunction::getJoinPath(FileInfoGetter::getParentPath(file->getPath()), styleSheetName);
        if (rz::fileExists(own)) styleSheetSource = own;
    }
    if (styleSheetSource.empty()) styleSheetSource = CommonFunction::getJoinPath(masterFolder, styleSheetName);
    const std::string schemaSource = CommonFunction::getJoinPath(masterFolder, schemaName);
    const std::string folder = getTempFolder();
    const std::string styleSheetTarget = folder + styleSheetName;
    const std::string schemaTarget = folder + schemaName;
    if (!rz::copyFileNoFollow(styleSheetSource, styleSheetTarget, false, true) ||
        !rz::copyFileNoFollow(schemaSource, schemaTarget, false, true)) {
        CommonFunction::generalLogging("[" + object->getName() + "]スタイルシートまたはスキーマをコピーできません。", PRIORITY_WARNING,
                                       nullptr);
        return false;
    }
    styleSheetCopy = styleSheetTarget;
    schemaCopy = schemaTarget;
    return true;
}

std::string XmlPreviewSubjectFilter::getTempFolder() {
    XmlPreviewSubject* preview = subject();
    if (preview == nullptr) throw GarnoxException("XMLプレビューの作業フォルダを作成できません。");
    return preview->getPrivateFolder() + "/";
}

bool XmlPreviewSubjectFilter::copyXmlFile(IRoroz* object, std::string& path) {
    std::string source;
    if (!object->hasRole(ROLE_CONTROLFILE)) {
        // a data file's XML role holds its management file's record: the file itself is shown
        auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
        if (real == nullptr) return false;
        source = real->getPath();
    } else {
        auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        ControlXmlFile* file = nullptr;
        try {
            file = data != nullptr ? data->getControlFile() : nullptr;
        } catch (...) {
            file = nullptr;
        }
        if (file == nullptr) return false;
        source = file->getPath();
    }
    const std::string name = namePart(source);
    if (name.empty()) return false;
    const std::string target = getTempFolder() + name;
    if (!rz::copyFileNoFollow(source, target, false, true)) return false;
    path = target;
    return true;
}

bool XmlPreviewSubjectFilter::getHtmlPath(IRoroz* object, std::string& path) {
    auto* control = getRole<RorozControlFile>(object, ROLE_CONTROLFILE);
    if (control == nullptr) return false;
    path = control->getHtmlPreviewPath();
    return true;
}

bool XmlPreviewSubjectFilter::setInspectedFlag(CommandParameter* parameter) {
    IRoroz* object = getManager<ObjectManager>().getIRoroz(objectIDOf(parameter));
    XmlPreviewSubject* preview = subject();
    if (object == nullptr || preview == nullptr) return false;
    if (object->getID() == preview->getShownObjectID() && object->hasRole(ROLE_CONTROLFILE)) {
        preview->setInspectedFlag(getTParameter<bool>(parameter, "Generalbool")->getValue());
    }
    return true;
}

bool XmlPreviewSubjectFilter::loadLabel(CommandParameter*) {
    XmlPreviewSubject* preview = subject();
    if (preview == nullptr) return false;
    IRoroz* object = getManager<ObjectManager>().getIRoroz(preview->getShownObjectID());
    if (object == nullptr) return false;
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    if (info == nullptr) return false;
    preview->setLabelText(info->getLabelInfo());
    return true;
}
