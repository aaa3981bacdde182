// Check type "E": a result file that no medium holds is missing ("整合チェック" 2, as the existence
// check gives it); an SXF drawing of a configured extension, as Draftlink reads it: its version is
// allowed, its attribute file and raster files exist on the medium, its rasters are named after
// it with serial numbers that run on through the drawings of its folder (at most 9 a drawing, up
// to 99 a folder). One finding a drawing at most.
#include "SurveyLastExistCheck.h"

#include <tamrikc/SurveyLastExistChecker.h>

#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveySteps.h>

#include <moldo/CharDataChecker.h>
#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>
#include <moldo/DraftlinkLibrary.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <vector>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

using namespace survey_exist;

namespace {

const long kMaxRasters = 9;
// the name of an object whose management-file name gives no file of the medium
const char* const kUnknownFileName = "ファイル名称不明";
const int kMaxSerial = 99;

bool anyEqualNoCase(const std::list<std::string>& values, const std::string& value) {
    for (const std::string& x : values) {
        if (rz::mbEqualsNoCase(x, value)) return true;
    }
    return false;
}

// A file Draftlink names that lies outside what the reading owns counts as missing.
bool onMedium(const std::string& path) {
    return moldo::reader::isOwnedByReading(brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA), path);
}

}  // namespace

bool SurveyLastExistChecker::checkResultFileExists(IRoroz* target) const {
    if (target == nullptr || !target->hasRole(ROLE_REALFILE) || target->getName() == kUnknownFileName) return true;
    // a name the reading could not place on the medium stays a bare name
    const std::string path = moldo::realFilePath(target);
    if (rz::isAbsolute(path) && FileInfoGetter::isExist(path)) return true;
    StructMasterOperator* structure = getStructMasterOperator();
    const std::string kind = structure == nullptr ? std::string() : structure->getName(target->getType().rorozID);
    std::string message;
    if (moldo::composeMessage(CheckErrMsgOperator::CDM_EXIST, "2", {kind}, message)) {
        m_pReporter->createReport_FileComposition(target, survey_exist::kError, message);
    }
    return false;
}

bool SurveyLastExistChecker::checkSxfVersion(IRoroz* target) const {
    // a result file the management file names but no medium holds is missing, whatever its kind
    if (!checkResultFileExists(target)) return false;
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr || target == nullptr || !target->hasRole(ROLE_REALFILE)) return false;
    const std::string item = schema->getElementName(kFileSection, kFileSpecial);
    const std::list<std::string> versions = m_pCurItems->getValues("項目名");
    const std::list<std::string> extensions = m_pCurItems->getValues("比較対象項目名");
    if (versions.empty() || extensions.empty()) return false;
    auto* file = getRole<RorozRealFile>(target, ROLE_REALFILE);
    if (file == nullptr) return false;
    const std::string name = target->getName();
    const std::string path = file->getPath();
    if (path.empty()) return false;
    const std::string extension = FileInfoGetter::getExt(path);
    if (extension.empty()) return false;
    if (!anyEqualNoCase(extensions, extension)) return true;
    if (!FileInfoGetter::isExist(path)) return false;
    const moldo::DraftlinkLibrary* library = draftlink();
    if (library == nullptr || library->chkSxf() == nullptr) return true;

    // before any management-file check the drawing itself carries the finding
    IRoroz* against = m_pCurRoroz == nullptr ? target : m_pCurRoroz;
    const auto finding = [&](const char* number) {
        report(against, item, name, number);
        return false;
    };
    moldo::DraftlinkLibrary::Drawing drawn;
    const int code = library->readDrawing(path, drawn);
    // a file of a drawing's extension that Draftlink cannot open, or takes for no SXF drawing at
    // all (other bytes, an empty file), is a drawing that cannot be opened
    if (code != 0) return finding("18");
    if (!anyEqualNoCase(versions, drawn.version)) return finding("14");
    const std::string& attributeFile = drawn.attributeFile;
    if (!attributeFile.empty() && (!onMedium(attributeFile) || _access(attributeFile.c_str(), 0) == -1)) {
        return finding("20");
    }

    std::vector<std::string> serials;
    const std::string stem = name.substr(0, 5);
    for (const std::string& raster : drawn.rasters) {
        const std::string rasterName = FileInfoGetter::getFileNameOnly(raster);
        const std::string serial = rasterName.size() > 6 ? rasterName.substr(6, 2) : std::string();
        const CharDataChecker digits;
        if (!rz::mbEqualsNoCase(rasterName.substr(0, 5), stem) || rasterName.size() < 6 || rasterName[5] != '_' ||
            !digits.CheckTypeHalfNum(serial)) {
            return finding("21");
        }
        serials.push_back(serial);
    }
    std::sort(serials.begin(), serials.end());

    IRoroz* folder = tamrik::parentObject(target);
    const int folderId = folder == nullptr ? 0 : static_cast<int>(folder->getID());
    if (std::find(m_sxfFolderIdList.begin(), m_sxfFolderIdList.end(), folderId) == m_sxfFolderIdList.end()) {
        m_rasterSerialNo = 1;
    }
    m_sxfFolderIdList.push_back(folderId);
    int next = m_rasterSerialNo;
    for (const std::string& serial : serials) {
        if (next > kMaxSerial) return finding("24");
        if (!rz::mbEqualsNoCase(formatString("%02d", next), serial)) return finding("21");
        ++next;
    }
    m_rasterSerialNo = next;
    if (drawn.rasterCount > kMaxRasters) return finding("23");
    for (const std::string& raster : drawn.rasters) {
        if (!onMedium(raster)) return finding("22");
    }
    for (bool exists : drawn.rasterExists) {
        if (!exists) return finding("22");
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
