// The index file's part of the inspection list: its base information ("基礎情報" typed "業務情報"
// with five "基礎情報データ": the work's name, design-document code, period in the Japanese era,
// orderer and contractor) and the index file as the list's range and its only listed kind.
#pragma once

#include <moldo/InspectListCreaterImpl.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT InspectListCreater : public InspectListCreaterImpl {
public:
    explicit InspectListCreater(IRule* rule);
    ~InspectListCreater() override;

protected:
    // False without the index file's XML data or on any exception.
    bool createBaseInfo() override;
    Filter* createInspectionRangeFilter() override;
    Filter* createInspectionListFilter() override;

    virtual std::string getXmlNameElm();
    virtual std::string getXmlNoElm();
    virtual std::string getXmlDateSElm();
    virtual std::string getXmlDateEElm();
    virtual std::string getOrderNameElm();
    virtual std::string getContractNameElm();
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
