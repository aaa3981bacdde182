#pragma once
// A registry key that a test changes or deletes, put back as it was when the test ends. The
// hives live as long as the test program does, so a key the application folder's defaults
// provide (the products' keys among them) is seen by every later test of the same program.
#include <win32/registry.h>

#include <string>
#include <utility>
#include <vector>

namespace rz::test {

class KeptRegistryKey {
public:
    KeptRegistryKey(HKEY root, std::string path) : m_root(root), m_path(std::move(path)) {
        m_existed = read(m_path, m_tree);
    }
    ~KeptRegistryKey() {
        deleteTree(m_root, m_path);
        if (m_existed) write(m_path, m_tree);
    }
    KeptRegistryKey(const KeptRegistryKey&) = delete;
    KeptRegistryKey& operator=(const KeptRegistryKey&) = delete;

private:
    struct Value {
        std::string name;
        DWORD type = 0;
        std::vector<BYTE> data;
    };
    struct Node {
        std::vector<Value> values;
        std::vector<std::pair<std::string, Node>> children;
    };

    bool read(const std::string& path, Node& node) const {
        HKEY key = nullptr;
        if (RegOpenKeyEx(m_root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        for (DWORD i = 0;; ++i) {
            char name[512] = {};
            DWORD nameSize = sizeof name;
            DWORD type = 0;
            BYTE data[8192] = {};
            DWORD dataSize = sizeof data;
            if (RegEnumValue(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
            node.values.push_back(Value{std::string(name, nameSize), type, std::vector<BYTE>(data, data + dataSize)});
        }
        for (DWORD i = 0;; ++i) {
            char name[512] = {};
            DWORD nameSize = sizeof name;
            if (RegEnumKeyEx(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            node.children.emplace_back(std::string(name, nameSize), Node());
        }
        RegCloseKey(key);
        for (auto& child : node.children) read(path + "\\" + child.first, child.second);
        return true;
    }

    void write(const std::string& path, const Node& node) const {
        HKEY key = nullptr;
        if (RegCreateKeyEx(m_root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return;
        for (const Value& value : node.values) {
            RegSetValueEx(key, value.name.c_str(), 0, value.type, value.data.data(), static_cast<DWORD>(value.data.size()));
        }
        RegCloseKey(key);
        for (const auto& child : node.children) write(path + "\\" + child.first, child.second);
    }

    static void deleteTree(HKEY root, const std::string& path) {
        HKEY key = nullptr;
        if (RegOpenKeyEx(root, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
        std::vector<std::string> children;
        for (DWORD i = 0;; ++i) {
            char name[512] = {};
            DWORD nameSize = sizeof name;
            if (RegEnumKeyEx(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            children.emplace_back(name, nameSize);
        }
        RegCloseKey(key);
        for (const std::string& child : children) deleteTree(root, path + "\\" + child);
        RegDeleteKey(root, path.c_str());
    }

    HKEY m_root;
    std::string m_path;
    bool m_existed = false;
    Node m_tree;
};

}  // namespace rz::test
