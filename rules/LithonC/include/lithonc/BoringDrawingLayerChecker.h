// What the checkers of the boring drawings (disk-last check id 1009) of December 2008 and October
// 2016 share: the electronic simplified columnar section of a boring record, when it is an SXF
// drawing (".P21", ".SFC", any case), is read through Draftlink's layer entry (export ordinal 2,
// "GETLAYER") and must hold a boring layer ("S-BGD-BRG", "D-BGD-BRG", "C-BGD-BRG", "M-BGD-BRG", any
// case). Findings are file-contents reports Evaluation::Warning of category "電子簡略柱状図ファイルチェック": "1" the
// drawing could not be checked (Draftlink or its entry missing, the layer list broken), "2" it could
// not be read, "3" the layer reader failed ("SAFファイルエラー", "ファイルタイプエラー" for a file that
// is no SXF drawing, "不明なエラー"), "4" no boring layer. A drawing not on the medium, or of another
// kind, raises nothing. Draftlink is loaded for each check and released when it ends; a Draftlink
// that cannot be loaded is logged once per reading.
#pragma once

#include <axiomet/IDataDiskLastChecker.h>
#include <win32/module.h>

#include <memory>
#include <string>

namespace moldo {
class DraftlinkLibrary;
}

namespace mlit_doboku_sekkei_BORING_H20_08 {

class RZ_EXPORT BoringDrawingLayerChecker : public IDataDiskLastChecker {
public:
    enum ReturnValueEx {
        RETURN_EX_LAYERS_IN_ORDER = 1,
        RETURN_EX_NOT_CHECKED = 10,  // no target, roles, path, entry point or layer list
        RETURN_EX_NOT_IN_MEDIUM = 11,
        RETURN_EX_NOT_READ = 12,     // the layer reader answered 5
        RETURN_EX_ATTRIBUTES = 13,   // 1
        RETURN_EX_NOT_SXF = 14,      // 2
        RETURN_EX_OTHER = 15,        // any other failure
        RETURN_EX_NO_BORING_LAYER = 16,
    };

    BoringDrawingLayerChecker(IRule* rule, CheckErrReporter* reporter);
    ~BoringDrawingLayerChecker() override;

    // Loads Draftlink, checks the target (the object given, when one is) and reports; false when
    // Draftlink could not be loaded.
    bool check(IRoroz* target) const override;
    virtual ReturnValueEx getReturnValueEx() const;
    virtual void setReturnValueEx(ReturnValueEx value);

protected:
    // True when there is nothing to report: the layers are in order, the drawing is not on the
    // medium or is of a kind not checked.
    virtual bool checkProcessing() const;
    // The layers of the drawing at the path against the boring layers.
    virtual bool checkDataFile(std::string path) const;
    virtual bool copyFile(const std::string& from, const std::string& to) const;
    virtual bool deleteFile(const std::string& path) const;

    // The private temporary folder with its final '/'; empty when there is none.
    std::string getWindowsTempPath() const;
    // The message of the category and number, formatted with the detail when one is given.
    std::string getErrCheckMsg(const char* category, const std::string& number) const;
    std::string getErrCheckMsg(const char* category, const std::string& number, const std::string& detail) const;

private:
    // Draftlink while a check runs.
    mutable std::unique_ptr<moldo::DraftlinkLibrary> m_draftlink;
    mutable ReturnValueEx m_returnValueEx = RETURN_EX_NOT_CHECKED;
};

}  // namespace mlit_doboku_sekkei_BORING_H20_08
