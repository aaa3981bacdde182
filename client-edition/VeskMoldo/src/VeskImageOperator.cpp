#include <veskmoldo/VeskImageOperator.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <vector>

const char* const VeskImageOperator::PAIR_FILE = "conf/Vesk_PAIR.XML";
const unsigned int VeskImageOperator::PAIR_MASTER_NUMBER = 401;

namespace {
const char* const kNotLoaded = "%sの読込みに失敗しました。%sは無効になります。";
const char* const kPartnerMissing = "%sがみつかりません、あるいは読込みに失敗しました。処理を中止します。";
const char* const kOutsideStandard =
    "管理ファイル内で定義されている適用要領基準[%s]が規定外のため、最新の要領(案)で読み込まれました。";
const char* const kOutsideStandardUnnamed =
    "管理ファイル内で定義されている適用要領基準が規定外のため、最新の要領(案)で読み込まれました。";
}  // namespace

VeskImageOperator::VeskImageOperator(Properties* properties) : ImageOperator(properties) {}

VeskImageOperator::~VeskImageOperator() = default;

bool VeskImageOperator::takeManagementFile(const std::string& path, XmlFileInfoReader& header) {
    if (header.getDomDocument() != nullptr) return true;
    const std::string name = FileInfoGetter::getFileName(path);
    reportReadingError(name, formatString(kNotLoaded, name.c_str(), name.c_str()));
    return false;
}

bool VeskImageOperator::checkManagementFiles(const MANAGEMENT_FILES& files, LoadMapMasterOperator& loadMap) {
    return checkVeskFileExist(files, loadMap);
}

bool VeskImageOperator::checkVeskFileExist(const MANAGEMENT_FILES& files, LoadMapMasterOperator& /*loadMap*/) {
    const unsigned int product = brume::activeProductID();
    const std::string path = rz::join(CoreMain::getMasterPath(product), PAIR_FILE);
    // the product's pairs without condition, in master order: a file and the partner it needs
    std::vector<std::pair<std::string, std::string>> pairs;
    bool readable = false;
    try {
        IMaster master(MASTER_TYPE{product, PAIR_MASTER_NUMBER});
        if (master.load(path, true)) {
            CommonMasterOperator records(&master, false);
            if (records.initData()) {
                readable = true;
                std::vector<MasterData> found;
                records.getData(found, std::to_string(product), std::string());
                for (const MasterData& record : found) {
                    if (!record.getParam(CommonMasterOperator::DRT_CONDITION).toString().empty()) continue;
                    pairs.emplace_back(record.getParam(CommonMasterOperator::DRT_DATA).toString(),
                                       record.getParam(CommonMasterOperator::DRT_DISP).toString());
                }
            }
        }
    } catch (const std::exception&) {
        readable = false;
    }
    if (!readable) {
        // the medium would be read without the agency's pair rule: it stops, and says why
        reportReadingError(PAIR_FILE, formatString(kPartnerMissing, PAIR_FILE));
        return false;
    }
    for (const auto& file : files) {
        const std::string name = FileInfoGetter::getFileName(file.first);
        for (const auto& pair : pairs) {
            if (!rz::mbEqualsNoCase(name, pair.first)) continue;
            const std::string& partner = pair.second;
            bool present = false;
            for (const auto& other : files) {
                if (rz::mbEqualsNoCase(FileInfoGetter::getFileName(other.first), partner)) {
                    present = true;
                    break;
                }
            }
            if (present) continue;
            reportReadingError(partner, formatString(kPartnerMissing, partner.c_str()));
            return false;
        }
    }
    return true;
}

bool VeskImageOperator::isSpecRecordOf(const SPEC_INFO& record, const SPEC_INFO& wanted) {
    return record.fileName == wanted.fileName && record.dtdFileName == wanted.dtdFileName &&
           record.specClass == wanted.specClass && record.specKey == wanted.specKey &&
           record.controlName == wanted.controlName && record.ruleID == wanted.ruleID;
}

std::string VeskImageOperator::outsideStandardNotice(const std::string& /*name*/, const std::string& standard,
                                                     bool& named) {
    named = false;
    return standard.empty() ? std::string(kOutsideStandardUnnamed) : formatString(kOutsideStandard, standard.c_str());
}
