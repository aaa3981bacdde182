#include "DrawingPackFixture.h"
#include "MediaWriter.h"

#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewNode.h>

#include <win32/path.h>

namespace skizzo_test {

std::vector<std::string> viewLines(const ViewNode* view) {
    std::vector<std::string> lines;
    const std::function<void(const ViewNode*, const std::string&)> walk = [&](const ViewNode* parent,
                                                                              const std::string& indent) {
        for (const ViewNode* node = parent->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
            lines.push_back(indent + node->getName() + " " + std::to_string(node->getNodeID()) + " " +
                            std::to_string(node->getNodeKind()));
            walk(node, indent + "  ");
        }
    };
    walk(view, "");
    return lines;
}

std::string drawingDtd(const std::string& edition) { return edition == "H15_07" ? "DRAW02.DTD" : "DRAW03.DTD"; }

std::string drawingXml(const std::string& edition, const std::vector<DrawingRecord>& drawings,
                       const std::vector<std::string>& subFolders) {
    const bool june2004 = edition != "H15_07";
    std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"" +
                      drawingDtd(edition) + "\">\n<drawingdata DTD_version=\"" + (june2004 ? "03" : "02") +
                      "\">\n  <共通情報>\n    <適用要領基準>" + (june2004 ? "土木200406-01" : "土木200307") +
                      "</適用要領基準>\n";
    if (june2004) {
        xml += "    <対象工種-数値>101</対象工種-数値>\n";
        for (const std::string& folder : subFolders) {
            xml += "    <サブフォルダ>\n      <追加サブフォルダ名称>" + folder + "</追加サブフォルダ名称>\n    </サブフォルダ>\n";
        }
    }
    xml += "  </共通情報>\n";
    unsigned int number = 1;
    for (const DrawingRecord& drawing : drawings) {
        xml += "  <図面情報>\n    <図面名>平面図</図面名>\n    <図面ファイル名>" + drawing.file +
               "</図面ファイル名>\n    <作成者名>株式会社高橋設計</作成者名>\n    <図面番号>" + std::to_string(number++) +
               "</図面番号>\n    <図面種類>平面図</図面種類>\n    <尺度>1:500</尺度>\n";
        if (june2004) {
            xml += "    <対象工種-数値>101</対象工種-数値>\n";
            if (!drawing.subFolder.empty()) xml += "    <格納サブフォルダ>" + drawing.subFolder + "</格納サブフォルダ>\n";
        }
        xml += "  </図面情報>\n";
    }
    return xml + "</drawingdata>\n";
}

template <class Base>
std::string DrawingPackBase<Base>::drawingMedium(const std::string& indexTable, const std::string& edition,
                                                 const std::string& xml,
                                                 const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string folder = rz::test::makeTempDir("medium");
    std::vector<Finding> findings;
    std::string indexEdition;
    this->writeMedium(std::string(SKIZZO_INDEX_TABLES) + "/" + indexTable, folder, findings, indexEdition);
    moldo_test::MediaWriter medium(folder);
    EXPECT_TRUE(medium.text("DRAWING/DRAWING.XML", xml)) << medium.error();
    const std::string dtd = drawingDtd(edition);
    EXPECT_TRUE(medium.bytes("DRAWING/" + dtd, rz::test::readFile(rz::join(this->masterFolder,
                                                                           "DOBOKU/DRAWING/" + edition + "/" + dtd))))
        << medium.error();
    for (const auto& file : files) {
        const bool isFolder = !file.first.empty() && file.first.back() == '/';
        EXPECT_TRUE(isFolder ? medium.folder(file.first.substr(0, file.first.size() - 1))
                             : medium.bytes(file.first, file.second))
            << medium.error();
    }
    return folder;
}

template <class Base>
void DrawingPackBase<Base>::TearDown() {
    // the pack's rule outlives the test products: the shipped files again, and no master in place of
    // an altered one, so that the next loading of the rule makes it as the factory does (a plain
    // master in place of the schema master would leave later readings without one)
    for (auto it = m_altered.rbegin(); it != m_altered.rend(); ++it) {
        rz::test::writeFile(it->path, it->text);
        it->rule->setMaster(it->number, nullptr);
    }
    m_altered.clear();
    Base::TearDown();
}

template <class Base>
bool DrawingPackBase<Base>::alterMaster(const std::string& edition, const std::string& file, unsigned int number,
                                        const std::function<std::string(const std::string&)>& edit) {
    RuleImpl* rule = this->loadRule(edition, "DRAWING.XML", "2");
    return rule != nullptr && alterRuleMaster(rule, "DOBOKU/DRAWING/" + edition + "/" + file, number, edit);
}

template <class Base>
bool DrawingPackBase<Base>::alterRuleMaster(RuleImpl* rule, const std::string& relative, unsigned int number,
                                            const std::function<std::string(const std::string&)>& edit) {
    const std::string path = rz::join(this->masterFolder, relative);
    const std::string text = rz::test::readFile(path);
    m_altered.push_back(Altered{rule, number, path, text});
    rz::test::writeFile(path, edit(text));
    auto* master = new IMaster(MASTER_TYPE{this->product, number});
    if (!master->load(path, true)) {
        delete master;
        return false;
    }
    rule->setMaster(number, master);
    return true;
}

template <class Base>
std::vector<TreeNode*> DrawingPackBase<Base>::nodesOf(unsigned int kind) const {
    std::vector<TreeNode*> found;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(this->hierarchy->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) found.push_back(node);
    return found;
}

template <class Base>
std::vector<std::string> DrawingPackBase<Base>::namesOf(unsigned int kind) const {
    std::vector<std::string> names;
    for (TreeNode* node : nodesOf(kind)) names.push_back(node->getReference()->getName());
    return names;
}

template class DrawingPackBase<rulepack_test::RulePackFixture>;
template class DrawingPackBase<rulepack_test::RulePackJob>;

}  // namespace skizzo_test
