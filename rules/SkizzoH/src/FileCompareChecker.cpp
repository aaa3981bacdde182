/*
 * Compares the drawing files listed in a management file with the objects in the delivery tree and
 * reports each difference through m_pReporter. For each parameter row, check first compares
 * drawing files with image files across the tree, which also sets m_folderKindPresent;
 * getExpectedExt reads that flag later, so the order matters. It then reads the listed names,
 * titles and codes as parallel lists, in which one position stands for one drawing. Names are
 * matched through DrawingNameIndex, which gives the position of the object to compare with. Row
 * and flag are mutable members, so a const check still changes the checker.
 */
#include "FileCompareChecker.h"

#include <veskmoldo/VeskCheckErrMsgOperator.h>
#include <veskmoldo/VeskCheckMessage.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/CheckErrReporter.h>
#include <axiomet/RulesFactory.h>
#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/ExtMasterOperator.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RorozFolder.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <memory>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

namespace {
const unsigned int kTopKind = 3000;
const unsigned int kDrawingKind = 3003;
const unsigned int kImageFolderKind = 3007;
const unsigned int kImageFileKind = 3008;
// The serial is the tail of the code: 13 + 5 = 18. In "Y-ABC-DEF012-00012" it is "00012".
const size_t kCodeLength = 18;
const size_t kSerialAt = 13;
const size_t kSerialLength = 5;
// Names up to this length are not compared by number; the comparison starts at 12 bytes.
const size_t kShortestNumberedName = 11;
const long kDefaultStart = 4;

// The main-node objects of the kind below the root of the delivery tree, in pre-order.
std::vector<IRoroz*> objectsOf(HierarchyManager& hierarchy, unsigned int kind) {
    // Without a root the list is empty, which callers treat like a tree that holds no object of
    // the kind.
    std::vector<IRoroz*> found;
    if (hierarchy.getRoot() == nullptr) return found;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        // A node may have no object; it is left out, so the list holds no null pointers.
        if (IRoroz* object = node->getReference()) found.push_back(object);
    }
    return found;
}

// A path with a folder part, as opposed to a name alone. The second byte of a double-byte character
// (表, ソ, 能) may be a backslash: it separates nothing.
bool holdsSeparator(const std::string& path) { return rz::normaliseSeparators(path).find('/') != std::string::npos; }

// An empty element name gives no values, so in check that list counts as 0.
std::vector<std::string> valuesOf(RorozXmlData& data, const std::string& element) {
    std::list<std::string> values;
    if (!element.empty()) data.getData(element, values);
    return std::vector<std::string>(values.begin(), values.end());
}

// The text before the point of a name with one point; empty for any other name.
bool stemOf(const std::string& name, std::string& stem) {
    // `stem` is set only when true is returned. "A.P21" gives "A" and ".P21" gives an empty stem,
    // while "A" and "A.1.P21" are refused.
    const size_t point = name.find('.');
    if (point == std::string::npos || name.find('.', point + 1) != std::string::npos) return false;
    stem = name.substr(0, point);
    return true;
}
}  // namespace

// Keeps only first positions, as find returns the earliest match; emplace leaves an existing stem
// alone. For "A.P21", "B", "A.SFC" the first name is 0, the first without a point 1, and stem "A"
// is 0. A name with several points counts only towards m_first.
FileCompareChecker::DrawingNameIndex::DrawingNameIndex(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (m_first < 0) m_first = static_cast<long>(i);
        std::string stem;
        if (names[i].find('.') == std::string::npos) {
            if (m_firstWithoutPoint < 0) m_firstWithoutPoint = static_cast<long>(i);
        } else if (stemOf(names[i], stem)) {
            m_firstByStem.emplace(stem, i);
        }
    }
}

// Gives the position a scan of the list with isSameDrawingFile would stop at, so the two must
// change together.
long FileCompareChecker::DrawingNameIndex::find(const std::string& name) const {
    // a name without a point is any drawing's
    if (name.find('.') == std::string::npos) return m_first;
    // A listed name without a point matches any name, so it competes with the stem match and the
    // smaller position wins. With "A.P21", "B", "A.SFC", "A.JPG" finds 0 and "C.P21" finds 1. A
    // searched name with several points can match only a listed name without one.
    long found = m_firstWithoutPoint;
    std::string stem;
    if (stemOf(name, stem)) {
        const auto same = m_firstByStem.find(stem);
        if (same != m_firstByStem.end() && (found < 0 || static_cast<long>(same->second) < found)) {
            found = static_cast<long>(same->second);
        }
    }
    return found;
}

FileCompareChecker::FileCompareChecker(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) {}

FileCompareChecker::~FileCompareChecker() = default;

bool FileCompareChecker::action() const {
    // The result of each check is dropped: a target that fails does not stop the next, and the
    // differences are known only from the reports.
    for (IRoroz* object : m_targetList) check(object);
    return true;
}

bool FileCompareChecker::check(IRoroz* object) const {
    bool result = true;
    // Without parameters there are no rows, and check returns true.
    const uint32_t count = m_pParam == nullptr ? 0 : m_pParam->getCount();
    for (uint32_t i = 0; i < count; ++i) {
        m_pItems = m_pParam->indexOf(i);
        if (m_pItems == nullptr || m_pItems->getValue("チェック対象").empty()) continue;
        HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
        // Runs before the test of "比較方法", so a row without a method still gets messages 5 to 7.
        // These messages do not change the result. The call also sets the flag that getExpectedExt
        // needs below.
        checkFileCorrespondence();
        const std::string fileItem = m_pItems->getValue("対象ファイル名");
        const std::string titleItem = m_pItems->getValue("対象名称");
        const std::string codeItem = m_pItems->getValue("対象コード");
        const std::string compareFile = m_pItems->getValue("比較ファイル名");
        const std::string compareTitle = m_pItems->getValue("比較名称");
        const std::string startText = m_pItems->getValue("開始図面番号");
        const std::string method = m_pItems->getValue("比較方法");
        if (method.empty()) continue;
        RorozXmlData* data = moldo::xmlDataOf(object);
        // Leaves the whole check, not just this row: later rows would read the same object.
        if (data == nullptr) return false;
        const std::vector<std::string> files = valuesOf(*data, fileItem);
        const std::vector<std::string> titles = valuesOf(*data, titleItem);
        const std::vector<std::string> codes = valuesOf(*data, codeItem);
        // The method text is the kind number, as in "3003"; text that does not start with a number
        // gives kind 0.
        const std::vector<IRoroz*> compared =
            objectsOf(hierarchy, static_cast<unsigned int>(std::strtoul(method.c_str(), nullptr, 10)));
        // The order decides which difference is reported, as the first one ends the check along
        // with the remaining rows. With 3 files, 3 titles, 2 codes and 3 compared objects, the
        // code element is reported with the value "2". Past this loop the three lists are equally
        // long, which lets position k stand for one drawing in all of them.
        const std::pair<const std::string*, size_t> counts[] = {
            {&fileItem, files.size()}, {&titleItem, titles.size()}, {&codeItem, codes.size()}};
        for (const auto& list : counts) {
            if (list.second == compared.size()) continue;
            reportItemError2(object, "1", *list.first, std::to_string(list.second), compareFile);
            return false;
        }
        // the objects with management data, by their file name, in tree order
        std::vector<std::string> names;
        // Filled in step with `names`, so a position found in the index is also valid here. An
        // object without XML data was counted above but cannot be matched.
        std::vector<RorozXmlData*> withData;
        for (IRoroz* candidate : compared) {
            if (RorozXmlData* own = moldo::xmlDataOf(candidate)) {
                withData.push_back(own);
                names.push_back(own->getData(compareFile));
            }
        }
        const DrawingNameIndex index(names);
        const std::string expected = getExpectedExt();
        long start = kDefaultStart;
        // A leading minus gives -1, which turns the number comparison off for the row. Text that
        // is not a number gives 0, the first character of the name.
        if (!startText.empty()) start = startText[0] == '-' ? -1 : std::atol(startText.c_str());
        for (size_t k = 0; k < files.size(); ++k) {
            const std::string& file = files[k];
            // A wrong extension does not end the work on this file; its name, title and number are
            // still compared. With no expected extension the string is empty, so a file that has
            // an extension is reported.
            if (expected != FileInfoGetter::getExt(file)) {
                reportItemError(object, "8", fileItem, file, expected);
                result = false;
            }
            const long found = index.find(file);
            if (found < 0) {
                reportItemError(object, "2", fileItem, file, compareFile);
                result = false;
                // Without a matching object there is no title to compare, and the number is not
                // compared either.
                continue;
            }
            const std::string title = k < titles.size() ? titles[k] : std::string();
            // The title comes from position k of the management file, the other side from the
            // matched object, which may stand at another position in the tree.
            if (withData[static_cast<size_t>(found)]->getData(compareTitle) != title) {
                reportItemError(object, "3", titleItem, title, compareTitle);
                result = false;
            }
            const std::string code = k < codes.size() ? codes[k] : std::string();
            // A short name or a code of another length is passed over without a report. The length
            // test also guarantees that the serial can be cut out below.
            if (file.size() <= kShortestNumberedName || code.size() != kCodeLength) continue;
            const long number = drawingNumberOf(file, start);
            if (number < 0) continue;
            // Both sides go through numberOfText, so leading zeros do not count. For
            // "DWG-012-00012.P21" with start 4 the characters "012" give 12, and the serial
            // "00012" gives 12 too.
            if (numberOfText(std::to_string(number)) != numberOfText(code.substr(kSerialAt, kSerialLength))) {
                reportItemError2(object, "4", codeItem, code, fileItem);
                result = false;
            }
        }
    }
    return result;
}

// Reads three characters as decimal places whose digits may go beyond 9: "012" gives 12 and "A01"
// gives 10 * 100 + 0 + 1 = 1001. A character outside 0-9 and A-Z counts as 9999 in its place, so
// "-01" gives 999901 instead of -1 and is still compared.
long FileCompareChecker::drawingNumberOf(const std::string& file, long start) {
    // a start before the name or leaving fewer than two characters compares nothing
    if (start < 0 || static_cast<size_t>(start) + 2 > file.size()) return -1;
    // When only two characters are left, the third is an empty string, which drawingDigitValue
    // turns into 9999.
    const auto at = [&](size_t i) { return i < file.size() ? file.substr(i, 1) : std::string(); };
    const size_t s = static_cast<size_t>(start);
    return 100L * drawingDigitValue(at(s)) + 10L * drawingDigitValue(at(s + 1)) + drawingDigitValue(at(s + 2));
}

// Text that isHalfNumber refuses counts as 0, the same as a real zero. Digits are read up to the
// first other byte, so "12.5" gives 12. There is no overflow test; the texts passed in here are at
// most seven digits long.
long FileCompareChecker::numberOfText(const std::string& text) {
    if (!isHalfNumber(text)) return 0;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

void FileCompareChecker::checkFileCorrespondence() const {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    const std::vector<IRoroz*> folders = objectsOf(hierarchy, kImageFolderKind);
    if (folders.empty()) {
        // Without an image folder messages 5 to 7 do not apply, and the flag makes getExpectedExt
        // ask for the extension of drawing files instead of image files.
        m_folderKindPresent = false;
        return;
    }
    m_folderKindPresent = true;
    // Only the first folder in tree order is looked up, and it also carries message 7.
    IRoroz* folder = folders.front();
    std::string relative;
    // A missing folder does not end the comparison; the files are still compared below.
    if (!isFolderOnMedium(folder, std::string(), relative)) reportFileError(folder, relative, "5");
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const bool dataCheck = workArea.isDataCheck();
    std::vector<std::string> images;
    const std::vector<IRoroz*> imageFiles = objectsOf(hierarchy, kImageFileKind);
    for (IRoroz* image : imageFiles) {
        const std::string path = moldo::realFilePath(image);
        // An image whose real path is a name alone is left out of the index, though it still
        // counts in the totals below.
        if (holdsSeparator(path)) images.push_back(FileInfoGetter::getFileName(path));
    }
    const DrawingNameIndex index(images);
    const std::vector<IRoroz*> drawings = objectsOf(hierarchy, kDrawingKind);
    for (IRoroz* drawing : drawings) {
        // In a data check the object's own name stands in for the real path. A value without a
        // separator is skipped, so such a drawing never gets message 6.
        const std::string path = dataCheck ? drawing->getName() : moldo::realFilePath(drawing);
        if (!holdsSeparator(path)) continue;
        const std::string name = FileInfoGetter::getFileName(path);
        if (index.find(name) < 0) reportFileError(drawing, name, "6");
    }
    // Compares all objects of both kinds, including those skipped above for want of a folder part.
    if (imageFiles.size() != drawings.size()) reportFileError(folder, std::string(), "7");
}

bool FileCompareChecker::isFolderOnMedium(IRoroz* folder, const std::string& subPath, std::string& relative) const {
    try {
        auto* role = getRole<RorozFolder>(folder, ROLE_FOLDER);
        const std::string path = role == nullptr ? std::string() : rz::normaliseSeparators(role->getPath());
        // Drops the first character, so "/A/B" is joined below the medium's folder as "A/B". The
        // test for an empty path is needed because substr(1) throws on an empty string.
        const std::string own = path.empty() ? path : path.substr(1);
        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        const unsigned int media = moldo::mediaOfRun(workArea);
        // Media are numbered from 1, and the last one is included. The first medium that has the
        // folder settles the answer.
        for (unsigned int medium = 1; medium <= media; ++medium) {
            std::string candidate = workArea.getWorkDiskPath(medium);
            if (!subPath.empty()) candidate = CommonFunction::getJoinPath(candidate, subPath);
            candidate = CommonFunction::getJoinPath(candidate, own);
            if (workArea.isExistObject(medium, candidate)) return true;
        }
        // Set only when no medium has the folder; on success the caller's string stays as it was.
        relative = own;
    } catch (...) {
        // A failed lookup counts as a missing folder. The empty path makes reportFileError use the
        // message text as it stands.
        relative.clear();
    }
    return false;
}

// Call only after checkFileCorrespondence has set m_folderKindPresent for the current tree. A
// missing rule, master or extension gives an empty string instead of an error, but a manager that
// cannot be had throws, because that call stands outside the try.
std::string FileCompareChecker::getExpectedExt() const {
    auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(kTopKind));
    IMaster* master = rule == nullptr ? nullptr : rule->getMaster(MASTER_EXT);
    if (master == nullptr) return std::string();
    try {
        ExtMasterOperator extensions(master, false);
        if (!extensions.initData()) return std::string();
        std::list<MasterItem> found;
        // Leaving on a count of 0 keeps front() from being called on an empty list.
        if (extensions.getExtList(m_folderKindPresent ? kImageFileKind : kDrawingKind, found) == 0) return std::string();
        return found.front().toString();
    } catch (const BrumeException&) {
        return std::string();
    }
}

// "A.P21" and "A.SFC" name the same drawing, and "A" matches any name. A name with several points
// matches only a name without one, not even itself.
bool FileCompareChecker::isSameDrawingFile(const std::string& a, const std::string& b) {
    if (a.find('.') == std::string::npos || b.find('.') == std::string::npos) return true;
    std::string stemA, stemB;
    return stemOf(a, stemA) && stemOf(b, stemB) && stemA == stemB;
}

// The position in the table is the value: "7" gives 7, "A" gives 10, "Z" gives 35. Lower-case
// letters give 9999, and the length test catches the empty string passed for a position past the
// end.
unsigned int FileCompareChecker::drawingDigitValue(const std::string& character) {
    static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (character.size() != 1) return 9999;
    for (unsigned int i = 0; kDigits[i] != '\0'; ++i) {
        if (kDigits[i] == character[0]) return i;
    }
    return 9999;
}

// "12.5" passes; "1A", "-1" and an empty text do not.
bool FileCompareChecker::isHalfNumber(const std::string& text) {
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 32 && byte <= 126) {
            // The ranges are lead bytes of double-byte characters in Shift_JIS. Other bytes
            // outside 32 to 126, such as control codes or half-width katakana, are let through, so
            // numberOfText still has to test each character for a digit.
            if ((byte < '0' || byte > '9') && byte != '.') return false;
        } else if ((byte >= 129 && byte <= 159) || (byte >= 224 && byte <= 239)) {
            return false;
        }
    }
    return true;
}

bool FileCompareChecker::reportFileError(IRoroz* object, const std::string& value, const char* number) const {
    std::string text;
    // Without a message text nothing is reported and false comes back. The callers here ignore
    // that, and check sets its own result apart from it.
    if (!VeskCheckMessage::reportText(VeskCheckErrMsgOperator::CDM_FILECOMPARE, number, text)) return false;
    m_pReporter->createReport_FileComposition(object, Evaluation::Error, value.empty() ? text : CheckMessage::format(text, {value}));
    return true;
}

bool FileCompareChecker::reportItemError2(IRoroz* object, const char* number, const std::string& element,
                                          const std::string& value, const std::string& second) const {
    std::string text;
    if (!VeskCheckMessage::reportText(VeskCheckErrMsgOperator::CDM_FILECOMPARE, number, text)) return false;
    // The order in the braces is the order of the places in the message: the element first, then
    // `second`. `value` goes into the report's content, not into the message.
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, element, value, CheckMessage::format(text, {element, second}));
    return true;
}

bool FileCompareChecker::reportItemError(IRoroz* object, const char* number, const std::string& element,
                                         const std::string& value, const std::string& text) const {
    std::string message;
    if (!VeskCheckMessage::reportText(VeskCheckErrMsgOperator::CDM_FILECOMPARE, number, message)) return false;
    // Only `text` fills the message; the element and its value reach the report as separate
    // arguments.
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, element, value, CheckMessage::format(message, {text}));
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
