#include <tarrow/WebMapController.h>
#include <tarrow/Command.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CWebMapPage.h"
#include "CWebMapSheet.h"

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/RoleAccess.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <mfc/cmdui.h>
#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>

namespace {

IRoroz* indexFileObject() {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    TreeNode* root = hierarchy.getRoot();
    if (root == nullptr) return nullptr;
    RoleTypeFilter filter(ROLE_INDEXCONTROLFILE);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() != nullptr) return node->getReference();
    }
    return nullptr;
}

// "0%d" up to the limit, else "%d", of the value cut to an integer.
std::string part(double value, double limit) {
    const int whole = static_cast<int>(value);
    return formatString(value <= limit ? "0%d" : "%d", whole);
}

// Removes the showing's folder, and its permission to run the page's script, on every way out.
class ShowingFolder {
public:
    ShowingFolder() : m_path(rz::makePrivateFolder("webmap")) {
        if (!m_path.empty()) rz::display::addWebScriptRoot(m_path);
    }
    ~ShowingFolder() {
        if (m_path.empty()) return;
        rz::display::removeWebRoot(m_path);
        rz::removeTree(m_path, rz::parentPath(m_path));
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace

WebMapController::WebMapController(unsigned int productID) : Controller(productID) {}

WebMapController::~WebMapController() = default;

int WebMapController::OnCommand(unsigned int commandID, void*) {
    if (commandID != MenuCommand::WebMap) return 0;
    return onWebMap() ? 1 : 0;
}

int WebMapController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    if (cmdUI == nullptr || cmdUI->m_nID != MenuCommand::WebMap) return 0;
    return isWebMap(cmdUI) ? 1 : 0;
}

bool WebMapController::onUpdateWebMap(CCmdUI*) {
    return true;
}

bool WebMapController::isWebMap(CCmdUI* cmdUI) {
    try {
        const bool completed = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).isCompleted();
        cmdUI->Enable(completed && IsIndexFileExist() ? TRUE : FALSE);
    } catch (...) {
        cmdUI->Enable(FALSE);
    }
    return true;
}

bool WebMapController::IsIndexFileExist() {
    return indexFileObject() != nullptr;
}

std::string WebMapController::toDegreesMinutesSeconds(const std::string& text) {
    if (text.empty()) return text;
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || *end != '\0' || !(value > -1000.0 && value < 1000.0)) {
        CommonFunction::errorLogging("地図に表示できない座標を除きました。");
        return std::string();
    }
    const double degrees = static_cast<double>(static_cast<long long>(value));
    const double minutesAll = (value - degrees) * 60.0;
    const double minutes = static_cast<double>(static_cast<long long>(minutesAll));
    const double seconds = (minutesAll - minutes) * 60.0;
    return part(degrees, 99.99) + part(minutes, 9.99) + part(seconds, 9.99);
}

bool WebMapController::onWebMap() {
    IRoroz* object = indexFileObject();
    if (object == nullptr) return false;
    tarrow::ResourceHandleGuard resources;

    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return false;
    SchemaMaster* schema = data->getSchemaMaster();
    const std::string disk = workArea.getWorkDiskPath(1);
    if (disk.empty() || object->getName().empty()) return false;
    const std::string indexPath = rz::join(disk, object->getName());

    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (document == nullptr || !document->load(indexPath, false)) {
        const std::string text =
            formatString("管理ファイル[%s]を読込むことができませんでした。", FileInfoGetter::getFileName(indexPath).c_str()) +
            "\n場所情報を表示できません。";
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
        return false;
    }
    std::string coordinates[4];
    const unsigned int items[4] = {29, 30, 31, 32};
    for (int i = 0; i < 4; ++i) coordinates[i] = CommonFunction::getCoordinate(schema, document.get(), items[i]);
    document.reset();

    const std::string schemaName = schema != nullptr ? schema->getSchemaName() : std::string();
    if (schemaName.find("IDXC_B") != std::string::npos || schemaName.find("IDXD_B") != std::string::npos) {
        for (std::string& text : coordinates) text = toDegreesMinutesSeconds(text);
    }
    // the page converts the sheet's texts again when it shows: it gets them before the conversion,
    // as a decimal text of six or seven characters would be read as degrees-minutes-seconds
    std::string asRead[4];
    for (int i = 0; i < 4; ++i) asRead[i] = coordinates[i];
    for (std::string& text : coordinates) text = CommonFunction::conversionCoordinateToDecimal(text);

    ShowingFolder folder;
    if (folder.path().empty()) return false;
    const std::string page =
        CWebMapPage::writeMapPage(folder.path(), coordinates[0], coordinates[1], coordinates[2], coordinates[3]);

    CWebMapSheet sheet("地図表示");
    sheet.m_bWizardMode = false;
    sheet.m_bKeepCancel = true;
    sheet.m_strMapFolder = folder.path();
    CWebMapPage mapPage;
    mapPage.m_strDocumentPath = page;
    sheet.AddPage(&mapPage);
    sheet.m_strCoordW = asRead[0].c_str();
    sheet.m_strCoordE = asRead[1].c_str();
    sheet.m_strCoordN = asRead[2].c_str();
    sheet.m_strCoordS = asRead[3].c_str();
    showSheet(sheet);
    return true;
}

INT_PTR WebMapController::showSheet(CWebMapSheet& sheet) {
    return sheet.DoModal();
}
