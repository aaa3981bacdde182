// A registry key handle shared by CRegistryKey copies and iterators; RegCloseKey with the last.
#pragma once

#include <brume/TReferenceCounted.h>
#include <win32/registry.h>

class CCountedRegKey : public TReferenceCounted<HKEY, CCountedRegKey> {
public:
    explicit CCountedRegKey(HKEY key);

protected:
    void Close() override;
    ~CCountedRegKey() override;
};
