// The inspected tree after a real reading (support/RealRead.h): "inspected_tree.xml" holds the
// inspection view's items, each folder item names its attribute file, which lists the folder's
// files with their management data, path, size and date.
#include "support/RealRead.h"

#include <tarrow/InspectedTreeAttrXmlCreateor.h>
#include <tarrow/InspectedTreeXmlCreator.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNode.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <win32/text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <memory>

using namespace tarrow_test;

namespace {

std::string childText(const Xcs270XmlNode& item, const char* name) {
    for (Xcs270XmlNode child = item.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE || child.getValue() != name) continue;
        const Xcs270XmlNode text = child.getFirstChild();
        return text.isNull() ? std::string() : text.getValue();
    }
    return "<none>";
}

TEST(RealRead, TheInspectedTreeListsTheViewAndItsFolders) {
    runRealReadChild("RealReadChild.TheInspectedTreeListsTheViewAndItsFolders");
}

TEST(RealReadChild, TheInspectedTreeListsTheViewAndItsFolders) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    const std::string work = real.reading().getProperty("WorkPath").toString();

    InspectedTreeXmlCreator tree;
    ASSERT_TRUE(tree.collect());
    ASSERT_TRUE(tree.createXml());
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(work + "/HOKAN/inspected_tree.xml", false));
    const Xcs270XmlNodeList items = document->getDocument().getElementsByTagName("item");
    // the view's three groups of management files; the empty group is not written
    std::vector<std::string> written;
    for (int i = 0; i < items.getLength(); ++i) {
        const Xcs270XmlNode item = items.item(i);
        written.push_back(childText(item, "type") + " " + childText(item, "name") + " [" + childText(item, "folder") +
                          "] " + childText(item, "file_list_path"));
    }
    EXPECT_EQ(written, (std::vector<std::string>{"folder 業務管理ファイル [] ",
                                                 "folder 報告書管理ファイル [REPORT] HOKAN/REPORT_0001.xml",
                                                 "folder 報告書 [REPORT] HOKAN/REPORT_0002.xml",
                                                 "folder オリジナルファイル [REPORT] HOKAN/REPORT_0003.xml",
                                                 "folder 写真管理ファイル [PHOTO] HOKAN/PHOTO_0004.xml",
                                                 "folder 写真 [PHOTO] HOKAN/PHOTO_0005.xml",
                                                 "folder 設計 [PHOTO] HOKAN/PHOTO_0006.xml",
                                                 "folder 参考図 [PHOTO] HOKAN/PHOTO_0007.xml"}));
    // the index file lies in no delivery folder: no attribute file names it
    for (const char* name : {"REPORT_0001.xml", "PHOTO_0004.xml"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<XmlDOMDocument> attributes(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(attributes->load(work + "/HOKAN/" + name, false));
        const Xcs270XmlNodeList files = attributes->getDocument().getElementsByTagName("item");
        ASSERT_EQ(files.getLength(), 1);
        const std::string path = childText(files.item(0), "file_path");
        EXPECT_EQ(path.rfind("WORK/", 0), 0u) << path;
        std::vector<std::string> names;
        const Xcs270XmlNodeList infos = attributes->getDocument().getElementsByTagName("info");
        for (int i = 0; i < infos.getLength(); ++i) names.push_back(childText(infos.item(i), "name"));
        for (const char* entry : {"パス", "サイズ", "更新日時"})
            EXPECT_NE(std::find(names.begin(), names.end(), entry), names.end()) << entry;
    }
}

// The tree of the sample read by the child, one line per item as the bars show it.
TEST(RealReadChild, TheTreeAsShown) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    std::printf("TREE-BEGIN\n%sTREE-END\n", rz::toUtf8(real.bars->shown()).c_str());
}

// A survey delivery joins the views of several management files in one tree, and the boring
// sample's headings hold many files: no heading is shown twice among its siblings (with or
// without its count), and every count is shown whole.
TEST(RealRead, TheSurveyAndBoringTreesNameEachHeadingOnce) {
    for (const char* sample : {"survey_h20_05_full", "survey_h16_06_full", "survey_h15_03_full", "boring_h15_07"}) {
        SCOPED_TRACE(sample);
        const std::string out = runRealReadChild("RealReadChild.TheTreeAsShown", sample);
        const size_t begin = out.find("TREE-BEGIN\n"), end = out.find("TREE-END");
        ASSERT_TRUE(begin != std::string::npos && end != std::string::npos) << out;
        const std::string tree = out.substr(begin + 11, end - begin - 11);
        SCOPED_TRACE(tree);
        // the names seen so far under each open parent, by depth
        std::vector<std::vector<std::string>> siblings(1);
        size_t lines = 0;
        for (size_t at = 0; at < tree.size();) {
            const size_t eol = tree.find('\n', at);
            std::string line = tree.substr(at, eol - at);
            at = eol == std::string::npos ? tree.size() : eol + 1;
            ++lines;
            const size_t depth = line.find_first_not_of(' ') / 2;
            std::string label = line.substr(depth * 2, line.rfind(' ') - depth * 2);  // less the images
            const size_t open = label.rfind(" (");
            if (open != std::string::npos) {
                EXPECT_EQ(label.back(), ')') << label;
                label.erase(open);
            }
            siblings.resize(depth + 1);
            std::vector<std::string>& here = siblings[depth];
            EXPECT_EQ(std::count(here.begin(), here.end(), label), 0) << "shown twice: " << label;
            here.push_back(label);
            siblings.emplace_back();
        }
        EXPECT_GT(lines, 3u);
    }
}

}  // namespace
