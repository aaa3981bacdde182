// The element rules of an original-file schema for rule packs: a schema master file kept for one
// kind of delivered data file, named by its full path. After initFunc, the pack asks for an
// element's data type, format, data length and required kind, for the required children of an
// element, or lets checkFormatData judge a value and word the message ("【element】 description").
#pragma once

#include <brume/MasterData.h>
#include <brume/MasterItem.h>
#include <win32/types.h>

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

class SchemaMaster;
class SchemaMasterOperator;

class CheckerCommonFunction {
public:
    explicit CheckerCommonFunction(const std::string& schemaPath);
    // A copy keeps the path only and needs its own initFunc.
    CheckerCommonFunction(const CheckerCommonFunction& other);
    CheckerCommonFunction& operator=(const CheckerCommonFunction& other);
    virtual ~CheckerCommonFunction();

    // Loads the schema master (product's master type 101) and reads its records.
    virtual bool initFunc();

    // Null before a successful initFunc.
    SchemaMasterOperator* getSchemaMasterOperator();
    // "データ型" as decimal text; "-1" for an element the schema does not know.
    MasterItem getOrgFileElementDataType(const std::string& element);
    // True, with the format, when the element has a non-empty "書式".
    bool getOrgFileElementFormat(const std::string& element, std::string& format);
    // "データ長"; 0xFFFFFFFF for an unknown element.
    unsigned int getOrgFileElementDataLength(const std::string& element);
    // "入力必須"; 0xFFFFFFFF for an unknown element.
    unsigned int getOrgFileElementReq(const std::string& element);
    // The required children of the element, in record order. Always true.
    bool getReqElementList(const std::string& parent, std::list<std::string>& children);
    // Whether the value matches one format alternative: runs of "0" (a digit) and "#" (a digit
    // that may be left out) between literal characters.
    bool FlexNumCheck(const std::string& value, const std::string& format);
    // Judges a value of a number (2) or date (3) element against its format, or its data length
    // when it has none; on failure `message` receives the text to report. Other types pass.
    bool checkFormatData(HINSTANCE pack, const std::string& value, const std::string& element, std::string& message);

private:
    // What the checks ask of an element, read from the first record of its name.
    struct ElementFacts {
        int type = 0;
        std::string format;
        unsigned int length = 0;
        unsigned int required = 0;
    };
    // The facts of the element's name; null for a name the schema lacks.
    const ElementFacts* factsOf(const std::string& element) const;

    std::string m_schemaPath;
    std::unique_ptr<SchemaMasterOperator> m_schemaOperator;
    // The master the operator reads; it lives as long as the operator.
    std::unique_ptr<SchemaMaster> m_schema;
    // Made once by initFunc, since the checks ask for every element of a data file: the facts by
    // element name, and the required children by parent name in record order.
    std::unordered_map<std::string, ElementFacts> m_factsByName;
    std::unordered_map<std::string, std::list<std::string>> m_requiredByParent;
};
