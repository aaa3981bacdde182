// What the drawing packs' tests share besides the rule packs' fixture: drawing management files
// written from a few records (CP932, with the edition's DTD beside them), a drawing medium made
// of an index table of tables/ and such a file, and the delivery tree's objects of a kind.
#pragma once

#include "RulePackFixture.h"

#include <functional>
#include <string>
#include <vector>

class IRoroz;
class RuleImpl;
class TreeNode;
class ViewNode;

namespace skizzo_test {

using rulepack_test::Finding;
using rulepack_test::kDesignClass;
using rulepack_test::messageOf;

// Kinds of the drawing structure masters.
enum DrawingKind : unsigned int {
    kTopKind = 3000,
    kManagementKind = 3001,
    kDtdKind = 3002,
    kDrawingKind = 3003,
    kSubFolderKind = 3004,
    kDrawingFolderKind = 3005,
    kOtherFolderKind = 3007,
    kOtherFileKind = 3008,
    kRasterKind = 3100,
    kUserFolderKind = 999000,
    kUserFileKind = 999001,
};

// One drawing record of a drawing management file.
struct DrawingRecord {
    std::string file;
    std::string subFolder;  // 格納サブフォルダ (June 2004 edition); none when empty
};

// The text of DRAWING.XML of the edition ("H15_07" or "H16_06", CP932): the records, the declared
// sub-folders (June 2004 edition) and `extraCommon` inside 共通情報 after them.
std::string drawingXml(const std::string& edition, const std::vector<DrawingRecord>& drawings,
                       const std::vector<std::string>& subFolders = {});
// The edition's DTD file name.
std::string drawingDtd(const std::string& edition);
// A view as the tests compare it: one line per node below `view`, "<indent><name> <node id> <kind>".
std::vector<std::string> viewLines(const ViewNode* view);

template <class Base>
class DrawingPackBase : public Base {
protected:
    // Gives the altered masters their shipped text back, in the master folder and in their rules.
    void TearDown() override;

    // The edition's master file (number `number`) as `edit` changes its text, in the product's
    // master folder and in the edition's rule (loaded here if it is not yet); both get the shipped
    // master back when the test ends. False when the rule or the changed master cannot be loaded.
    bool alterMaster(const std::string& edition, const std::string& file, unsigned int number,
                     const std::function<std::string(const std::string&)>& edit);
    // The same for the master file `relative` (below the master folder) of `rule`.
    bool alterRuleMaster(RuleImpl* rule, const std::string& relative, unsigned int number,
                         const std::function<std::string(const std::string&)>& edit);
    // A medium in a folder of its own: the index file of the table (tables/), DRAWING/DRAWING.XML
    // with `drawingXml` and the edition's DTD from the test master, and the files given (path
    // relative to the medium, content; a path ending in "/" is a folder).
    std::string drawingMedium(const std::string& indexTable, const std::string& edition, const std::string& xml,
                              const std::vector<std::pair<std::string, std::string>>& files);
    // The nodes of the kind in the delivery tree, main nodes only, in tree order.
    std::vector<TreeNode*> nodesOf(unsigned int kind) const;
    // The names of the objects of the kind in tree order.
    std::vector<std::string> namesOf(unsigned int kind) const;

private:
    struct Altered {
        RuleImpl* rule;
        unsigned int number;
        std::string path;
        std::string text;
    };
    std::vector<Altered> m_altered;
};

typedef DrawingPackBase<rulepack_test::RulePackFixture> DrawingPackFixture;
typedef DrawingPackBase<rulepack_test::RulePackJob> DrawingPackJob;

extern template class DrawingPackBase<rulepack_test::RulePackFixture>;
extern template class DrawingPackBase<rulepack_test::RulePackJob>;

}  // namespace skizzo_test
