#include "DrawingFileNameComposer.h"

#include <brume/FileInfoGetter.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <moldo/RoleAccess.h>
#include <tholm/DmRorozXmlData.h>

#include <win32/mbstring.h>

#include <cstdlib>

const char DrawingFileNameComposer::kUserPart[] = "図面ファイル名-ユーザ定義領域";

namespace {

long number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace

std::vector<Xcs270XmlNode> DrawingFileNameComposer::elementsOf(DmRorozXmlData& data, const std::string& element,
                                                               bool newType) {
    if (m_partNames.empty() || m_partsNewType != newType || m_partNames.back() != element) {
        m_partNames = {"ライフサイクル", "整理番号", "図面種類", "図面番号", "改訂履歴"};
        if (newType) m_partNames.emplace_back(kUserPart);
        m_partNames.push_back(element);
        m_partsNewType = newType;
    }
    return data.dataElements(m_partNames);
}

std::string DrawingFileNameComposer::compose(IRoroz* object, DmRorozXmlData& data,
                                             const std::vector<Xcs270XmlNode>& found, bool newType) {
    // the buffers are taken out while in use: a call that comes back here finds none and makes its own
    std::vector<std::string> parts;
    parts.swap(m_partTexts);
    parts.resize(found.size() - 1);
    for (size_t i = 0; i + 1 < found.size(); ++i) {
        if (!found[i].isNull())
            parts[i] = data.dataAt(found[i], m_partNames[i]);
        else
            parts[i].clear();
    }
    const std::string& life = parts[0];
    const std::string& serial = parts[1];
    const std::string& kind = parts[2];
    const std::string& drawingNumber = parts[3];
    const std::string& revision = parts[4];
    std::string name;
    name.swap(m_composedName);
    name.clear();
    if (!drawingNumber.empty()) {
        auto* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
        const std::string ext = file != nullptr ? FileInfoGetter::getExt(file->getPath()) : std::string();
        // three digits at least, as "%03ld" gives them, without a format parsed per drawing
        const long n = number(drawingNumber);
        std::string digits = std::to_string(n);
        if (digits.size() < 3) digits.insert(n < 0 ? 1 : 0, 3 - digits.size(), '0');
        if (newType) {
            name.append(digits).append(life).append(serial).append(kind).append(revision);
            const std::string& user = parts[5];
            if (!user.empty()) name.append(1, '-').append(user);
        } else {
            name.append(life).append(serial).append(kind).append(digits).append(revision);
        }
        name.append(1, '.').append(ext);
        if (name.size() < 12) name.clear();
        if (!name.empty()) name = rz::mbUpper(std::move(name));
    }
    m_partTexts.swap(parts);
    return name;
}
