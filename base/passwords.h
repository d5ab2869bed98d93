#pragma once
// Athlete passwords. The database keeps a salted slow hash of a password,
// never the password itself; an empty stored value means the athlete has none.

#include <QString>

namespace passwords {

// Shortest and longest password that the password entries let a user type.
constexpr int MinLength = 3;  // counted after trimming, as the sign-in's OK button does
constexpr int MaxLength = 8;  // the entries take at most 8 characters

// The text to store for a password: a self-describing salted hash (Argon2id,
// interactive limits). The empty password gives the empty text ("no password").
// Throws std::runtime_error when the hash cannot be computed (out of memory).
QString hash(const QString& plain);

// True when `typed` is the password whose hash is `stored`, compared exactly
// (letter case and blanks count). An empty `stored` means no password: only the
// empty entry matches it. A stored value that is no hash of ours never matches.
bool verify(const QString& stored, const QString& typed);

// True when a password can be typed at sign-in: at least MinLength characters
// after trimming and no more than MaxLength characters in all.
bool acceptable(const QString& plain);

}  // namespace passwords
