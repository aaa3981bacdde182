// The drawing file data check (last check 109) of the drawing management file of May 2008: each
// drawing is read once through Draftlink (its SXF version and the number of raster files it
// refers to), and the check items apply to its record as the version allows them:
//  - "S" items, the attribute (SAF) file name: at most "その他" values; on SXF 2.0 only the "例外"
//    value; a name of 12 bytes in 8.3 form begins as the compared item does ("6") and has an
//    allowed extension ("2");
//  - "R" items, the raster file names: the declared count within "その他" ("7") and equal to the
//    names given ("1"), each name as above and with its serial ("桁数" start-length) of digits 1
//    to 9 ("3"), serials rising ("4") and without a gap ("5", 注意);
//  - a drawing's "ラスタファイル数" equal, as text, to the count read ("10", 注意).
// Category "図面ファイルチェック". A drawing Draftlink cannot read, or takes for no SXF drawing, gets
// "11" (注意); its record's items are then applied whatever their versions, the count read aside.
// Without Draftlink nothing is checked: one system-log line and "12" (注意) without file.
#pragma once

#include <moldo/DraftlinkLibrary.h>

#include <axiomet/IDataLastChecker.h>
#include <win32/module.h>

#include <cstdint>
#include <string>
#include <vector>

class CheckerItems;
class IRoroz;

namespace mlit_doboku_sekkei_drawing_H20_05 {

// Whether a name is one the raster checks can use.
enum CHECK_RESULT { CHECK_RESULT_UNUSABLE = 0, CHECK_RESULT_USABLE = 1 };

class RZ_EXPORT DrawingDataChecker : public IDataLastChecker {
public:
    // The parameters of one check item, read once.
    struct Item {
        std::vector<std::string> targets;     // チェック対象 (kinds; none: every kind)
        std::string name;                     // 項目名
        std::string type;                     // チェックタイプ: "S" or "R"
        std::vector<std::string> conditions;  // チェック条件データ: the SXF versions it applies to
        std::string limitText;                // その他
        int limit = 0;                        // its whole number; 0 when empty
        std::string exception;                // 例外
        std::string digits;                   // 桁数 as written; empty when it is no "<start>-<length>"
        int start = 0;
        int length = 0;
        std::string countItem;    // チェック対象項目名
        std::string compareItem;  // 比較対象項目名
        std::string compareText;  // 比較方法
        int compareLength = 0;
        std::vector<std::string> extensions;  // 固定データ

        static Item read(const CheckerItems& row);
    };

    DrawingDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~DrawingDataChecker() override;

    // Every item on one object; the drawing is read before its first item that applies. False
    // when the object has no file to read.
    bool check(IRoroz* object) const override;
    // Draftlink loaded for the pass, every target checked, the library freed. Without it, the
    // log line and the caution only; true all the same, so the reading goes on.
    bool action() const override;

protected:
    virtual bool check_SAFFile(IRoroz* object) const;
    virtual bool check_RasterFile(IRoroz* object) const;
    // The rules of one raster name in turn (12 bytes, serial within it, 8.3, leading characters,
    // extension, serial digits); at most one message, and none unless `report`.
    virtual CHECK_RESULT checkRObjectcheck(IRoroz* object, const std::string& name, int start, int length,
                                           const std::string& digits, bool report) const;
    virtual bool check83Format(const std::string& name) const;
    // The first "比較方法" bytes of the name and of the compared item's value, letter case aside.
    virtual bool FileNamePointCompare(IRoroz* object, const std::string& name) const;
    // The extension is one of "固定データ", byte for byte.
    virtual bool ExtCheck(const std::string& name) const;
    virtual bool CheckPointOneToNineFormat(const std::string& name, int start, int length) const;
    virtual void OutputErrMsg(IRoroz* object, const std::string& category, const std::string& number,
                              const std::string& value) const;
    virtual void OutputErrMsgEx(IRoroz* object, const std::string& category, const std::string& number,
                                const std::string& argument, const std::string& value) const;
    virtual void OutputRangeErrMsg(IRoroz* object, const std::string& category, const std::string& number,
                                   const std::string& item, const std::string& limit, const std::string& value) const;
    virtual void OutputAttentionMsg(IRoroz* object, const std::string& category, const std::string& number,
                                    const std::string& value) const;
    // The drawing's SXF version is one of them, letter case aside; false for none.
    virtual bool CheckCondition(IRoroz* object, const std::vector<std::string>& conditions) const;

    // The items of the parameters, read at the first call.
    const std::vector<Item>& items() const;

    mutable const Item* m_item = nullptr;
    mutable std::string m_itemName;
    mutable std::string m_sxfVersion;
    mutable int32_t m_rasterCount = 0;
    // The drawing being checked could not be read: no version, no count.
    mutable bool m_unreadable = false;
    // Draftlink while action runs.
    mutable const moldo::DraftlinkLibrary* m_draftlink = nullptr;

private:
    // Reads the object's drawing: false with `result` when the object's check ends here.
    bool readDrawing(IRoroz* object, bool& result) const;
    // The declared raster count against the one read ("10").
    void checkRasterCount(IRoroz* object) const;

    // The compared item's value of the object last compared.
    mutable IRoroz* m_comparedObject = nullptr;
    mutable const Item* m_comparedItem = nullptr;
    mutable std::string m_comparedValue;
    mutable bool m_itemsRead = false;
    mutable std::vector<Item> m_items;
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
