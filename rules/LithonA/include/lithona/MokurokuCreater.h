// The boring logs' catalogue (role 8): the engine's, with classes of kind 0x20 (two columns,
// ファイル名 and メディア番号) and 0x40 (an empty title), and counts of their own: a top row counts
// every delivered boring-log, drawing, photo, soil-list and soil-result file of the rule; a row
// over a test data folder only the soil-list and soil-result files; a row over a soil list the
// lists beside it. The soil list's kind comes from one accessor, which later versions change.
#pragma once

#include <moldo/MokurokuCreaterImpl.h>
#include <win32/module.h>

class Filter;

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT MokurokuCreater : public MokurokuCreaterImpl {
public:
    explicit MokurokuCreater(IRule* rule);
    ~MokurokuCreater() override;

protected:
    using MokurokuCreaterImpl::createMokurokuInfo;
    using MokurokuCreaterImpl::createSeikaInfo;
    using MokurokuCreaterImpl::setSeikaFileInfo;
    bool createSeikaInfo(ViewNode* node, Xcs270XmlNode& seika, unsigned int& cols) override;
    bool createMokurokuInfo(ViewNode* node, Xcs270XmlNode& mokuroku) override;
    bool _createMokurokuInfo(ViewNode* start, Xcs270XmlNode& mokuroku) override;
    Xcs270XmlNode createSeikaClass(ViewNode* node, Xcs270XmlNode& mokuroku, std::vector<std::string>& items) override;
    // A photo (5025) only when it is a real file; other kinds the engine's answer.
    bool checkFileClassDisplay(IRoroz* object) override;

    // The real files of kinds 5005, 5011, 5025, 5019 and the soil list below the rule's root.
    virtual unsigned int getUnderRuleRealFileCount();
    // The real soil-list and soil-result (5019) files below the rule's root.
    virtual unsigned int getUnderTestFolderRealFileCount();
    // A filter of the soil list's main nodes; the caller owns it, null when it cannot be made.
    virtual Filter* createSeikaInfoFilter();
    // The RorozID of the soil-test list: 5016 in this version's structure.
    virtual unsigned int getSoilListRorozID();

private:
    unsigned int countRealFiles(std::initializer_list<unsigned int> kinds);
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
