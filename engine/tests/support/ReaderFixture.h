// What the medium reader's tests share on the mini guideline: the product of EngineFixture with the
// control XML manager (5), the image-read records and the check list kept for reading back, a
// medium written into a folder of its own and its work area built by the work-area manager as a
// reading builds it, the root of the delivery tree, the loaded rule of INDEX_T.XML, and a root item
// that records what its items report.
#pragma once

#include "CaptureAppender.h"
#include "MiniGuideline.h"

#include <moldo/BranchItem.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/RootItem.h>

#include <garnox/Properties.h>

#include <list>
#include <map>

#include <string>
#include <utility>
#include <vector>

class CheckLogAppender;
class ControlXmlManager;
class IRoroz;
class RuleImpl;
class TreeNode;

namespace moldo_test {

// A root of an item tree for tests: counts what reaches it and may cancel at a given step.
class TestRootItem : public RootItem {
public:
    void step(unsigned long itemNumber) override { steps.push_back(itemNumber); }
    void resize(int count) override { sizes.push_back(count); }
    bool update() override { return true; }
    void updateEx(unsigned long itemNumber, unsigned long expectTime) override {
        updates.emplace_back(itemNumber, expectTime);
    }
    std::list<IImageReadItem*>& children() { return m_children; }

    std::vector<unsigned long> steps;
    std::vector<int> sizes;
    std::vector<std::pair<unsigned long, unsigned long>> updates;

protected:
    int _createChildren(std::list<IImageReadItem*>& children) override { return static_cast<int>(children.size()); }
};

// The kinds of a reading's first-level items: R a management-file reader, D the default reader.
std::string readerShape(const std::list<IImageReadItem*>& items);

// Every file below a folder (path and bytes), to show that a medium was only read.
std::map<std::string, std::string> snapshot(const std::string& folder);

// The reading item of a reader as the reading tree runs it: children only below a guideline node and
// only while the file's records are not registered yet; it keeps how many it registered.
class ReaderItem : public BranchItem<ImageReaderImpl> {
public:
    ReaderItem(IImageReadItem* parent, ImageReaderImpl* reader) : BranchItem<ImageReaderImpl>(parent, reader, 700) {}
    size_t registrations = 0;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override {
        if (m_operator->getSpecNode() == nullptr) return 1;
        if (!m_operator->getIsReadFlg()) m_operator->createChildren(this, children);
        registrations = children.size();
        return static_cast<int>(children.size());
    }
};

class ReaderFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The medium folder with the fixture's medium and the extra files (path relative to the
    // medium, content as the program holds text: CP932), its work area made for medium `medium` with the
    // work-area manager with the management files `controls`; "DataCheck" off. A work area made
    // already takes the medium as its next one.
    void prepareMedium(const std::vector<std::pair<std::string, std::string>>& extra = {}, unsigned int medium = 1,
                       std::list<std::string> controls = {"INDEX_T.XML", "INDEX_T.DTD", "INDEX_T.XSL"});
    // The copy of a file of the medium that the work area keeps (WORK/DISKn for management files):
    // the work area's key (upper case) and the file's own path.
    std::string workCopy(const std::string& name, unsigned int medium = 1) const;
    std::string workFile(const std::string& name, unsigned int medium = 1) const;
    // The root of the delivery tree, an object of kind 0.
    TreeNode* makeRoot();
    // A reader as a reading sets it up: the management file at `path`, the medium, its header.
    void setUpReader(ImageReaderImpl& reader, const std::string& path, unsigned int medium);
    // An empty tree (its new root answered), check list, image-read list and object model; a new
    // work area comes with the next prepareMedium.
    TreeNode* clearReading();
    // The rule of INDEX_T.XML, loaded through the rules factory.
    RuleImpl* indexRule();
    // The default pack's rule for a class of work.
    RuleImpl* defaultRule(const char* specClass = kSpecClass);
    // The check records kept so far, and those among them whose message holds `text`.
    std::vector<Properties> checkRecords();
    std::vector<Properties> checkRecordsWith(const std::string& text);
    // The image-read records whose message holds `text`.
    std::vector<CapturedEvent> imageReadWith(const std::string& text) const;

    std::string work;
    std::string image;
    std::vector<CapturedEvent> imageRead;
    CheckLogAppender* checkList = nullptr;
    ControlXmlManager* controls = nullptr;
};

}  // namespace moldo_test
