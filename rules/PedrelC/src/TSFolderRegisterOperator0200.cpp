/*
 * Registers the sketch files of a test folder, deciding for names beginning with SH by their
 * neighbours in the folder's file list. One pass looks at each file with its successor and carries
 * two pieces of state along a group of names sharing their first four bytes: whether a zero-type
 * name opened it, and how many numbered names came so far. The order of folderFiles therefore
 * decides the result.
 */
#include <pedrelc/TSFolderRegisterOperator0200.h>

#include <pedrelc/BoringCommonFunction0200.h>

#include <pedrela/SoilKinds.h>

#include <brume/FileInfoGetter.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <exception>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace {

// Whether the next file (its name `next`) continues the group of `name`.
bool continuesGroup(const std::string& name, const std::string& next) {
    // The six bytes are the successor's name without extension; the size tests keep substr from
    // comparing shorter strings. An empty `next`, as after the last file, ends the group.
    return FileInfoGetter::getFileNameOnly(next).size() == 6 && next.size() >= 4 && name.size() >= 4 &&
           rz::mbEqualsNoCase(next.substr(0, 4), name.substr(0, 4));
}

}  // namespace

TSFolderRegisterOperator0200::TSFolderRegisterOperator0200(TreeNode* node, IRule* rule, IMaster* master)
    : TSFolderRegisterOperator(node, rule, master) {}

TSFolderRegisterOperator0200::~TSFolderRegisterOperator0200() = default;

bool TSFolderRegisterOperator0200::registSketchFile(Xcs270XmlNode& record) {
    using Names = BoringCommonFunction0200;
    try {
        const std::vector<WorkAreaManager::WorkAreaObject*> files = folderFiles(record);
        bool zero = false;
        int counter = 0;
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string& path = files[i]->path;
            const std::string name = rz::fileName(path);
            const std::string next = i + 1 < files.size() ? FileInfoGetter::getFileName(files[i + 1]->path) : std::string();
            // `next` is taken before this filter, so a file of another type can stand as the
            // successor.
            if (Names::getFileType(name) != IMAGE_SKETCH) continue;
            bool regist = false;
            // Names without the SH prefix belong to no group and are registered as they are.
            if (!rz::mbEqualsNoCase(name.substr(0, 2), "SH")) {
                regist = true;
            } else if (continuesGroup(name, next)) {
                // A zero-type name stands for its whole group: it is registered and the names
                // after it are passed over.
                if (Names::getSKFileTypeZero(name) == Names::NAME_ZERO) {
                    zero = true;
                    regist = true;
                } else if (!zero) {
                    // Numbered names must count up from 1. In a group of three, the first is
                    // checked with 1, the second with 2, and the last, in the final branch, with
                    // 3.
                    regist = Names::checkFileNaming(name, next, ++counter) == IMAGE_SKETCH;
                }
            } else if (zero) {
                // Last name of a group opened by a zero-type name: not registered, and the flag is
                // cleared for the next group.
                zero = false;
            } else {
                // A name standing alone passes only as zero type, since counter is still 0; a
                // numbered name needs a predecessor.
                regist = Names::getSKFileTypeZero(name) == Names::NAME_ZERO ||
                         (counter != 0 && Names::checkFileNaming(name, std::string(), counter + 1) == IMAGE_SKETCH);
                counter = 0;
            }
            if (regist) registImageFile(mlit_doboku_kouji_BORING_TEST_H15_07::soil::kSketchFile, path);
        }
        return true;
    } catch (const std::exception&) {
        // Files registered before the exception stay registered; only the return value tells of
        // the failure.
        return false;
    }
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
