#include <pedrela/TSFolderRegisterOperator.h>

#include <pedrela/GraphFileRegisterOperator.h>
#include <pedrela/SketchFileRegisterOperator.h>
#include <pedrela/SoilKinds.h>

#include "SoilPaths.h"

#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <exception>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

TSFolderRegisterOperator::TSFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : DataFolderRegisterOperator(node, rule, master) {}

TSFolderRegisterOperator::~TSFolderRegisterOperator() = default;

IRoroz* TSFolderRegisterOperator::getAcceptorIRoroz(IRoroz*, unsigned int kind) {
    if (kind == 0 || m_specNode == nullptr) return nullptr;
    const std::string name = rz::fileName(rz::normaliseSeparators(m_path));
    RorozIDFilter filter(kind, true);
    NodeIterator walk(m_specNode, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object == nullptr) continue;
        const std::string other = object->getName();
        // T01 is the folder of T01.XML, not of AT01.XML
        if (rz::mbEqualsNoCase(other.substr(0, rz::mbFind(other, '.')), name)) return object;
    }
    return nullptr;
}

bool TSFolderRegisterOperator::registOrgFile(Xcs270XmlNode& record) {
    return registGraphFile(record) && registSketchFile(record);
}

bool TSFolderRegisterOperator::registGraphFile(Xcs270XmlNode& record) {
    return registImageFiles(record, IMAGE_GRAPH, soil::kGraphFile);
}

bool TSFolderRegisterOperator::registSketchFile(Xcs270XmlNode& record) {
    return registImageFiles(record, IMAGE_SKETCH, soil::kSketchFile);
}

bool TSFolderRegisterOperator::registImageFiles(Xcs270XmlNode& record, EImageType type, unsigned int kind) {
    try {
        for (WorkAreaManager::WorkAreaObject* object : folderFiles(record)) {
            if (BoringCommonFunction::getFileType(rz::fileName(object->path)) == type) registImageFile(kind, object->path);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<WorkAreaManager::WorkAreaObject*> TSFolderRegisterOperator::folderFiles(Xcs270XmlNode& record) {
    return soil::filesIn(makeParentTSFolderPath(record), m_mediaNum);
}

void TSFolderRegisterOperator::registImageFile(unsigned int kind, const std::string& path) {
    FileRegisterOperator* op = kind == soil::kGraphFile ? static_cast<FileRegisterOperator*>(createGraphFileRegisterOperator())
                                                        : createSketchFileRegisterOperator();
    if (op != nullptr) op->setControlXmlFile(m_controlXmlFile);
    appendRegistration(op, m_specNode, kind, path);
}

std::string TSFolderRegisterOperator::makeParentTSFolderPath(Xcs270XmlNode&) {
    return soil::relativeToMedium(m_path, m_mediaNum);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
