// A master of the common record layout ("対象", "条件", "データ", "表示") that a rule pack reads by
// itself from the active product's master folder, loaded on first use and kept: the file, its
// master number, and the error line that says, once in a reading, that it could not be read.
#pragma once

#include <memory>
#include <string>

class CommonMasterOperator;
class IMaster;

namespace rz::pack {

// The read-only records of the common-layout master file at `path` under the active product's
// master number, and the master they read through (both left empty when the file is not well
// formed or its records cannot be read); true when read.
bool readCommonRecords(const std::string& path, unsigned int number, std::unique_ptr<IMaster>& master,
                       std::unique_ptr<CommonMasterOperator>& records);

class ConfMaster {
public:
    // `file` below the master folder ("conf/…"); `unreadable` the error line, "%s" standing for the path.
    ConfMaster(std::string file, unsigned int number, std::string unreadable);
    ~ConfMaster();
    ConfMaster(const ConfMaster&) = delete;
    ConfMaster& operator=(const ConfMaster&) = delete;

    // The read-only records; null when the file is missing, not well-formed or its records cannot
    // be read (tried once for this holder).
    CommonMasterOperator* records();

private:
    std::string m_file;
    unsigned int m_number;
    std::string m_unreadable;
    bool m_tried = false;
    std::unique_ptr<IMaster> m_master;
    std::unique_ptr<CommonMasterOperator> m_records;
};

}  // namespace rz::pack
