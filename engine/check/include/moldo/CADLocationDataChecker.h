// Check id 101: for a delivered drawing file whose record names a drawing of a listed kind
// ("チェック対象", drawing kinds taken by the drawing naming rule), the location information
// ("場所情報チェック対象項目種類") and the reference-point information ("基準点チェック対象項目種類") must each
// have one item group whose elements are all filled: "1" (item "場所情報") and "2" (item
// "基準点情報"), category "CAD場所情報チェック", evaluation Evaluation::Error. "例外" lists object kinds never
// checked.
#pragma once

#include <moldo/CADNamingChecker.h>
#include <moldo/CheckerSupport.h>

#include <string>
#include <vector>

class CADLocationDataChecker : public CADNamingChecker {
public:
    CADLocationDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CADLocationDataChecker() override;

    // True for an object that is no real file; an exempt kind or a drawing of another kind ends
    // the check with true, an object without XML data with false.
    bool check(IRoroz* object) const override;

    bool isTargetDrawingKind(const std::string& drawingName) const;
    // True without groups under the key, or when one group is filled.
    bool checkItemGroups(const std::string& key) const;
    // False for an empty list.
    bool isItemGroupFilled(const std::vector<std::string>& elements) const;

private:
    // The record of the object being checked.
    mutable moldo::RecordData m_data;
};
