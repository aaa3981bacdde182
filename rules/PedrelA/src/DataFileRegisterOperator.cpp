#include <pedrela/DataFileRegisterOperator.h>

#include <pedrela/SoilKinds.h>

#include <moldo/FileRegisterItem.h>

#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const char* const kExchangeElement = "データシート交換用データファイル名";
const char* const kPhotoElement = "試料供試体写真情報";

FileRegisterItem* makeFileItem(IImageReadItem* parent, FileRegisterOperator* op) { return new FileRegisterItem(parent, op); }

// The first element below the photo information (its photo's file name); null without one.
Xcs270XmlNode firstElementChild(const Xcs270XmlNode& element) {
    for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) return child;
    }
    return Xcs270XmlNode();
}
}  // namespace

DataFileRegisterOperator::DataFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master)
    : DataFolderRegisterOperator(node, rule, master) {}

DataFileRegisterOperator::~DataFileRegisterOperator() = default;

TreeNode* DataFileRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    return FileRegisterOperator::registFile(kind, path);
}

bool DataFileRegisterOperator::registOrgFile(Xcs270XmlNode& entry) {
    if (entry.isNull()) return true;
    Xcs270XmlNodeIterator walk(entry, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        const std::string name = element.getValue();
        bool queued = true;
        if (rz::mbEqualsNoCase(name, kExchangeElement)) {
            queued = registDataExFile(element);
        } else if (rz::mbEqualsNoCase(name, kPhotoElement)) {
            queued = registPicFile(element);
        }
        if (!queued) return false;
    }
    return true;
}

bool DataFileRegisterOperator::registDataExFile(Xcs270XmlNode& element) {
    FileRegisterOperator* op = createRegisterOperator();
    // the exchange data lies in the data folder beside its sheet
    return appendRegistration(op, m_specNode, soil::kExchangeData, getPath(soil::kExchangeData, element), element, makeFileItem);
}

bool DataFileRegisterOperator::registPicFile(Xcs270XmlNode& element) {
    const Xcs270XmlNode photo = firstElementChild(element);
    if (photo.isNull()) return true;
    return appendRegistration(createRegisterOperator(), m_specNode, soil::kSpecimenPhoto, getPath(soil::kSpecimenPhoto, photo), element,
                              makeFileItem);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
