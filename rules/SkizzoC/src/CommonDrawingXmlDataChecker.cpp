#include <skizzoc/CommonDrawingXmlDataChecker.h>
#include <skizzoc/ImageReader.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RuleMasterCache.h>

#include <brume/MasterData.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/SchemaMaster.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

namespace {
const unsigned int kManagementKind = 3001;
}  // namespace

CommonDrawingXmlDataChecker::CommonDrawingXmlDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CommonXmlDataChecker(rule, reporter) {}

CommonDrawingXmlDataChecker::~CommonDrawingXmlDataChecker() = default;

bool CommonDrawingXmlDataChecker::check(IRoroz* object) const {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    const std::shared_ptr<const std::vector<MasterData>> whole = RuleMasterCache::schemaSection(data.schemaMaster(), 0);
    // the management file's own object stands for the whole file
    const std::shared_ptr<const std::vector<MasterData>> named =
        object->hasRole(ROLE_CONTROLFILE) ? whole : RuleMasterCache::schemaSection(data.schemaMaster(), data.section());
    if (!keepShownItems(named)) return false;
    readDisabledTypes();
    if (!hasShownItems()) return true;
    if (!whole) return false;
    const unsigned int kind = moldo::rorozIDOf(object);
    // an attached file's object is its own element: its one value, nothing of its drawing
    const bool attachedFile = kind == ImageReader::kSafKind || kind == ImageReader::kRasterKind;
    const auto adjust = [object, kind, attachedFile](const std::string& item, bool repeated,
                                                     std::vector<std::string>& values) {
        const unsigned int attached = ImageReader::attachedKind(item);
        if (attachedFile) {
            std::string value;
            if (attached == kind && nodeValue(object, value)) values.push_back(value);
            return;
        }
        if (!values.empty()) return;
        const bool fallback = repeated ? attached == ImageReader::kRasterKind && kind != kManagementKind
                                       : attached == ImageReader::kSafKind;
        std::string value;
        if (fallback && nodeValue(object, value)) values.push_back(value);
    };
    return checkItems(object, data, *whole, adjust, !attachedFile);
}

bool CommonDrawingXmlDataChecker::nodeValue(IRoroz* object, std::string& value) {
    RorozXmlData* data = moldo::xmlDataOf(object);
    ControlXmlFile* file = data == nullptr ? nullptr : data->getControlFile();
    if (file == nullptr) return false;
    try {
        const Xcs270XmlNode node = file->getDataNode(object->getID());
        if (node.isNull()) return false;
        // the text of an element that holds its value; an element child is no value
        const Xcs270XmlNode child = node.getFirstChild();
        value = child.isNull() || child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE ? std::string() : child.getValue();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H20_05
