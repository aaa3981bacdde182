// The last reader of a rule: the view and preview items it adds under the folder of the rule's
// management file, as the work area's settings ask, and where it builds for a rule the load map
// does not know.
#include "ReaderFixture.h"

#include <moldo/LastImageReaderImpl.h>
#include <moldo/LastImageReaderItem.h>
#include <moldo/LeafItem.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/ViewCreaterImpl.h>
#include <moldo/XmlPreviewCreaterImpl.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <memory>
#include <string>
#include <typeinfo>

using namespace moldo_test;

namespace {

class OpenLastReader : public LastImageReaderImpl {
public:
    using LastImageReaderImpl::LastImageReaderImpl;
    using LastImageReaderImpl::getSpecNode;
};

class OpenLastItem : public LastImageReaderItem {
public:
    using LastImageReaderItem::LastImageReaderItem;
    std::list<IImageReadItem*>& children() { return m_children; }
};

// A rule of the guideline's class that the load map does not list.
class UnlistedRule : public RuleImpl {
public:
    UnlistedRule() {
        setSpecClass(kSpecClass);
        setSpecKey(kSpecKey);
        setControlName("UNLISTED.XML");
        setRuleID(kRuleID);
    }
    HMODULE getModuleHandle() override { return nullptr; }
};

// The target that the last reader gave a preview builder.
struct PreviewTarget : XmlPreviewCreaterImpl {
    static IRoroz* of(IImageReadItem* item) {
        auto* leaf = dynamic_cast<LeafItem<XmlPreviewCreaterImpl, IImageReadItem>*>(item);
        return leaf == nullptr ? nullptr : leaf->getOperator()->*(&PreviewTarget::m_pRoroz);
    }
};

// V an image or inspection view builder, P the preview builder.
std::string shape(const std::list<IImageReadItem*>& items) {
    std::string text;
    for (IImageReadItem* item : items) {
        text += dynamic_cast<LeafItem<ViewCreaterImpl, IImageReadItem>*>(item) != nullptr ? "V" : "P";
    }
    return text;
}

class MoldoLastImageReader : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        setUpWorkArea();
        // the guideline's top folder with its management file
        root = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kDeliveryRoot, ROLE_ROOTFOLDER}, 0), nullptr);
        top = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kRootFolder, ROLE_FOLDER | ROLE_REGURATIONFOLDER}, 0), root);
        management = objects->create(ROROZ_TYPE{product, kIndexFile, ROLE_REALFILE | ROLE_CONTROLFILE | ROLE_XMLDATA}, 0);
        management->setName("INDEX_T.XML");
        hierarchy->appendChild(management, top);
    }

    // The items the rule's last reader adds.
    std::string build(IRule* rule, TestRootItem& job) {
        auto* item = new OpenLastItem(&job, new LastImageReaderImpl(rule), 20000);
        job.children().push_back(item);
        item->buildChildren();
        return shape(item->children());
    }
    // The preview's target among the last item's children; null when none or no preview.
    IRoroz* previewTarget(TestRootItem& job) {
        auto* item = dynamic_cast<OpenLastItem*>(job.children().back());
        for (IImageReadItem* child : item->children()) {
            if (IRoroz* target = PreviewTarget::of(child)) return target;
        }
        return nullptr;
    }


    TreeNode* root = nullptr;
    TreeNode* top = nullptr;
    IRoroz* management = nullptr;
};

}  // namespace

TEST_F(MoldoLastImageReader, TheViewsAsTheSettingsAsk) {
    RuleImpl* rule = indexRule();
    ASSERT_NE(rule, nullptr);
    OpenLastReader reader(rule);
    EXPECT_EQ(reader.getSpecNode(), top);
    EXPECT_TRUE(reader.action());

    Properties& settings = workArea->getProperties();
    settings.setProperty("ModeSystem", MasterItem(std::string("0")));
    settings.setProperty("InspectCreate", MasterItem(std::string("0")));
    TestRootItem job;
    EXPECT_EQ(build(rule, job), "V") << "with \"ModeSystem\" present, whatever its value, no preview";
    settings.setProperty("InspectCreate", MasterItem(std::string("1")));
    EXPECT_EQ(build(rule, job), "VV");

    // without "ModeSystem" the management file gets its preview
    settings.removeProperty("ModeSystem");
    EXPECT_EQ(build(rule, job), "VVP");
    EXPECT_EQ(previewTarget(job), management);
    settings.setProperty("InspectCreate", MasterItem(std::string("0")));
    EXPECT_EQ(build(rule, job), "VP");
}

TEST_F(MoldoLastImageReader, TheDefaultRuleNeverGetsAPreview) {
    RuleImpl* rule = defaultRule();
    ASSERT_NE(rule, nullptr);
    OpenLastReader reader(rule);
    EXPECT_EQ(reader.getSpecNode(), root) << "the load map names no management file for it";
    TestRootItem job;
    EXPECT_EQ(build(rule, job), "V");
}

TEST_F(MoldoLastImageReader, AFolderWithoutAManagementFileObjectGivesAPreviewWithoutTarget) {
    // the folder of the rule is found by the kind of its management file, here an object without
    // the management-file role
    hierarchy->remove(management->getTreeMainRef());
    hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kIndexFile, ROLE_REALFILE}, 0), top);
    TestRootItem job;
    EXPECT_EQ(build(indexRule(), job), "VP");
    auto* item = dynamic_cast<OpenLastItem*>(job.children().back());
    ASSERT_NE(item, nullptr);
    auto* leaf = dynamic_cast<LeafItem<XmlPreviewCreaterImpl, IImageReadItem>*>(item->children().back());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(PreviewTarget::of(leaf), nullptr);
}

TEST_F(MoldoLastImageReader, ARuleTheLoadMapDoesNotKnowBuildsAtTheRoot) {
    UnlistedRule rule;
    OpenLastReader reader(&rule);
    EXPECT_EQ(reader.getSpecNode(), root);
    // a rule of the load map whose management file is not in the tree has no folder
    hierarchy->remove(management->getTreeMainRef());
    OpenLastReader index(indexRule());
    EXPECT_EQ(index.getSpecNode(), nullptr);
    TestRootItem job;
    EXPECT_EQ(build(indexRule(), job), "");
}
