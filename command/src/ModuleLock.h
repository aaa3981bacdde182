// The library's one critical section: commands posted from workers run under it.
#pragma once

class critical_section;

namespace fennix {
critical_section* moduleLock();
}
