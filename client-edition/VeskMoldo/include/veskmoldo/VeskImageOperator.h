// The client edition's reader of a delivery medium: the engine's, with the client rules.
// - A management file that cannot be loaded as a document is not read: "%sの読込みに失敗しました。
//   %sは無効になります。" (image-read line and error record); the reading goes on. One of an edition
//   the master lacks is not taken here: the engine names it as an unsupported version.
// - Pair check: the client pair master "conf/Vesk_PAIR.XML" (master 401) pairs a
//   management file ("データ") with the one that must accompany it ("表示") for a product ("対象",
//   decimal; "NoneTarget" records name no product). The first missing partner stops the medium's
//   reading with no child: "%sがみつかりません、あるいは読込みに失敗しました。処理を中止します。".
//   A pair master that cannot be read stops it too, with that line naming the master.
// - An unknown guideline standard is noticed without the file's name; spec records match on six
//   fields compared exactly (file, DTD, class, guideline key, control, rule id).
#pragma once

#include <moldo/ImageOperator.h>

#include <string>

class VeskImageOperator : public ImageOperator {
public:
    static const char* const PAIR_FILE;
    static const unsigned int PAIR_MASTER_NUMBER;

    explicit VeskImageOperator(Properties* properties);
    ~VeskImageOperator() override;

protected:
    bool takeManagementFile(const std::string& path, XmlFileInfoReader& header) override;
    bool checkManagementFiles(const MANAGEMENT_FILES& files, LoadMapMasterOperator& loadMap) override;
    bool isSpecRecordOf(const SPEC_INFO& record, const SPEC_INFO& wanted) override;
    std::string outsideStandardNotice(const std::string& name, const std::string& standard, bool& named) override;

    // True when every required partner of the files is among them.
    bool checkVeskFileExist(const MANAGEMENT_FILES& files, LoadMapMasterOperator& loadMap);
};
