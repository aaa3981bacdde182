/*
 * Gives both views of this edition their working copy of the view definitions and fills the folder
 * records placed in it. A record is filled by parameter places looked up on each call, with
 * numbers written as text. The node ids come from a counter kept in the view object, so records
 * filled by one object share one sequence.
 */
#include <pedrelc/BrgTestCommonViewCreater.h>

#include <rulepack/ViewWorkingCopy.h>

#include <brume/MasterItem.h>
#include <garnox/ViewDefMasterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

template <class Base>
BrgTestCommonViewCreater<Base>::BrgTestCommonViewCreater(IRule* rule, unsigned int viewMaster)
    : mlit_doboku_kouji_BORING_TEST_H15_07::BrgTestCommonViewCreater<Base>(rule, viewMaster) {}

template <class Base>
BrgTestCommonViewCreater<Base>::~BrgTestCommonViewCreater() = default;

template <class Base>
IMaster* BrgTestCommonViewCreater<Base>::getViewDefMasterExtend() {
    return this->buildWorkingCopy(false);
}

template <class Base>
unsigned int BrgTestCommonViewCreater<Base>::listFileKind() const {
    return kResultListKind;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::ImportData(const std::string& path, const std::string& name, MasterData& record,
                                                unsigned int selfKind, unsigned int listedKind) {
    const rz::pack::ViewRecordPlaces& at = rz::pack::viewRecordPlaces();
    // The counter moves before it is used: at 7 this record gets "8" and the next one "9".
    MasterDataEx::setParamAt(record, at.nodeID, std::to_string(++this->m_nodeID));
    MasterDataEx::setParamAt(record, at.path, path);
    MasterDataEx::setParamAt(record, at.name, this->getReplaceString_FromSlashToUnderbar(name));
    MasterDataEx::setParamAt(record, at.nodeKind, "2");
    MasterDataEx::setParamAt(record, at.windowType, "30");
    // A kind of 0 leaves the record's parameter as the caller passed it; it is not cleared.
    if (selfKind != 0) MasterDataEx::setParamAt(record, at.selfRorozID, std::to_string(selfKind));
    if (listedKind != 0) MasterDataEx::setParamAt(record, at.rorozID, std::to_string(listedKind));
    return true;
}

// The header declares these two extern, so the member bodies above are compiled here; a further
// base needs its own line in both places.
template class BrgTestCommonViewCreater<ImageViewCreaterImpl>;
template class BrgTestCommonViewCreater<InspectViewCreaterImpl>;

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
