// The action that has the outside checker convert drawings ("ActConv.act", section
// "TABLE_CONVERT"): one record per input path with its output path, the matching entry of the
// output list or, past its end, the action's folder, the input's name without extension and ".ltc".
#pragma once

#include <zamber/CZamberAction.h>

class CZamberActionConvert : public CZamberAction {
public:
    // Makes the action's folder.
    CZamberActionConvert();
    // Uses the folder of the code: the action shares the folder of the action that made it.
    explicit CZamberActionConvert(uint32_t code);
    CZamberActionConvert(const CZamberActionConvert* src);
    CZamberActionConvert(const CZamberActionConvert& src);
    ~CZamberActionConvert() override;
    CZamberActionConvert& operator=(const CZamberActionConvert& src);

    CZamberObject* Copy() const override;
    // The section's input and output paths come back in the two lists.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;

protected:
    void SetFilename(uint32_t code) override;
};
