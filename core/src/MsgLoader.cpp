#include <brume/MsgLoader.h>

#include "BrumeModule.h"

#include <brume/StringUtil.h>
#include <win32/resource.h>

MsgLoader::MsgLoader(HINSTANCE module) : m_module(module) {}

MsgLoader::~MsgLoader() = default;

bool MsgLoader::loadMsg(unsigned int id, std::string& text, const std::string& arg1, const std::string& arg2,
                        const std::string& arg3, const std::string& arg4) {
    std::string entry;
    if (!loadMsg(id, entry)) return false;
    text = formatString(entry.c_str(), arg1.c_str(), arg2.c_str(), arg3.c_str(), arg4.c_str());
    return true;
}

bool MsgLoader::loadMsg(unsigned int id, std::string& text) {
    text = rz::loadString(m_module, id);
    return true;
}

bool MsgLoader::LoadMsg(unsigned int id, std::string& text, const std::string& arg1, const std::string& arg2,
                        const std::string& arg3, const std::string& arg4) {
    MsgLoader loader(brumeModule());
    return loader.loadMsg(id, text, arg1, arg2, arg3, arg4);
}

bool MsgLoader::LoadMsg(unsigned int id, std::string& text) {
    MsgLoader loader(brumeModule());
    return loader.loadMsg(id, text);
}

std::string MsgLoader::getMessageStringFromWinAPI(unsigned long code) {
    return RzSystemErrorText(static_cast<DWORD>(code));
}
