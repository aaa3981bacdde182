// The element rules of the boring data file's schema master under this pack's name: the same
// operations as the engine's CheckerCommonFunction, which it holds and asks. The pack's own checkers
// use the engine's class; this one is exported for packs that ask for it by this name.
#pragma once

#include <brume/MasterItem.h>
#include <win32/module.h>

#include <list>
#include <memory>
#include <string>

class CheckerCommonFunction;
class SchemaMasterOperator;

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT BoringDataFileFunction {
public:
    explicit BoringDataFileFunction(const std::string& schemaPath);
    virtual ~BoringDataFileFunction();
    BoringDataFileFunction(const BoringDataFileFunction&) = delete;
    BoringDataFileFunction& operator=(const BoringDataFileFunction&) = delete;

    virtual bool initFunc();

    SchemaMasterOperator* getSchemaMasterOperator();
    MasterItem getOrgFileElementDataType(const std::string& element);
    bool getOrgFileElementFormat(const std::string& element, std::string& format);
    unsigned int getOrgFileElementDataLength(const std::string& element);
    unsigned int getOrgFileElementReq(const std::string& element);
    bool getReqElementList(const std::string& parent, std::list<std::string>& children);
    bool FlexNumCheck(const std::string& value, const std::string& format);
    bool checkFormatData(HINSTANCE pack, const std::string& value, const std::string& element, std::string& message);

private:
    std::unique_ptr<CheckerCommonFunction> m_function;
};

}  // namespace mlit_doboku_sekkei_BORING_H15_07
