/*
 * Checks the plain record types that carry guideline data: fresh records hold zeros and empty
 * texts, and copying a SpecData copies the whole tree below it, so that no nested list is shared
 * between two records.
 */
#include <garnox/SpecData.h>
#include <testkit/testkit.h>

TEST(SpecRecords, DefaultsAreEmpty) {
    IdData id;
    EXPECT_EQ(id.m_id, 0u);
    EXPECT_EQ(id.m_file, "");
    MasterInfoData info;
    EXPECT_EQ(info.m_ruleId, 0u);
    SpecData spec;
    EXPECT_EQ(spec.m_specId, 0u);
    EXPECT_TRUE(spec.m_controls.empty() && spec.m_commonMasterFiles.empty());
    EXPECT_EQ(ControlData().m_specId, 0u);
}

TEST(SpecRecords, CopiesAreIndependent) {
    SpecData source;
    source.m_specId = 1;
    source.m_path = "SPEC/A.XML";
    source.m_commonMasterFiles.emplace_back(1, "COMMON/A.XML", 0);
    // Two controls are added so that the changes below reach nested data in more than the first
    // element.
    for (const char* name : {"INDEX_C.XML", "INDEX_D.XML"}) {
        ControlData control;
        control.m_controlName = name;
        control.m_subNames.emplace_back("1", "SUB.XML");
        KeyData key;
        key.m_dateKey = DateKey("KEY", "2004/06");
        key.m_specName = "要領";
        control.m_keys.push_back(key);
        control.m_files["KEY"].m_masterFiles.emplace_back(101, "M.XML", 1);
        control.m_files["KEY"].m_ruleFiles.emplace_back(1, "Rule.dll");
        source.m_controls.push_back(control);
    }

    SpecData copy(source);
    SpecData assigned;
    assigned = source;
    // Copy construction and assignment can go wrong separately, so both results get the same
    // changes. These touch every level: a direct member, a list element, a key within a control, a
    // sub-name, and both file lists in the per-key table.
    for (SpecData* changed : {&copy, &assigned}) {
        changed->m_path = "other";
        changed->m_commonMasterFiles[0].m_file = "other";
        changed->m_controls[1].m_keys[0].m_dateKey.m_date = "other";
        changed->m_controls[1].m_subNames.front().second = "other";
        changed->m_controls[0].m_files["KEY"].m_ruleFiles.clear();
        changed->m_controls[0].m_files["KEY"].m_masterFiles[0].m_ruleId = 9;
    }
    // If any level were shared, one of the changes above would show in the source.
    EXPECT_EQ(source.m_path, "SPEC/A.XML");
    EXPECT_EQ(source.m_commonMasterFiles[0].m_file, "COMMON/A.XML");
    EXPECT_EQ(source.m_controls[1].m_keys[0].m_dateKey.m_date, "2004/06");
    EXPECT_EQ(source.m_controls[1].m_subNames.front().second, "SUB.XML");
    EXPECT_EQ(source.m_controls[0].m_files["KEY"].m_ruleFiles.size(), 1u);
    EXPECT_EQ(source.m_controls[0].m_files["KEY"].m_masterFiles[0].m_ruleId, 1u);
}
