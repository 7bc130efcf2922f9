#pragma once
// The name under which the unsaved order is saved.
#include <QString>

#include <optional>

namespace panier {

// The name typed, in its composed form (NFC) and without its outer blanks, when it holds 1 to 30
// characters as a person counts them (an accented letter is one character however it was typed)
// and no control character (line break, NUL, direction mark or override, or any other format
// character); nothing otherwise.
std::optional<QString> nomAcheteur(const QString& saisi);

}  // namespace panier
