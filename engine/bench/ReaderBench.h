// The medium reader's benchmarks of MoldoBench: reading one management file of 1k, 5k and 20k
// records with their files, and loading a 10 MB Shift_JIS management file beside xmllint.
#pragma once

#include <string>

namespace reader_bench {

// MoldoBench reader <empty folder>
int run(const std::string& folder, const std::string& self);
// MoldoBench unlisted <empty folder>: two media of 1k, 5k and 20k files that no management file
// lists, the second repeating the first; the second's reading against listing it.
int unlisted(const std::string& folder);
// MoldoBench copy <empty folder>: the copy phase of a copy reading against cp -r of the same
// medium (5,000 files of 120 KB in 6 folders; 8,000 small files in one folder).
int copy(const std::string& folder);
// MoldoBench dmread <empty folder>: one ordering-documents management file of 1k, 5k and 20k
// drawing records with their files read into the Dm tree, against cp -r and xmllint --valid.
int dmread(const std::string& folder);
// The child that loads one management file and prints the seconds it took (MoldoBench loadxml).
int loadChild(const std::string& folder, const std::string& medium);

}  // namespace reader_bench
