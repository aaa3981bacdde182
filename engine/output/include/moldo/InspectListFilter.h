// The inspection list's choice of files: objects with inspection information whose inspected
// flag matches "検査済のみ", narrowed by "付箋あり" (a sticky note) and "朱書あり" (red-pen marks),
// either of which lets a file in when both are set.
#pragma once

#include <garnox/Filter.h>

class Properties;

class InspectListFilter : public Filter {
public:
    // The options are not owned.
    explicit InspectListFilter(Properties* options);
    ~InspectListFilter() override;
    bool isMatch(const TreeNode& node) override;

private:
    Properties* m_pProperties;
};
