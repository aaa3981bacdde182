// The soil-test views from December 2008 on, over July 2003's view template: no single soil-test
// list, so no list-file record, and the result list files of the data folders (5101) stay out of
// the engine's walk: the builders place them themselves, and their data folders at the record of
// the soil-test results (5014). One folder record of the builders: its node id, path, name ("/"
// as "_"), kind 2, window 30 and its own and listed kind.
#pragma once

#include <pedrela/BrgTestCommonViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

// The view-definition record at whose path the data folders are placed.
constexpr unsigned int kResultsRecordKind = 5014;
// The result list files a data folder's record names.
constexpr unsigned int kResultListKind = 5101;

template <class Base>
class RZ_EXPORT BrgTestCommonViewCreater : public mlit_doboku_kouji_BORING_TEST_H15_07::BrgTestCommonViewCreater<Base> {
public:
    BrgTestCommonViewCreater(IRule* rule, unsigned int viewMaster);
    ~BrgTestCommonViewCreater() override;

protected:
    // The working copy without the list-file step.
    IMaster* getViewDefMasterExtend() override;
    unsigned int listFileKind() const override;
    using mlit_doboku_kouji_BORING_TEST_H15_07::BrgTestCommonViewCreater<Base>::ImportData;
    // Fills a folder record: the node's own kind and the listed kind when not 0; true.
    virtual bool ImportData(const std::string& path, const std::string& name, MasterData& record, unsigned int selfKind,
                            unsigned int listedKind);
    // The builders' data-folder step: the folder's record at the results record, then `more` with
    // its node path when it got one; false when the schema master cannot be read or `more` fails.
    template <class More>
    bool appendDataFolder(IRoroz* folder, ViewDefMasterOperator& op, More more);
};

extern template class RZ_EXPORT BrgTestCommonViewCreater<ImageViewCreaterImpl>;
extern template class RZ_EXPORT BrgTestCommonViewCreater<InspectViewCreaterImpl>;

template <class Base>
template <class More>
bool BrgTestCommonViewCreater<Base>::appendDataFolder(IRoroz* folder, ViewDefMasterOperator& op, More more) {
    bool added = false;
    std::string path;
    if (!this->appendDataFolderRecord(folder, op, kResultsRecordKind, added, path)) return false;
    return !added || more(path);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
