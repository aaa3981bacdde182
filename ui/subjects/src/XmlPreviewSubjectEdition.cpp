// The general edition's XML preview: a management file shown by its stylesheet through the
// work area's HTML preview, any other file as a copy of its XML.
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

unsigned int objectIDOf(CommandParameter* parameter) {
    return getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue();
}

// The work area's own folder may be shown in the web view (its HTML previews live there).
void allowWorkArea(const std::string& htmlPath) {
    std::string root;
    try {
        auto* workArea = brume::findActiveManager<WorkAreaManager>(MANAGER_WORKAREA);
        if (workArea != nullptr) root = workArea->getProperties().getProperty("WorkPath").toString();
    } catch (...) {
        root.clear();
    }
    if (root.empty()) root = FileInfoGetter::getParentPath(htmlPath);
    if (!root.empty()) rz::display::addWebRoot(root);
}

}  // namespace

bool XmlPreviewSubjectFilter::showXmlFile(CommandParameter* parameter) {
    IRoroz* object = getManager<ObjectManager>().getIRoroz(objectIDOf(parameter));
    XmlPreviewSubject* preview = subject();
    if (object == nullptr || preview == nullptr) return false;
    std::string styleSheetCopy, schemaCopy;
    if (!object->hasRole(ROLE_CONTROLFILE)) {
        // a delivered data file has no stylesheet rendering: it is shown as it is
        preview->setDisplayMode(XmlPreviewSubject::XML_DISPLAY);
    } else if (!prepareStyleFiles(object, styleSheetCopy, schemaCopy)) {
        return false;
    }
    std::string display;
    if (preview->getDisplayMode() == XmlPreviewSubject::STYLESHEET_DISPLAY) {
        if (!getHtmlPath(object, display)) return false;
        allowWorkArea(display);
    } else if (!copyXmlFile(object, display)) {
        return false;
    }
    // an XML copy of the object shown before goes: only the new one's files stay
    const std::string before = preview->getDisplayPath();
    if (!before.empty() && before != display && !preview->getFolderIfMade().empty() &&
        FileInfoGetter::getParentPath(before) == preview->getFolderIfMade()) {
        DeleteFileA(before.c_str());
    }
    return takeShown(object, display, styleSheetCopy, schemaCopy, parameter);
}

bool XmlPreviewSubjectFilter::changeDisplayMode(CommandParameter* parameter) {
    IRoroz* object = getManager<ObjectManager>().getIRoroz(objectIDOf(parameter));
    XmlPreviewSubject* preview = subject();
    if (object == nullptr || preview == nullptr) return false;
    std::string display;
    bool done = false;
    if (preview->getDisplayMode() == XmlPreviewSubject::STYLESHEET_DISPLAY) {
        // only the copy the XML display showed goes: the work area's HTML preview stays
        const std::string shown = preview->getDisplayPath();
        if (!shown.empty() && !preview->getFolderIfMade().empty() &&
            FileInfoGetter::getParentPath(shown) == preview->getFolderIfMade()) {
            DeleteFileA(shown.c_str());
        }
        done = getHtmlPath(object, display);
        if (done) allowWorkArea(display);
    } else {
        done = copyXmlFile(object, display);
    }
    preview->setDisplayPath(display);
    return done;
}
