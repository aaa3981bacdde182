#include <tamrika/SurveySteps.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>

#include <moldo/FileRegisterOperator.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>

#include <quenta/Xcs270XmlNodeList.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <vector>

namespace tamrik {

using tamrik::message::kDomFailed;
using tamrik::message::kErrorPriority;
using tamrik::message::kInitFailed;

int itemChildren(FileRegisterOperator* op, IImageReadItem* item, std::list<IImageReadItem*>& children,
                 const std::function<int()>& otherwise) {
    auto* source = dynamic_cast<ItemChildrenSource*>(op);
    if (source == nullptr) return otherwise();
    source->createChildren(item, children);
    return static_cast<int>(children.size());
}

std::unique_ptr<SchemaMasterOperator> surveySchemaOf(IRule* rule) {
    return moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(survey::getSurveyIRule(rule), MASTER_SCHEMA));
}

bool completeInfoSetUp(IRule* rule, HierarchyManager& hierarchy, TreeNode*& node, IMaster*& master, unsigned int& kind) {
    if (node == nullptr) node = hierarchy.getRoot();
    if (master == nullptr) master = moldo::ruleMaster(rule, MASTER_STRUCT);
    if (kind != 0) return true;
    std::unique_ptr<StructMasterOperator> structure = moldo::openMasterOperator<StructMasterOperator>(master);
    if (!structure) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    kind = kindOfSection(*structure, kSurveyInfoKind);
    return true;
}

bool registeredOnEarlierMedium(HierarchyManager& hierarchy, unsigned int medium, unsigned int kind) {
    if (medium == 1) return false;
    TreeNode* node = RegistTreeIndex::firstOfKind(hierarchy, hierarchy.getRoot(), kind, true);
    return node != nullptr && node->getFirstChild() != nullptr;
}

IRoroz* areaOfRecord(IRule* rule, const Xcs270XmlNode& record, TreeNode* root, unsigned int areaKind) {
    std::unique_ptr<SchemaMasterOperator> schema = surveySchemaOf(rule);
    if (!schema) return nullptr;
    std::string area;
    try {
        area = childElementText(record, schema->getElementName(kSurveyInfoKind, 1076));
    } catch (const std::exception&) {
        CommonFunction::errorLogging(kDomFailed);
    }
    return firstWithValue(root, areaKind, schema->getElementName(kAreaKind, 1071), area);
}

void giveSurveySchema(IRule* rule, RorozXmlData* data) {
    auto* surveyRule = dynamic_cast<AbstractIRule*>(survey::getSurveyIRule(rule));
    if (surveyRule == nullptr || data == nullptr) return;
    if (auto* schema = dynamic_cast<SchemaMaster*>(surveyRule->getMaster(MASTER_SCHEMA))) {
        data->setSchemaMaster(schema, surveyRule->getSpecKeyType());
    }
}

void forEachListedResult(
    IRule* rule, const Xcs270XmlNode& depend, const std::list<std::string>& listed,
    const std::function<std::string(Xcs270XmlNode&, std::string&, std::string&)>& place,
    const std::function<void(Xcs270XmlNode&, const std::string&, const std::string&, const std::string&)>& regist,
    ResultRecordPlaces* shared) {
    if (depend.isNull() || listed.empty()) return;
    ResultRecordPlaces own;
    ResultRecordPlaces& places = shared != nullptr ? *shared : own;
    std::lock_guard<std::mutex> lock(places.guard);
    if (!places.found) {
        places.found = true;
        const std::string resultInfo = survey::getSurveyLabel(rule, survey::LABEL_RESULT_INFO);
        // the result records of the document, the node itself first, found by the parser's own walk
        std::vector<Xcs270XmlNode> elements;
        if (depend.getValue() == resultInfo) elements.push_back(depend);
        const Xcs270XmlNodeList below = depend.getElementsByTagName(resultInfo);
        // a live list counts its elements again at every length asked for
        const int count = below.getLength();
        for (int i = 0; i < count; ++i) elements.push_back(below.item(i));
        for (Xcs270XmlNode& element : elements) {
            if (element.getFirstChild().isNull()) continue;
            ResultRecordPlaces::Record record;
            record.path = place(element, record.folder, record.subName);
            if (record.path.empty()) continue;
            record.element = element;
            places.records.push_back(std::move(record));
        }
    }
    for (ResultRecordPlaces::Record& record : places.records) {
        const bool isListed = std::any_of(listed.begin(), listed.end(), [&record](const std::string& registered) {
            return rz::mbEqualsNoCase(registered, record.path);
        });
        if (isListed) regist(record.element, record.folder, record.subName, record.path);
    }
}

TreeNode* originalsFolderNode(TreeNode* root, unsigned int kind, const std::string& originalsFolder) {
    const std::string folder = FileInfoGetter::getFileName(originalsFolder);
    for (TreeNode* node : mainNodesOfKind(root, kind)) {
        IRoroz* object = node->getReference();
        if (object != nullptr && rz::mbEqualsNoCase(object->getName(), folder)) return node;
    }
    return nullptr;
}

IRoroz* recordOfResult(IRule* rule, TreeNode* root, unsigned int kind, const std::string& originalsFolder,
                       const std::function<bool(const std::string&)>& topographic) {
    if (kind == 0) return nullptr;
    std::unique_ptr<SchemaMasterOperator> schema = surveySchemaOf(rule);
    if (!schema) return nullptr;
    return resultAcceptor(root, kind, schema->getElementName(kSurveyInfoKind, 1074),
                          schema->getElementName(kSurveyInfoKind, 1075), originalsFolder, topographic);
}

bool walkResultOriginals(IRule* rule, const Xcs270XmlNode& result, const char* failure,
                         const std::function<bool(Xcs270XmlNode&, const std::string&, const std::string&)>& walk) {
    std::unique_ptr<SchemaMasterOperator> schema =
        moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(rule, MASTER_SCHEMA));
    if (!schema) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    Xcs270XmlNode first = result.isNull() ? Xcs270XmlNode() : result.getFirstChild();
    if (first.isNull()) {
        CommonFunction::errorLogging(kDomFailed);
        return false;
    }
    if (!walk(first, schema->getElementName(kOrgFileSection, 1090), schema->getElementName(kResultSection, 1104))) {
        MoldoUtils::IM_Log(failure, kErrorPriority, nullptr);
        return false;
    }
    return true;
}

bool originalsInClassFolder(IRule* rule, const std::string& folderPath, const std::list<std::string>& names) {
    if (names.empty()) return false;
    std::unique_ptr<SurveyClassMasterOperator> classes = moldo::openMasterOperator<SurveyClassMasterOperator>(
        moldo::ruleMaster(survey::getSurveyIRule(rule), kSurveyClassMaster));
    if (!classes) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    return isInNumberedClassFolder(*classes, folderPath, names.front());
}

}  // namespace tamrik
