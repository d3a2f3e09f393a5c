#pragma once

#include <QString>

// Country of a nationality or language word: "Français" gives "France", "Suisse" gives
// "Suisse". The word is compared without its surrounding blanks, exactly (case and
// accents count); an unknown word gives the empty text.
QString PaysDeLangue(const QString &mot);
