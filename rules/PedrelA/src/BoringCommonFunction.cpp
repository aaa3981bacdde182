#include <pedrela/BoringCommonFunction.h>

#include <pedrela/SoilKinds.h>

#include <rulepack/NumberText.h>
#include <rulepack/PackPaths.h>

#include <moldo/CheckMessage.h>
#include <moldo/ListFile.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cmath>
#include <functional>

using namespace mlit_doboku_kouji_BORING_TEST_H15_07;

namespace {

std::string special(IRoroz* object, unsigned int id) {
    return CommonFunction::getXMLSpecialData(object, static_cast<SchemaDefsType::SPECIALDATA_ELM>(id));
}

// The first main node of the kind in the delivery tree; null when there is none.
TreeNode* firstNodeOf(unsigned int kind, const std::function<bool(IRoroz&)>& accept) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (hierarchy.getRoot() == nullptr) return nullptr;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        if (node->getReference() != nullptr && accept(*node->getReference())) return node;
    }
    return nullptr;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether one line holds every value as a field: each field counts once per value it equals.
bool someLineHoldsAll(const ListFile& file, const std::vector<std::string>& values) {
    if (values.empty()) return false;
    for (const std::vector<std::string>& fields : file.quoteFreeFields()) {
        size_t count = 0;
        for (const std::string& field : fields) {
            for (const std::string& value : values) {
                if (rz::mbEqualsNoCase(field, value)) ++count;
            }
            if (count == values.size()) return true;
        }
    }
    return false;
}

}  // namespace

BoringCommonFunction::BoringCommonFunction() = default;

BoringCommonFunction::~BoringCommonFunction() = default;

IRoroz* BoringCommonFunction::getRelateBoringData(IRoroz* object) {
    const std::string name = special(object, SchemaDefsType::SPECIAL_BORING_DATA_FILE);
    if (name.empty()) return nullptr;
    TreeNode* found = firstNodeOf(soil::kBoringRecord, [&](IRoroz& file) { return rz::mbEqualsNoCase(file.getName(), name); });
    return found == nullptr ? nullptr : found->getReference();
}

BoringCommonFunction::BORINGFOLDERTYPE BoringCommonFunction::getFolderType(std::string name) {
    if (rz::mbFind(name, "BRG") != std::string::npos) {
        return rz::mbFind(name, 'A') != std::string::npos ? FOLDER_BORING_A : FOLDER_BORING;
    }
    return rz::mbFind(name, "SIT") != std::string::npos ? FOLDER_SITE : FOLDER_NONE;
}

bool BoringCommonFunction::isBoringFolder(IRoroz* object) {
    const BORINGFOLDERTYPE type = getFolderType(object == nullptr ? std::string() : object->getName());
    if (type == FOLDER_BORING_A || type == FOLDER_SITE) return false;
    return !special(object, SchemaDefsType::SPECIAL_BORING_DATA_FILE).empty();
}

bool BoringCommonFunction::isExistBoringFolder() {
    return rz::pack::kindStands(soil::kDataFolder);
}

std::string BoringCommonFunction::getErrCheckMsg(const char* category, std::string number) {
    return CheckMessage::find(category == nullptr ? "" : category, number).text;
}

std::string BoringCommonFunction::makeJointString(std::vector<std::string> items, std::string separator) {
    std::string joined;
    for (const std::string& item : items) joined += separator + item;
    return joined.empty() ? joined : joined.substr(1);
}

std::string BoringCommonFunction::getBoringIDO(IRoroz* object) {
    return calcCoordinate(special(object, SchemaDefsType::SPECIAL_LATITUDE_DEGREES),
                          special(object, SchemaDefsType::SPECIAL_LATITUDE_MINUTES),
                          special(object, SchemaDefsType::SPECIAL_LATITUDE_SECONDS));
}

std::string BoringCommonFunction::getBoringKEIDO(IRoroz* object) {
    return calcCoordinate(special(object, SchemaDefsType::SPECIAL_LONGITUDE_DEGREES),
                          special(object, SchemaDefsType::SPECIAL_LONGITUDE_MINUTES),
                          special(object, SchemaDefsType::SPECIAL_LONGITUDE_SECONDS));
}

std::string BoringCommonFunction::calcCoordinate(std::string degrees, std::string minutes, std::string seconds) {
    if (degrees.empty() || minutes.empty() || seconds.empty()) return std::string();
    const double value = rz::pack::leadingDecimal(degrees) + rz::pack::leadingDecimal(minutes) / 60 +
                         rz::pack::leadingDecimal(seconds) / 3600;
    // "inf" or "nan" would read as no number to the range check: no coordinate instead
    if (!std::isfinite(value)) return std::string();
    return formatString("%3.8f", value);
}

bool BoringCommonFunction::searchItemFromMaster(const std::vector<std::string>& values, const std::string& fileName) {
    return someLineHoldsAll(*ListFile::openInMaster(fileName), values);
}

bool BoringCommonFunction::searchItemFromMasterEx(const std::vector<std::string>& values, const std::string& path) {
    return someLineHoldsAll(*ListFile::open(path), values);
}

EImageType BoringCommonFunction::getFileType(std::string fileName) {
    const size_t dot = fileName.rfind('.');
    const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
    if (stem.compare(0, 2, "GR") == 0) {
        const bool graph = stem.size() == 6 && isDigit(stem[2]) && isDigit(stem[3]) && isDigit(stem[4]) && isDigit(stem[5]);
        return graph ? IMAGE_GRAPH : IMAGE_NONE;
    }
    return stem.size() == 4 && isDigit(stem[2]) && isDigit(stem[3]) ? IMAGE_SKETCH : IMAGE_NONE;
}

const std::string BoringCommonFunction::getBoringTestCodeCsvMstPath(DataCheckMasterOperator& checkMaster) {
    CheckerParam param;
    if (!checkMaster.getCheckParam(&param, soil::kFixedValueCheck)) return std::string();
    for (uint32_t i = 0; i < param.getCount(); ++i) {
        const CheckerItems* items = param.indexOf(i);
        for (uint32_t j = 0; items != nullptr && j < items->getCount(); ++j) {
            const CheckerItem* item = items->indexOf(j);
            if (item == nullptr || !rz::mbEqualsNoCase(item->getElement(), "ファイル")) continue;
            const std::string master = CoreMain::getMasterPath(CoreMain::getInstance()->getActiveProductID());
            return rz::join(master, rz::normaliseSeparators(item->getValue()));
        }
    }
    return std::string();
}
