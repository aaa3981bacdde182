#include <tholm/DmRorozXmlData.h>
#include <tholm/FilePathOperator.h>

#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMasterOperator.h>

#include <win32/mbstring.h>

#include <vector>

namespace {
// The special number of the items that hold a registered file's path.
constexpr unsigned int kSpecialFilePath = 11;
}  // namespace

FilePathOperator::FilePathOperator() = default;

FilePathOperator::FilePathOperator(const FilePathOperator&) = default;

FilePathOperator& FilePathOperator::operator=(const FilePathOperator&) { return *this; }

FilePathOperator::~FilePathOperator() = default;

bool FilePathOperator::setPath(IRoroz* object, std::string path) {
    // second bytes of double-byte characters keep their code even where it is a lower-case letter
    std::vector<char> upper(path.begin(), path.end());
    upper.push_back('\0');
    _mbsupr(upper.data());
    const std::string key(upper.data(), path.size());
    if (!setDataPath(object, key)) {
        return false;
    }
    return setRealPath(object, key);
}

bool FilePathOperator::setDataPath(IRoroz* object, std::string path) {
    try {
        if (object == nullptr) {
            return false;
        }
        if (!object->hasRole(ROLE_XMLDATA)) {
            return true;
        }
        DmRorozXmlData& data = dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA));
        SchemaMasterOperator schema(data.getIMaster(), false);
        if (!schema.initData()) {
            return false;
        }
        std::vector<MasterData> records;
        schema.getSection(data.getSectionType(), records);
        for (const MasterData& record : records) {
            if (record.getParam(SchemaMasterOperator::SCM_SPECIAL).toUInt() == kSpecialFilePath) {
                data.setData(record.getParam(SchemaMasterOperator::SCM_NAME).toString(), path);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FilePathOperator::setRealPath(IRoroz* object, std::string path) {
    try {
        if (object == nullptr) {
            return false;
        }
        if (object->hasRole(ROLE_REALFILE)) {
            dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path);
        }
        return true;
    } catch (...) {
        return false;
    }
}
