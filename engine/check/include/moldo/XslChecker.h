// Check id 14: the stylesheet reference of a management file: it must name a stylesheet ("1"), the
// guideline's XSL file of the schema master ("2", compared without regard to letter case), and
// that file must lie on the medium image in the row's "パス" folder ("3"). Category "XSLチェック",
// evaluation Evaluation::Error, empty item name and value, the text unformatted. Rule packs derive from it;
// the order of the virtual operations is their contract.
#pragma once

#include <axiomet/IDataChecker.h>

#include <string>

class CheckerItems;

class XslChecker : public IDataChecker {
public:
    XslChecker(IRule* rule, CheckErrReporter* reporter);
    ~XslChecker() override;

    // True when every row was gone through; false at once when the object lacks its XML data,
    // control file or document, or the schema master or its XSL name.
    bool check(IRoroz* object) const override;

protected:
    // False when the message master cannot be read (nothing is reported then).
    virtual bool OutputErrMsg_XslChecker(IRoroz* object, const std::string& itemName, const std::string& value,
                                         const std::string& messageNumber) const;

    // The three tests of one row on the management file `file`, each failure reported on it. False
    // when the file lacks its XML data, control file or document, or the schema master or its XSL
    // name.
    bool checkStylesheet(IRoroz* file, const CheckerItems& row) const;

    mutable CheckerItems* m_pCheckerItems = nullptr;
};
