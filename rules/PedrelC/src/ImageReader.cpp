#include <pedrelc/ImageReader.h>

#include <pedrelc/DataFolderRegisterOperator.h>

#include <moldo/FileRegistCommonFunction.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace {

const unsigned int kResultList = 5101;

// The text of the first element of that name (letter case ignored) of the record or below it that
// has a first child; empty when there is none.
std::string firstText(const Xcs270XmlNode& record, const char* name) {
    Xcs270XmlNodeIterator walk(record, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        if (!rz::mbEqualsNoCase(element.getValue(), name)) continue;
        const Xcs270XmlNode child = element.getFirstChild();
        if (!child.isNull()) return child.getValue();
    }
    return std::string();
}

}  // namespace

ImageReader::ImageReader(IRule* rule) : mlit_doboku_kouji_BORING_TEST_H15_07::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

bool ImageReader::registBrgFolder(unsigned int section, Xcs270XmlNode& element) {
    if (!registListFile(element, "電子土質試験結果一覧表ファイル名")) return true;
    if (!registListFile(element, "土質試験結果一覧表データファイル名")) return true;
    return mlit_doboku_kouji_BORING_TEST_H15_07::ImageReader::registBrgFolder(section, element);
}

mlit_doboku_kouji_BORING_TEST_H15_07::DataFolderRegisterOperator* ImageReader::createDataFolderRegisterOperator() {
    return new (std::nothrow) DataFolderRegisterOperator(nullptr, getIRule(), nullptr);
}

bool ImageReader::registListFile(Xcs270XmlNode& element, const char* name) {
    const std::string file = firstText(element, name);
    // a missing name, or one reaching outside BORING/TEST, names no list file there
    if (!rz::isPlainFileName(file)) return true;
    const std::string path = testFolderObjectPath(file);
    if (FileRegistCommonFunction::isRegistTreeNode(path, m_specNode) != nullptr) return false;
    appendFileItem(kResultList, path);
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
