// A small store of secrets (passwords), each under an id of letters, digits, '-' and '_' (at most
// 64). The desktop's Secret Service keeps them when a session bus is configured and the service
// answers; otherwise each is the file $XDG_CONFIG_HOME/ROROZ/secrets/<id>, the folder 0700 and
// the file 0600, owned by this user. A folder or file that others may use, or a link, is refused:
// nothing is read from it or written to it. Secrets never go to the debug sink.
#pragma once

#include <string>

namespace rz::secrets {

// Whether `id` is a valid id.
bool isValidId(const std::string& id);

// A new id that no stored secret uses yet ("<prefix>-" and random hex).
std::string newId(const std::string& prefix);

// Stores `secret` under `id`, replacing an earlier one. False when the id is invalid or the store
// refuses or fails; `error` (when given) then says why, without the secret.
bool store(const std::string& id, const std::string& secret, std::string* error = nullptr);

// The secret stored under `id` into `secret`. False when there is none or the store refuses.
bool lookup(const std::string& id, std::string& secret, std::string* error = nullptr);

// Forgets the secret under `id`; true also when there was none.
bool remove(const std::string& id);

// Whether others than this user may read the file at `path` (a program path): group or other
// read permission, or a file of another owner. True too when it cannot be examined.
bool othersMayRead(const std::string& path);

}  // namespace rz::secrets
