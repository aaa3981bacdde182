// The action that has the outside checker check drawings ("ActCheck.act", section "TABLE_CHECK"):
// one record per input path, with the checker's output path, the input up to its last full stop
// followed by ".ltc".
#pragma once

#include <zamber/CZamberAction.h>

class CZamberActionCheck : public CZamberAction {
public:
    // Makes the action's folder.
    CZamberActionCheck();
    CZamberActionCheck(const CZamberActionCheck* src);
    CZamberActionCheck(const CZamberActionCheck& src);
    ~CZamberActionCheck() override;
    CZamberActionCheck& operator=(const CZamberActionCheck& src);

    CZamberObject* Copy() const override;
    // The input paths of the section come back in the input list; the output paths are not kept.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;

protected:
    void SetFilename(uint32_t code) override;
};
